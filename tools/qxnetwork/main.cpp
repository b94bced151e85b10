/*
 * Makes the sample network, or logs this workstation in, from the command line. Run picks the
 * command; Create reads its options, makes the sample and ends by passing its administrator to the
 * same Login that the login command uses. Login works in two calls on the network, one to look the
 * user up and one to log in, with the password asked for between them. The commands return the
 * exit code: 0 for success, 1 for a failure, 2 for bad usage. Exceptions become 1 in main.
 */
#include <algorithm>
#include <iostream>
#include <span>

#include "network/accounts/password.h"
#include "network/accounts/workstation.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/sample/sample.h"
#include "platform/system/format.h"
#include "platform/system/profile.h"
#include "platform/system/text.h"
#include "tools/qxnetwork/password_prompt.h"

using namespace network;

namespace {

using Arguments = std::span<const std::string_view>;

constexpr int kExitFailed = 1;
constexpr int kExitBadUsage = 2;
// The largest number of six digits, the width that a bulk user's number has in a name such as
// User000120.
constexpr int kMaxBulkUsers = 999'999;

constexpr std::string_view kHelp = R"(Usage: qxnetwork create [--empty] [--users N]
       qxnetwork login NAME

Sets up the network that Tessark Administrator works on.

  create       Makes the sample network and logs its administrator in.
               An existing network is never overwritten.
    --empty    Only the organization, its administrator and one server.
    --users N  Adds the container Bulk.Acme with N users.
  login NAME   Logs this workstation in as a user, such as Ann.Sales.Acme.
               If the account has a password, it is read from standard input.

Environment:
  TESSARK_HOME     The workstation's folder. Default: $XDG_DATA_HOME/tessark
  TESSARK_NETWORK  The network's database. Default: $TESSARK_HOME/network.db

A backup of a network copies, while no program uses it, its database, the
database's log beside it (the same name followed by -wal), if there is one,
and the folder that holds the bytes of its larger files (the same name
followed by -files), all of them together. Where TESSARK_NETWORK is a link,
they lie beside the file that it leads to.
)";

constexpr std::pair<int, std::string_view> kReasons[] = {
    {kErrNoSuchEntry, "There is no such user. Give the full name, such as Ann.Sales.Acme."},
    {kErrIllegalName, "That is not a valid name."},
    {kErrNotFound, "The password is wrong."},
    {kErrIntruderLockout, "The account is locked, because an intruder was detected."},
    {kErrAccountDisabled, "The account is disabled or has expired."},
    {kErrUnauthorizedTime, "The account may not log in at this time."},
    {kErrUnauthorizedStation, "The account may not log in from this workstation."},
    {kErrTooManyConnections, "The account is logged in at as many workstations as it may."},
    {kErrNoAccountBalance, "The account has no balance."},
    {kErrCreditLimitExceeded, "The account has no credit left."},
    {kErrPasswordExpiredNoGrace, "The password has expired, and no grace logins are left."},
};

int Fail(std::string_view message, int exitCode = kExitFailed) {
    std::cerr << "qxnetwork: " << message << '\n';
    return exitCode;
}

// A complaint must be a whole sentence with its full stop, as the pointer to --help follows it on
// the same line.
int FailWithUsage(std::string_view complaint) {
    return Fail(Format("%s \"qxnetwork --help\" shows the usage.", complaint), kExitBadUsage);
}

// A failure of the store comes first, as its text can tell which file is at fault and why. Then
// the table is searched, and a code without a row gets the text of Refusal.
std::string Reason(int code) {
    if (!LastStoreFailure().empty()) return LastStoreFailure();
    const auto known = std::ranges::find(kReasons, code, [](const auto& row) { return row.first; });
    return known != std::end(kReasons) ? std::string(known->second) : Refusal(code).what();
}

int Login(std::string_view name) {
    // A refusal repeats the name as it was typed; only success shows the directory's full name.
    const auto refuse = [&](std::string_view reason) {
        return Fail(Format("Cannot log in as %s. %s", name, reason));
    };

    EntryId user = kNoEntry;
    std::string fullName;
    bool needsPassword = false;
    const int found = Call("login", Access::kRead, [&](Network& network) {
        user = Workstation(network).FindUser(name);
        fullName = network.GetDirectory().FullName(user);
        needsPassword = Password(Account(network, user)).IsNeeded();
    });
    if (found != kSuccess) return refuse(Reason(found));

    // An account that needs no password gets the empty string, which differs from null: null means
    // that the input ended before a line came. The question stands between the two calls, so
    // neither is open while the user types.
    const std::optional<std::string> password = needsPassword ? AskForPassword() : "";
    if (!password) return refuse("No password was given.");
    const int result = Call("login", Access::kWrite, [&](Network& network) {
        return Workstation(network).LogIn(user, *password);
    });
    // Not a comparison with kSuccess, since a login with an expired password in its grace period
    // also counts and gets its notice below.
    if (!IsAdmitted(result)) return refuse(Reason(result));

    std::cout << "Logged in as " << fullName << ".\n";
    if (result == kErrPasswordExpiredInGrace)
        std::cout << "The password has expired: change it now.\n";
    return EXIT_SUCCESS;
}

/// The sample's workstation offers the storage commands of the sample's storage server.
void NameStorageCommands() {
    const Profile settings("QXSHELL.INI");
    for (const std::string_view library : {"VKTRDISC", "VKTRRULE", "VKTRFOLD", "VKTRINFO"}) {
        // VKTRDISC, for example, gets the value VKTRDISC.DLL. A failed write is reported but stops
        // nothing: the network is made by now, and the login still follows.
        if (!settings.Write("Snapin Object DLLs", library, std::string(library) + ".DLL")) {
            std::cerr << "QXSHELL.INI cannot be written.\n";
        }
    }
}

int Create(Arguments arguments) {
    SampleOptions options;
    // The body moves `next` itself: by one for --empty, by two for --users and its number.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        if (option == "--empty") {
            options.empty = true;
        } else if (option == "--users") {
            // A --users at the very end gives null, as does text that is no number, and the check
            // refuses null before it looks at the value. 0 is accepted.
            const auto count = next != arguments.end() ? ParseInteger(*next++) : std::nullopt;
            if (!count || *count < 0 || *count > kMaxBulkUsers) {
                return FailWithUsage(Format("--users takes a number up to %d.", kMaxBulkUsers));
            }
            // Nothing is lost in the cast, as the count is at most 999,999 here.
            options.bulkUsers = static_cast<int>(*count);
        } else {
            return FailWithUsage(Format("There is no option \"%s\".", option));
        }
    }

    const std::filesystem::path file = Network::DefaultFile();
    // All options have been read by now, so a mistake in the last one leaves nothing half made. If
    // the file exists, an exception ends the command here and main turns it into exit code 1.
    CreateSample(file, options);
    NameStorageCommands();
    std::cout << "Made the tree " << kSampleTree << " in " << file.string() << ".\n";
    // The new tree stays even if this login fails, though the exit code is then that of the
    // failure.
    return Login(kSampleAdministrator);
}

int Run(Arguments arguments) {
    // Help wins wherever it stands, so "create --help" makes nothing.
    if (std::ranges::count(arguments, "--help") || std::ranges::count(arguments, "-h")) {
        std::cout << kHelp;
        return EXIT_SUCCESS;
    }
    // Must come before arguments[0], which an empty span does not have.
    if (arguments.empty()) return FailWithUsage("A command is needed.");
    if (arguments[0] == "create") return Create(arguments.subspan(1));
    if (arguments[0] != "login") {
        return FailWithUsage(Format("There is no command \"%s\".", arguments[0]));
    }
    return arguments.size() == 2 ? Login(arguments[1]) : FailWithUsage("login takes one name.");
}

}  // namespace

int main(int argc, char** argv) {
    // Stands outside the try block, so that it runs after Run has returned or after an error has
    // been reported.
    const ScopeGuard closeNetwork(Network::CloseCurrent);
    try {
        // Arguments is only a view; the vector that it looks into lives until Run has returned.
        return Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
