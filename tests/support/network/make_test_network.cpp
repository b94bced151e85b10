/*
 * Creates the sample network from its single argument, and fails on any other count.
 */
#include <cstdlib>

#include "network/sample/sample.h"

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    network::CreateSample(argv[1]);
}
