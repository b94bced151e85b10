/*
 * Holds the one journal that probes and tests share.
 */
#include "tests/framework/probes/journal.h"

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
