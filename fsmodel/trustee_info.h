#pragma once

#include <optional>
#include <vector>

#include "client/common/file_records.h"
#include "platform/system/export.h"

/// Trustees of a file or directory, and what has been done to them since they were read.
/// NModelFSEntry::PutTrustees sends only those changes, so a list need not hold every trustee.
class QX_API NFSTrusteeInfo {
public:
    enum class Mark { kUnchanged, kAdded, kChanged, kDeleted };

    struct Entry {
        ObjectId objectID = 0;
        /// As they were read, or last given to AddEntry without a mark.
        FileRights originalRights = 0;
        FileRights rights = 0;
        Mark mark = Mark::kUnchanged;
    };

    NFSTrusteeInfo() = default;
    explicit NFSTrusteeInfo(bool isV3) : v3(isV3) {}

    /// False for a server of type 0, which has only the old eight rights.
    bool IsV3() const { return v3; }

    /// Those that are marked as deleted are among them.
    const std::vector<Entry>& Entries() const { return entries; }
    /// Null for an object that is not in the list. Valid until the list changes.
    const Entry* GetEntry(ObjectId objectID) const;

    /// Adds a trustee or replaces its rights. Without `mark` it only records what the server has.
    void AddEntry(ObjectId objectID, FileRights rights, bool mark = true);

    // These answer false for an object that is not in the list.

    /// One that was added to this list just leaves it again; any other is marked.
    bool DeleteTrustee(ObjectId objectID);
    /// Changes the rights and remembers the original ones.
    bool SetRights(ObjectId objectID, FileRights rights);
    /// Gives those rights their original values again.
    bool RestoreBit(ObjectId objectID, FileRights bits);

    /// The entry whose trustees were read, which is the only one that the changes may go to. None
    /// for a list made from nothing, which goes to whatever entry has the path.
    std::optional<EntryNumber> Source() const { return source; }
    void SetSource(std::optional<EntryNumber> entry) { source = entry; }

private:
    Entry* Find(ObjectId objectID);

    std::vector<Entry> entries;
    std::optional<EntryNumber> source;
    bool v3 = true;
};
