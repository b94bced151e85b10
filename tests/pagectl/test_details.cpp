/*
 * Builds the window that the page tests work on: layouts for a page and two dialogs, a table
 * binding controls to attributes, and the classes that put them to use. OpenDetails fetches the
 * model of a computer and opens a ComputerMpew on it, which adds the Identification page and the
 * See Also page. The control numbers tie a layout to its binding, so a field has to carry the same
 * number in both.
 */
#include "tests/pagectl/test_details.h"

#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/field_strings.h"

namespace test_details {
namespace {

using namespace res;

const Page kIdentifyPage{kIdentify, Form{
                                        {"Name:", ObjectNameValue()},
                                        {"&Other Name:", MultiValuedEdit(kOtherName)},
                                        {"&Serial Number:", MultiValuedEdit(kSerial)},
                                        {"O&wner:", MultiValuedEdit(kOwner)},
                                        {"&Description:", DescriptionEdit(kDescription)},
                                        {"S&tatus:", Row{Edit{kStatus}.Chars(8).Fixed(), Space{}}},
                                        {"Se&rver:", BrowsableEdit(kServer, kServerBrowse)},
                                    }};

const Dialog kCreateDialog{
    kCreate, "Create Computer",
    CreationLayout({Form{{"Computer &Name:", NewNameEdit()}}}, "Create &Another Computer")};

// The title is empty because the caller of the dialog supplies one.
const Dialog kChoiceDialog{
    kChoice, "",
    Column{
        Form{{"&Type:", ComboBox{input_dialog::kChoice}}, {"&Name:", Edit{input_dialog::kText}}},
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"},
                Button{input_dialog::kHelp, "&Help"}},
    }};

// The status is in the layout but not in this table, since Identification binds it through a
// member. The labels repeat those of the layout.
constexpr Field kFields[] = {
    MultiValued("&Other Name:", "CN", kOtherName),
    MultiValued("&Serial Number:", "Serial Number", kSerial,
                {.maxLength = 12, .mode = EditMode::kPrintable}),
    ObjectNames("O&wner:", "Owner", kOwner, {classes::kUser}),
    Description("&Description:", "Description", kDescription, {.maxLength = 40}),
    ObjectName("Se&rver:", "Server", kServer, kServerBrowse),
};

constexpr std::int32_t kHighestStatus = 9;
// Long enough for the eleven digits of "99999999999", so a number that is too large reaches the
// check instead of being cut to a shorter one.
constexpr int kStatusLength = 12;

}  // namespace

TModule& Module() {
    // Made on the first call and shared by all later ones, so the pages and dialogs refer to the
    // same module.
    static TModule module{"tests", ProgramInstance()};
    return module;
}

Identification::Identification(TWindowsObject* window, NModelDSDetails& model)
    : IdentificationPage(window, kIdentify, model, kFields, &Module()),
      status(this, kStatus, List<IntList>("Status"), 0, kStatusLength) {
    // The lowest and highest values allowed, both included: 0 and 9 pass and 10 is refused.
    status.SetRange(0, kHighestStatus);
}

void ComputerMpew::AddPages() {
    AddPage<Identification>(str::kIdentificationPage, help::kValueList, Model());
    AddSeeAlso();
}

AddComputerDlg::AddComputerDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kCreate, help::kValueList, create_object::kName, kMaxOwnNameLength,
                    &Module()) {}

Use<NModel> AddComputerDlg::AddObject() {
    return ModelDSCOMPUTER::AddObject(ContainerName(), Name());
}

void OpenDetails(Console& console, std::string_view object) {
    // The name is copied into the function because a view might not outlast the caller's text. The
    // leading :: below is needed, as this function hides the global template of the same name.
    console.Start([name = std::string(object)] {
        ::OpenDetails<ComputerMpew>(NModelDSDetails::GetModel<ModelDSCOMPUTER>(name).Get());
    });
}

}  // namespace test_details
