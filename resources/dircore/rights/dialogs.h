#pragma once

namespace rights_dialog {

/// Of either kind.
inline constexpr int kRightCount = 5;

/// The controls that every dialog on rights has.
struct Controls {
    int objectSupervisor, browse, create, remove, rename;
    int allProperties, selectedProperties, propertyList;
    int propertySupervisor, compare, read, write, addSelf;
};

}  // namespace rights_dialog

namespace trustees_dialog {

inline constexpr int kTemplate = 1003;

inline constexpr int kList = 101;
inline constexpr int kEffectiveRights = 102;
inline constexpr int kAdd = 103;
inline constexpr int kDelete = 104;
inline constexpr int kClearObjectRights = 110;
inline constexpr int kFilter = 120;
inline constexpr int kHelp = 121;
inline constexpr int kListLabel = 122;
inline constexpr int kClearPropertyRights = 123;
inline constexpr rights_dialog::Controls kRights{
    .objectSupervisor = 109,
    .browse = 105,
    .create = 106,
    .remove = 107,
    .rename = 108,
    .allProperties = 111,
    .selectedProperties = 112,
    .propertyList = 114,
    .propertySupervisor = 119,
    .compare = 115,
    .read = 116,
    .write = 117,
    .addSelf = 118,
};

/// Before a property, for whether a selected trustee has rights to it.
inline constexpr char kMarkPicture[] = "Check";
inline constexpr char kNoMarkPicture[] = "Uncheck";

}  // namespace trustees_dialog

namespace rights_filter {

inline constexpr int kTemplate = 1002;

inline constexpr int kHelp = 117;
inline constexpr rights_dialog::Controls kRights{
    .objectSupervisor = 106,
    .browse = 102,
    .create = 103,
    .remove = 104,
    .rename = 105,
    .allProperties = 108,
    .selectedProperties = 109,
    .propertyList = 111,
    .propertySupervisor = 116,
    .compare = 112,
    .read = 113,
    .write = 114,
    .addSelf = 115,
};

}  // namespace rights_filter

namespace effective_rights {

inline constexpr int kTemplate = 1001;

inline constexpr int kHelp = 117;
inline constexpr int kBrowse = 118;
inline constexpr int kName = 119;
inline constexpr rights_dialog::Controls kRights = rights_filter::kRights;

}  // namespace effective_rights

namespace search_context {

inline constexpr int kTemplate = 1007;

inline constexpr int kContext = 1231;
inline constexpr int kBrowse = 1232;
inline constexpr int kSubtree = 1233;
inline constexpr int kHelp = 1234;

}  // namespace search_context
