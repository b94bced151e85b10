#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/common/connection_handle.h"
#include "client/qxnet/iteration.h"
#include "client/qxnet/objects.h"
#include "client/qxnet/partitions.h"

namespace qxrepl {

/// Every directory call of the partition manager. It owns a context and keeps the first failure:
/// once a call has failed, the later ones do nothing, and a loop over an iteration ends at its
/// next turn, so a caller runs a whole sequence and reads Status() at the end. Each call is
/// written to the trace with its result.
class QX_API ZRT {
public:
    /// The status while there is no context.
    static constexpr DsResult kNoContext = -328;
    /// How the name context of the tree's root is spelled.
    static constexpr std::string_view kRoot = "[Root]";

    ZRT() = default;
    ~ZRT();
    ZRT(const ZRT&) = delete;
    ZRT& operator=(const ZRT&) = delete;

    DsResult Status() const { return status; }
    void ClearStatus() { status = kSuccess; }

    /// With typeless names.
    void CreateContext();
    void FreeContext();
    /// The empty name is the root.
    void SetNameContext(std::string_view name);
    /// The name context, empty for the root.
    std::string GetContextString() const;
    void GetContext(ContextKey key, std::string& value);

    void ReadObjectInfo(std::string_view name, std::string* storedName, DsObjectInfo* info);
    void List(std::string_view parent, IterationHandle& iteration, Buf_T& reply);
    void GetObjectCount(Buf_T& reply, std::uint32_t& count);
    void GetObjectName(Buf_T& reply, std::string& name, DsObjectInfo& info);
    void AllocBuf(Buf_T& buffer);
    void FreeBuf(Buf_T& buffer);
    void InitBuf(DsOperation operation, Buf_T& buffer);
    void PutAttrName(Buf_T& buffer, std::string_view attribute);
    void Read(std::string_view name, InfoType type, const Buf_T& names, IterationHandle& iteration,
              Buf_T& reply);
    void GetAttrCount(Buf_T& reply, std::uint32_t& count);
    void GetAttrName(Buf_T& reply, std::string& attribute, std::uint32_t& valueCount,
                     Syntax& syntax);
    void ComputeAttrValSize(Buf_T& reply, Syntax syntax, std::uint32_t& size);
    void GetAttrVal(Buf_T& reply, Syntax syntax, DsValue& value);
    /// Reads the attributes of the object, however many replies they take, and hands each value
    /// that could be read to `use` with its attribute's name. A read that no replica answers is
    /// tried once more. `done` runs after the last reply, while the buffers are still held.
    void ReadValues(std::string_view name, std::initializer_list<std::string_view> attributes,
                    const std::function<void(const std::string&, const DsValue&)>& use,
                    const std::function<void()>& done = {});
    void CanonicalizeName(std::string_view name, std::string& fullName);
    void RemoveAllTypes(std::string_view name, std::string& typeless);
    void GetServerDN(ConnectionHandle connection, std::string& name);
    void ListPartitions(IterationHandle& iteration, std::string_view server, Buf_T& reply);
    /// The count is 0 when the call is skipped.
    void GetServerName(Buf_T& reply, std::string& server, std::uint32_t& count);
    void GetPartitionInfo(Buf_T& reply, std::string& root, std::uint32_t& replicaType);

    void SplitPartition(std::string_view container);
    void JoinPartitions(std::string_view root);
    void RemoveObject(std::string_view name);
    void AddReplica(std::string_view server, std::string_view root, std::uint32_t type);
    void ChangeReplicaType(std::string_view root, std::string_view server, std::uint32_t type);
    void RemoveReplica(std::string_view server, std::string_view root);
    void PartitionSendAllUpdates(std::string_view root, std::string_view server);
    void PartitionReceiveAllUpdates(std::string_view root, std::string_view server);
    void AbortPartitionOperation(std::string_view root);

    /// The server whose replica answered the latest call; empty when that is not known.
    std::string GetDefaultReplica();

    // Each of these makes a context of its own for one operation, and answers its result.

    static DsResult ZRTAddPartition(std::string_view container);
    static DsResult ZRTDeletePartition(std::string_view root);
    static DsResult ZRTDeleteServer(std::string_view server);
    /// Type 0 is asked for as read/write: a new replica is never the master.
    static DsResult ZRTAddReplica(std::string_view root, std::string_view server,
                                  std::uint32_t type);
    static DsResult ZRTChangeReplicaType(std::string_view root, std::string_view server,
                                         std::uint32_t type);
    static DsResult ZRTDeleteReplica(std::string_view root, std::string_view server);
    static DsResult ZRTPartitionSendAllUpdates(std::string_view root, std::string_view server);
    static DsResult ZRTPartitionReceiveAllUpdates(std::string_view root, std::string_view server);
    static DsResult ZRTAbortPartitionOperation(std::string_view root);

    /// The workstation's name context if it can be read, else the root.
    static std::string ZRTGetDefaultContext();
    /// Whether the server's "Version" says that it runs the directory; false when it cannot be
    /// read.
    static bool ZRTIsVersionDS(std::string_view server);

    // Names. A dot that a backslash escapes belongs to its part.

    static std::string GetContextChild(std::string_view context, std::string_view name);
    static std::string GetContextFirstName(std::string_view name);
    static std::string GetContextParent(std::string_view name);

private:
    /// Writes the text, makes the call unless an earlier one failed, and writes its result.
    template <typename Call>
    void Traced(std::string_view text, Call&& call);
    /// The empty name is the context object.
    std::string Object(std::string_view name) const;
    /// Ends an iteration that an earlier failure left open.
    bool Skipped(IterationHandle& iteration, DsOperation operation);

    DsResult status = kNoContext;
    ContextHandle context = kNoContext;
    std::string contextName;
    /// The buffers that AllocBuf filled and FreeBuf has still to give back.
    std::vector<const Buf_T*> allocated;
};

/// "text "name"", as the trace writes a call and its argument.
std::string Quoted(std::string_view text, std::string_view name);

}  // namespace qxrepl
