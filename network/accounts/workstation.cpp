/*
 * Ties this machine to a user through a random key in a settings file. The hash of the key is the
 * station, under which the logins table holds one user, and the station's first bytes become the
 * node of its network address. LogIn has the attempt checked, replaces the station's row,
 * publishes the addresses of the users concerned and makes the user the directory's caller. Resume
 * finds the same row later and restores the caller without a password.
 */
#include "network/accounts/workstation.h"

#include <array>
#include <fcntl.h>
#include <filesystem>

#include <sodium.h>

#include "network/directory/directory.h"
#include "network/network.h"
#include "network/servers/connections.h"
#include "platform/system/descriptor.h"
#include "platform/system/folders.h"
#include "platform/system/profile.h"
#include "platform/system/time.h"

namespace network {
namespace {

// The primary key allows one login per station, while a user may have rows for several stations.
// Deleting the user's entry deletes these rows with it.
const Tables kTables(R"(
    CREATE TABLE logins (
        station BLOB PRIMARY KEY,
        user INTEGER NOT NULL REFERENCES entries ON DELETE CASCADE,
        name TEXT NOT NULL);
    CREATE INDEX logins_by_user ON logins (user);
)");

constexpr std::string_view kLoginFile = "LOGIN.INI";
constexpr std::string_view kSection = "Workstation";
constexpr std::string_view kKeyEntry = "Key";
constexpr std::size_t kKeyBytes = 32;

/// The key stands for the workstation's login, so only its owner may read it. A file made before
/// it was kept so, or by hand, is made so as the key is read, and a new one before the key is in
/// it.
bool MakePrivate(const std::filesystem::path& file) {
    using std::filesystem::perms;
    constexpr perms kOwnersAlone = perms::owner_read | perms::owner_write;
    std::error_code error;
    // What remains after the mask is access beyond the owner's reading and writing. A file with
    // mode 0644 has two such bits and is changed to 0600; one with 0400 has none and stays as it
    // is.
    if ((std::filesystem::status(file, error).permissions() & ~kOwnersAlone) == perms::none) {
        return !error;
    }
    std::filesystem::permissions(file, kOwnersAlone, error);
    return !error;
}

/// Where the settings put it: its name ignores case.
std::filesystem::path LoginFile() {
    const std::filesystem::path folder = WorkstationFolder();
    // When the folder has no such file in whatever case, this is the path at which one will be
    // made.
    return FindInFolder(folder, kLoginFile).value_or(folder / kLoginFile);
}

std::string StoredKey() {
    std::string key = Profile(kLoginFile).GetString(kSection, kKeyEntry);
    if (!key.empty()) MakePrivate(LoginFile());
    return key;
}

/// Made first if there is none, so that the key is never written where others may read it.
bool MakeReadyForTheKey(const std::filesystem::path& file) {
    // Without O_TRUNC a file that exists keeps its other settings. The mode given here counts only
    // when the file is created, which is why MakePrivate still follows.
    const platform_system::Descriptor made(
        open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    return made && MakePrivate(file);
}

std::string MakeKey() {
    Require(sodium_init() >= 0, kErrSystemFailure);
    std::array<unsigned char, kKeyBytes> random;
    randombytes_buf(random.data(), random.size());
    // Two hex digits for each of the 32 bytes and the ending zero: 65 characters.
    std::array<char, 2 * kKeyBytes + 1> text;
    sodium_bin2hex(text.data(), text.size(), random.data(), random.size());
    const std::filesystem::path file = LoginFile();
    // The file is made private before the key is written. If either step fails no key is returned,
    // since a login filed under a key that was not kept could not be found again.
    if (!MakeReadyForTheKey(file) || !Profile(kLoginFile).Write(kSection, kKeyEntry, text.data())) {
        throw StoreFailure(kErrSystemFailure, "The login cannot be kept in " + file.string() + ".");
    }
    return text.data();
}

// Hashes the key's hex text as it stands in the file, not the bytes it spells. Another spelling,
// such as capitals, would be another station.
std::string StationOf(const std::string& key) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash;
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(key.data()), key.size());
    return {hash.begin(), hash.end()};
}

// Makes a key on first use, so asking for the station can write the settings file.
std::string ThisStation() {
    const std::string key = StoredKey();
    return StationOf(key.empty() ? MakeKey() : key);
}

/// All workstations share one network, and talk from socket 0x4003.
Net_Address_T AddressOf(std::string_view station) {
    // Four bytes of network, six of node and two of socket, high byte first, make the twelve bytes
    // of an IPX address.
    constexpr std::size_t kNodeBytes = 6;
    std::string bytes = {0x00, 0x00, 0x0A, 0x01};
    bytes += station.substr(0, kNodeBytes);
    bytes += {0x40, 0x03};
    return {kAddressIpx, bytes};
}

}  // namespace

Net_Address_T Workstation::Address() const {
    return AddressOf(ThisStation());
}

void Workstation::Resume() const {
    // StoredKey is used here instead of ThisStation, so that looking for a login does not make a
    // key.
    const std::string station = StationOf(StoredKey());
    Query login =
        network.GetStore().Select("SELECT user, name FROM logins WHERE station = ?", Blob{station});
    if (!login.Next()) return;
    // The name is the one stored at login, even if the object has been renamed since; the ID says
    // who it is.
    network.GetDirectory().SetCaller({login.Get<EntryId>(0), Name::Parse(login.Text(1))});
}

EntryId Workstation::FindUser(std::string_view fullName) const {
    // An alias is followed, so its name gives the ID of the user it stands for. An object that is
    // no user is refused just like a name that is not there.
    const Entry entry = network.GetDirectory().Get(Name::Parse(fullName));
    Require(entry.objectClass->IsA("User"), kErrNoSuchEntry);
    return entry.id;
}

LoginAttempt Workstation::Attempt(const Account& account, std::string_view password) const {
    const std::string station = ThisStation();
    // This station is left out, so logging in again here does not count against the user. Someone
    // logged in here and at two other stations has 2.
    const auto otherLogins = network.GetStore().SelectOne<int>(
        "SELECT count(*) FROM logins WHERE user = ? AND station != ?", account.Key(),
        Blob{station});
    return {password, AddressOf(station), CurrentTime(), otherLogins.value_or(0)};
}

ServerResult Workstation::LogIn(EntryId user, std::string_view password) const {
    const Account account(network, user);
    const ServerResult result = network::LogIn(account, Attempt(account, password));
    if (!IsAdmitted(result)) return result;

    Store& store = network.GetStore();
    const std::string station = ThisStation();
    const Name name = network.GetDirectory().NameOf(user);
    // Has to be read before the REPLACE, which overwrites the row that tells it.
    const auto formerUser =
        store.SelectOne<EntryId>("SELECT user FROM logins WHERE station = ?", Blob{station});
    store.Execute("REPLACE INTO logins VALUES (?, ?, ?)", Blob{station}, user,
                  name.Text(NameForm::kTyped));
    // The former user's addresses no longer include this station. When the same user logs in
    // again, the one call below is enough.
    if (formerUser && formerUser != user) PublishAddresses(*formerUser);
    PublishAddresses(user);

    network.GetDirectory().SetCaller({user, name});
    network.Topic<Connections>().LogOutAll();
    return result;
}

// Builds the whole list anew from the logins, so it is right after additions and removals alike. A
// user with no login left gets an empty list, which removes the attribute.
void Workstation::PublishAddresses(EntryId user) const {
    std::vector<DsValue> addresses;
    for (const std::string& station : network.GetStore().SelectAll<std::string>(
             "SELECT station FROM logins WHERE user = ?", user)) {
        addresses.push_back(AddressOf(station));
    }
    network.GetDirectory().Set(user, "Network Address", std::move(addresses));
}

}  // namespace network
