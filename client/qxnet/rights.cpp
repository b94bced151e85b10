/*
 * Works out a subject's effective rights and edits the list of objects that a subject is security
 * equal to. The two editing calls differ only in the change type that they pass to
 * ChangeEquivalence, which makes one modification in a DirectoryCall with write access.
 */
#include "client/qxnet/rights.h"

#include "client/qxnet/internal/call.h"

using namespace qxnet;
using network::Directory;

namespace {

DsResult ChangeEquivalence(std::string_view call, ContextHandle context, ChangeType type,
                           std::string_view subject, std::string_view equalTo) {
    const auto change = [&](Directory& directory, const ContextState& state) {
        // Only the subject's entry is modified; the object named by `equalTo` is not touched. That
        // name is made full before it is stored, since a relative one would depend on the context
        // that reads it.
        directory.Modify(directory.Get(state.Parse(subject)).id,
                         {type,
                          std::string(network::kSecurityEquals),
                          {state.ToFullNames(std::string(equalTo), Syntax::kDistinguishedName)}});
    };
    return DirectoryCall(call, context, Access::kWrite, change);
}

}  // namespace

DsResult QXDSGetEffectiveRights(ContextHandle context, std::string_view subject,
                                std::string_view object, std::string_view attribute,
                                std::uint32_t& rights) {
    const auto compute = [&](const Directory& directory, const ContextState& state) {
        // The subject goes through the same lookup as in QXDSMapNameToID, so names such as
        // "[Public]" work as well. The object is resolved as an entry of the tree.
        rights = directory.EffectiveRights(directory.IdOf(state.ToFullName(subject)),
                                           state.Resolve(directory, object).id, attribute);
    };
    return DirectoryCall(__func__, context, Access::kRead, compute);
}

DsResult QXDSAddSecurityEquiv(ContextHandle context, std::string_view subject,
                              std::string_view equalTo) {
    return ChangeEquivalence(__func__, context, ChangeType::kOverwriteValue, subject, equalTo);
}

DsResult QXDSRemSecurityEquiv(ContextHandle context, std::string_view subject,
                              std::string_view equalTo) {
    return ChangeEquivalence(__func__, context, ChangeType::kClearValue, subject, equalTo);
}
