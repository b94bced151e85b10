/*
 * Changes the replica rings of partitions in two stages. A request checks the rules, stores the
 * ring in its pending state on the partition's root entry, and records a row in
 * partition_operations with the time it falls due. Settle later finishes the due rows, while Abort
 * undoes one that is not yet due. Methods work on a local copy of the ring, which changes nothing
 * until Keep stores it. The copy must be kept before the row is recorded, because the due time
 * comes from the clock of the master named in the stored ring.
 */
#include "network/partitions/partitions.h"

#include <algorithm>

#include "network/directory/directory.h"
#include "network/directory/schema.h"
#include "network/network.h"
#include "network/servers/servers.h"
#include "network/store/refusal.h"
#include "network/store/store.h"
#include "platform/system/time.h"

namespace network {
namespace {

// The primary key on root allows one pending operation per partition. Deleting the root's or the
// parent's entry deletes the row with it, so no operation outlives its partition.
const Tables kTables(R"(
    CREATE TABLE partition_operations (
        root INTEGER PRIMARY KEY REFERENCES entries ON DELETE CASCADE,
        -- The partition above, which a split or a join keeps busy too.
        parent INTEGER REFERENCES entries ON DELETE CASCADE,
        kind INTEGER NOT NULL,
        server TEXT NOT NULL,
        old_type INTEGER NOT NULL,
        old_master TEXT NOT NULL,
        done_at INTEGER NOT NULL
    );
)",
                     2);

constexpr std::string_view kSynchronizedUpTo = "Synchronized Up To";
/// A replica that a pending operation made, rather than one whose type it changed.
constexpr std::int64_t kNoType = -1;

// The values are stored in the kind column and cast back when a row is read, so renumbering them
// would change the meaning of pending rows.
enum class Kind { kSplit = 1, kJoin, kAdd, kChangeType, kRemove };

using Ring = std::vector<Replica_Pointer_T>;

// Returns a copy. Every edit to it is lost unless Keep follows.
Ring RingOf(const Directory& directory, EntryId root) {
    Ring ring;
    for (DsValue& value : directory.Values(root, kReplica))
        ring.push_back(std::get<Replica_Pointer_T>(std::move(value)));
    return ring;
}

void Keep(Directory& directory, EntryId root, const Ring& ring) {
    directory.Set(root, kReplica, {ring.begin(), ring.end()});
}

// Packs the state into the high 16 bits and the type into the low 16. A dying replica (state 2) of
// type 1 gives 0x00020001. State 0, which is "on", leaves the bare type.
std::uint32_t TypeAndState(std::uint32_t type, std::uint32_t state) {
    return state << 16 | type;
}

// Puts all replicas in one state, replacing whatever state each had and keeping its type.
void SetState(Ring& ring, std::uint32_t state) {
    for (Replica_Pointer_T& replica : ring)
        replica.typeAndState = TypeAndState(replica.Type(), state);
}

// The pointer refers into the ring and is lost when the ring grows or shrinks. Names are compared
// exactly, case included.
Replica_Pointer_T* Find(Ring& ring, std::string_view server) {
    const auto found = std::ranges::find(ring, server, &Replica_Pointer_T::serverName);
    return found == ring.end() ? nullptr : &*found;
}

Replica_Pointer_T& RequireReplica(Ring& ring, std::string_view server) {
    Replica_Pointer_T* replica = Find(ring, server);
    Require(replica != nullptr, kErrReplicaNotOn);
    return *replica;
}

// One above the highest number in use, so gaps are not filled: 1, 2 and 5 give 6. An empty ring
// starts at 1.
std::uint32_t NextNumber(const Ring& ring) {
    std::uint32_t highest = 0;
    for (const Replica_Pointer_T& replica : ring) highest = std::max(highest, replica.number);
    return highest + 1;
}

/// Records that the replicas of these numbers hold every change up to `now`.
void Stamp(Directory& directory, EntryId root, const Ring& ring, std::time_t now) {
    // The new list replaces every earlier stamp of the partition, so stamps of replicas that have
    // left the ring disappear here.
    std::vector<DsValue> stamps;
    for (const Replica_Pointer_T& replica : ring) {
        stamps.emplace_back(QXDS_TimeStamp_T{static_cast<std::uint32_t>(now),
                                             static_cast<std::uint16_t>(replica.number), 0});
    }
    directory.Set(root, kSynchronizedUpTo, std::move(stamps));
}

void StampOne(Directory& directory, EntryId root, std::uint32_t number, std::time_t now) {
    std::vector<DsValue> stamps = directory.Values(root, kSynchronizedUpTo);
    // The old stamp of this number goes first, so that the replica has one stamp afterwards. The
    // stamps of the others are written back as they were.
    std::erase_if(stamps, [&](const DsValue& value) {
        return std::get<QXDS_TimeStamp_T>(value).replicaNumber == number;
    });
    stamps.emplace_back(
        QXDS_TimeStamp_T{static_cast<std::uint32_t>(now), static_cast<std::uint16_t>(number), 0});
    directory.Set(root, kSynchronizedUpTo, std::move(stamps));
}

}  // namespace

// Due and Abort fill this by position from a row, so the order of the first five fields matters.
// They leave parent unset: only Record uses it, to mark the partition above as busy.
struct Partitions::Operation {
    EntryId root = kNoEntry;
    Kind kind = Kind::kSplit;
    std::string server;
    std::int64_t oldType = kNoType;
    std::string oldMaster;
    EntryId parent = kNoEntry;
};

// The parent's ring is only copied and never written, so undoing a split concerns the new
// partition alone. The split is visible at once; what stays pending is the state of its replicas.
void Partitions::Split(EntryId container) {
    Directory& directory = network.GetDirectory();
    const Entry entry = directory.Get(container);
    Require(entry.IsContainer(), kErrEntryNotContainer);
    Require(!entry.isPartitionRoot, kErrPartitionAlreadyExists);
    const EntryId parent = directory.PartitionOf(container);
    RequireRight(container);
    // The container has no operations of its own yet, as it is no partition, so the parent is the
    // one to check.
    RequireIdle(parent);

    Ring ring = RingOf(directory, parent);
    SetState(ring, kReplicaStateSplit);
    directory.SetPartitionRoot(container, true);
    Keep(directory, container, ring);
    // Comes after Keep, since Now looks for the master in the ring that the container has just
    // been given.
    Stamp(directory, container, ring, Now(container));
    Record({.root = container, .kind = Kind::kSplit, .parent = parent});
}

void Partitions::Join(EntryId root) {
    Directory& directory = network.GetDirectory();
    const Entry entry = directory.Get(root);
    Require(entry.isPartitionRoot, kErrNotPartitionRoot);
    Require(root != kRootId, kErrInvalidRequest);
    RequireRight(root);
    // The search starts at the entry above, because the root is a partition itself. Both
    // partitions must be idle, as finishing the join changes both rings.
    const EntryId parent = directory.PartitionOf(entry.parent);
    RequireIdle(root);
    RequireIdle(parent);

    Ring ring = RingOf(directory, root);
    SetState(ring, kReplicaStateJoin);
    Keep(directory, root, ring);
    Record({.root = root, .kind = Kind::kJoin, .parent = parent});
}

// The new replica gets its stamp only when the operation finishes. Until then it stands in the
// ring as new.
void Partitions::AddReplica(EntryId root, EntryId server, std::uint32_t type) {
    Directory& directory = network.GetDirectory();
    Require(directory.Get(root).isPartitionRoot, kErrNotPartitionRoot);
    Require(Servers(network).ForObject(server).has_value(), kErrInvalidRequest);
    Require(type == kReplicaReadWrite || type == kReplicaReadOnly, kErrInvalidRequest);
    RequireRight(root);
    RequireIdle(root);

    Ring ring = RingOf(directory, root);
    const std::string name = directory.FullName(server);
    Operation operation{.root = root, .kind = Kind::kAdd, .server = name};
    // A subordinate reference keeps its number and changes type in place. Its old type is recorded
    // so that Undo can restore it; for a server new to the ring oldType stays kNoType, which tells
    // Undo to remove the replica.
    if (Replica_Pointer_T* held = Find(ring, name)) {
        Require(held->Type() == kReplicaSubordinate, kErrReplicaAlreadyExists);
        held->typeAndState = TypeAndState(type, kReplicaStateNew);
        operation.oldType = kReplicaSubordinate;
    } else {
        ring.push_back({name, TypeAndState(type, kReplicaStateNew), NextNumber(ring)});
    }
    Keep(directory, root, ring);
    Record(operation);
}

void Partitions::ChangeReplicaType(EntryId root, EntryId server, std::uint32_t type) {
    Directory& directory = network.GetDirectory();
    Require(directory.Get(root).isPartitionRoot, kErrNotPartitionRoot);
    Require(type <= kReplicaReadOnly, kErrInvalidRequest);
    RequireRight(root);
    RequireIdle(root);

    Ring ring = RingOf(directory, root);
    const std::string name = directory.FullName(server);
    Replica_Pointer_T& replica = RequireReplica(ring, name);
    Require(replica.Type() != kReplicaSubordinate, kErrInvalidRequest);
    // Nothing is recorded when the type is already right, so the partition does not become busy.
    if (replica.Type() == type) return;
    Operation operation{
        .root = root, .kind = Kind::kChangeType, .server = name, .oldType = replica.Type()};
    // The replica cannot be the master here, as the line above has returned in that case, so the
    // loop demotes only another server's replica. Its name is kept for Undo.
    if (type == kReplicaMaster) {
        for (Replica_Pointer_T& other : ring) {
            if (other.Type() != kReplicaMaster) continue;
            operation.oldMaster = other.serverName;
            other.typeAndState = TypeAndState(kReplicaReadWrite, kReplicaStateChangeType);
        }
    }
    // Refuses to demote the master directly, which would leave the ring without one. Changing
    // master A to read/write leaves oldMaster empty and fails; making B the master demotes A in
    // the loop and passes. Nothing has been stored yet, so a refusal leaves the ring as it was.
    Require(replica.Type() != kReplicaMaster || !operation.oldMaster.empty(), kErrCrucialReplica);
    replica.typeAndState = TypeAndState(type, kReplicaStateChangeType);
    Keep(directory, root, ring);
    // The ring is already kept, so after a change of master the waiting time is measured on the
    // new master's clock, here and in Due.
    Record(operation);
}

// The replica stays in the ring as dying until Finish erases it, which is why Undo needs only to
// reset its state. The master has to be replaced through ChangeReplicaType first.
void Partitions::RemoveReplica(EntryId root, EntryId server) {
    Directory& directory = network.GetDirectory();
    Require(directory.Get(root).isPartitionRoot, kErrNotPartitionRoot);
    RequireRight(root);
    Ring ring = RingOf(directory, root);
    const std::string name = directory.FullName(server);
    Replica_Pointer_T& replica = RequireReplica(ring, name);
    Require(replica.Type() != kReplicaMaster, kErrCrucialReplica);
    RequireIdle(root);

    replica.typeAndState = TypeAndState(replica.Type(), kReplicaStateDying);
    Keep(directory, root, ring);
    Record({.root = root, .kind = Kind::kRemove, .server = name});
}

void Partitions::SendAllUpdates(EntryId root, EntryId server) {
    Directory& directory = network.GetDirectory();
    Require(directory.Get(root).isPartitionRoot, kErrNotPartitionRoot);
    RequireRight(root);
    Ring ring = RingOf(directory, root);
    // Called for its check alone: the server must hold a replica, but every replica in the ring is
    // stamped. This takes effect at once and leaves no pending operation.
    RequireReplica(ring, directory.FullName(server));
    RequireIdle(root);
    Stamp(directory, root, ring, Now(root));
}

void Partitions::ReceiveAllUpdates(EntryId root, EntryId server) {
    Directory& directory = network.GetDirectory();
    Require(directory.Get(root).isPartitionRoot, kErrNotPartitionRoot);
    RequireRight(root);
    Ring ring = RingOf(directory, root);
    const Replica_Pointer_T& replica = RequireReplica(ring, directory.FullName(server));
    Require(replica.Type() != kReplicaMaster, kErrInvalidRequest);
    RequireIdle(root);
    StampOne(directory, root, replica.number, Now(root));
}

void Partitions::Abort(EntryId root) {
    RequireRight(root);
    // Finishes what is already due and deletes its row, so an operation whose time has passed is
    // refused below instead of being undone.
    Settle();
    Query row = network.GetStore().Select(
        "SELECT kind, server, old_type, old_master FROM partition_operations WHERE root = ?", root);
    Require(row.Next(), kErrCannotAbort);
    const Operation operation{root, static_cast<Kind>(row.Get<int>(0)), row.Get<std::string>(1),
                              row.Get<std::int64_t>(2), row.Get<std::string>(3)};
    Undo(operation);
    network.GetStore().Execute("DELETE FROM partition_operations WHERE root = ?", root);
}

// Goes from the entries that refer to the server back to their rings. Only the type is reported,
// so a replica that is still new or already dying counts too.
std::vector<HeldPartition> HeldBy(const Directory& directory, EntryId server) {
    const std::string name = directory.FullName(server);
    std::vector<HeldPartition> held;
    for (const EntryId root : directory.Referrers(server, kReplica)) {
        for (const Replica_Pointer_T& replica : RingOf(directory, root)) {
            if (replica.serverName == name) held.push_back({root, replica.Type()});
        }
    }
    return held;
}

bool IsPartitionBusy(Store& store, EntryId root) {
    // A row counts until it is deleted, even when its time has passed, so overdue operations keep
    // a partition busy until Settle has run.
    return store.Exists("SELECT 1 FROM partition_operations WHERE root = ?1 OR parent = ?1", root);
}

// Collects the operations before any is finished, so Settle does not delete rows from the table
// while it is reading them. Each row is judged by its own partition's clock and is due from the
// very second in done_at.
std::vector<Partitions::Operation> Partitions::Due() const {
    std::vector<Operation> due;
    for (Query row = network.GetStore().Select(
             "SELECT root, kind, server, old_type, old_master, done_at FROM partition_operations");
         row.Next();) {
        const auto root = row.Get<EntryId>(0);
        if (Now(root) < row.Get<std::int64_t>(5)) continue;
        due.push_back({root, static_cast<Kind>(row.Get<int>(1)), row.Get<std::string>(2),
                       row.Get<std::int64_t>(3), row.Get<std::string>(4)});
    }
    return due;
}

bool Partitions::IsAnyDue() const {
    return !Due().empty();
}

void Partitions::Settle() {
    for (const Operation& operation : Due()) {
        network.GetStore().Execute("DELETE FROM partition_operations WHERE root = ?",
                                   operation.root);
        Finish(operation);
    }
}

void Partitions::Stand() {
    // The rows stay, so the same operations are still due for a later Settle.
    for (const Operation& operation : Due()) Finish(operation);
}

void Partitions::RequireIdle(EntryId root) const {
    Require(!IsPartitionBusy(network.GetStore(), root), kErrPartitionBusy);
}

void Partitions::RequireRight(EntryId root) const {
    network.GetDirectory().RequireRights(root, kEntryRightsName, kEntrySupervisor);
}

// Falls back to the local clock when the ring has no master, when the master's name is not in the
// directory, or when its entry matches no server.
std::time_t Partitions::Now(EntryId root) const {
    const Directory& directory = network.GetDirectory();
    for (const Replica_Pointer_T& replica : RingOf(directory, root)) {
        if (replica.Type() != kReplicaMaster) continue;
        const std::optional<EntryId> object = directory.FindId(replica.serverName);
        if (!object) break;
        if (const std::optional<Server> server = Servers(network).ForObject(*object))
            return server->Now();
    }
    return CurrentTime();
}

// Needs an idle root, since a second row for it would break the primary key. With the master's
// clock at 1000 the operation falls due at 1300. A missing parent is stored as NULL.
void Partitions::Record(const Operation& operation) {
    network.GetStore().Execute(
        "INSERT INTO partition_operations"
        " (root, parent, kind, server, old_type, old_master, done_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
        operation.root, operation.parent == kNoEntry ? std::optional<EntryId>() : operation.parent,
        static_cast<int>(operation.kind), operation.server, operation.oldType, operation.oldMaster,
        static_cast<std::int64_t>(Now(operation.root) + kPendingSeconds));
}

// Expects the ring as the request left it. Types are already in place, so a split or a change of
// type only needs its states set back to on.
void Partitions::Finish(const Operation& operation) {
    Directory& directory = network.GetDirectory();
    Ring ring = RingOf(directory, operation.root);
    switch (operation.kind) {
    case Kind::kJoin: {
        // Looked up again, because an operation read by Due carries no parent.
        const EntryId parent = directory.PartitionOf(directory.Get(operation.root).parent);
        Ring above = RingOf(directory, parent);
        // Servers that hold only the lower partition join the upper ring as read/write, whatever
        // type they had below. The bare type also means the state is on. Numbers follow the
        // growing ring: with 1 and 2 present, two newcomers get 3 and 4.
        for (const Replica_Pointer_T& replica : ring) {
            if (Find(above, replica.serverName)) continue;
            above.push_back({replica.serverName, kReplicaReadWrite, NextNumber(above)});
        }
        Keep(directory, parent, above);
        directory.Set(operation.root, kReplica, {});
        directory.Set(operation.root, kSynchronizedUpTo, {});
        directory.SetPartitionRoot(operation.root, false);
        // Returns instead of breaking, as the Keep at the end would write the old ring back to an
        // entry that is no longer a partition.
        return;
    }
    case Kind::kRemove:
        std::erase_if(ring, [&](const Replica_Pointer_T& replica) {
            return replica.serverName == operation.server;
        });
        break;
    case Kind::kAdd:
        if (Replica_Pointer_T* replica = Find(ring, operation.server))
            StampOne(directory, operation.root, replica->number, Now(operation.root));
        break;
    case Kind::kSplit:
    case Kind::kChangeType: break;
    }
    SetState(ring, kReplicaStateOn);
    Keep(directory, operation.root, ring);
}

// Puts back what the request changed, using the old type and old master from the row. A join or a
// removal has changed only states so far, so the reset at the end is enough for them.
void Partitions::Undo(const Operation& operation) {
    Directory& directory = network.GetDirectory();
    Ring ring = RingOf(directory, operation.root);
    switch (operation.kind) {
    case Kind::kSplit:
        directory.Set(operation.root, kReplica, {});
        directory.Set(operation.root, kSynchronizedUpTo, {});
        directory.SetPartitionRoot(operation.root, false);
        return;
    case Kind::kAdd:
        if (operation.oldType == kNoType) {
            std::erase_if(ring, [&](const Replica_Pointer_T& replica) {
                return replica.serverName == operation.server;
            });
        } else if (Replica_Pointer_T* replica = Find(ring, operation.server)) {
            replica->typeAndState = static_cast<std::uint32_t>(operation.oldType);
        }
        break;
    case Kind::kChangeType:
        // Reverses both halves of a change of master. If B took over from A, B gets its old type
        // again and A becomes the master.
        for (Replica_Pointer_T& replica : ring) {
            if (replica.serverName == operation.server)
                replica.typeAndState = static_cast<std::uint32_t>(operation.oldType);
            else if (replica.serverName == operation.oldMaster)
                replica.typeAndState = kReplicaMaster;
        }
        break;
    case Kind::kJoin:
    case Kind::kRemove: break;
    }
    SetState(ring, kReplicaStateOn);
    Keep(directory, operation.root, ring);
}

}  // namespace network
