#include "browser/search/search_dialog.h"
#include "framework/messages.h"
#include "framework/translation/translation.h"
#include "platform/system/files.h"
#include "platform/system/scope_guard.h"
#include "platform/system/text.h"
#include "platform/windows/drag.h"
#include "platform/windows/file_dialog.h"
#include "platform/windows/input.h"
#include "resources/browser/help_contexts.h"
#include "resources/browser/search_dialog.h"

namespace qxtree {
namespace {

constexpr std::string_view kExtension = "SCH";
/// Far more than any template takes; a larger file is something else.
constexpr std::uint64_t kLargestFile = 64 * 1024;

/// The disk took the file but not all of its contents, rather than refusing to make it.
bool IsWriteFailure(std::error_code error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error == std::errc::io_error;
}

/// Empty for a file too large to be a template.
Result<std::string> ReadTemplate(const std::filesystem::path& file) {
    const Result<std::unique_ptr<File>> opened = ::OpenFile(file.string(), OpenMode::kRead);
    if (!opened) return opened.Error();
    const Result<std::uint64_t> length = (*opened)->Length();
    if (!length) return length.Error();
    if (*length > kLargestFile) return std::string();
    return (*opened)->ReadAll();
}

template <typename Item>
int IndexOf(const std::vector<Item>& items, auto matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

SearchCriteria SearchDialog::Criteria() const {
    const SearchProperty* property = SelectedProperty();
    return {.start = startField.Text(),
            .subtree = subtree.IsChecked(),
            .className = SelectedClass(),
            .property = property ? property->name : "",
            .op = SelectedOperator(),
            .value = valueField.Text()};
}

FileDialogParams SearchDialog::TemplateFileDialog() const {
    return {.owner = Handle(),
            .description = ResourceString(str::kTemplateFiles),
            .extension = std::string(kExtension),
            .hasHelp = true};
}

void SearchDialog::HandleSave() {
    const ScopedValue state(fileDialog, FileDialog::kSave);
    FileDialogParams params = TemplateFileDialog();
    std::optional<ChosenFile> chosen;
    while ((chosen = GetSaveFileName(params)) && chosen->extensionDiffers) {
        ShowMessage(str::kNeedsTemplateExtension, MB_OK);
        params.file = chosen->path;
    }
    if (!chosen) return;

    const WaitCursor wait;
    if (const std::error_code error =
            WriteFile(chosen->path.string(), WriteCriteriaFile(Criteria()))) {
        const bool written = IsWriteFailure(error);
        Error(written ? kAtFileWrite : kAtFileCreate, -1,
              written ? str::kCannotWriteOutput : str::kCannotCreateOutput);
    }
}

void SearchDialog::HandleOpen() {
    const ScopedValue state(fileDialog, FileDialog::kOpen);
    FileDialogParams params = TemplateFileDialog();
    while (const std::optional<ChosenFile> chosen = GetOpenFileName(params)) {
        params.file = chosen->path;
        if (chosen->extensionDiffers) {
            ShowMessage({str::kNotATemplateFile, chosen->path.string()}, MB_ICONEXCLAMATION);
        } else if (!OpenFile(chosen->path)) {
            return;
        }
    }
}

void SearchDialog::WMDropFiles(TMessage& message) {
    // Only the first of several files counts.
    const std::filesystem::path file = FromParam<const DroppedFiles>(message.lParam)->front();
    const bool isTemplate = EqualsIgnoringCase(file.extension().string(), ".SCH");
    if (!isTemplate) {
        ShowMessage({str::kNotATemplateFile, file.string()}, MB_ICONEXCLAMATION);
    } else if (Confirm({str::kUseFileAsQuery, file.string()})) {
        OpenFile(file);
    }
    message.result = !isTemplate;
}

bool SearchDialog::OpenFile(const std::filesystem::path& file) {
    const WaitCursor wait;
    const ScopeGuard enable([this] { EnableControls(); });
    const Result<std::string> contents = ReadTemplate(file);
    if (!contents) {
        Error(kAtFileOpen, -1, str::kCannotCreateOutput);
        return false;
    }
    const std::optional<SearchCriteria> criteria = ReadCriteriaFile(*contents);
    if (!criteria) {
        ShowMessage({str::kNotATemplateFile, file.string()}, MB_ICONEXCLAMATION);
        return false;
    }
    return Apply(*criteria);
}

bool SearchDialog::Apply(const SearchCriteria& criteria) {
    const auto again = [](const UiText& question) {
        return ShowMessage(question, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    };
    startField.SetText(criteria.start);
    subtree.Check(criteria.subtree);

    const int classIndex = IndexOf(classNames, [&](const std::string& name) {
        return EqualsIgnoringCase(name, criteria.className);
    });
    if (classIndex < 0) {
        return again(
            {str::kInvalidClassInFile, GETTRANSLATEDNAME(criteria.className, NameKind::kClass)});
    }
    classBox.SetSelIndex(classIndex);
    BuildAttributeList();

    const int propertyIndex = IndexOf(properties, [&](const SearchProperty& property) {
        return EqualsIgnoringCase(property.name, criteria.property);
    });
    if (propertyIndex < 0) {
        return again(
            {str::kInvalidPropertyInFile,
             GETTRANSLATEDNAME(criteria.property, NameKind::kAttribute, criteria.className)});
    }
    propertyBox.SetSelIndex(propertyIndex);
    BuildOperatorList();

    if (operators.empty() || !criteria.op) {
        operatorBox.SetSelIndex(-1);
        valueField.SetText("");
        return false;
    }
    const int operatorIndex = IndexOf(operators, [&](int op) { return op == *criteria.op; });
    if (operatorIndex < 0) return again({str::kInvalidOperatorInFile, *criteria.op});
    operatorBox.SetSelIndex(operatorIndex);
    valueField.SetText(criteria.value);
    return false;
}

void SearchDialog::AnswerFileDialogHelp(TMessage& message) {
    const auto& request = *FromParam<const CommonDialogHelp>(message.lParam);
    if (request.kind != CommonDialogKind::kFile || fileDialog == FileDialog::kNone) {
        return DefWndProc(message);
    }
    OpenHelp(fileDialog == FileDialog::kSave ? help::kSaveSearch : help::kOpenSearch);
}

}  // namespace qxtree
