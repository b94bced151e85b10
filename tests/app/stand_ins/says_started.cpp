// Put before a program: writes a line to its standard output as it starts. Written to a pipe or a
// file, the line waits in the output's buffer until the program flushes it or ends.

#include <cstdio>

[[gnu::constructor]] static void SayStarted() {
    std::fputs("started\n", stdout);
}
