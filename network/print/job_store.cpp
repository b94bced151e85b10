#include "network/print/job_store.h"

#include <algorithm>
#include <cstring>

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/print/bytes.h"
#include "network/store/refusal.h"
#include "platform/system/text.h"

namespace network::print {
namespace {

constexpr int kByte = 1;
constexpr int kWord = 2;

std::string_view RecordBytes(const PrintJobRecord& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

bool IsValidName(std::string_view name) {
    const std::size_t length = CharacterCount(name);
    return length > 0 && length <= kMaxJobNameLength && name.find('\0') == name.npos;
}

/// The owner's full name as the holder's store keeps it: empty for the holder itself.
std::string OwnerText(const Directory& directory, EntryId holder, EntryId owner) {
    return owner == holder ? std::string() : directory.FullName(owner);
}

/// The object itself, or the container above it that has this full name.
EntryId OwnerOf(const Directory& directory, EntryId object, std::string_view owner) {
    if (owner.empty()) return object;
    const std::optional<EntryId> id = directory.FindId(owner);
    const std::vector<EntryId> lineage = directory.Lineage(object);
    Require(id && std::ranges::count(lineage, *id), kErrNoSuchProperty);
    return *id;
}

/// A container that may hold configurations, and whose configurations the caller may read.
bool MayRead(const Directory& directory, EntryId container) {
    return directory.Get(container).objectClass->Allows(kJobsAttribute) &&
           directory.EffectiveRights(directory.GetCaller().id, container, kJobsAttribute) &
               kAttrRead;
}

}  // namespace

JobStore JobStore::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    JobStore store;
    store.version.major = static_cast<int>(reader.Number(kByte));
    store.version.minor = static_cast<int>(reader.Number(kByte));
    store.defaultName = reader.Text();
    store.defaultOwner = reader.Text();
    for (std::uint32_t count = reader.Number(kWord); count > 0; --count) {
        StoredJob& job = store.jobs.emplace_back();
        job.name = reader.Text();
        std::memcpy(&job.record, reader.Raw(sizeof job.record).data(), sizeof job.record);
    }
    Require(reader.AtEnd(), kErrDamagedDatabase);
    return store;
}

std::string JobStore::Encode() const {
    ByteWriter writer;
    writer.Number(version.major, kByte);
    writer.Number(version.minor, kByte);
    writer.Text(defaultName);
    writer.Text(defaultOwner);
    writer.Number(static_cast<std::uint32_t>(jobs.size()), kWord);
    for (const StoredJob& job : jobs) {
        writer.Text(job.name);
        writer.Raw(RecordBytes(job.record));
    }
    return writer.Bytes();
}

StoredJob* JobStore::Find(std::string_view name) {
    const auto found = std::ranges::find_if(
        jobs, [name](const StoredJob& job) { return EqualsIgnoringCase(job.name, name); });
    return found == jobs.end() ? nullptr : &*found;
}

JobStore ReadJobStore(const Directory& directory, EntryId holder) {
    directory.RequireRights(holder, kJobsAttribute, kAttrRead);
    const std::optional<Octet_String_T> stream =
        directory.Value<Octet_String_T>(holder, kJobsAttribute);
    if (!stream || stream->bytes.empty()) return {};
    return JobStore::Decode(stream->bytes);
}

void WriteJobStore(Directory& directory, EntryId holder, JobStore store) {
    directory.RequireRights(holder, kJobsAttribute, kAttrWrite);
    store.version = kJobStoreVersion;
    std::string bytes = store.Encode();
    // A store written back as it stands, as a configuration saved unchanged is, stores nothing,
    // and the holder keeps its time of change.
    const std::optional<Octet_String_T> stored =
        directory.Value<Octet_String_T>(holder, kJobsAttribute);
    if (stored && stored->bytes == bytes) return;
    directory.Set(holder, kJobsAttribute, {Octet_String_T{std::move(bytes)}});
}

std::vector<VisibleJob> VisibleJobs(const Directory& directory, EntryId object) {
    const JobStore own = ReadJobStore(directory, object);
    EntryId defaultOwner = kNoEntry;
    if (!own.defaultName.empty()) {
        defaultOwner = own.defaultOwner.empty()
                           ? object
                           : directory.FindId(own.defaultOwner).value_or(kNoEntry);
    }
    std::vector<VisibleJob> visible;
    for (const EntryId owner : directory.Lineage(object)) {
        const bool isOwn = owner == object;
        if (!isOwn && !MayRead(directory, owner)) continue;
        const JobStore store = isOwn ? own : ReadJobStore(directory, owner);
        for (const StoredJob& job : store.jobs) {
            const bool isDefault =
                owner == defaultOwner && EqualsIgnoringCase(job.name, own.defaultName);
            visible.push_back({owner, job.name, isDefault});
        }
    }
    return visible;
}

PrintJobRecord ReadJob(const Directory& directory, EntryId owner, std::string_view name) {
    JobStore store = ReadJobStore(directory, owner);
    const StoredJob* job = store.Find(name);
    Require(job != nullptr, kErrNoSuchProperty);
    return job->record;
}

void WriteJob(Directory& directory, EntryId owner, std::string_view name,
              const PrintJobRecord& record) {
    Require(IsValidName(name), kErrInvalidParameter);
    JobStore store = ReadJobStore(directory, owner);
    if (StoredJob* job = store.Find(name)) {
        job->record = record;
    } else {
        store.jobs.push_back({std::string(name), record});
    }
    WriteJobStore(directory, owner, std::move(store));
}

void DeleteJob(Directory& directory, EntryId owner, std::string_view name) {
    JobStore store = ReadJobStore(directory, owner);
    const StoredJob* job = store.Find(name);
    Require(job != nullptr, kErrNoSuchProperty);
    store.jobs.erase(store.jobs.begin() + (job - store.jobs.data()));
    if (store.defaultOwner.empty() && EqualsIgnoringCase(store.defaultName, name)) {
        store.defaultName.clear();
    }
    WriteJobStore(directory, owner, std::move(store));
}

DefaultJob ReadDefaultJob(const Directory& directory, EntryId object) {
    const JobStore own = ReadJobStore(directory, object);
    Require(!own.defaultName.empty(), kErrNoSuchProperty);
    const EntryId owner = OwnerOf(directory, object, own.defaultOwner);
    return {own.defaultName, owner, ReadJob(directory, owner, own.defaultName)};
}

void SetDefaultJob(Directory& directory, EntryId object, std::string_view name, EntryId owner) {
    JobStore store = ReadJobStore(directory, object);
    if (name.empty()) {
        store.defaultName.clear();
        store.defaultOwner.clear();
    } else {
        Require(std::ranges::count(directory.Lineage(object), owner), kErrNoSuchProperty);
        JobStore ownerStore = owner == object ? store : ReadJobStore(directory, owner);
        const StoredJob* job = ownerStore.Find(name);
        Require(job != nullptr, kErrNoSuchProperty);
        store.defaultName = job->name;
        store.defaultOwner = OwnerText(directory, object, owner);
    }
    WriteJobStore(directory, object, std::move(store));
}

StoreVersion JobStoreVersion(const Directory& directory, EntryId object) {
    return ReadJobStore(directory, object).version;
}

}  // namespace network::print
