#pragma once

// The steps by which the sample is made, in their order.

#include "client/common/printer_config_record.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/servers/servers.h"

namespace network::sample {

/// The organization, its administrator and the server MAIN.
void FoundCompany(Network& network);
void AddDepartments(Directory& directory);
void AddServers(Network& network);
void AddPeople(Network& network);
void AddServices(Directory& directory);
/// Print job configurations, and the forms and devices of the printers.
void AddPrintJobs(Directory& directory);
/// The volumes of every server but for MAIN's SYS, and what they hold.
void AddFiles(Network& network);
/// The jobs of the print queues, and the queues of the older servers.
void AddQueueJobs(Network& network);
/// The server VAULT, whose storage service has a jukebox.
void AddStorage(Network& network);
QX_API void AddBulkUsers(Network& network, int count);

/// With an empty password.
EntryId AddUser(Network& network, std::string_view name, std::vector<Attribute> attributes);
/// Makes the member a security equivalent too.
void Join(Directory& directory, std::string_view member, std::string_view group);
void Grant(Directory& directory, std::string_view object, std::string_view attribute,
           std::string_view trustee, std::uint32_t rights);
/// A "Printer Configuration" of a printer on its print server's first port of that kind, parallel
/// or serial, which waits for its interrupt.
Octet_String_T PrinterConfiguration(PrinterType type);
/// The volume SYS, with what every server keeps there.
void AddSystemVolume(Network& network, const Server& server);
/// The object SERVER_VOLUME, beside the server's own.
void AddVolumeObject(Directory& directory, EntryId server, const std::string& volume);

}  // namespace network::sample
