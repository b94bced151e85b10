/*
 * Answers calls about print servers and passes on an operator's commands to their printers. There
 * are two ways in: PrintServerCall starts from a context and a name, for attaching and for reading
 * attributes, while OnConnection starts from a connection number and finds its entry in a static
 * table. Attaching creates that entry, a login stores the user's level in it, and later calls test
 * the stored login or level before they work. OnConnection asks for the server's status each time,
 * so a server that goes down fails the calls that follow. Commands to printers go through
 * AsOperator, which adds the operator test to OnConnection.
 */
#include "client/qxpsrv/print_servers.h"

#include <map>

#include "client/qxpsrv/internal/print_call.h"
#include "network/print/print_servers.h"
#include "network/print/printer_controls.h"

using network::Access;
using network::Directory;
using network::EntryId;
using network::print::PrintServers;
using network::print::PrintServerStatus;

namespace {

// What a connection number stands for. The defaults describe a connection that is attached but not
// yet logged in.
struct Attachment {
    EntryId printServer = network::kNoEntry;
    std::uint8_t level = kPrintServerNoAccess;
    // Kept apart from the level because a login can succeed with level 0, and calls that need just
    // a login accept that.
    bool loggedIn = false;
};

std::map<PrintServerConnection, Attachment>& Attachments() {
    static std::map<PrintServerConnection, Attachment> attachments;
    return attachments;
}

// Starts after 0, so the first connection is 1. After 65535 the counter wraps to 0, which means no
// connection and is skipped, as are numbers still attached. If 1 is in use then, the result is 2.
// As the counter keeps climbing, a number just detached is not given out again at once, and a late
// call on it finds no entry.
PrintServerConnection NewHandle() {
    static PrintServerConnection latest = kNoPrintServer;
    do {
        ++latest;
    } while (latest == kNoPrintServer || Attachments().contains(latest));
    return latest;
}

/// Runs `work(servers, attachment)` for a connection whose print server still runs. One that has
/// gone down has lost the connection.
template <typename Work>
int OnConnection(std::string_view call, PrintServerConnection connection, Access access,
                 Work&& work) {
    const auto found = Attachments().find(connection);
    // An unknown number is refused here, before any network call is made.
    if (found == Attachments().end()) return kErrInvalidConnection;
    // A reference into the table, so that what a login sets is still there for the next call.
    Attachment& attachment = found->second;
    return network::Call(call, access, [&](network::Network& network) {
        PrintServers servers(network);
        // Only kDown is refused; a server that is going down still answers. The entry stays in the
        // table even when the server is down, until it is detached.
        network::Require(servers.Status(attachment.printServer) != PrintServerStatus::kDown,
                         kErrPrintServerDown);
        return work(servers, attachment);
    });
}

constexpr bool KnownMode(PrintConfigMode mode) {
    return mode == PrintConfigMode::kDirectoryObject;
}

/// Runs `work(network, object)` for the print server that the name means in the context.
template <typename Work>
int PrintServerCall(std::string_view call, ContextHandle context, std::string_view name,
                    Work&& work) {
    std::string fullName;
    // The name is completed from the context first, and a failure there is returned without
    // entering network::Call.
    if (const int result = qxpsrv::FullNameIn(context, name, fullName)) return result;
    return network::Call(call, Access::kRead, [&](network::Network& network) {
        const network::Entry entry = network.GetDirectory().Get(network::Name::Parse(fullName));
        // An entry of another class, such as a user of that name, gives the error for a missing
        // entry.
        network::Require(entry.objectClass->IsA("Print Server"), kErrNoSuchEntry);
        return work(network, entry.id);
    });
}

}  // namespace

int QXPSComAttachToPrintServer(PrintConfigMode mode, ContextHandle context, std::uint16_t,
                               std::string_view printServer, PrintServerConnection& connection) {
    if (!KnownMode(mode)) return kErrInvalidParameter;
    EntryId id = network::kNoEntry;
    const int result = PrintServerCall(
        __func__, context, printServer, [&](network::Network& network, EntryId object) {
            // Tested here because PrintServerCall itself does not ask whether the server runs.
            network::Require(PrintServers(network).Status(object) != PrintServerStatus::kDown,
                             kErrPrintServerDown);
            id = object;
        });
    if (result != kSuccess) return result;
    // The number is taken only after the server has been found running, so a failed attach leaves
    // `connection` and the table as they were.
    connection = NewHandle();
    // Only the id is set. The level stays at no access and `loggedIn` at false until
    // QXPSComLoginToPrintServer.
    Attachments()[connection] = {.printServer = id};
    return kSuccess;
}

int QXPSComDetachFromPrintServer(PrintServerConnection connection) {
    // Erasing gives 1 or 0 entries, so a second detach is an invalid connection. The server is not
    // asked, which lets a connection to one that is down be detached as well.
    return Attachments().erase(connection) ? kSuccess : kErrInvalidConnection;
}

int QXPSComLoginToPrintServer(PrintConfigMode mode, ContextHandle, PrintServerConnection connection,
                              std::uint8_t& level) {
    if (!KnownMode(mode)) return kErrInvalidParameter;
    return OnConnection(
        __func__, connection, Access::kRead, [&](PrintServers& servers, Attachment& attachment) {
            const EntryId user = network::Network::Current().GetDirectory().GetCaller().id;
            // The level is worked out once, at login, and later calls use the stored value. A
            // change of the user's rights shows only after another login on the connection.
            attachment.level = std::uint8_t(servers.AccessOf(attachment.printServer, user));
            // Set whatever the level, so that even level 0 may ask for a printer's status and
            // queues.
            attachment.loggedIn = true;
            level = attachment.level;
        });
}

int QXPSComGetPrintServerInfo(PrintServerConnection connection, PrintServerInfoRecord& info) {
    // No login is asked for here; being attached is enough.
    return OnConnection(
        __func__, connection, Access::kRead, [&](PrintServers& servers, Attachment& attachment) {
            const EntryId object = attachment.printServer;
            // A server without a known version is reported with an empty version rather than an
            // error.
            const auto version =
                servers.Version(object).value_or(network::print::PrintServerVersion{});
            // Clears the reserved bytes too, which the assignments below do not touch.
            info = {};
            info.status = std::uint8_t(servers.Status(object));
            info.majorVersion = version.major;
            info.minorVersion = version.minor;
            info.revision = version.revision;
            info.serverType = kPrintServerModule;
        });
}

int QXPSComDownPrintServer(PrintServerConnection connection, bool immediately) {
    return OnConnection(
        __func__, connection, Access::kWrite, [&](PrintServers& servers, Attachment& attachment) {
            // The level alone is enough, since it becomes operator only through a login. This call
            // does not use AsOperator because it refuses with a different code.
            network::Require(attachment.level == kPrintServerOperator, kErrNoPrintServerRights);
            servers.Unload(attachment.printServer, immediately);
        });
}

int QXPSComGetPrinterStatus(PrintServerConnection connection, std::uint8_t printer,
                            PrinterStatusReply& status) {
    return OnConnection(__func__, connection, Access::kRead,
                        [&](PrintServers& servers, Attachment& attachment) {
                            network::Require(attachment.loggedIn, kErrNoPrintServerRights);
                            const network::print::PrinterState state =
                                servers.Printer(attachment.printServer, printer);
                            const Directory& directory = network::Network::Current().GetDirectory();
                            // Replaces the whole reply, so a queue name from an earlier call does
                            // not remain when the printer has no job now.
                            status = {.status = std::uint8_t(state.activity),
                                      .trouble = state.trouble,
                                      .mountedForm = state.mountedForm,
                                      .job = state.job,
                                      .percentDone = state.percentDone,
                                      .formName = state.formName,
                                      .serviceMode = state.serviceMode};
                            // Without a queue there is no entry to spell, and the name stays
                            // empty.
                            if (state.queue != network::kNoEntry) {
                                status.queue = qxpsrv::SpellFullName(directory, state.queue);
                            }
                        });
}

int QXPSComGetQueuesServiced(PrintServerConnection connection, std::uint8_t printer,
                             std::uint16_t& sequence, std::string& queue, std::uint16_t& priority) {
    return OnConnection(
        __func__, connection, Access::kRead, [&](PrintServers& servers, Attachment& attachment) {
            network::Require(attachment.loggedIn, kErrNoPrintServerRights);
            const auto serviced = servers.Printer(attachment.printServer, printer).serviced;
            // `sequence` is the caller's position in the list, which is read anew at each call.
            // With two queues, 0 and 1 each give one, and 2 ends the walk with kErrNotFound.
            network::Require(sequence < serviced.size(), kErrNotFound);
            const Directory& directory = network::Network::Current().GetDirectory();
            queue = qxpsrv::SpellFullName(directory, serviced[sequence].queue);
            priority = serviced[sequence].priority;
            // Moved on last, so a call that fails leaves the position where it was.
            ++sequence;
        });
}

int QXPSCfgGetFirstPrintServerAttr(PrintConfigMode mode, ContextHandle context,
                                   std::string_view printServer, PrintServerAttribute attribute,
                                   std::string& value) {
    if (!KnownMode(mode)) return kErrInvalidParameter;
    return PrintServerCall(
        __func__, context, printServer, [&](network::Network& network, EntryId object) {
            const Directory& directory = network.GetDirectory();
            switch (attribute) {
            case PrintServerAttribute::kHostServer: {
                // A server may refer to several hosts; the first is the one reported.
                const std::vector<EntryId> hosts = directory.References(object, "Host Device");
                network::Require(!hosts.empty(), kErrNoSuchAttribute);
                value = qxpsrv::SpellFullName(directory, hosts.front());
                return kSuccess;
            }
            case PrintServerAttribute::kAdvertisingName: {
                std::vector<network::Attribute> read =
                    directory.Read(directory.Get(object), std::vector<std::string>{"SAP Name"});
                // Either the attribute is missing or it has no values. The order of the tests
                // matters, as front() may not be called on an empty list.
                network::Require(!read.empty() && !read.front().values.empty(),
                                 kErrNoSuchAttribute);
                value = std::get<std::string>(read.front().values.front());
                return kSuccess;
            }
            // These two have overloads of their own, by the type of the value. Here they end in
            // kErrInvalidParameter, but only after the name has been looked up, so a wrong name is
            // reported first.
            case PrintServerAttribute::kNetworkAddress:
            case PrintServerAttribute::kStatus: break;
            }
            // The cast gives this return the same type as the others, which a lambda without a
            // stated return type needs.
            return int(kErrInvalidParameter);
        });
}

int QXPSCfgGetFirstPrintServerAttr(PrintConfigMode mode, ContextHandle context,
                                   std::string_view printServer, PrintServerAttribute attribute,
                                   std::uint32_t& value) {
    // The attribute is tested before the name is looked up, because this overload serves only the
    // status.
    if (!KnownMode(mode) || attribute != PrintServerAttribute::kStatus) {
        return kErrInvalidParameter;
    }
    return PrintServerCall(__func__, context, printServer,
                           [&](network::Network& network, EntryId object) {
                               // A server that is down is an answer here, not an error: the value
                               // is then 2, as in PrintServerState.
                               value = std::uint32_t(PrintServers(network).Status(object));
                           });
}

int QXPSCfgGetFirstPrintServerAttr(PrintConfigMode mode, ContextHandle context,
                                   std::string_view printServer, PrintServerAttribute attribute,
                                   Net_Address_T& value) {
    if (!KnownMode(mode) || attribute != PrintServerAttribute::kNetworkAddress) {
        return kErrInvalidParameter;
    }
    return PrintServerCall(
        __func__, context, printServer, [&](network::Network& network, EntryId object) {
            const Directory& directory = network.GetDirectory();
            const std::vector<DsValue> values = directory.Values(object, "Network Address");
            network::Require(!values.empty(), kErrNoSuchAttribute);
            // With several addresses, only the first is given.
            value = std::get<Net_Address_T>(values.front());
        });
}

int QXPSCfgGetPrintServers(PrintConfigMode mode, ContextHandle context, std::string_view container,
                           std::vector<std::string>& names) {
    if (!KnownMode(mode)) return kErrInvalidParameter;
    std::string fullName;
    if (const int result = qxpsrv::FullNameIn(context, container, fullName)) return result;
    return network::Call(__func__, Access::kRead, [&](network::Network& network) {
        const Directory& directory = network.GetDirectory();
        const network::Entry parent = directory.Get(network::Name::Parse(fullName));
        // Cleared only once the container has been found, so a failure before this leaves the
        // caller's list alone.
        names.clear();
        // The class is known from the listing; the rights cost a lookup, so they come second.
        for (const network::Entry& child : directory.Children(parent.id)) {
            if (!child.objectClass->IsA("Print Server")) continue;
            // The rights are a set of bits, of which only browse matters here. A server that the
            // caller may not browse is left out silently, and the call still succeeds.
            if (directory.EffectiveRights(directory.GetCaller().id, child.id, kEntryRightsName) &
                kEntryBrowse) {
                names.push_back(directory.FullName(child.id));
            }
        }
    });
}

namespace {

/// Runs `work(controls, printServer)` for an operator's login.
template <typename Work>
int AsOperator(std::string_view call, PrintServerConnection connection, Work&& work) {
    return OnConnection(
        call, connection, Access::kWrite, [&](PrintServers&, Attachment& attachment) {
            // Tests the level stored at login before PrinterControls is made, so nobody else's
            // call gets as far as a command.
            network::Require(attachment.level == kPrintServerOperator, kErrNotPrintServerOperator);
            network::print::PrinterControls controls(network::Network::Current());
            work(controls, attachment.printServer);
        });
}

}  // namespace

int QXPSComGetPrintJobStatus(PrintServerConnection connection, std::uint8_t printer,
                             PrintJobStatusReply& job) {
    return OnConnection(__func__, connection, Access::kRead,
                        [&](PrintServers& servers, Attachment& attachment) {
                            network::Require(attachment.loggedIn, kErrNoPrintServerRights);
                            const network::print::PrinterState state =
                                servers.Printer(attachment.printServer, printer);
                            // A printer without a queue prints nothing, and there would be no
                            // queue name to spell.
                            network::Require(state.queue != network::kNoEntry, kErrNotFound);
                            const Directory& directory = network::Network::Current().GetDirectory();
                            const network::print::PrintJobProgress& progress = state.progress;
                            // The queue and job number come from the printer's state, the rest
                            // from its progress. With 3 copies of 1000 bytes, 1 complete and 500
                            // bytes printed, 1500 of 3000 bytes are done, because the bytes are
                            // those of the current copy.
                            job = {.queue = qxpsrv::SpellFullName(directory, state.queue),
                                   .job = state.job,
                                   .description = progress.description,
                                   .form = progress.form,
                                   .copies = progress.copies,
                                   .copySize = progress.copySize,
                                   .copiesComplete = progress.copiesComplete,
                                   .bytesPrinted = progress.bytesPrinted};
                        });
}

int QXPSComPausePrinter(PrintServerConnection connection, std::uint8_t printer) {
    // As in the commands below, an unknown connection is refused first, then a server that is
    // down, then a login that is not an operator's; only after that is the printer touched.
    return AsOperator(__func__, connection, [&](auto& controls, EntryId printServer) {
        controls.Pause(printServer, printer);
    });
}

int QXPSComStartPrinter(PrintServerConnection connection, std::uint8_t printer) {
    return AsOperator(__func__, connection, [&](auto& controls, EntryId printServer) {
        controls.Start(printServer, printer);
    });
}

int QXPSComAbortPrintJob(PrintServerConnection connection, std::uint8_t printer) {
    // No job number goes along, so this ends the job that the printer has when the command is
    // carried out, which may be a later one than QXPSComGetPrintJobStatus last showed.
    return AsOperator(__func__, connection, [&](auto& controls, EntryId printServer) {
        controls.AbortJob(printServer, printer);
    });
}

int QXPSComMountForm(PrintServerConnection connection, std::uint8_t printer, std::uint16_t form) {
    // The form and printer are captured by reference, which relies on AsOperator running the work
    // before it returns.
    return AsOperator(__func__, connection, [&](auto& controls, EntryId printServer) {
        controls.MountForm(printServer, printer, form);
    });
}

int QXPSComEjectPage(PrintServerConnection connection, std::uint8_t printer) {
    return AsOperator(__func__, connection, [&](auto& controls, EntryId printServer) {
        controls.EjectPage(printServer, printer);
    });
}
