#pragma once

// The templates and controls of the shared fields, dialogs and pages.

/// The arrows and the button of a multi-valued edit have the ids that follow its own.
constexpr int SpinOf(int edit) {
    return edit + 1;
}
constexpr int ValueListButtonOf(int edit) {
    return edit + 2;
}

/// Which characters an edit takes.
enum class EditMode {
    kAny,
    kReadOnly,
    /// Those of the directory's printable strings: A-Z, a-z, 0-9, blank and '()+,-./:=?
    kPrintable,
    kDigits,
};

namespace identification {

inline constexpr int kName = 100;
/// Shown below the fields when the user may not read the attribute of one of them.
inline constexpr int kUnreadable = 99;

}  // namespace identification

namespace create_object {

inline constexpr int kName = 100;
inline constexpr int kDefineProperties = 111;
inline constexpr int kCreateAnother = 112;
inline constexpr int kHelp = 120;

}  // namespace create_object

namespace rename_object {

inline constexpr char kTemplate[] = "REN";
inline constexpr char kCountryTemplate[] = "RENAME_COUNTRY";
inline constexpr int kLeaveAlias = 101;
inline constexpr int kSaveOldName = 102;
inline constexpr int kName = 103;
inline constexpr int kHelp = 653;

}  // namespace rename_object

namespace value_list {

inline constexpr char kTemplate[] = "MVED";
inline constexpr int kAdd = 221;
inline constexpr int kDelete = 222;
inline constexpr int kHelp = 223;
inline constexpr int kValues = 225;

}  // namespace value_list

namespace input_dialog {

inline constexpr char kTemplate[] = "QXINPUTDIALOG";
inline constexpr int kText = 260;
inline constexpr int kChoice = 261;
inline constexpr int kHelp = 653;

}  // namespace input_dialog

namespace list_page {

inline constexpr char kSeeAlsoTemplate[] = "SEE_ALSO";
inline constexpr char kOperatorTemplate[] = "OPERATOR";
inline constexpr int kAdd = 120;
inline constexpr int kDelete = 121;
inline constexpr int kValues = 122;
/// Shown beside the empty list when the user may not read the attribute.
inline constexpr int kUnreadable = 123;

}  // namespace list_page

namespace postal_address {

inline constexpr char kTemplate[] = "ADDRESS";
inline constexpr int kStreet = 110;
inline constexpr int kBox = 111;
inline constexpr int kCity = 112;
inline constexpr int kState = 113;
inline constexpr int kCode = 114;
inline constexpr int kCopy = 115;
/// The label's six lines follow each other.
inline constexpr int kFirstLine = 116;

}  // namespace postal_address

namespace stream_page {

inline constexpr char kLoginScriptTemplate[] = "LoginScript";
inline constexpr int kText = 750;

}  // namespace stream_page
