#pragma once

// Reading, listing and changing directory objects.

#include <functional>
#include <map>
#include <memory>
#include <span>

#include "client/qxnet/iteration.h"

class File;

enum class InfoType : std::uint32_t {
    kNames = 0,
    kValues = 1,
    /// The user's rights as one Syntax::kInteger value, also for attributes that have no values.
    kRights = 2,
};

/// Reads all attributes, or those in `names`. Attributes that the user may not read are left out;
/// kErrNoSuchAttribute if that leaves none. An attribute's values may continue in the next reply.
/// Without a reply buffer it only tests that the object exists.
QX_API DsResult QXDSRead(ContextHandle context, std::string_view object, InfoType infoType,
                         bool allAttributes, const Buf_T* names, IterationHandle& iteration,
                         Buf_T* reply);
/// All values of one attribute, however many replies they take.
QX_API DsResult ReadAttributeValues(ContextHandle context, std::string_view object,
                                    std::string_view attribute, std::vector<DsValue>& values);
/// All values of each of the attributes, in one read, by the names that the replies give them; an
/// attribute without values, or that may not be read, is left out.
using AttributeValues = std::map<std::string, std::vector<DsValue>, std::less<>>;
QX_API DsResult ReadAttributeValues(ContextHandle context, std::string_view object,
                                    std::span<const std::string_view> attributes,
                                    AttributeValues& values);
/// What one object of a read of several gave: its result, and its values where it is kSuccess.
struct ObjectValues {
    DsResult result = kSuccess;
    AttributeValues values;
};
/// The same of each of the objects, in one read: `read` gets theirs in the order of `objects`. One
/// that cannot be read fails alone, in its result; where the call itself fails, so does each.
QX_API DsResult ReadAttributeValues(ContextHandle context, std::span<const std::string> objects,
                                    std::span<const std::string_view> attributes,
                                    std::vector<ObjectValues>& read);
/// The name as it is stored and what kind of object it is. Either output may be null.
QX_API DsResult QXDSReadObjectInfo(ContextHandle context, std::string_view object,
                                   std::string* storedName, DsObjectInfo* info);

/// The subordinates that the user may browse, each under its own name without the container's.
QX_API DsResult QXDSList(ContextHandle context, std::string_view container,
                         IterationHandle& iteration, Buf_T& reply);
/// In `pattern`, "*" stands for any text, also as the type in "*=A*". An empty pattern, and an
/// empty class or "*", mean all.
QX_API DsResult QXDSListByClassAndName(ContextHandle context, std::string_view container,
                                       std::string_view className, std::string_view pattern,
                                       IterationHandle& iteration, Buf_T& reply);
QX_API DsResult QXDSGetCountByClassAndName(ContextHandle context, std::string_view container,
                                           std::string_view className, std::string_view pattern,
                                           std::uint32_t& count);

/// The request holds "Object Class" and the other attributes; the naming one is supplied.
QX_API DsResult QXDSAddObject(ContextHandle context, std::string_view object, const Buf_T& request);
/// Applies all of the changes, in order, or none.
QX_API DsResult QXDSModifyObject(ContextHandle context, std::string_view object,
                                 const Buf_T& request);
/// Only the first part of `newName` counts.
QX_API DsResult QXDSModifyRDN(ContextHandle context, std::string_view object,
                              std::string_view newName, bool deleteOldName);
QX_API DsResult QXDSMoveObject(ContextHandle context, std::string_view object,
                               std::string_view container, std::string_view newName);
QX_API DsResult QXDSRemoveObject(ContextHandle context, std::string_view object);

/// Opens the value of a stream attribute, which must exist. What is written is stored by Close,
/// which fails if somebody else has changed the stream meanwhile.
QX_API DsResult QXDSOpenStream(ContextHandle context, std::string_view object,
                               std::string_view attribute, StreamAccess access,
                               std::unique_ptr<File>& file);

namespace network {
class CallsTogether;
}

/// Changes that must be stored whole or not at all, as an object and the objects that name it
/// back. While one lives, the calls from the first that changes anything on are one transaction,
/// committed by Finish; the first call that fails commits those before it, and each call after it
/// stands alone again.
class QX_API DsChangesTogether {
public:
    DsChangesTogether();
    ~DsChangesTogether();
    DsChangesTogether(const DsChangesTogether&) = delete;
    DsChangesTogether& operator=(const DsChangesTogether&) = delete;

    /// Where they lie within each other, the outermost commits.
    DsResult Finish();

private:
    std::unique_ptr<network::CallsTogether> calls;
};

/// The root of the partition that holds the object.
QX_API DsResult QXDSGetPartitionRoot(ContextHandle context, std::string_view object,
                                     std::string& root);
