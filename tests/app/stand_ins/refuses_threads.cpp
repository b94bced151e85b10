// Put before a program: each thread that it asks for while it reads the desktop ahead of its first
// window is refused, as where the system's limit of threads has been reached, and "refused" is
// written to the file that TESSARK_THREADS names.

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>

#include "tell.h"

namespace {

constexpr int kFramesLookedAt = 16;

bool AskedWhileReadingTheDesktop() {
    void* frames[kFramesLookedAt];
    const int count = backtrace(frames, kFramesLookedAt);
    for (int i = 0; i < count; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_sname &&
            std::strstr(info.dli_sname, "ReadDesktopAhead")) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int pthread_create(pthread_t* thread,
                                                             const pthread_attr_t* attributes,
                                                             void* (*start)(void*),
                                                             void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (AskedWhileReadingTheDesktop()) {
        Tell("TESSARK_THREADS", "refused\n");
        return EAGAIN;
    }
    return next(thread, attributes, start, argument);
}
