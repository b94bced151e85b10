/*
 * Checks and completes names for print calls: empty text is refused before canonicalizing, and an
 * entry's full name gets a leading dot.
 */
#include "client/qxpsrv/internal/print_call.h"

#include "client/qxnet/names.h"

namespace qxpsrv {

int FullNameIn(ContextHandle context, std::string_view name, std::string& fullName) {
    if (name.empty()) return kErrInvalidParameter;
    return QXDSCanonicalizeName(context, name, fullName);
}

std::string SpellFullName(const network::Directory& directory, network::EntryId id) {
    return "." + directory.FullName(id);
}

}  // namespace qxpsrv
