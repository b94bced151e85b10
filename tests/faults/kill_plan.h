#pragma once

#include <string>

#include "platform/system/format.h"

/// What fault_writer writes in each change, so that a test can tell a whole change from a torn one.
namespace kill_plan {

inline constexpr char kSurname[] = "Killed";
inline constexpr int kKeys = 40;

inline std::string UserName(int round, int change) {
    return Format("Kill %d %d.Sales.Acme", round, change);
}

inline std::string UnitName(int round, int change) {
    return Format("Kill %d %d.Acme", round, change);
}

inline constexpr char kStorageServer[] = "VAULT";
/// In the workstation's folder.
inline constexpr char kDeviceFile[] = "KILL.PDF";

/// At the root of VAULT's storage volume, eight characters at most: "OPTICAL:K7N12".
inline std::string StorageDirectory(int round, int change) {
    return Format("OPTICAL:K%dN%d", round, change);
}

/// A DOS name: "R7N12".
inline std::string FileName(int round, int change) {
    return Format("MAIN/DATA:KILL\\R%dN%d", round, change);
}

/// Large enough to take several pieces of the volume.
inline std::string FileContents(int round, int change) {
    std::string contents = Format("%d/%d;", round, change);
    while (contents.size() < 100'000) contents += contents;
    return contents;
}

/// Long enough that the file takes several writes of the disk.
inline std::string KeyValue(int change) {
    return std::string(300, static_cast<char>('a' + change % 26)) + std::to_string(change);
}

}  // namespace kill_plan
