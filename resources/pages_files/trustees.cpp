/*
 * Builds the layouts for the trustees of a file or directory and for effective rights, and holds
 * their strings. Each of the two layouts is one function used twice, bare as a page and with a row
 * of buttons as a dialog, so page and dialog have the same control numbers. The eight rights are
 * laid out by FourByTwo, which asks a callback for the control at each index. That index joins the
 * name arrays here to the tables in trustees.h, so both sides must keep the same order.
 */
#include "resources/pages_files/trustees.h"

#include "platform/resources/define.h"
#include "resources/controls/elements.h"

using namespace res;

namespace {

// LBS_HASSTRINGS makes the list box keep the text although its owner draws the items, which lets
// LBS_SORT compare them by itself. Sorting means that a new trustee can shift the others, so an
// index isn't a lasting key. LBS_EXTENDEDSEL allows several trustees to be selected at once.
constexpr WindowStyle kTrusteeList =
    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_HSCROLL;

// In the order of kRights in both fs_trustees and fs_effective_rights: index 1 is "Read", which is
// control 107 on the one layout and 2502 on the other, with bit 0x0001 in both.
constexpr const char* kRightNames[fs_rights::kRightCount] = {
    "Supervisor", "Read", "Write", "Create", "Erase", "Modify", "File Scan", "Access Control"};
// Write stands before Read, unlike above, to match kFilter, whose first row is control 115 with
// bit 0x0002. Swapping names in only one of the two would label a box with another right.
constexpr const char* kFilterNames[fs_rights::kRightCount - 1] = {
    "Write", "Read", "Create", "Erase", "Modify", "File Scan", "Access Control"};

/// Two columns of four, in the order of the table.
template <typename Make>
Element FourByTwo(Make make) {
    Element left = Column{}, right = Column{};
    // With eight rights the half is 4: indexes 0 to 3, Supervisor to Create, go to the left
    // column, and 4 to 7, Erase to Access Control, to the right.
    for (int index = 0; index < fs_rights::kRightCount; ++index) {
        (index < fs_rights::kRightCount / 2 ? left : right).children.push_back(make(index));
    }
    return Row{left, right};
}

// BS_3STATE has a grayed state beside on and off, which can show that selected trustees differ.
// Unlike BS_AUTO3STATE it doesn't change on a click, so the code behind the page must set the new
// state.
Element TrusteeRights() {
    return FourByTwo([](int index) {
        return CheckBox{fs_trustees::kRights[index].control, kRightNames[index]}
            .As(BS_3STATE)
            .Chars(17);
    });
}

/// Wide enough for the filter's glyph beside the box.
Element FilterRights() {
    // BS_OWNERDRAW makes the parent paint the box on WM_DRAWITEM. Such a button keeps no check
    // state, so the page has to remember it.
    return FourByTwo([](int index) {
        // Supervisor isn't in kFilter, so the other indexes shift by one: index 1 takes
        // kFilter[0], control 115, and index 7 takes kFilter[6], control 121. Without the shift,
        // index 7 would read past the end of the seven rows.
        const int control =
            index == 0 ? fs_trustees::kFilterSupervisor : fs_trustees::kFilter[index - 1].control;
        // Must shift just as the control does, or names and boxes part.
        const char* name = index == 0 ? "Supervisor" : kFilterNames[index - 1];
        return CheckBox{control, name}.As(BS_OWNERDRAW).Chars(18);
    });
}

Element TrusteeLayout() {
    using namespace fs_trustees;
    // The label has to come right before the list, because its access key moves the focus to the
    // next control that can take it. The filter's group has a number, unlike the group beside it,
    // so its title can be reached at run time.
    return Column{
        Label{kTrusteesLabel, "&Trustees:"}.Chars(24),
        Row{
            ListBox{kTrustees}.With(kTrusteeList).Chars(44).Lines(8).Wide().Tall(),
            ButtonColumn{
                Button{kAdd, "&Add Trustee..."},
                Button{kDelete, "&Delete Trustee"},
                Button{kEffectiveRights, "&Effective Rights..."},
            },
        },
        Row{
            Group{"Access Rights", TrusteeRights()},
            Group{"&Inheritance Filter", FilterRights(), kFilterGroup},
        },
    };
}

Element EffectiveRightsLayout() {
    using namespace fs_effective_rights;
    // The edit is read-only, so the trustee can't be typed in; the browse button stands beside it
    // for choosing one.
    return Column{
        Form{{"&Trustee:", Joined{Edit{kTrustee}.ReadOnly().Chars(44), BrowseButton(kBrowse)}}},
        Group{"Effective Rights", FourByTwo([](int index) {
                  // Labels instead of check boxes, since these rights are shown and not set.
                  return Label{kRights[index].control, kRightNames[index]}.Chars(16);
              })},
    };
}

}  // namespace

namespace fs_trustees {

const Page kPage{kPageTemplate, [] { return TrusteeLayout(); }};

const Dialog kDialog{
    kDialogTemplate, "Trustees", [] {
        return Column{
            TrusteeLayout(),
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace fs_trustees

namespace fs_effective_rights {

// The default button is IDCANCEL, so Enter and Escape both close the dialog; it has nothing to
// save.
const Dialog kDialog{kDialogTemplate, "Effective Rights", [] {
                         return Column{
                             EffectiveRightsLayout(),
                             Buttons{Default{IDCANCEL, "&Close"}, Button{kHelp, "&Help"}},
                         };
                     }};

const Page kPage{kPageTemplate, [] { return EffectiveRightsLayout(); }};

}  // namespace fs_effective_rights

namespace {

// The first eight entries must stay in the order of the oldBit values: bit 1 << n has its name at
// kOldRightNames + n. Bit 0x04 is n = 2, string 522, "Open". They fill 520 to 527, and 528 is
// already kMaximumRightsFilter.
const Strings kStrings{
    {fs_rights::kOldRightNames + 0, "Read"},
    {fs_rights::kOldRightNames + 1, "Write"},
    {fs_rights::kOldRightNames + 2, "Open"},
    {fs_rights::kOldRightNames + 3, "Create"},
    {fs_rights::kOldRightNames + 4, "Delete"},
    {fs_rights::kOldRightNames + 5, "Parental"},
    {fs_rights::kOldRightNames + 6, "Search"},
    {fs_rights::kOldRightNames + 7, "Modify"},
    {str::kMaximumRightsFilter, "Maximum Rights Filter"},
    {str::kDeleteTrustees, "Delete selected trustees?"},
    {str::kDeleteTrustee, "Delete selected trustee?"},
    {str::kAlreadyFileTrustee, "This object is already a trustee:  "},
    {str::kNoRightToAddFileTrustees,
     "You do not have sufficient rights to add trustees to this object."},
    {str::kNoRightToFileTrustees,
     "You do not have sufficient rights to read or modify the trustee list of this object."},
    {str::kCannotAddFileTrustees, "An error occurred during an attempt to add new trustees."},
    {str::kCannotListFileTrustees,
     "An error occurred during an attempt to build the list of trustees."},
    {str::kCannotGetFileTrusteeRights,
     "An error occurred during an attempt to get trustee rights."},
    {str::kCannotOpenFileEffectiveRights,
     "An error occurred during an attempt to open the Effective Rights dialog."},
    {str::kCannotGetFileEffectiveRights,
     "An error occurred during an attempt to get the effective rights."},
    {str::kCannotSaveFileTrustees, "An error occurred during an attempt to save Trustee changes."},
    {str::kCannotDeleteFileTrustee, "An error occurred during an attempt to delete a trustee."},
    {str::kCannotSetFileTrusteeRights,
     "An error occurred during an attempt to set the trustee rights."},
    {str::kCannotReadFileTrustees,
     "An error occurred during an attempt to get the trustee rights."},
    {str::kFileTrusteeGone,
     "An object assigned as a trustee of this file no longer exists. You may need to run "
     "TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kDirectoryTrusteeGone,
     "An object assigned as a trustee of this directory no longer exists. You may need to run "
     "TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kTrusteeDeletedElsewhere,
     "One of the trustees you are attempting to delete has already been deleted at another "
     "station since you opened the dialog. Choose Cancel and re-open the dialog to get the new "
     "trustee list."},
    {str::kNoLongerFileAccessControl, "You no longer have access control rights on this file."},
    {str::kNoLongerDirectoryAccessControl,
     "You no longer have access control rights on this directory."},
};

}  // namespace
