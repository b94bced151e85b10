/*
 * Wraps the directory calls of the partition manager in an object that remembers the first failure
 * and traces what it calls. Most methods go through Traced, which skips the call once status is
 * negative, so a sequence needs no checks between its steps. A context has to be created first,
 * then given a name context, which the empty name then stands for. The static ZRT operations do
 * all this on a short-lived object through OneOperation, while ReadValues shows the full pattern
 * of buffers, iteration and replies.
 */
#include "partition/zrt.h"

#include <utility>

#include "client/qxnet/buffer.h"
#include "client/qxnet/context.h"
#include "client/qxnet/names.h"
#include "client/qxnet/servers.h"
#include "partition/errors.h"
#include "platform/system/text.h"

namespace qxrepl {
namespace {

/// Makes a context, names what it works in, does one thing and answers the result.
template <typename Work>
DsResult OneOperation(std::string_view nameContext, Work&& work) {
    // If the context cannot be made, status is already negative, so the name context and the work
    // are skipped and that failure is the answer.
    ZRT zrt;
    zrt.CreateContext();
    zrt.SetNameContext(nameContext);
    work(zrt);
    zrt.FreeContext();
    // Still the result of the work, because FreeContext traces its own result without storing it.
    return zrt.Status();
}

/// Where the name's first part ends: at its first dot that no backslash escapes.
std::size_t FirstDot(std::string_view name) {
    // In "a\.b.c" the backslash at 1 makes the loop step over the dot at 2, and the answer is 4. A
    // backslash at the very end just moves the index past the size and ends the loop.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\') {
            ++i;
        } else if (name[i] == '.') {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// Calls can be nested to trace two arguments: Quoted(Quoted("S:", "A") + " P:", "B") gives S:"A"
// P:"B". Quotes inside a name are not escaped.
std::string Quoted(std::string_view text, std::string_view name) {
    std::string line(text);
    line += '"';
    line += name;
    line += '"';
    return line;
}

// Gives back only the context. Buffers are the caller's to return, with one FreeBuf for each
// AllocBuf.
ZRT::~ZRT() {
    FreeContext();
}

// The gate that makes the first failure stick. Only negative results close it. A skipped call
// leaves its output arguments untouched, which is why methods that return counts set them to 0
// beforehand. The text is written before the call, so the trace names a call even if it never
// returns.
template <typename Call>
void ZRT::Traced(std::string_view text, Call&& call) {
    if (status < 0) return;
    NErr::Write(text);
    status = call();
    NErr::DebugOut(" => %d\n", status);
}

// Must run before Traced in every method that continues an iteration. Traced alone would leave the
// handle open after a failure, and a loop that waits for kNoIteration would never end.
bool ZRT::Skipped(IterationHandle& iteration, DsOperation operation) {
    if (status >= 0) return false;
    if (iteration != kNoIteration) {
        NErr::Write("QXDSCloseIteration");
        // The result is only traced; storing it would replace the failure that led here.
        NErr::DebugOut(" => %d\n", QXDSCloseIteration(context, iteration, operation));
        iteration = kNoIteration;
    }
    return true;
}

// With a context already held this does nothing, so it does not clear an earlier failure either;
// ClearStatus does that.
void ZRT::CreateContext() {
    if (context != kNoContext) return;
    // A new object starts at kNoContext, which is negative, so without this reset every later call
    // would be skipped.
    status = kSuccess;
    NErr::Write("-----------------------\n");
    NErr::Write("QXDSCreateContext");
    context = QXDSCreateContext();
    // The same constant serves as empty handle and as status, and being negative it shuts the gate
    // in Traced.
    if (context == kNoContext) status = kNoContext;
    NErr::DebugOut(" => %d\n", status);
    contextName.clear();
    // Full names, so that the empty one can stand for the context object itself.
    if (context != kNoContext)
        ChangeContextFlags(context, kContextTypelessNames, kContextRelativeNames);
}

// Does not look at status, since a context must be given back after a failure too, and leaves it
// unchanged for the caller to read. A repeated call finds no context and returns, so the
// destructor may follow an explicit call.
void ZRT::FreeContext() {
    if (context == kNoContext) return;
    NErr::Write("QXDSFreeContext");
    NErr::DebugOut(" => %d\n", QXDSFreeContext(context));
    context = kNoContext;
    contextName.clear();
}

void ZRT::GetContext(ContextKey key, std::string& value) {
    Traced("QXDSGetContext", [&] { return QXDSGetContext(context, key, value); });
}

void ZRT::SetNameContext(std::string_view name) {
    // Traced would skip the call by itself, but contextName must not change either when the
    // context does not.
    if (status < 0) return;
    contextName = name.empty() ? std::string(kRoot) : std::string(name);
    Traced(Quoted("QXDSSetContext ", contextName),
           [&] { return QXDSSetContext(context, ContextKey::kNameContext, contextName); });
}

// Names are sent in full, so the empty name is replaced by the whole context: after
// SetNameContext("Sales.Acme"), Object("") is "Sales.Acme". At the root it stays empty.
std::string ZRT::Object(std::string_view name) const {
    return name.empty() ? GetContextString() : std::string(name);
}

std::string ZRT::GetContextString() const {
    return EqualsIgnoringCase(contextName, kRoot) ? std::string() : contextName;
}

// The trace shows the name as passed, so a call on the context object appears with empty quotes.
void ZRT::ReadObjectInfo(std::string_view name, std::string* storedName, DsObjectInfo* info) {
    Traced(Quoted("QXDSReadObjectInfo ", name),
           [&] { return QXDSReadObjectInfo(context, Object(name), storedName, info); });
}

void ZRT::List(std::string_view parent, IterationHandle& iteration, Buf_T& reply) {
    if (Skipped(iteration, DsOperation::kList)) return;
    Traced(Quoted("QXDSList ", parent),
           [&] { return QXDSList(context, Object(parent), iteration, reply); });
}

// The count is cleared first because a skipped call would leave the caller's old number, and a
// loop over it would run.
void ZRT::GetObjectCount(Buf_T& reply, std::uint32_t& count) {
    count = 0;
    Traced("QXDSGetObjectCount", [&] { return QXDSGetObjectCount(context, reply, count); });
}

void ZRT::GetObjectName(Buf_T& reply, std::string& name, DsObjectInfo& info) {
    std::uint32_t attributes = 0;
    Traced("QXDSGetObjectName",
           [&] { return QXDSGetObjectName(context, reply, name, attributes, info); });
}

// The address is recorded only on success and serves as the buffer's identity, so the buffer must
// stay where it is until FreeBuf.
void ZRT::AllocBuf(Buf_T& buffer) {
    Traced("QXDSAllocBuf", [&] { return QXDSAllocBuf(kDefaultBufferSize, buffer); });
    if (status == kSuccess) allocated.push_back(&buffer);
}

// Runs whatever the status, so buffers are returned after a failure too. Removing the address
// first makes a second call for the same buffer return at once.
void ZRT::FreeBuf(Buf_T& buffer) {
    // A buffer that was never allocated has nothing to give back.
    if (std::erase(allocated, &buffer) == 0) return;
    NErr::Write("QXDSFreeBuf");
    NErr::DebugOut(" => %d\n", QXDSFreeBuf(buffer));
}

void ZRT::InitBuf(DsOperation operation, Buf_T& buffer) {
    Traced("QXDSInitBuf", [&] { return QXDSInitBuf(context, operation, buffer); });
}

void ZRT::PutAttrName(Buf_T& buffer, std::string_view attribute) {
    Traced(Quoted("QXDSPutAttrName ", attribute),
           [&] { return QXDSPutAttrName(context, buffer, attribute); });
}

void ZRT::Read(std::string_view name, InfoType type, const Buf_T& names, IterationHandle& iteration,
               Buf_T& reply) {
    if (Skipped(iteration, DsOperation::kRead)) return;
    Traced(Quoted("QXDSRead ", name),
           [&] { return QXDSRead(context, Object(name), type, false, &names, iteration, &reply); });
}

void ZRT::GetAttrCount(Buf_T& reply, std::uint32_t& count) {
    count = 0;
    Traced("QXDSGetAttrCount", [&] { return QXDSGetAttrCount(context, reply, count); });
    // Cleared again because a failed call may have written to it; callers loop on this number
    // without checking status.
    if (status < 0) count = 0;
}

void ZRT::GetAttrName(Buf_T& reply, std::string& attribute, std::uint32_t& valueCount,
                      Syntax& syntax) {
    valueCount = 0;
    Traced("QXDSGetAttrName",
           [&] { return QXDSGetAttrName(context, reply, attribute, valueCount, syntax); });
    if (status < 0) valueCount = 0;
}

void ZRT::ComputeAttrValSize(Buf_T& reply, Syntax syntax, std::uint32_t& size) {
    Traced("QXDSComputeAttrValSize",
           [&] { return QXDSComputeAttrValSize(context, reply, syntax, size); });
}

void ZRT::GetAttrVal(Buf_T& reply, Syntax syntax, DsValue& value) {
    Traced("QXDSGetAttrVal", [&] { return QXDSGetAttrVal(context, reply, syntax, &value); });
}

// The loops contain no exits for errors. After a failure the counts come back as 0 or the
// remaining calls do nothing, and the next Read closes the iteration, which ends the outer loop.
void ZRT::ReadValues(std::string_view name, std::initializer_list<std::string_view> attributes,
                     const std::function<void(const std::string&, const DsValue&)>& use,
                     const std::function<void()>& done) {
    Buf_T names;
    Buf_T reply;
    AllocBuf(names);
    AllocBuf(reply);
    // The names buffer has to be prepared for a read before attribute names are put into it.
    InitBuf(DsOperation::kRead, names);
    for (const std::string_view attribute : attributes) PutAttrName(names, attribute);
    IterationHandle iteration = kNoIteration;
    // The handle has the same value before the first reply as after the last, so the test must
    // come at the end or nothing would be read.
    do {
        Read(name, InfoType::kValues, names, iteration, reply);
        if (status == kErrAllReferralsFailed) {
            // Without clearing the status, the second Read would be skipped and would close the
            // iteration. The retry is allowed once per reply, so a read of three replies may retry
            // three times.
            ClearStatus();
            Read(name, InfoType::kValues, names, iteration, reply);
        }
        std::uint32_t count = 0;
        GetAttrCount(reply, count);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string attribute;
            std::uint32_t values = 0;
            Syntax syntax{};
            GetAttrName(reply, attribute, values, syntax);
            for (std::uint32_t v = 0; v < values; ++v) {
                std::uint32_t size = 0;
                ComputeAttrValSize(reply, syntax, size);
                DsValue value;
                GetAttrVal(reply, syntax, value);
                // A value that failed to arrive is not handed on, and neither are those after it,
                // since the failure stays in status.
                if (status == kSuccess) use(attribute, value);
            }
        }
    } while (iteration != kNoIteration);
    // Also runs after a failure, so a callback that depends on complete data has to check the
    // status itself.
    if (done) done();
    FreeBuf(reply);
    FreeBuf(names);
}

void ZRT::CanonicalizeName(std::string_view name, std::string& fullName) {
    Traced("QXDSCanonicalizeName", [&] { return QXDSCanonicalizeName(context, name, fullName); });
}

void ZRT::RemoveAllTypes(std::string_view name, std::string& typeless) {
    Traced("QXDSRemoveAllTypes", [&] { return QXDSRemoveAllTypes(context, name, typeless); });
}

void ZRT::GetServerDN(ConnectionHandle connection, std::string& name) {
    Traced("QXDSGetServerDN", [&] { return QXDSGetServerDN(context, connection, name); });
}

void ZRT::ListPartitions(IterationHandle& iteration, std::string_view server, Buf_T& reply) {
    if (Skipped(iteration, DsOperation::kListPartitions)) return;
    Traced(Quoted("QXDSListPartitions ", server),
           [&] { return QXDSListPartitions(context, iteration, server, reply); });
}

void ZRT::GetServerName(Buf_T& reply, std::string& server, std::uint32_t& count) {
    count = 0;
    Traced("QXDSGetServerName", [&] { return QXDSGetServerName(context, reply, server, count); });
}

void ZRT::GetPartitionInfo(Buf_T& reply, std::string& root, std::uint32_t& replicaType) {
    Traced("QXDSGetPartitionInfo",
           [&] { return QXDSGetPartitionInfo(context, reply, root, replicaType); });
}

// An empty container means the context object, through Object; ZRTAddPartition relies on this, and
// JoinPartitions and RemoveObject work alike.
void ZRT::SplitPartition(std::string_view container) {
    Traced("QXDSSplitPartition", [&] { return QXDSSplitPartition(context, Object(container), 0); });
}

void ZRT::JoinPartitions(std::string_view root) {
    Traced("QXDSJoinPartitions", [&] { return QXDSJoinPartitions(context, Object(root), 0); });
}

void ZRT::RemoveObject(std::string_view name) {
    Traced(Quoted("QXDSRemoveObject: ", name),
           [&] { return QXDSRemoveObject(context, Object(name)); });
}

// Server and root are passed as given, without Object, so an empty name does not stand for the
// context here. Mind the order too: this method and RemoveReplica take the server first, the other
// replica methods the root, and the compiler cannot tell two string views apart.
void ZRT::AddReplica(std::string_view server, std::string_view root, std::uint32_t type) {
    Traced(Quoted(Quoted("QXDSAddReplica S:", server) + " P:", root) + Format(" T:%d", type),
           [&] { return QXDSAddReplica(context, server, root, type); });
}

void ZRT::ChangeReplicaType(std::string_view root, std::string_view server, std::uint32_t type) {
    Traced(Quoted(Quoted("QXDSChangeReplicaType S:", server) + " P:", root) + Format(" T:%d", type),
           [&] { return QXDSChangeReplicaType(context, root, server, type); });
}

void ZRT::RemoveReplica(std::string_view server, std::string_view root) {
    Traced(Quoted(Quoted("QXDSRemoveReplica: server ", server) + ",partition ", root),
           [&] { return QXDSRemoveReplica(context, server, root); });
}

void ZRT::PartitionSendAllUpdates(std::string_view root, std::string_view server) {
    Traced(Quoted(Quoted("QXDSPartitionSendAllUpdates: partition ", root) + ", replica ", server),
           [&] { return QXDSPartitionSendAllUpdates(context, root, server); });
}

void ZRT::PartitionReceiveAllUpdates(std::string_view root, std::string_view server) {
    Traced(
        Quoted(Quoted("QXDSPartitionReceiveAllUpdates: partition ", root) + ", replica ", server),
        [&] { return QXDSPartitionReceiveAllUpdates(context, root, server); });
}

void ZRT::AbortPartitionOperation(std::string_view root) {
    Traced(Quoted("QXDSAbortPartitionOperation: partition ", root),
           [&] { return QXDSAbortPartitionOperation(context, root); });
}

// Goes round Traced on purpose of order: it works even after a failed call, and its own result
// never becomes the status.
std::string ZRT::GetDefaultReplica() {
    std::uint32_t connection = 0;
    if (QXDSGetContext(context, ContextKey::kLastConnection, connection) != kSuccess) return {};
    NErr::DebugOut("QXDSGetContext8 \"%d\"", connection);
    std::string name;
    const DsResult result =
        QXDSGetServerDN(context, static_cast<ConnectionHandle>(connection), name);
    NErr::DebugOut(" => %d, replica being read = %s\n", result, name);
    return name;
}

// The container becomes the name context, and the empty name then resolves to it.
DsResult ZRT::ZRTAddPartition(std::string_view container) {
    return OneOperation(container, [](ZRT& zrt) { zrt.SplitPartition(""); });
}

DsResult ZRT::ZRTDeletePartition(std::string_view root) {
    return OneOperation(root, [](ZRT& zrt) { zrt.JoinPartitions(""); });
}

DsResult ZRT::ZRTDeleteServer(std::string_view server) {
    return OneOperation(server, [](ZRT& zrt) { zrt.RemoveObject(""); });
}

DsResult ZRT::ZRTAddReplica(std::string_view root, std::string_view server, std::uint32_t type) {
    const std::uint32_t asked = type == kReplicaMaster ? kReplicaReadWrite : type;
    // The arguments change places here: the static method takes the root first, AddReplica the
    // server.
    return OneOperation(kRoot, [&](ZRT& zrt) { zrt.AddReplica(server, root, asked); });
}

DsResult ZRT::ZRTChangeReplicaType(std::string_view root, std::string_view server,
                                   std::uint32_t type) {
    return OneOperation(kRoot, [&](ZRT& zrt) { zrt.ChangeReplicaType(root, server, type); });
}

DsResult ZRT::ZRTDeleteReplica(std::string_view root, std::string_view server) {
    return OneOperation(kRoot, [&](ZRT& zrt) { zrt.RemoveReplica(server, root); });
}

DsResult ZRT::ZRTPartitionSendAllUpdates(std::string_view root, std::string_view server) {
    return OneOperation(kRoot, [&](ZRT& zrt) { zrt.PartitionSendAllUpdates(root, server); });
}

DsResult ZRT::ZRTPartitionReceiveAllUpdates(std::string_view root, std::string_view server) {
    return OneOperation(kRoot, [&](ZRT& zrt) { zrt.PartitionReceiveAllUpdates(root, server); });
}

DsResult ZRT::ZRTAbortPartitionOperation(std::string_view root) {
    return OneOperation(kRoot, [&](ZRT& zrt) { zrt.AbortPartitionOperation(root); });
}

std::string ZRT::ZRTGetDefaultContext() {
    ZRT zrt;
    zrt.CreateContext();
    std::string name;
    zrt.GetContext(ContextKey::kNameContext, name);
    // CreateContext leaves contextName empty, so without this step the empty name below would mean
    // the root instead of the workstation's context.
    zrt.SetNameContext(name);
    // The workstation keeps its context with types; every other name here goes without them.
    std::string spelled;
    zrt.ReadObjectInfo("", &spelled, nullptr);
    const bool read = zrt.status == kSuccess;
    zrt.FreeContext();
    // The root falls back to kRoot as well if its stored name comes back empty.
    return read && !spelled.empty() ? spelled : std::string(kRoot);
}

bool ZRT::ZRTIsVersionDS(std::string_view server) {
    ZRT zrt;
    zrt.CreateContext();
    zrt.SetNameContext(server);
    bool isDS = false;
    bool first = true;
    zrt.ReadValues("", {"Version"}, [&](const std::string& attribute, const DsValue& value) {
        // Only the first "Version" value counts. The attribute is tested first, so a value of
        // another attribute does not use up the flag.
        if (attribute != "Version" || !std::exchange(first, false)) return;
        // A value that does not hold a string gives null here, and the answer stays false.
        const auto* text = std::get_if<std::string>(&value);
        isDS = text && text->find("[DS]") != std::string::npos;
    });
    zrt.FreeContext();
    // A failure after the value was seen still makes the answer false.
    return zrt.status == kSuccess && isDS;
}

// Puts the child in front, as names run from leaf to root: "Acme" and "Sales" give "Sales.Acme".
// If either part is empty the other is returned alone, without a stray dot.
std::string ZRT::GetContextChild(std::string_view context, std::string_view name) {
    if (name.empty()) return std::string(context);
    if (context.empty()) return std::string(name);
    std::string child(name);
    child += '.';
    child += context;
    return child;
}

std::string ZRT::GetContextFirstName(std::string_view name) {
    // Without an unescaped dot the position is npos, and substr then yields the whole name.
    return std::string(name.substr(0, FirstDot(name)));
}

// "Sales.Acme" gives "Acme", and a single part such as "Acme" gives the empty name, which is how
// the root is written here.
std::string ZRT::GetContextParent(std::string_view name) {
    const std::size_t dot = FirstDot(name);
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

}  // namespace qxrepl
