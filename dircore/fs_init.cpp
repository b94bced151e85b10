#include "dircore/fs_init.h"

#include <algorithm>

NModelFSInit::~NModelFSInit() = default;

std::string_view NMFSEntryInfoInit::GetTitle() const {
    const std::string_view path = GetName();
    return path.substr(std::min(known.titleOffset, path.size()));
}

NMFSDeletedFileInfoInit::~NMFSDeletedFileInfoInit() = default;
