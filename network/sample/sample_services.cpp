/*
 * Fills the directory tree with print, mail and equipment objects and packs the configuration
 * record that the sample printer carries. AddServices runs the steps one after another on the same
 * Directory, the state they share. Objects refer to each other by full name, while IdOf turns a
 * name into the ID that Put needs, so an object has to be added before something is put on it.
 * Entries such as MAIN.Acme, Admin.Acme and LAB.Engineering.Acme are not added here; the two
 * servers must be in the tree before AddMessaging looks them up.
 */
#include <cstring>

#include "client/common/server_constants.h"
#include "network/sample/company.h"

namespace network::sample {
namespace {

void AddPrinting(Directory& directory) {
    const std::string host = "PrintHost.Services.Acme";
    const std::string printer = "Laser.Services.Acme";
    const std::string queue = "Laser Queue.Services.Acme";
    const Attribute operators = {"Operator", {"Admin.Acme"}};
    const Attribute users = {"User", {"Acme"}};

    directory.Add(host, "Print Server",
                  {{"SAP Name", {"PRINTHOST"}}, {"Host Device", {"MAIN.Acme"}}, operators, users});
    // The queue directory has to match the QUEUES\LASER.QDR that AddFiles makes on MAIN's SYS
    // volume.
    directory.Add(queue, "Queue",
                  {{"Queue Directory", {"QUEUES\\LASER.QDR"}},
                   {"Host Server", {"MAIN.Acme"}},
                   {"Volume", {"MAIN_SYS.Acme"}},
                   {"Server", {host}},
                   operators,
                   users});
    directory.Add(
        printer, "Printer",
        {{"L", {"Second floor, by the stairs"}},
         {"Print Server", {Typed_Name_T{host}}},
         {"Queue", {Typed_Name_T{.objectName = queue, .level = 1}}},
         {"Default Queue", {queue}},
         {"Page Description Language", {"PostScript", "PCL"}},
         {"Memory", {4096}},
         {"Supported Typefaces", {"Courier", "Helvetica", "Times"}},
         {"Cartridge", {"Envelope feeder"}},
         {"Printer Configuration", {PrinterConfiguration(PrinterType::kParallel)}},
         // The owner of the job being printed, and the administrator.
         {"Notify", {Typed_Name_T{printer, 60, 300}, Typed_Name_T{"Admin.Acme", 300, 900}}},
         operators});
    // The print server and the printer name each other, so this half of the link is put in once
    // the printer exists.
    directory.Put(directory.IdOf(host), "Printer", Typed_Name_T{printer});
    // One that is not loaded.
    directory.Add("Annex Host.Services.Acme", "Print Server",
                  {{"SAP Name", {"ANNEX_HOST"}}, {"Host Device", {"MAIN.Acme"}}, operators, users});
    directory.Put(directory.IdOf(queue), "Device", printer);
}

// Derives the names from the host and its container: MAIN in Acme gives MAIN_MSG.Acme, with its
// database on the volume MAIN_SYS.Acme. The route and the host must exist already, as both are
// looked up to receive a reference back to the new object.
void AddMessagingServer(Directory& directory, const std::string& host, const std::string& unit,
                        std::int32_t status) {
    const std::string name = host + "_MSG." + unit;
    const std::string route = "Mail Route.Services.Acme";
    directory.Add(name, "Messaging Server",
                  {{"Host Device", {host + "." + unit}},
                   {"Messaging Database Location", {Path_T{.volumeName = host + "_SYS." + unit}}},
                   {"Message Routing Group", {route}},
                   {"Supported Gateway", {"SMTP/ACMEMAIL"}},
                   {"Version", {"KVB 4.10"}},
                   {"Status", {status}}});
    directory.Put(directory.IdOf(route), "Member", name);
    directory.Put(directory.IdOf(host + "." + unit), "Messaging Server", name);
}

void AddMessaging(Directory& directory) {
    // The route goes first, because AddMessagingServer puts each server into its member list.
    directory.Add("Mail Route.Services.Acme", "Message Routing Group", {{"Owner", {"Admin.Acme"}}});
    AddMessagingServer(directory, "MAIN", "Acme", kStatusUp);
    AddMessagingServer(directory, "LAB", "Engineering.Acme", kStatusDown);
    directory.Add("Supplier.Services.Acme", "External Entity",
                  {{"External Name", {Octet_String_T{"Globex Purchasing"}}},
                   {"EMail Address", {EMail_Address_T{.address = "SMTP:orders@globex.example"}}}});
    directory.Add("Newsletter.Services.Acme", "List",
                  {{"Full Name", {"Monthly newsletter"}},
                   {"Owner", {"Ann.Sales.Acme"}},
                   {"Member", {"Ann.Sales.Acme", "Supplier.Services.Acme"}}});
}

void AddEquipment(Directory& directory) {
    constexpr std::uint32_t kAddressIp = 1;
    directory.Add("Reception.Acme", "Computer",
                  {{"Description", {"The computer at the front desk"}},
                   {"Owner", {"Carla.Sales.Acme"}},
                   {"Serial Number", {"AC-20417"}},
                   {"Network Address", {Net_Address_T{kAddressIp, {10, 0, 1, 20}}}}});
    directory.Add("Programs.Acme", "Directory Map",
                  {{"Host Server", {"MAIN.Acme"}},
                   {"Path", {Path_T{.volumeName = "MAIN_SYS.Acme", .path = "PUBLIC"}}}});
    directory.Add(
        "Studio.Services.Acme", "AFP Server",
        {{"Description", {"Files for the design studio"}}, {"Supported Connections", {25}}});
}

/// Objects that other programs have put into the tree, and that the console only shows.
void AddForeignObjects(Directory& directory) {
    directory.Add("Dial-In.Services.Acme", "COMMEXEC");
    directory.Add("Backup.Services.Acme", "Job Server");
    directory.Add("Backup Jobs.Services.Acme", "Job Queue",
                  {{"Queue Directory", {"QUEUES\\BACKUP.QDR"}}});
    directory.Add("Updates.Services.Acme", "Directory Queue",
                  {{"Queue Directory", {"QUEUES\\UPDATES.QDR"}}});
    directory.Add("Catalog.Services.Acme", "Quedrin Server");
    directory.Add("FAX_GATEWAY.Legacy.Acme", "Bindery Object",
                  {{"Bindery Type", {"35"}}, {"Bindery Object Restriction", {1}}});
    directory.Add("FAX_QUEUE.Legacy.Acme", "Bindery Queue",
                  {{"Bindery Type", {"10"}}, {"Queue Directory", {"SYSTEM\\FAX.QDR"}}});
    directory.Add("Plotter.Legacy.Acme", "Unknown", {{"Unknown Base Class", {"Plotter"}}});
}

}  // namespace

// Builds the record on the stack and returns its raw bytes as an octet string, so the layout of
// QXPS_PConfig is also the stored format.
Octet_String_T PrinterConfiguration(PrinterType type) {
    QXPS_PConfig record;
    // Zeroing the whole record first gives the fields not set below a fixed value, since every
    // byte of it ends up in the result.
    std::memset(&record, 0, sizeof record);
    record.printerType = type;
    record.bufferSize = 8;
    record.pollInterval = 15;
    // Copies the seven letters without a terminating zero; whatever room is left in the field is
    // zero already.
    std::memcpy(record.remoteProgram.data(), "PRTPORT", 7);
    // Types other than kSerial take the second value of each pair: the sample's kParallel printer
    // gets interrupt 7 and zeros for speed and data bits, while kSerial gets interrupt 4, speed
    // code 5 and 8 bits.
    const bool serial = type == PrinterType::kSerial;
    // 9600 baud, 8 data bits, 1 stop bit and no parity on a serial line.
    record.port = {.port = 0,
                   .connectionType = 1,
                   .useInterrupts = 1,
                   .interrupt = std::uint16_t(serial ? 4 : 7),
                   .baudRate = std::uint16_t(serial ? 5 : 0),
                   .dataBits = std::uint16_t(serial ? 8 : 0)};
    // The length is passed explicitly because the record holds zero bytes, at which a plain C
    // string would end.
    return {std::string(reinterpret_cast<const char*>(&record), sizeof record)};
}

void AddServices(Directory& directory) {
    AddPrinting(directory);
    AddPrintJobs(directory);
    AddMessaging(directory);
    AddEquipment(directory);
    AddForeignObjects(directory);
}

}  // namespace network::sample
