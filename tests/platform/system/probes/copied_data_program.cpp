// Writes the library's variable from the program's own code, which gives the program an instance
// of its own: the build must refuse it.

#include "tests/platform/system/probes/shared_data_probe.h"

int main() {
    SharedCounter::count = 1;
    return *SharedCounter::Counted() == 1 ? 0 : 1;
}
