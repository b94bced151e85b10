#pragma once

// The records that the models of volumes, directories, files and deleted files are made from.
// Their names are paths: "SERVER/VOLUME:DIR\FILE".

#include <optional>

#include "client/common/file_records.h"
#include "framework/snapins/snapin_init.h"

class QX_API NModelFSInit : public NModelInit {
public:
    using NModelInit::NModelInit;
    ~NModelFSInit() override;
};

/// A volume's root, a directory or a file. What the maker knows besides the path is optional:
///
///   NMFSEntryInfoInit(path, classes::kFile, {.volumeObject = volume, .titleOffset = 12})
class QX_API NMFSEntryInfoInit : public NModelFSInit {
public:
    struct Known {
        /// The full names of the directory objects of the volume and of its server.
        std::string volumeObject{};
        std::string serverObject{};
        /// The byte of the path at which the title starts.
        std::size_t titleOffset = 0;
        /// As the server listed it.
        std::optional<QXENTRY_INFO> entry{};
    };

    NMFSEntryInfoInit(std::string_view name, std::string_view className, NUpdate* parent = nullptr)
        : NModelFSInit(name, className, parent) {}
    NMFSEntryInfoInit(std::string_view name, std::string_view className, Known known,
                      NUpdate* parent = nullptr)
        : NModelFSInit(name, className, parent), known(std::move(known)) {}

    std::string_view GetTitle() const override;
    const std::string& DSVolumeName() const { return known.volumeObject; }
    const std::string& DSServerName() const { return known.serverObject; }
    const std::optional<QXENTRY_INFO>& Entry() const { return known.entry; }

private:
    Known known;
};

/// A deleted file that can still be salvaged.
class QX_API NMFSDeletedFileInfoInit : public NModelFSInit {
public:
    /// What a scan for deleted files has found, and where.
    struct Found {
        std::string fileName;
        std::uint32_t sequence = 0;
        std::uint32_t volume = 0;
        std::uint32_t directoryBase = 0;
        std::optional<QXDELETED_INFO> entry{};
    };

    NMFSDeletedFileInfoInit(std::string_view name, std::string_view className, Found found,
                            NUpdate* parent = nullptr)
        : NModelFSInit(name, className, parent), found(std::move(found)) {}
    ~NMFSDeletedFileInfoInit() override;

    const Found& File() const { return found; }

private:
    Found found;
};
