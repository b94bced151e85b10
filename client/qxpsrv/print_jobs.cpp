/*
 * Carries out the print job configuration calls against the directory. Most calls first check the
 * mode, then run a lambda through ObjectCall, which turns the context and name into an entry id
 * and gives read or write access. Two static objects carry state from one call to the next: the
 * open scans, and a memory of what each context has read or listed. Reads and listings fill that
 * memory, a write consults it before it stores anything, and successful writes and deletions bring
 * it up to date. A scan copies all its rows at the start, and the later calls walk that copy by
 * its handle.
 */
#include "client/qxpsrv/print_jobs.h"

#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "client/qxpsrv/internal/print_call.h"
#include "network/print/job_store.h"
#include "platform/system/text.h"

using network::Access;
using network::Directory;
using network::EntryId;
using qxpsrv::ObjectCall;

namespace {

constexpr std::uint8_t kFirstPrinter = 1;
constexpr std::uint16_t kTabSize = 8;
constexpr std::uint16_t kTimeout = 5;

struct ScannedJob {
    std::string owner;
    std::string name;
    std::uint32_t flags = 0;
};

qxpsrv::Scans<ScannedJob>& JobScans() {
    static qxpsrv::Scans<ScannedJob> scans;
    return scans;
}

int Take(const ScannedJob& job, std::string& owner, std::string& name, std::uint32_t& flags) {
    owner = job.owner;
    name = job.name;
    flags = job.flags;
    return kSuccess;
}

/// The configurations that each context has read, as they were then; none for one that it has seen
/// deleted. One that another workstation has changed since is not replaced through the context, so
/// that the other change is not undone.
class ReadJobs {
public:
    // An empty record is stored too: the key with no bytes means known to be absent, which is not
    // the same as having no key at all.
    void Remember(ContextHandle context, EntryId owner, std::string_view name,
                  std::optional<PrintJobRecord> record) {
        read[KeyOf(context, owner, name)] = BytesOf(record);
    }
    /// What a listing of the owner's configurations showed: one that it did not show was not
    /// there, so that a new one does not replace one that another workstation has added since.
    void Listed(ContextHandle context, EntryId owner, std::set<std::string> names) {
        // Replaces the whole earlier listing of this owner. The names must come in folded, because
        // RequireUnchanged looks them up folded.
        listed[{context, owner}] = std::move(names);
    }
    // A listing counts for whichever name is asked, even one it did not show, since absence is
    // knowledge as well.
    bool Knows(ContextHandle context, EntryId owner, std::string_view name) const {
        return read.contains(KeyOf(context, owner, name)) || listed.contains({context, owner});
    }

    // Compares what the context last saw with what the store holds now. Suppose a listing showed
    // only "a". Writing "b" then expects no "b", and is refused if one has appeared. Writing "a"
    // passes unchecked, because the listing gave its name but not its contents. After a read of
    // "a", its bytes must still be the same.
    void RequireUnchanged(ContextHandle context, EntryId owner, std::string_view name,
                          const Directory& directory) const {
        std::optional<std::string> asRead;
        // The memory of a single configuration is tried before the listing, as it says more: it
        // has the contents, or a deletion through this context.
        if (const auto found = read.find(KeyOf(context, owner, name)); found != read.end()) {
            asRead = found->second;
        } else if (const auto names = listed.find({context, owner});
                   names == listed.end() || names->second.contains(FoldCase(name))) {
            return;
        }
        network::print::JobStore store = network::print::ReadJobStore(directory, owner);
        const network::print::StoredJob* job = store.Find(name);
        // Two empty values are equal, so absent then and absent now passes; present on one side
        // only is a change.
        network::Require(asRead == BytesOf(job ? std::optional(job->record) : std::nullopt),
                         kErrDefinitionChanged);
    }

private:
    using Key = std::tuple<ContextHandle, EntryId, std::string>;

    // Folding the name lets spellings that differ only in case share one entry.
    static Key KeyOf(ContextHandle context, EntryId owner, std::string_view name) {
        return {context, owner, FoldCase(name)};
    }
    // Takes the record as raw bytes, so a difference in any field counts as a change. The explicit
    // length keeps zero bytes, which would otherwise end the string.
    static std::optional<std::string> BytesOf(const std::optional<PrintJobRecord>& record) {
        if (!record) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(&*record), sizeof *record);
    }

    std::map<Key, std::optional<std::string>> read;
    std::map<std::pair<ContextHandle, EntryId>, std::set<std::string>> listed;
};

ReadJobs& Read() {
    static ReadJobs read;
    return read;
}

/// Refuses what this library does not do, before any work.
int CheckMode(PrintConfigMode mode, JobDatabase database = JobDatabase::kDirectory) {
    // Calls without a database parameter get kDirectory by default, so for them only the mode
    // decides.
    const bool known =
        mode == PrintConfigMode::kDirectoryObject && database == JobDatabase::kDirectory;
    return known ? kSuccess : kErrInvalidParameter;
}

/// The owner of a configuration, which the call names in the context.
EntryId OwnerId(const Directory& directory, std::string_view fullName) {
    return directory.Get(network::Name::Parse(fullName)).id;
}

}  // namespace

void QXPSJOBINIT(PrintJobRecord& record) {
    // Clears everything first, so that fields not set below do not keep the caller's old values.
    record = {};
    record.flags = kJobPrintBanner;
    record.copies = 1;
    record.timeoutCount = kTimeout;
    record.tabSize = kTabSize;
    record.localPrinter = kFirstPrinter;
    std::ignore = SetFieldText(record.device, kNoPrintDefinition);
    std::ignore = SetFieldText(record.mode, kNoPrintDefinition);
}

int QXPSJOBGETDATABASEVERSION(PrintConfigMode mode, ContextHandle context, JobDatabase database,
                              std::string_view object, std::uint8_t& major, std::uint8_t& minor) {
    if (const int result = CheckMode(mode, database)) return result;
    return ObjectCall(__func__, context, object, Access::kRead,
                      [&](const Directory& directory, EntryId id) {
                          const network::print::StoreVersion version =
                              network::print::JobStoreVersion(directory, id);
                          major = static_cast<std::uint8_t>(version.major);
                          minor = static_cast<std::uint8_t>(version.minor);
                      });
}

// `owner` goes in as the object's name and comes out as the first row's owner; it is overwritten
// only once everything has succeeded.
int QXPSJOBGETFIRSTJOB(PrintConfigMode mode, ContextHandle context, JobDatabase database,
                       ScanHandle& scan, std::string& owner, std::string& name,
                       std::uint32_t& flags) {
    if (const int result = CheckMode(mode, database)) return result;
    std::vector<ScannedJob> jobs;
    EntryId listed = network::kNoEntry;
    std::set<std::string> own;
    const int result = ObjectCall(
        __func__, context, owner, Access::kRead, [&](const Directory& directory, EntryId id) {
            for (const auto& job : network::print::VisibleJobs(directory, id)) {
                jobs.push_back({qxpsrv::SpellFullName(directory, job.owner), job.name,
                                job.isDefault ? kJobIsDefault : 0});
                // Only the object's own names are noted, though the scan also shows those of
                // containers above. If a user has "a" and its container "b", the scan has both but
                // `own` has just "a", so "b" still counts as absent under the user.
                if (job.owner == id) own.insert(FoldCase(job.name));
            }
            listed = id;
        });
    if (result) return result;
    // Comes before Begin, whose failure returns early, so that the listing is remembered in that
    // case too.
    Read().Listed(context, listed, std::move(own));
    ScannedJob first;
    if (const int begun = JobScans().Begin(std::move(jobs), scan, first)) return begun;
    return Take(first, owner, name, flags);
}

int QXPSJOBGETNEXTJOB(ScanHandle scan, std::string& owner, std::string& name,
                      std::uint32_t& flags) {
    ScannedJob next;
    if (const int result = JobScans().Next(scan, next)) return result;
    return Take(next, owner, name, flags);
}

int QXPSJOBENDNEXTJOB(ScanHandle scan) {
    return JobScans().End(scan);
}

int QXPSJOBREAD(PrintConfigMode mode, ContextHandle context, std::string_view owner,
                std::string_view name, PrintJobRecord& record) {
    if (const int result = CheckMode(mode)) return result;
    EntryId owned = network::kNoEntry;
    const int result = ObjectCall(__func__, context, owner, Access::kRead,
                                  [&](const Directory& directory, EntryId id) {
                                      record = network::print::ReadJob(directory, id, name);
                                      owned = id;
                                  });
    // Only a successful read is remembered; a failed one adds nothing that a later write would be
    // held to.
    if (!result) Read().Remember(context, owned, name, record);
    return result;
}

int QXPSJOBWRITE(PrintConfigMode mode, ContextHandle context, std::string_view owner,
                 std::string_view name, const PrintJobRecord& record) {
    if (const int result = CheckMode(mode)) return result;
    EntryId owned = network::kNoEntry;
    const int result =
        ObjectCall(__func__, context, owner, Access::kWrite, [&](Directory& directory, EntryId id) {
            // Must come before WriteJob, after which the store would hold the new record and no
            // longer show another workstation's change.
            Read().RequireUnchanged(context, id, name, directory);
            network::print::WriteJob(directory, id, name, record);
            owned = id;
        });
    // Without this, a second write would be compared with the bytes from before the first and
    // refused. After reading 1 copy and writing 2, writing 3 is compared with 2. A context that
    // has neither read nor listed stays unchecked.
    if (!result && Read().Knows(context, owned, name))
        Read().Remember(context, owned, name, record);
    return result;
}

/// What the user asks for whatever the configuration holds now.
int QXPSJOBDELETE(PrintConfigMode mode, ContextHandle context, std::string_view owner,
                  std::string_view name) {
    if (const int result = CheckMode(mode)) return result;
    EntryId owned = network::kNoEntry;
    const int result =
        ObjectCall(__func__, context, owner, Access::kWrite, [&](Directory& directory, EntryId id) {
            network::print::DeleteJob(directory, id, name);
            owned = id;
        });
    // Remembered as absent, so the context can add the name again, but not over one that another
    // workstation has added in the meantime.
    if (!result && Read().Knows(context, owned, name)) {
        Read().Remember(context, owned, name, std::nullopt);
    }
    return result;
}

int QXPSJOBGETDEFAULT(PrintConfigMode mode, ContextHandle context, JobDatabase database,
                      std::string_view object, std::string& name, PrintJobRecord& record) {
    if (const int result = CheckMode(mode, database)) return result;
    // Unlike QXPSJOBREAD, this remembers nothing for later writes.
    return ObjectCall(
        __func__, context, object, Access::kRead, [&](const Directory& directory, EntryId id) {
            network::print::DefaultJob found = network::print::ReadDefaultJob(directory, id);
            name = std::move(found.name);
            record = found.record;
        });
}

int QXPSJOBSETDEFAULT(PrintConfigMode mode, ContextHandle context, std::string_view object,
                      std::string_view name, std::string_view owner) {
    if (const int result = CheckMode(mode)) return result;
    std::string ownerName;
    // With an empty name the owner is not even resolved, so whatever it holds cannot make the call
    // fail; the object's own id stands in for it below.
    if (!name.empty()) {
        if (const int result = qxpsrv::FullNameIn(context, owner, ownerName)) return result;
    }
    return ObjectCall(__func__, context, object, Access::kWrite,
                      [&](Directory& directory, EntryId id) {
                          const EntryId ownerId = name.empty() ? id : OwnerId(directory, ownerName);
                          network::print::SetDefaultJob(directory, id, name, ownerId);
                      });
}
