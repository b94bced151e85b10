#pragma once

// Choosing a file of the workstation.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/system/export.h"
#include "platform/windows/common_dialog.h"
#include "platform/windows/messages.h"

struct FileDialogParams {
    HWND owner = 0;
    /// "Open" or "Save As" when empty.
    std::string title;
    /// What the listed files are, and their extension without its dot; its case does not matter.
    /// A name that is typed without an extension gets this one. Empty lists every file.
    std::string description;
    std::string extension;
    /// The file to offer. Without one, the dialog starts where the last one ended.
    std::filesystem::path file;
    bool hasHelp = false;
};

struct ChosenFile {
    std::filesystem::path path;
    /// The user gave an extension other than the dialog's.
    bool extensionDiffers = false;
};

// Each answers none when it is cancelled.

/// Only a file that exists can be chosen.
QX_API std::optional<ChosenFile> GetOpenFileName(const FileDialogParams& params);
/// Asks before it answers a file that exists.
QX_API std::optional<ChosenFile> GetSaveFileName(const FileDialogParams& params);
