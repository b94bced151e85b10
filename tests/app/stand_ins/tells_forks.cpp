// Put before a program: writes "loaded" to the file that TESSARK_FORKS names as the program starts,
// and "forked" each time the program forks.

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

void Tell(std::string_view line) {
    const char* const file = std::getenv("TESSARK_FORKS");
    if (!file) return;
    const int told = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (told < 0) return;
    [[maybe_unused]] const auto written = write(told, line.data(), line.size());
    close(told);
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
