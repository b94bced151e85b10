// What other name spaces keep beside a file's data: the resource fork and extended attributes.

#include <array>

#include "fsmodel/copy/file_copy.h"
#include "fsmodel/model_fs.h"
#include "platform/system/scope_guard.h"

namespace qxfiles {

// Two calls are needed, since the information is looked up by entry number and volume, not by
// path.
bool FileCopy::ReadSourceMacInfo(MacEntryInfo& information) {
    const TAB& source = from.tab;
    EntryNumber entry = 0;
    return Check(CopyStep::kSourceMacID,
                 QXGetMacEntryID(source.connection, kNoDirectoryHandle, from.Path(), entry)) &&
           Check(CopyStep::kSourceMacInfo,
                 QXGetMacEntryInfo(source.connection, source.volume, entry, information));
}

bool FileCopy::CopyMacResourceFork() {
    const TAB& source = from.tab;
    const TAB& target = to.tab;
    MacEntryInfo original;
    if (!ReadSourceMacInfo(original)) return false;

    // With an empty fork nothing is opened on either side, and only the extended attributes remain
    // to be copied.
    if (original.resourceForkLength > 0) {
        std::unique_ptr<File> reader;
        std::unique_ptr<File> writer;
        EntryNumber entry = 0;
        std::uint32_t copied = 0;
        const bool inServer = source.connection == target.connection;
        // The chain stops at the first failure, so Transfer dereferences the two files only after
        // both have opened. Its count goes to a local variable, because the sizes in the records
        // describe the data fork.
        const bool done =
            Check(CopyStep::kOpenSourceFork,
                  QXOpenMacFileFork(source.connection, source.volume, original.entryID,
                                    Fork::kResource, kOpenRead, reader)) &&
            Check(CopyStep::kDestinationMacID,
                  QXGetMacEntryID(target.connection, kNoDirectoryHandle, to.Path(), entry)) &&
            Check(CopyStep::kOpenDestinationFork,
                  QXOpenMacFileFork(target.connection, target.volume, entry, Fork::kResource,
                                    kOpenWrite, writer)) &&
            Transfer(*reader, *writer, inServer, false, std::nullopt, copied) &&
            Check(inServer ? CopyStep::kCopyInServer : CopyStep::kCopyBlocks, writer->Close());
        if (!done) return false;
    }
    return !BothKeepExtendedAttributes() || CopyExtendedAttributes();
}

// Both ends need a connection and a server of at least 3.11. With 3.12 on one side and 3.10 on the
// other, the attributes are left behind and the copy still succeeds.
bool FileCopy::BothKeepExtendedAttributes() const {
    const auto keeps = [](const End& end) {
        return end.tab.connection != kNoConnection && !end.IsOlderThan(kVersionOfNameSpaces);
    };
    return keeps(from) && keeps(to);
}

bool FileCopy::CopyExtendedAttributes() {
    EAHandle source;
    if (!Check(CopyStep::kOpenSourceEAs, QXOpenEAHandle(from.tab.connection, kNoDirectoryHandle,
                                                        from.Path(), PathSpace(), source))) {
        return false;
    }
    EAScan scan;
    EAStream reader;
    // Covers the early returns, among them the one taken when an attribute fails while its stream
    // is open.
    const ScopeGuard close([&] { QXCloseEAHandle(reader); });
    ServerResult found = QXFirstExtendedAttribute(source, scan, reader);
    // A source without attributes is a success, and the destination is then never opened for them.
    if (found == kEADone) return true;
    if (!Check(CopyStep::kFindEA, found)) return false;

    // By now the destination's record holds its DOS name.
    EAHandle target;
    if (!Check(CopyStep::kOpenDestinationEAs, QXOpenEAHandle(to.tab.connection, kNoDirectoryHandle,
                                                             to.Path(), NameSpace::kDos, target))) {
        return false;
    }
    // The first attribute is already open when the loop starts. Each pass copies one, closes its
    // stream and moves the scan on, which opens the next in the same reader.
    for (; found == kSuccess; found = QXNextExtendedAttribute(scan, reader)) {
        if (!CopyExtendedAttribute(reader, target, scan.key)) return false;
        QXCloseEAHandle(reader);
    }
    // kEADone is the normal end of the scan; any other code that stops the loop is recorded as a
    // failure to find the next attribute.
    return found == kEADone || Check(CopyStep::kFindEA, found);
}

bool FileCopy::CopyExtendedAttribute(EAStream& reader, const EAHandle& destination,
                                     std::string_view key) {
    EAStream writer;
    if (!Check(CopyStep::kOpenEAForWrite, QXOpenEAForWrite(destination, key, writer))) return false;
    const ScopeGuard close([&] { QXCloseEAHandle(writer); });

    std::array<char, kEAChunkBytes> chunk{};
    // Runs until the write answers kEADone, as its result replaces that of the read. Codes above
    // kEADone are failures, while kSuccess means another chunk follows.
    for (ServerResult result = kSuccess; result != kEADone;) {
        std::uint32_t total = 0;
        std::uint32_t read = 0;
        std::uint32_t written = 0;
        result = QXReadEAData(reader, chunk, total, read);
        if (result > kEADone) return Check(CopyStep::kReadEA, result);
        // The total reported by the read is handed on, so the writer learns the size of the
        // attribute as well as the chunk.
        result = QXWriteEAData(writer, total, chunk, written);
        // A refusal gets a step of its own, so the caller can tell it from an ordinary write
        // failure.
        if (result == kErrEARefused) return Check(CopyStep::kEARefused, result);
        if (result > kEADone) return Check(CopyStep::kWriteEA, result);
        // A short write is a failure even when the call reports none: 100 bytes read and 60
        // written give kErrFailed.
        if (written != read) return Check(CopyStep::kWriteEA, kErrFailed);
    }
    return true;
}

}  // namespace qxfiles
