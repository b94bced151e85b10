#pragma once

// The session bus, asked whether it answers before the toolkit connects to it. The toolkit waits
// for its first connection without a limit, and its accessibility bridge asks for that connection
// as the first window is laid out: a bus that takes the connection and never says a word would
// keep every window of the program off the screen.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/export.h"

namespace windows {

/// Where the bus library would connect for one entry of the address: a local socket, by the
/// path of its file or by its abstract name, a TCP port of a host, which may want a nonce first,
/// or the bus that its launcher finds or starts.
struct BusSocket {
    enum class Kind { kPath, kAbstract, kTcp, kNonceTcp, kAutolaunch };

    /// The path, the abstract name or the host.
    std::string name;
    Kind kind = Kind::kPath;
    /// Of a TCP socket: its port, and "ipv4", "ipv6" or empty for either.
    std::string port;
    std::string family;
    /// Of one that wants a nonce: the file that holds it.
    std::string nonceFile;

    bool operator==(const BusSocket&) const = default;
};

/// The sockets that the bus library would try in turn for the session bus: those of the address's
/// entries, none for an entry of a transport that connects otherwise, or without an address, the
/// bus in the user's runtime folder. Empty when it would do something else, such as start a bus of
/// its own.
QX_API std::vector<std::optional<BusSocket>> SessionBusSockets(const char* address,
                                                               const char* runtimeFolder);

/// Whether the bus library's program that starts a session bus lies in one of the folders, parted
/// by ':' as the path's are, an empty one being the current folder.
QX_API bool SessionBusLauncherIn(std::string_view folders);

/// False when the session bus took the connection and did not answer within the patience, or its
/// host's name was not looked up within it, and when there is no address, no bus in the runtime
/// folder and no program to start one, or the address comes to an entry that would start one
/// while there is no such program: the bus library would fork the program only to find that out. A
/// bus that refuses, or is not there, fails the toolkit's connection as quickly.
bool SessionBusAnswers(std::chrono::milliseconds patience);

/// Loads what the toolkit connects to a bus with, and fails a connection of no bus's, so that
/// leaving the session bus out costs the program's own thread little. Called from any thread.
void ReadyToLeaveSessionBusOut();

/// Gives the toolkit a failed connection to the session bus to keep, so that nothing in the
/// program waits for the bus, and its accessibility bridge stays off. Called on the program's
/// own thread before anything else has asked for the bus.
void LeaveSessionBusOut();

}  // namespace windows
