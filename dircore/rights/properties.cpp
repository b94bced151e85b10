/*
 * Builds the list of properties offered for rights from the attribute definitions of the schema.
 * ReadVisibleAttributes gathers the names in as many replies as it takes, and ReadProperties
 * narrows them to a class, translates them and drops repeated display names.
 */
#include "dircore/rights/properties.h"

#include <set>

#include "client/qxnet/schema.h"
#include "dircore/class_attributes.h"
#include "framework/translation/translation.h"

namespace qxdirkit {
namespace {

DsResult ReadVisibleAttributes(ContextHandle context, std::vector<std::string>& attributes) {
    Buf_T reply;
    DsIteration iteration(context, DsOperation::kReadAttrDef);
    DsResult result = kSuccess;
    do {
        std::uint32_t count = 0;
        result = QXDSReadAttrDef(context, SchemaInfo::kDefinitions, /*all=*/true, nullptr,
                                 iteration, reply);
        if (!result) result = QXDSGetAttrCount(context, reply, count);
        for (; !result && count > 0; --count) {
            std::string name;
            DsAttrInfo info;
            result = QXDSGetAttrDef(context, reply, name, info);
            if (!(info.flags & kAttrServerOnly)) attributes.push_back(std::move(name));
        }
    } while (!result && iteration.HasMore());
    return result;
}

}  // namespace

DsResult ReadProperties(ContextHandle context, std::string_view className,
                        PropertyList& properties) {
    std::vector<std::string> attributes;
    // Both reads finish before anything is added to the caller's list, so a failure leaves that
    // list as it was.
    if (const DsResult result = ReadVisibleAttributes(context, attributes)) return result;
    // An empty class name skips the narrowing and keeps each attribute that was read.
    if (!className.empty()) {
        std::set<std::string> allowed;
        if (const DsResult result = ReadAttributesOfClass(context, className, allowed))
            return result;
        std::erase_if(attributes, [&](const std::string& name) { return !allowed.contains(name); });
    }

    std::set<std::string> taken;
    for (const std::string& name : attributes) {
        const std::string shown = GETTRANSLATEDNAME(name, NameKind::kAttribute);
        // The first attribute to claim a display name keeps it. If two attributes translate to the
        // same text, the second is dropped, since the user could not tell them apart. The list is
        // appended to, not cleared.
        if (taken.insert(shown).second) properties.push_back({shown, name});
    }
    return kSuccess;
}

}  // namespace qxdirkit
