/*
 * Shows an alias's properties and creates new aliases. The create dialog takes an alias name and
 * an aliased object, typed or picked through Browse; CanBeClosed checks both before AddObject
 * makes the alias. Start supplies the same context to browsing and to creation.
 */
#include "pages/leaves/alias.h"

#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "framework/resources.h"
#include "pagectl/files/trustee_paths_page.h"
#include "platform/system/text.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pagectl/files.h"
#include "resources/pages_leaves/alias.h"
#include "resources/pages_leaves/country.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/models/alias.h"

namespace qxpagesa {

using namespace alias;

MyAliasIdentificationDialog::MyAliasIdentificationDialog(TWindowsObject* window,
                                                         NModelDSDetails& model)
    : IdentificationPage(window, kIdentifyTemplate, model, kIdentification) {}

void MyAliasIdentificationDialog::SetupWindow() {
    IdentificationPage::SetupWindow();
    // Comes after the base's setup, so that this page has the last word on the button.
    EnableItem(kBrowse, false);
    SetItemText(identification::kName, Model().ObjectTitle());
}

void MyAliasMpew::AddPages() {
    AddPage<MyAliasIdentificationDialog>(str::kIdentificationPage, help::kAliasIdentification,
                                         Model());
    AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, Model());
}

AddAliasDlg::AddAliasDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreateTemplate, help::kCreateAlias, kAliasName),
      aliasedObject(this, kAliasedObject, kMaxFullNameLength + 1) {
    OnCommand(kBrowse, &AddAliasDlg::Browse);
}

bool AddAliasDlg::CanBeClosed() {
    if (!NAddObjectDlg::CanBeClosed()) return false;
    const std::string object = aliasedObject.Text();
    if (!CheckObject(str::kAliasedObjectName, object)) {
        aliasedObject.Focus();
        return false;
    }
    // Asked only once CheckObject has accepted the object, since its class decides which names are
    // allowed. An alias of a country named "USA" is refused, as a country's name has two
    // characters.
    if (NModelDSDetails::IsObjectClass(object, classes::kCountry) &&
        CharacterCount(Name()) != country::kNameLength) {
        ShowError(str::kCountryAliasName, str::kConsoleName);
        nameEdit.Focus();
        return false;
    }
    return true;
}

Use<NModel> AddAliasDlg::AddObject() {
    return ModelDSALIAS::AddObject(Start(), Name(), aliasedObject.Text());
}

// The result of GetClassName is not looked at; the name stays empty if nothing is filled in.
std::string AddAliasDlg::AnnouncedClass(NModel& made) const {
    std::string className;
    ModelDSALIAS::GetClassName(made.ObjectName(), className);
    return className;
}

void AddAliasDlg::SetupWindow() {
    NAddObjectDlg::SetupWindow();
    EnableItem(create_object::kDefineProperties, false);
}

void AddAliasDlg::WMCommand(TMessage& message) {
    NAddObjectDlg::WMCommand(message);
    // The base may switch the box on again while it handles a command, so it is switched off after
    // each one. The command may also have closed the dialog, and then there is no window left to
    // change.
    if (Handle()) EnableItem(create_object::kDefineProperties, false);
}

std::string AddAliasDlg::Start() const {
    return NameOrRoot(ContainerName());
}

void AddAliasDlg::Browse() {
    SelectOptions options{.context = Start(),
                          .selectionLabel = ResourceString(str::kSelectedObjectsLabel)};
    // Limits the choice to classes that the container can list, and must run before the options
    // are moved into SelectObject.
    Container().ListContainable(options.classes);
    if (const std::optional<std::string> chosen = SelectObject(this, std::move(options))) {
        aliasedObject.SetText(*chosen);
        // Text set by code is marked as modified by hand, before IsFilledIn decides about the OK
        // button.
        aliasedObject.SetModified();
        if (IsFilledIn()) EnableItem(IDOK);
    }
    aliasedObject.Focus();
}

}  // namespace qxpagesa
