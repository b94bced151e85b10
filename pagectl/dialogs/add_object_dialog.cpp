#include "pagectl/dialogs/add_object_dialog.h"

#include "dircore/model_ds.h"
#include "framework/console_window.h"
#include "framework/messages.h"
#include "framework/view.h"
#include "platform/windows/input.h"
#include "resources/schema/model_strings.h"
#include "schema/lists/attr_list.h"

using namespace create_object;

namespace {

TWindowsObject* OwnerOf(const NBrowserAddInit& request) {
    if (request.Browser()) return request.Browser();
    return GETCONSOLEWINDOW();
}

}  // namespace

NAddObjectDlg::NAddObjectDlg(AddLoopRecord& loop, ResourceName name, HelpContext help, int nameId,
                             int maxNameLength, TModule* module)
    : NDialog(OwnerOf(loop.request), std::move(name), module),
      loop(loop),
      nameEdit(this, nameId, maxNameLength + 1) {
    BindHelp(kHelp, help);
    OnChild(kDefineProperties, BN_CLICKED, &NAddObjectDlg::ExcludeOtherBox);
    OnChild(kCreateAnother, BN_CLICKED, &NAddObjectDlg::ExcludeOtherBox);
}

bool NAddObjectDlg::CanClose() {
    if (!CanBeClosed()) return false;
    Use<NModel> made;
    {
        const WaitCursor wait;
        made = AddObject();
    }
    if (!made) return false;
    loop.repeat = IsItemChecked(kCreateAnother);
    loop.openDetails = IsItemChecked(kDefineProperties);
    if (auto* const container = dynamic_cast<NModelDS*>(&Container()))
        container->AnnounceSubordinate(MakeShortName(made->ObjectName()), AnnouncedClass(*made));
    loop.newModel = std::move(made);
    return true;
}

bool NAddObjectDlg::CanBeClosed() {
    for (const TEdit* edit : EnabledEdits()) {
        if (!edit->IsEmpty()) continue;
        ShowError(str::kAllFieldsRequired, str::kConsoleName);
        edit->Focus();
        return false;
    }
    if (!IsValidName(Name())) {
        ShowError(str::kInvalidName, str::kConsoleName);
        nameEdit.Focus();
        return false;
    }
    return true;
}

bool NAddObjectDlg::IsFilledIn() const {
    const std::vector<const TEdit*> edits = EnabledEdits();
    return std::ranges::all_of(edits, &TEdit::IsModified);
}

bool NAddObjectDlg::CheckObject(const UiText& caption, std::string_view object) {
    if (AttrList::CheckObject(object)) return true;
    const std::string text = ResourceString(str::kPropertyNeedsObject) +
                             ResourceString(str::kInvalidEntries) + std::string(object);
    ShowError(text, caption);
    return false;
}

void NAddObjectDlg::SetupWindow() {
    NDialog::SetupWindow();
    CheckItem(kCreateAnother, loop.repeat);
    ExcludeOtherBox();
    EnableItem(IDOK, false);
}

void NAddObjectDlg::WMCommand(TMessage& message) {
    const bool edited = message.Control() && message.Notification() == EN_CHANGE;
    NDialog::WMCommand(message);
    if (edited && Handle() && IsFilledIn()) EnableItem(IDOK);
}

std::vector<const TEdit*> NAddObjectDlg::EnabledEdits() const {
    std::vector<const TEdit*> edits;
    for (const TWindowsObject* child : Children()) {
        const auto* const edit = dynamic_cast<const TEdit*>(child);
        if (edit && edit->Handle() && edit->IsEnabled() && !edit->IsReadOnly())
            edits.push_back(edit);
    }
    return edits;
}

void NAddObjectDlg::ExcludeOtherBox() const {
    EnableItem(kCreateAnother, !IsItemChecked(kDefineProperties));
    EnableItem(kDefineProperties, !IsItemChecked(kCreateAnother));
}
