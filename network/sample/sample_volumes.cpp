/*
 * Creates the sample servers' volumes and fills them with directories, files, trustees and space
 * limits. AddFiles and AddSystemVolume are the entry points; most other functions work through a
 * VolumeSession, whose user ID decides in whose name something is made, and As switches that user
 * on a copy. Sample files pass through Put, which writes a SampleFile and sets its dates back.
 * Owners and trustees are looked up by name in the directory or the bindery, so those objects have
 * to exist first, as does the SYS volume of MAIN, which AddFiles skips but later opens.
 */
#include <algorithm>

#include "network/sample/company.h"
#include "network/servers/bindery.h"
#include "network/volumes/contents.h"
#include "network/volumes/entries.h"
#include "network/volumes/extended_attributes.h"
#include "network/volumes/file_rights.h"
#include "network/volumes/nfs_info.h"
#include "network/volumes/provisioning.h"
#include "network/volumes/server_path.h"
#include "network/volumes/space.h"
#include "platform/system/format.h"

namespace network::sample {
namespace {

using enum NameSpace;

// kMayDeliver and kMayWork do not name kFileRightOpen, which kMayRead does; AddAccountsFiles joins
// kMayWork and kMayRead to include it.
constexpr FileRights kMayRead = kFileRightRead | kFileRightOpen | kFileRightFileScan;
constexpr FileRights kMayDeliver =
    kFileRightRead | kFileRightWrite | kFileRightCreate | kFileRightFileScan | kFileRightModify;
constexpr FileRights kMayWork = kMayDeliver | kFileRightErase;

constexpr std::uint32_t kProgram =
    kFileAttrReadOnly | kFileAttrShareable | kFileAttrDeleteInhibit | kFileAttrRenameInhibit;
constexpr std::uint32_t kUnitsPerMegabyte = 1024 * 1024 / kSpaceUnitBytes;
constexpr std::time_t kSecondsPerDay = 24 * 60 * 60;

/// Its text is followed by zeros up to `size`, which take no room in the database.
struct SampleFile {
    // A borrowed pointer: a path built at run time needs a string that outlives the call to Put.
    const char* path;
    std::string_view text;
    // Zero, or a number below the length of the text, leaves the file as long as its text.
    std::uint32_t size = 0;
    int daysOld = 0;
    std::uint32_t attributes = 0;
    NameSpace space = kDos;
};

constexpr SampleFile kSystemFiles[] = {
    {"LOGIN\\LOGIN.EXE", "Login program\r\n", 96'171, 410, kProgram},
    {"PUBLIC\\MAP.EXE", "Drive mapping program\r\n", 48'583, 410, kProgram},
    {"PUBLIC\\WHOAMI.EXE", "Connection report program\r\n", 26'663, 410, kProgram},
    {"PUBLIC\\README.TXT", "The programs in this directory are for everybody's use.\r\n", 0, 395},
    {"PUBLIC\\UTIL\\SEND.EXE", "Message program\r\n", 20'537, 410, kProgram},
    {"SYSTEM\\LICENSE.DAT", "Acme Manufacturing, 250 connections\r\n", 0, 410,
     kFileAttrHidden | kFileAttrSystem},
};

// Steps back whole days and then less than four hours more, by the same amount for the same day
// count. For 21 days, 21 * 997 = 20,937, which leaves 6,537 after division by 14,400, so the time
// is 1 hour, 48 minutes and 57 seconds earlier.
std::tm DaysAgo(int days) {
    // Not all at the same time of day.
    return ToLocalTime(CurrentTime() - days * kSecondsPerDay - days * 997 % 14'400);
}

Node Put(const VolumeSession& session, const SampleFile& sample) {
    Node file = PutFile(session, sample.path, sample.text, sample.attributes, sample.space);
    // LOGIN.EXE, for instance, has 15 bytes of text and is stretched to 96,171.
    if (sample.size > file.size) SetLength(session, file, FileStream::kData, sample.size);
    FinishWriting(session, file, PackDateTime(DaysAgo(sample.daysOld)));
    // The creation date lies a quarter of the age further back: a file of 410 days was created 410
    // + 102 = 512 days ago, and below four days the quarter rounds to nothing. The change is made
    // on the local node, hence the SaveNode.
    file.created = PackDateTime(DaysAgo(sample.daysOld + sample.daysOld / 4));
    SaveNode(session, file);
    return file;
}

void PutAndErase(const VolumeSession& session, const SampleFile& sample) {
    Node file = Put(session, sample);
    EraseFile(session, file);
    // The node is read again by its ID, which an erased file keeps, to get the deletion time that
    // EraseFile recorded. That time then moves back by half the file's age, so a file of 14 days
    // was erased 7 days ago.
    file = *FindNode(session, file.Id());
    file.deletedAt -= sample.daysOld / 2 * kSecondsPerDay;
    SaveNode(session, file);
}

// MakeDirectories supplies the node, so granting a right also creates the directory, and callers
// rely on this before they call Follow.
void Allow(const VolumeSession& session, std::string_view directory, ObjectId trustee,
           FileRights rights) {
    SetTrustee(session, MakeDirectories(session, directory), {trustee, rights});
}

// The session comes by value, so the caller's own keeps its user.
VolumeSession As(VolumeSession session, ObjectId owner) {
    session.user.id = owner;
    return session;
}

std::string LogEntry(const Server& server, int days, std::string_view text) {
    const std::tm when = DaysAgo(days);
    return Format("%04d-%02d-%02d %02d:%02d:%02d  %s\r\n     %s\r\n\r\n", when.tm_year + 1900,
                  when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec,
                  server.name, text);
}

/// MAIN has run for over a year, and its log tells of it: a page's worth of routine.
std::string ErrorLog(const Server& server) {
    std::string log;
    if (server.name == "MAIN") {
        constexpr std::string_view kRoutine[] = {
            "The backup of volume DATA was completed, and 14 files that were open were skipped.",
            "User GUS.Finance.Acme exceeded the space limit of directory DATA:FINANCE.",
            "The connection of a station was cleared, as it had not answered for 15 minutes.",
            "Volume DATA is almost full: 4 percent of its space is free.",
        };
        // Runs from 400 days ago to 400 - 119 * 3 = 43 days ago, with the four messages in turn.
        // The entries below start at 21 days, which keeps the log in order of time.
        for (int entry = 0; entry < 120; ++entry) {
            log += LogEntry(server, 400 - entry * 3, kRoutine[entry % std::size(kRoutine)]);
        }
    }
    const std::pair<int, std::string> entries[] = {
        {21, "Volume SYS was mounted."},
        {21, "Server " + server.name + " was started."},
        {9, "The power supply reported a drop in voltage, and ran on its battery for 40 seconds."},
        {2, "The connection of station 14 was cleared, as it no longer answered."},
    };
    for (const auto& [days, text] : entries) log += LogEntry(server, days, text);
    return log;
}

VolumeSettings SystemVolumeOf(const Server& server) {
    constexpr std::uint32_t kFeatures = kVolumeSubAllocation | kVolumeCompression;
    // The listed types return here; any other type goes on to the check for MAIN. Fields not named
    // keep the defaults of VolumeSettings.
    switch (server.type) {
    case kServerType2x:
        return {
            .name = "SYS", .megabytes = 80, .directoryEntries = 8192, .nameSpaces = {kMacintosh}};
    case kServerType310: return {.name = "SYS", .megabytes = 300, .nameSpaces = {kMacintosh}};
    case kServerType3x: return {.name = "SYS", .megabytes = 600, .nameSpaces = {kMacintosh, kOs2}};
    case kServerTypeHosted: return {.name = "SYS", .blockKilobytes = 8};
    }
    if (server.name == "MAIN") return {.name = "SYS", .features = kFeatures};
    return {.name = "SYS",
            .megabytes = 1000,
            .features = kFeatures,
            .nameSpaces = {kMacintosh, kNfs, kOs2}};
}

void AddMailFolders(const VolumeSession& sys, ObjectId route) {
    Allow(sys, "KVB\\MAIL\\MTA_IN", route, kMayDeliver);
    Allow(sys, "KVB\\MAIL\\PARCEL", route, kMayDeliver);
    MakeDirectories(sys, "KVB\\MAIL\\USERS");
    Put(sys, {"KVB\\MAIL\\PUBLIC\\KVB.LCK", "", 0, 200, kFileAttrShareable});
    Put(sys, {"KVB\\MAIL\\PUBLIC\\UID.CTR", "00000001\r\n", 0, 200, kFileAttrShareable});
}

void AddHomes(const VolumeSession& data, const Directory& directory) {
    MakeDirectories(data, "USERS");
    for (const EntryId user : directory.References(directory.IdOf("Everyone.Acme"), "Member")) {
        // Every member of Everyone.Acme needs a Home Directory value, since the result is used
        // directly.
        const std::string home = directory.Value<Path_T>(user, "Home Directory")->path;
        const std::string notes = home + "\\NOTES.TXT";
        // The home is made in the user's own name, with access control so that the user can grant
        // rights to others there.
        Allow(As(data, user), home, user, kMayWork | kFileRightAccessControl);
        Put(As(data, user), {notes.c_str(), "Hand in the time sheet by Friday.\r\n", 0, 6});
    }
    SetLimit(data, directory.IdOf("Bob.Sales.Acme"), 20 * kUnitsPerMegabyte);
    SetLimit(data, directory.IdOf("Carla.Sales.Acme"), 10 * kUnitsPerMegabyte);
}

void AddSalesFiles(const VolumeSession& data, const Directory& directory) {
    Allow(data, "SALES", directory.IdOf("Sales Team.Sales.Acme"), kMayWork);
    Allow(data, "SALES", directory.IdOf("Finance.Acme"), kMayRead);
    ModifyEntry(data, Follow(data, "SALES"), kChangeMaximumSpace,
                {.maximumSpace = 200 * kUnitsPerMegabyte});

    const VolumeSession ann = As(data, directory.IdOf("Ann.Sales.Acme"));
    Put(ann, {"SALES\\PRICES.CSV", "Item,Price\r\nAnvil,120.00\r\nMagnet,35.50\r\n", 0, 12});
    Put(ann, {"SALES\\CLIENTS.DB", "Customer records\r\n", 48'234'496, 1, kFileAttrTransactional});
    const Node report = Put(ann, {"SALES\\REPORTS\\Quarterly Report.doc",
                                  "Sales rose by four percent.\r\n", 184'320, 25, 0, kOs2});
    SetExtendedAttribute(ann, report, {".SUBJECT", "Sales in the last quarter"});
    SetExtendedAttribute(ann, report, {".KEYPHRASES", "sales, forecast, anvils"});
    Put(ann, {"SALES\\REPORTS\\LASTYEAR.DOC", "A year of steady growth.\r\n", 655'360, 340,
              kFileAttrImmediateCompress});

    const VolumeSession bob = As(data, directory.IdOf("Bob.Sales.Acme"));
    // The first draft has to be erased before the second is put under the same path, which leaves
    // two erased files of one name.
    PutAndErase(bob, {"SALES\\OFFER.TXT", "An offer to Globex, first draft.\r\n", 0, 14});
    PutAndErase(bob, {"SALES\\OFFER.TXT", "An offer to Globex, second draft.\r\n", 0, 8});
    PutAndErase(ann, {"SALES\\FORECAST.XLS", "Forecast\r\n", 2'412'544, 4});
    PutAndErase(ann, {"SALES\\FAIR\\STANDS.TXT", "Hall 2, stand 41.\r\n", 0, 30});
    DeleteDirectory(data, Follow(data, "SALES\\FAIR"));
}

void AddFinanceFiles(const VolumeSession& data, const Directory& directory) {
    Allow(data, "FINANCE", directory.IdOf("Finance.Acme"), kMayWork);
    const VolumeSession fay = As(data, directory.IdOf("Fay.Finance.Acme"));
    Put(fay, {"FINANCE\\BUDGET.XLS", "Budget\r\n", 1'310'720, 18});
    Put(fay,
        {"FINANCE\\PAYROLL\\SALARIES.DB", "Salaries\r\n", 12'582'912, 3, kFileAttrCopyInhibit});
    // Stops the rights that Finance.Acme has on FINANCE from flowing down into PAYROLL, so Fay
    // needs the assignment that follows. The directory exists by now because the salaries were put
    // there.
    ModifyEntry(data, Follow(data, "FINANCE\\PAYROLL"), kChangeInheritedRights, {});
    Allow(data, "FINANCE\\PAYROLL", fay.user.id, kMayWork);

    Node books = Put(fay, {"FINANCE\\OLDBOOKS.DB", "Closed accounts\r\n", 94'371'840, 700});
    // The assignment replaces all attributes instead of adding a flag. The archiver is the user of
    // the outer session, not Fay, who owns the file.
    books.attributes = kFileAttrMigrated;
    books.archived = PackDateTime(DaysAgo(365));
    books.archiverID = data.user.id;
    SaveNode(data, books);
}

void AddDesignFiles(const VolumeSession& data, const Directory& directory) {
    Allow(data, "DESIGN", directory.IdOf("Engineering.Acme"), kMayWork);
    const VolumeSession eve = As(data, directory.IdOf("Eve.Engineering.Acme"));
    Put(eve, {"DESIGN\\ANVIL.CAD", "Drawing 114, revision C\r\n", 157'286'400, 33});

    Node logo = Put(eve, {"DESIGN\\Company Logo", "The logo, in black and red.\r\n", 73'728, 120, 0,
                          kMacintosh});
    // Finder information begins with four characters of type and four of creator, here PICT and
    // DRAW. The string_view leaves out the terminating zero, so exactly eight bytes are copied.
    std::ranges::copy(std::string_view("PICTDRAW"), logo.finderInfo.begin());
    WriteContents(eve, logo, FileStream::kResource, 0, "A preview of the logo.");

    NfsInfo info{.userName = "dan", .userId = 1021, .groupName = "eng", .groupId = 200};
    const VolumeSession dan = As(data, directory.IdOf("Dan.Engineering.Acme"));
    info.mode = kNfsFile | 0755;
    SetNfsInfo(dan, Put(dan, {"DESIGN\\run-tests.sh", "#!/bin/sh\nmake check\n", 0, 47, 0, kNfs}),
               info);
    // A symbolic link's contents are its target, so info.target is set before Put and given as the
    // text as well. The owner and group carry over from the script above.
    info.mode = kNfsSymbolicLink | 0777;
    info.target = "anvil.cad";
    SetNfsInfo(dan, Put(dan, {"DESIGN\\latest", info.target, 0, 33, 0, kNfs}), info);
}

void AddDataVolume(Network& network, const Server& main) {
    const Directory& directory = network.GetDirectory();
    Volumes(network, main)
        .Add({.name = "DATA",
              .megabytes = 2000,
              .features = kVolumeSubAllocation | kVolumeCompression | kVolumeMigration,
              .nameSpaces = {kMacintosh, kNfs, kOs2}});
    const VolumeSession data = SystemSession(network, main, "DATA", directory.IdOf("Admin.Acme"));
    AddHomes(data, directory);
    AddSalesFiles(data, directory);
    // A trustee whose object has gone since stays, under an ID that is never given again.
    const EntryId gone =
        network.GetDirectory().Add("Hal.Sales.Acme", "User", {{"Surname", {std::string("Hall")}}});
    // The grant comes between Add, which supplies the ID, and Remove, which leaves that ID without
    // an object.
    Allow(data, "SALES\\REPORTS", gone, kMayRead);
    network.GetDirectory().Remove(gone);
    AddFinanceFiles(data, directory);
    AddDesignFiles(data, directory);
    Allow(data, "SHARED", directory.IdOf("Everyone.Acme"), kMayWork);
    Put(data,
        {"SHARED\\HANDBOOK.TXT", "Welcome to Acme Manufacturing.\r\n", 0, 150, kFileAttrReadOnly});
}

/// Recordings that fill most of it, more than 32 bits of KB can count in hundredths.
void AddRecordings(const VolumeSession& media) {
    // Just under the 4,294,967,295 that 32 bits hold. Twelve such files make 48,000,000,000 bytes
    // or 46,875,000 KB, about 70 percent of the 67,108,864 KB of MEDIA; times 100 that is
    // 4,687,500,000, past the 32-bit range.
    constexpr std::uint32_t kRecordingBytes = 4'000'000'000;
    for (int tape = 1; tape <= 12; ++tape) {
        const std::string path = Format("TAPES\\TAPE%02d.MOV", tape);
        Put(media, {path.c_str(), "Recorded on the shop floor\r\n", kRecordingBytes, 90 - tape});
    }
}

/// Of these, only MEDIA has an object in the directory.
void AddLabVolumes(Network& network, const Server& lab) {
    Volumes volumes(network, lab);
    volumes.Add({.name = "SCRATCH"});
    volumes.SetMounted("SCRATCH", false);
    volumes.Add(
        {.name = "MANUALS", .megabytes = 650, .features = kVolumeReadOnly, .removable = true});
    const VolumeSession manuals = SystemSession(network, lab, "MANUALS");
    Allow(manuals, "", kRootId, kMayRead);
    Put(manuals, {"SERVER.DOC", "Running a server\r\n", 31'457'280, 500, kFileAttrReadOnly});
    volumes.Add({.name = "MEDIA", .megabytes = 65'536, .blockKilobytes = 64});
    AddRecordings(SystemSession(network, lab, "MEDIA"));
}

// Meant for servers outside the tree: the trustees come from the server's bindery, where Get fails
// if EVERYONE, ACCOUNTS or FAY is missing. The SYS volume has to exist already.
void AddAccountsFiles(Network& network, const Server& server) {
    const Bindery bindery(network, server);
    const VolumeSession sys = SystemSession(network, server, "SYS");
    Allow(sys, "PUBLIC", bindery.Get("EVERYONE", BinderyType::kGroup).id, kMayRead);
    Allow(sys, "ACCOUNTS", bindery.Get("ACCOUNTS", BinderyType::kGroup).id, kMayWork | kMayRead);
    Put(As(sys, bindery.Get("FAY", BinderyType::kUser).id),
        {"ACCOUNTS\\JOURNAL.DAT", "Journal\r\n", 5'242'880, 60});
}

}  // namespace

void AddSystemVolume(Network& network, const Server& server) {
    const Volume volume = Volumes(network, server).Add(SystemVolumeOf(server));
    // A server outside the tree does not know Admin.Acme, so the bindery supervisor's ID is used
    // there instead.
    const VolumeSession sys =
        SystemSession(network, server, volume.name,
                      server.InTree() ? network.GetDirectory().IdOf("Admin.Acme") : kSupervisorId);
    for (const SampleFile& file : kSystemFiles) Put(sys, file);
    Put(sys, {"SYSTEM\\SYS$LOG.ERR", ErrorLog(server), 0, 2});
    if (!server.InTree()) return;
    Allow(sys, "LOGIN", kPublicId, kFileRightRead | kFileRightFileScan);
    Allow(sys, "PUBLIC", network.GetDirectory().IdOf("Acme"), kFileRightRead | kFileRightFileScan);
}

void AddFiles(Network& network) {
    const Servers servers(network);
    const Server main = servers.Get("MAIN");
    const Server lab = servers.Get("LAB");
    for (const Server& server : servers.All()) {
        // MAIN is expected to have its SYS volume already. AddStorage makes one for VAULT itself
        // and so has to run after this loop, or VAULT would be given a second.
        if (server.id != main.id) AddSystemVolume(network, server);
        if (!server.InTree()) AddAccountsFiles(network, server);
    }
    AddDataVolume(network, main);
    AddLabVolumes(network, lab);

    // Needs the route that AddMessaging creates, so AddServices has to come before.
    const EntryId route = network.GetDirectory().IdOf("Mail Route.Services.Acme");
    for (const Server& server : {main, lab}) {
        AddMailFolders(SystemSession(network, server, "SYS"), route);
    }
    for (const char* queue : {"LASER", "BACKUP", "UPDATES"}) {
        MakeDirectories(SystemSession(network, main, "SYS"), Format("QUEUES\\%s.QDR", queue));
    }
}

}  // namespace network::sample
