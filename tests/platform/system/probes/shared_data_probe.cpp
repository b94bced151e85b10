#include "tests/platform/system/probes/shared_data_probe.h"

int* SharedCounter::Counted() {
    return &count;
}
