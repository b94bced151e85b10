/*
 * Follows two links to judge a volume: its "Host Server" value names the server object, whose
 * "Version" is then searched for the mark.
 */
#include "pagectl/files/same_tree.h"

#include "dircore/model_ds.h"
#include "dirhelpers/attributes.h"

namespace {

constexpr std::string_view kTreeMark = "[DS]";

std::string FirstValue(const DSAttrNameNode& node) {
    const std::string* value = node.First();
    return value ? *value : "";
}

}  // namespace

bool IsInSameTree(std::string_view volumeObject) {
    DSAttrNameList values;
    if (DSReadObjectAttributes(NModelDS::context, volumeObject, values, {"Host Server"}) ||
        FirstValue(values[0]).empty()) {
        return false;
    }
    // The name is copied because the next read uses the same list for its values.
    const std::string server = FirstValue(values[0]);
    if (DSReadObjectAttributes(NModelDS::context, server, values, {"Version"})) return false;
    return FirstValue(values[0]).find(kTreeMark) != std::string::npos;
}
