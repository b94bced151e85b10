/*
 * Answers a dialog editor's questions about four controls: a date spinner, a time spinner and two
 * buttons. For each of them one function returns a constant record that describes it, one handles
 * the editing of a ControlStyle record, and one writes the names of style flags. LISTCLASSES
 * gathers these three functions for the two spin controls. The button editors go through
 * EditStyle, which runs a StyleDialog on the caller's record; id and title change there only once
 * CanClose has accepted both.
 */
#include "controls/editor/editor_entries.h"

#include "framework/dialog.h"
#include "platform/classes/edit.h"
#include "resources/controls/elements.h"
#include "resources/controls/spin_resources.h"
#include "resources/pictures/pictures.h"

namespace {

constexpr WindowStyle kSpinStyle = WS_CHILD | WS_TABSTOP | BS_OWNERDRAW;
constexpr WindowStyle kButtonStyle = WS_CHILD | WS_BORDER | WS_TABSTOP;
// Sizes both the buffer that idToName fills and the edit field that shows it, so that the two
// agree.
constexpr int kIdNameSize = 20;

/// Edits a template button's id and title.
class StyleDialog : public NDialog {
public:
    StyleDialog(HWND owner, const char* name, ControlStyle& control, NameToId* nameToId,
                IdToName* idToName)
        : NDialog(FromHandle(owner), name),
          control(control),
          nameToId(nameToId),
          idToName(idToName) {
        OnChild(ids::kStyleIdName, EN_CHANGE, &StyleDialog::UpdateOk);
        OnChild(ids::kStyleTitle, EN_CHANGE, &StyleDialog::UpdateOk);
    }

    bool CanClose() override {
        // The checks work on a copy, so a refused id or a title that does not fit leaves the
        // caller's record as it was.
        ControlStyle edited = control;
        // With either callback missing, the id stays as it came.
        if (nameToId && idToName) {
            const std::uint32_t answer = nameToId(idName.Text().c_str());
            // For example, the answer 0x00650001 has a low word of 1, so the name is accepted, and
            // the id becomes 0x65, or 101.
            if (!LoWord(answer)) return false;
            edited.id = HiWord(answer);
        }
        if (!StoreFieldText(edited.title, title.Text())) return false;
        control = edited;
        return true;
    }

protected:
    void SetupWindow() override {
        NDialog::SetupWindow();
        // Zeroed, so that the field starts out empty when there is no idToName.
        char name[kIdNameSize] = {};
        if (idToName) idToName(control.id, name, kIdNameSize);
        idName.SetText(FieldText(name));
        // Without idToName there is no name to show; UpdateOk then asks for a title alone.
        idName.Enable(idToName != nullptr);
        title.SetText(FieldText(control.title));
    }

private:
    void UpdateOk() { EnableItem(IDOK, !title.IsEmpty() && (!idToName || !idName.IsEmpty())); }

    // The caller's own record, which must outlive the dialog: CanClose writes the result through
    // this reference.
    ControlStyle& control;
    NameToId* nameToId;
    IdToName* idToName;
    TEdit idName{this, ids::kStyleIdName, kIdNameSize};
    TEdit title{this, ids::kStyleTitle, sizeof(ControlStyle::title)};
};

bool EditStyle(const char* dialog, const char* className, HWND owner, ControlStyle* control,
               NameToId* nameToId, IdToName* idToName) {
    // The order matters: a null control ends the expression before it is dereferenced, and a class
    // name that cannot be stored ends it before a dialog opens.
    return control && StoreFieldText(control->className, className) &&
           StyleDialog(owner, dialog, *control, nameToId, idToName).Execute() == IDOK;
}

/// A buffer that is too small gets an empty text.
int WriteFlags(std::string_view flags, char* text, int size) {
    // With a size of 0 or less nothing is written, as there is no room even for the terminator.
    if (size > 0 && !StoreFieldText({text, static_cast<std::size_t>(size)}, flags)) *text = '\0';
    return 0;
}

}  // namespace

const ControlClassList* LISTCLASSES() {
    // Static, so that the pointer stays valid after the return. The leading count must match the
    // entries that follow it.
    static constexpr ControlClassList kList{
        2,
        {{NDATESPININFO, NDATESPINSTYLE, NDATESPINFLAGS, "Date Spin Control"},
         {NTIMESPININFO, NTIMESPINSTYLE, NTIMESPINFLAGS, "Time Spin Control"}}};
    return &kList;
}

const SpinInfo* NDATESPININFO() {
    // The second number is typeCount: one of the twelve slots of types is filled, and the language
    // zeroes the others.
    static constexpr SpinInfo kInfo{
        0x0100,
        1,
        "Date Spin Control",
        "Date Spinner",
        {},
        {{{0, 0x803A, 0x8010, kSpinStyle, "Date Spinner"}, bitmaps::kDateControlTool}}};
    return &kInfo;
}

const SpinInfo* NTIMESPININFO() {
    static constexpr SpinInfo kInfo{
        0x0100,
        1,
        "Time Spin Control",
        "Time Spinner",
        {},
        {{{0, 0x804A, 0x8019, kSpinStyle, "Time Spinner"}, bitmaps::kTimeControlTool}}};
    return &kInfo;
}

const ButtonInfo* MVEBBINFO() {
    static constexpr ButtonInfo kInfo{100,
                                      1,
                                      "mvebbcontrol",
                                      "Multiple Value Edit Box Button",
                                      {},
                                      {{0, 12, 12, kButtonStyle, "Multi-value button"}}};
    return &kInfo;
}

const ButtonInfo* BROWSEBINFO() {
    static constexpr ButtonInfo kInfo{100,
                                      1,
                                      "BrowsebControl",
                                      "Browse Button",
                                      {},
                                      {{0, 12, 12, kButtonStyle, "Browse button"}}};
    return &kInfo;
}

// The date and time controls have no style to edit.
bool NDATESPINSTYLE(HWND, ControlStyle*, NameToId*, IdToName*) {
    return true;
}

bool NTIMESPINSTYLE(HWND, ControlStyle*, NameToId*, IdToName*) {
    return true;
}

bool MVEBBSTYLE(HWND owner, ControlStyle* control, NameToId* nameToId, IdToName* idToName) {
    return EditStyle("MVEBBSTYLE", kMultiValueButtonClass, owner, control, nameToId, idToName);
}

bool BROWSEBSTYLE(HWND owner, ControlStyle* control, NameToId* nameToId, IdToName* idToName) {
    return EditStyle("BROWSEBSTYLE", kBrowseButtonClass, owner, control, nameToId, idToName);
}

int NDATESPINFLAGS(WindowStyle, char* text, int size) {
    // The style passed in is not looked at, since kSpinStyle gives the control this flag in any
    // case.
    return WriteFlags("BS_OWNERDRAW", text, size);
}

int NTIMESPINFLAGS(WindowStyle, char* text, int size) {
    return WriteFlags("BS_OWNERDRAW", text, size);
}

int MVEBBFLAGS(WindowStyle, char* text, int size) {
    return WriteFlags("", text, size);
}

int BROWSEBFLAGS(WindowStyle, char* text, int size) {
    return WriteFlags("", text, size);
}
