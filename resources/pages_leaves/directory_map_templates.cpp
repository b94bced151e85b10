/*
 * Lays out the creation dialog and identification page of a directory map.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/directory_map.h"

using namespace res;

namespace directory_map {
namespace {

// Shared with PathRow by both templates, so the volume, path and browse controls keep identifiers
// 300, 301 and 302 in each, and the same code can serve both.
Row VolumeRow() {
    return {"&Volume:", Edit{kVolume}};
}

Row PathRow() {
    return {"Pa&th:", BrowsableEdit(kPath, kBrowse)};
}

Element IdentifyLayout() {
    return IdentificationLayout(kIdentification, "Name:", {VolumeRow(), PathRow()});
}

const Dialog kCreate{
    kCreateTemplate, "Create Directory Map", [] {
        return CreationLayout(
            {Form{{"Directory Map &Name:", NewNameEdit()}, VolumeRow(), PathRow()}},
            "Create &Another Directory Map");
    }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentifyLayout(); }};

}  // namespace
}  // namespace directory_map
