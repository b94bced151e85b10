#pragma once

#include <memory>

#include "client/common/client_version.h"
#include "client/qxcalls/files/extended_attributes.h"
#include "client/qxcalls/files/macintosh.h"
#include "fsmodel/copy/copy_file.h"

namespace qxfiles {

// The first servers with holes and entry records, with name spaces, and with compressed images.
inline constexpr ClientVersion kVersionOfHoles{3, 0, 0};
inline constexpr ClientVersion kVersionOfNameSpaces{3, 11, 0};
inline constexpr ClientVersion kVersionOfImages{4, 10, 0};

/// A server that cannot be asked counts as new.
bool IsServerOlder(ConnectionHandle connection, ClientVersion version);

/// One run of QXCopyFile. A step that answers false has recorded why.
class FileCopy {
public:
    FileCopy(TAB& source, TAB& destination, std::uint32_t flags);

    CopyOutcome Run();

private:
    struct End {
        TAB& tab;
        std::string workstationPath{};
        std::unique_ptr<File> file{};

        std::string Path() const;
        ServerResult FormWorkstationPath();
        bool IsLocal() const { return tab.connection == kNoConnection || tab.local; }
        /// Asks the server for its version once in a copy; one that cannot be asked counts as new.
        bool IsOlderThan(ClientVersion version) const;

        mutable bool versionAsked = false;
        mutable std::optional<ClientVersion> serverVersion{};
    };

    /// These record a failure, and answer whether there was none.
    bool Check(CopyStep step, ServerResult result);
    bool Check(CopyStep step, std::error_code error);

    /// The one in which the records' names are written.
    NameSpace PathSpace() const { return from.tab.os2Name ? NameSpace::kOs2 : NameSpace::kDos; }
    bool CopiesImage() const { return flags & kCopyCompressed; }
    std::uint16_t Access(std::uint16_t plain) const;

    // file_copy.cpp
    CopyOutcome::Result CopyEverything();
    bool OpenCopySource();
    bool OpenThroughWorkstation(End& end, OpenMode mode, CopyStep step);
    ServerResult SourceName(std::string& name) const;
    bool CopyFileData();
    bool CopiesInServer() const;
    bool Transfer(File& source, File& destination, bool inServer, bool sparse,
                  std::optional<std::uint32_t> length, std::uint32_t& copied);
    void CopyStamp();
    void DiscardDestination();

    // destination.cpp
    bool CreateCopyDestination();
    bool CreateMacFile();
    bool CreateInNameSpace(NameSpace space);
    ServerResult OpenDestination(NameSpace space, std::string_view name, OpenAction action);
    bool MayReplaceProtected(NameSpace space, std::string_view name);
    void TakeDosName(const std::string& dosName);

    // forks.cpp
    bool ReadSourceMacInfo(MacEntryInfo& information);
    bool CopyMacResourceFork();
    bool CopyExtendedAttributes();
    bool CopyExtendedAttribute(EAStream& reader, const EAHandle& destination, std::string_view key);
    bool BothKeepExtendedAttributes() const;

    // compressed_form.cpp
    bool ChoosesCompressedForm();
    bool VolumeHasCompression(const TAB& tab);
    bool IsSourceCompressed();
    bool CheckCompressedImage();
    bool ReadImageHeader(std::string& start, std::size_t length);
    bool NoImage();
    bool DeclareImage();

    // finishing.cpp
    bool FinishCopy();
    bool FinishLocally();
    bool FinishOnOldServers();
    std::uint32_t AttributesFor(std::uint32_t ofSource) const;

    End from;
    End to;
    std::uint32_t flags;
    /// Whether the destination's workstation path leads to a file that this copy has made.
    bool created = false;
    CopyOutcome outcome;
};

}  // namespace qxfiles
