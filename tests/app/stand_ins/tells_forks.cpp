// Put before a program: writes "loaded" to the file that TESSARK_FORKS names as the program starts,
// and "forked" each time the program forks.

#include <dlfcn.h>

#include "tell.h"

namespace {

void Tell(std::string_view line) {
    ::Tell("TESSARK_FORKS", line);
}

[[gnu::constructor]] void TellLoaded() {
    Tell("loaded\n");
}

}  // namespace

extern "C" [[gnu::visibility("default")]] pid_t fork() {
    static const auto next = reinterpret_cast<pid_t (*)()>(dlsym(RTLD_NEXT, "fork"));
    Tell("forked\n");
    return next();
}
