#include "platform/windows/core/session_bus.h"

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include <QDBusConnection>

#include "platform/system/descriptor.h"

using platform_system::Descriptor;

namespace windows {
namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
/// Where the system's bus library runs its launcher from, before it looks along the path.
constexpr std::string_view kLauncherFolder = "/usr/bin";
/// The C library's path for a program run along the path where the environment gives none.
constexpr std::string_view kDefaultPath = "/bin:/usr/bin";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// An address's values escape their bytes as %XX.
std::optional<std::string> Unescape(std::string_view value) {
    std::string plain;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '%') {
            plain += value[at];
            continue;
        }
        const int high = at + 2 < value.size() ? HexDigit(value[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(value[at + 2]) : -1;
        if (low < 0) return std::nullopt;
        plain += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return plain;
}

/// Each entry is "transport:key=value,key=value"; the entries are parted by ';'.
std::optional<BusSocket> SocketOf(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view transport = entry.substr(0, colon);
    entry.remove_prefix(colon + 1);
    std::map<std::string, std::string, std::less<>> values;
    while (!entry.empty()) {
        const std::string_view pair = entry.substr(0, entry.find(','));
        entry.remove_prefix(std::min(entry.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto value = Unescape(pair.substr(equals + 1));
        if (!value) return std::nullopt;
        values.emplace(pair.substr(0, equals), std::move(*value));
    }
    const auto valueOf = [&](std::string_view key) {
        const auto found = values.find(key);
        return found == values.end() ? std::string() : found->second;
    };
    if (transport == "unix") {
        for (const auto& [key, kind] : {std::pair{"path", BusSocket::Kind::kPath},
                                        std::pair{"abstract", BusSocket::Kind::kAbstract}}) {
            if (std::string name = valueOf(key); !name.empty()) return BusSocket{name, kind};
        }
        return std::nullopt;
    }
    if (transport == "autolaunch") return BusSocket{{}, BusSocket::Kind::kAutolaunch};
    if (transport == "tcp" || transport == "nonce-tcp") {
        std::string host = valueOf("host");
        std::string port = valueOf("port");
        if (port.empty()) return std::nullopt;
        const bool nonce = transport == "nonce-tcp";
        return BusSocket{host.empty() ? "localhost" : std::move(host),
                         nonce ? BusSocket::Kind::kNonceTcp : BusSocket::Kind::kTcp,
                         std::move(port), valueOf("family"), valueOf("noncefile")};
    }
    return std::nullopt;
}

/// The bus library takes the runtime folder's bus only where it is a socket of the user's own, and
/// not a link to one; otherwise it goes on as without one.
bool IsOwnSocket(const std::string& path) {
    struct stat facts {};
    return lstat(path.c_str(), &facts) == 0 && S_ISSOCK(facts.st_mode) && facts.st_uid == getuid();
}

/// Waits for the descriptor to be ready for the events; false when the time runs out first.
bool Await(int descriptor, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{.fd = descriptor, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

}  // namespace

std::vector<std::optional<BusSocket>> SessionBusSockets(const char* address,
                                                        const char* runtimeFolder) {
    std::vector<std::optional<BusSocket>> sockets;
    if (address && *address) {
        for (std::string_view entries = address; !entries.empty();) {
            const std::string_view entry = entries.substr(0, entries.find(';'));
            entries.remove_prefix(std::min(entries.size(), entry.size() + 1));
            if (!entry.empty()) sockets.push_back(SocketOf(entry));
        }
        return sockets;
    }
    if (!runtimeFolder || !*runtimeFolder) return sockets;
    std::string path = std::string(runtimeFolder) + "/bus";
    if (IsOwnSocket(path)) sockets.push_back(BusSocket{std::move(path)});
    return sockets;
}

bool SessionBusLauncherIn(std::string_view folders) {
    for (;;) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        const std::string launcher =
            (folder.empty() ? std::string(".") : std::string(folder)) + "/dbus-launch";
        struct stat facts {};
        if (stat(launcher.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) &&
            access(launcher.c_str(), X_OK) == 0) {
            return true;
        }
        if (folder.size() == folders.size()) return false;
        folders.remove_prefix(folder.size() + 1);
    }
}

namespace {

enum class Reply { kNoConnection, kAnswered, kSilent };

/// As many bytes of a nonce file as the bus library sends.
constexpr std::size_t kNonceSize = 16;

/// Asks a bus that took the connection for the ways to authenticate, which it answers at once
/// whoever asks, after the protocol's first byte.
Reply Converse(const Descriptor& connection, std::chrono::steady_clock::time_point deadline) {
    constexpr std::string_view kAsk{"\0AUTH\r\n", 7};
    if (send(connection.Get(), kAsk.data(), kAsk.size(), MSG_NOSIGNAL) < 0) return Reply::kAnswered;
    return Await(connection.Get(), POLLIN, deadline) ? Reply::kAnswered : Reply::kSilent;
}

Reply AskLocal(const BusSocket& bus, std::chrono::steady_clock::time_point deadline) {
    const bool abstract = bus.kind == BusSocket::Kind::kAbstract;
    sockaddr_un place{.sun_family = AF_UNIX, .sun_path = {}};
    const std::size_t offset = abstract ? 1 : 0;
    if (offset + bus.name.size() >= sizeof place.sun_path) return Reply::kNoConnection;
    bus.name.copy(place.sun_path + offset, bus.name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                               bus.name.size() + (abstract ? 0 : 1));

    const Descriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!connection) return Reply::kAnswered;
    if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&place), length) != 0) {
        // A bus whose queue of connections is full would hold the toolkit's connection too.
        return errno == EAGAIN || errno == EINPROGRESS ? Reply::kSilent : Reply::kNoConnection;
    }
    return Converse(connection, deadline);
}

/// The addresses of a host, as the resolver gave them.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    addrinfo* found = nullptr;

    ~Lookup() {
        if (found) freeaddrinfo(found);
    }
};

/// A host given by its name is looked up on a thread of its own, since the resolver may wait far
/// longer than the deadline for a name server; a lookup that is late is left to end by itself.
/// Null when none is found, or not in time. Where the system gives no more threads, the name is not
/// looked up, and the answer holds no address.
std::shared_ptr<const Lookup> LookUp(const BusSocket& bus, addrinfo wanted,
                                     std::chrono::steady_clock::time_point deadline) {
    auto lookup = std::make_shared<Lookup>();
    wanted.ai_flags |= AI_NUMERICHOST;
    const int numeric = getaddrinfo(bus.name.c_str(), bus.port.c_str(), &wanted, &lookup->found);
    if (numeric == 0) return lookup;
    if (numeric != EAI_NONAME) return nullptr;
    wanted.ai_flags &= ~AI_NUMERICHOST;
    try {
        std::thread([lookup, host = bus.name, port = bus.port, wanted] {
            addrinfo* found = nullptr;
            if (getaddrinfo(host.c_str(), port.c_str(), &wanted, &found) != 0) found = nullptr;
            const std::lock_guard lock(lookup->mutex);
            lookup->found = found;
            lookup->finished = true;
            lookup->done.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return lookup;
    }
    std::unique_lock lock(lookup->mutex);
    if (!lookup->done.wait_until(lock, deadline, [&] { return lookup->finished; })) return nullptr;
    return lookup->found ? lookup : nullptr;
}

/// Each address of the host in turn, as the bus library tries them; one that does not take the
/// connection in time would hold the toolkit's connection as long, and so would a host name that
/// is not looked up in time.
Reply AskTcp(const BusSocket& bus, std::chrono::steady_clock::time_point deadline) {
    addrinfo wanted{};
    wanted.ai_family = bus.family == "ipv4" ? AF_INET : bus.family == "ipv6" ? AF_INET6 : AF_UNSPEC;
    wanted.ai_socktype = SOCK_STREAM;
    wanted.ai_flags = AI_ADDRCONFIG;
    const std::shared_ptr<const Lookup> lookup = LookUp(bus, wanted, deadline);
    if (!lookup) {
        return std::chrono::steady_clock::now() < deadline ? Reply::kNoConnection : Reply::kSilent;
    }
    // The bus library would look the name up itself, as long as the name server takes.
    if (!lookup->found) return Reply::kSilent;
    for (const addrinfo* address = lookup->found; address; address = address->ai_next) {
        const Descriptor connection(socket(address->ai_family,
                                           address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                           address->ai_protocol));
        if (!connection) continue;
        if (connect(connection.Get(), address->ai_addr, address->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) continue;
            if (!Await(connection.Get(), POLLOUT, deadline)) return Reply::kSilent;
            int error = 0;
            socklen_t size = sizeof error;
            getsockopt(connection.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
            if (error != 0) continue;
        }
        // A bus that wants a nonce reads it whole before the protocol's first byte, and waits for
        // the rest of it as long as the connection lasts; without the file the bus library gives
        // up on the entry.
        if (bus.kind == BusSocket::Kind::kNonceTcp) {
            std::array<char, kNonceSize> nonce{};
            const Descriptor file(open(bus.nonceFile.c_str(), O_RDONLY | O_CLOEXEC));
            const ssize_t size = file ? read(file.Get(), nonce.data(), nonce.size()) : -1;
            if (size <= 0) return Reply::kNoConnection;
            if (send(connection.Get(), nonce.data(), size, MSG_NOSIGNAL) < 0)
                return Reply::kAnswered;
        }
        return Converse(connection, deadline);
    }
    return Reply::kNoConnection;
}

}  // namespace

bool SessionBusAnswers(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const char* const address = std::getenv(kAddressVariable);
    const auto buses = SessionBusSockets(address, std::getenv("XDG_RUNTIME_DIR"));
    const auto launcherInstalled = [] {
        const char* const path = std::getenv("PATH");
        return SessionBusLauncherIn(std::string(kLauncherFolder) + ":" +
                                    std::string(path ? path : kDefaultPath));
    };
    if (buses.empty() && (!address || !*address)) return launcherInstalled();
    // The bus library tries the entries in turn, and keeps the first that takes its connection.
    bool forksInVain = false;
    for (const auto& bus : buses) {
        // Another transport may connect, and what it would do cannot be told from here.
        if (!bus) return true;
        if (bus->kind == BusSocket::Kind::kAutolaunch) {
            if (launcherInstalled()) return true;
            forksInVain = true;
            continue;
        }
        const bool tcp =
            bus->kind == BusSocket::Kind::kTcp || bus->kind == BusSocket::Kind::kNonceTcp;
        const Reply reply = tcp ? AskTcp(*bus, deadline) : AskLocal(*bus, deadline);
        if (reply != Reply::kNoConnection) return reply == Reply::kAnswered;
    }
    return !forksInVain;
}

void ReadyToLeaveSessionBusOut() {
    const QString name = QStringLiteral("tessark-no-bus");
    QDBusConnection::connectToBus(QStringLiteral("none:"), name);
    QDBusConnection::disconnectFromBus(name);
}

void LeaveSessionBusOut() {
    const char* const given = std::getenv(kAddressVariable);
    const std::optional<std::string> address =
        given ? std::optional<std::string>(given) : std::nullopt;
    // No bus library opens an address of no transport that it knows, nor waits for one.
    setenv(kAddressVariable, "none:", 1);
    QDBusConnection::sessionBus();
    if (address) {
        setenv(kAddressVariable, address->c_str(), 1);
    } else {
        unsetenv(kAddressVariable);
    }
}

}  // namespace windows
