// Put before a program: a lookup of the host "tessark-slow-host" by name waits an hour, as one does
// where the name server never answers.

#include <dlfcn.h>
#include <netdb.h>
#include <string_view>
#include <unistd.h>

extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* node, const char* service,
                                                          const addrinfo* hints, addrinfo** found) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    const bool asksNameServer = !hints || !(hints->ai_flags & AI_NUMERICHOST);
    if (asksNameServer && node && std::string_view(node) == "tessark-slow-host") {
        sleep(3600);
        return EAI_AGAIN;
    }
    return next(node, service, hints, found);
}
