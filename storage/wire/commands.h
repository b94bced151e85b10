#pragma once

// What the storage commands share: the object that they work on, the check of the server's storage
// volume, and their menu items.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/menus/init_menu.h"
#include "resources/help_context.h"
#include "storage/wire/wire.h"

class NModel;
class NModelFS;

namespace vktr {

/// The model of the only selected object, if it is of one of the class types.
QX_API NModel* OnlySelected(const TessarkConsoleWindow& console, std::uint32_t types);
/// For the commands' valid callbacks.
QX_API void EnableForOne(const TessarkConsoleWindow& console, unsigned& flags, std::uint32_t types);

/// A volume object or a directory, as the storage service knows it.
struct StorageTarget {
    /// The model's own name: "SERVER_VOLUME:" for a volume, "SERVER/VOLUME:DIR" for a directory.
    std::string objectName;
    std::string server;
    StoragePath path;
    /// The volume's root, or the directory itself.
    NModelFS* files = nullptr;
};

/// The name of a file-system model: "SERVER/VOLUME:\\DIR\\SUB" of "VOLUME:DIR\\SUB".
QX_API std::string FileSystemName(std::string_view server, std::string_view serverPath);

/// None when the model is neither, or its path does not fit.
QX_API std::optional<StorageTarget> TargetOf(NModel& model);

/// Asks the service of the target's server which volume holds its media, and tells the user when
/// the request fails or the target lies on another volume. None then. Without `reportFailure` a
/// failed request is told only when the network's database refused it.
QX_API std::optional<storage::ServiceInfo> CheckStorageVolume(HWND owner,
                                                              const StorageTarget& target,
                                                              bool reportFailure = true);

/// Switches a storage directory, or a side's directory, on or off.
QX_API ServerResult SetStorageDirectoryState(std::string_view server, const std::string& path,
                                             storage::DirectoryState::State state);

/// A side's label: 1 to 8 letters, digits or "_".
QX_API bool IsValidLabel(std::string_view text);
/// A storage directory's name: 1 to 8 such characters, and up to 3 more after one ".".
QX_API bool IsValidDirectoryName(std::string_view text);

/// Registers one of the storage libraries' items, with its text and hint from their resources, and
/// the topic of the window that it opens, which F1 opens while the item is highlighted.
QX_API void RegisterStorageItem(const NStorageModule& module, std::string_view key, NSInitMenu item,
                                int hint, std::optional<HelpContext> topic = {});

}  // namespace vktr
