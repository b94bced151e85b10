#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "browser/search/criteria_file.h"
#include "browser/search/search_filter.h"
#include "browser/search/search_result.h"
#include "browser/search/search_schema.h"
#include "framework/dialog.h"
#include "platform/classes/button.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/edit.h"
#include "platform/windows/file_dialog.h"

class NBrowser;

namespace qxtree {

using SearchResults = std::vector<std::unique_ptr<NSearchResultInit>>;

/// Asks for the class and the condition of a search below an object, and searches on OK. The
/// criteria can be kept in files, and taken from them.
class SearchDialog : public NDialog {
public:
    /// An empty start stands for the root.
    SearchDialog(NBrowser& browser, std::string_view start);

    /// After OK: the objects found, in the order in which the browser shows them.
    SearchResults TakeResults() { return std::move(results); }

    bool CanClose() override;

private:
    enum class FileDialog { kNone, kSave, kOpen };
    /// Where a failure happened, as the fatal message shows it.
    enum Place : int {
        kAtContextFlags = 1,
        kAtNameContext = 3,
        kAtNewContext = 4,
        kAtClassList = 9,
        kAtFileWrite = 23,
        kAtFileCreate = 24,
        kAtClassAttributes = 35,
        kAtResults = 41,
        kAtFilterRequest = 43,
        kAtDirectory = 45,
        kAtFileOpen = 49,
        kAtAttributeList = 54,
    };

    void SetupWindow() override;

    // search_dialog.cpp
    /// Full names, without types.
    void PrepareContext() const;
    void BuildClassList();
    void BuildAttributeList();
    void BuildOperatorList();
    void EnableControls();
    void HandleBrws();
    const SearchProperty* SelectedProperty() const;
    std::optional<int> SelectedOperator() const;
    std::string SelectedClass() const;
    bool SetUpFilters(FilterCursor& cursor);
    void Error(Place place, int code, int message) const;
    void CheckDsError(int code) const;

    // search_run.cpp
    /// False when the search was refused, declined or failed; the user has been told why.
    bool Search(SearchScope scope);
    bool Run(const std::string& start, SearchScope scope, const Buf_T& filter);
    void ReportSearchFailure(DsResult result) const;
    unsigned RankOf(std::string_view className) const;

    // search_files.cpp
    SearchCriteria Criteria() const;
    void HandleSave();
    void HandleOpen();
    void WMDropFiles(TMessage& message);
    /// Answers whether the user wants to choose another file.
    bool OpenFile(const std::filesystem::path& file);
    bool Apply(const SearchCriteria& criteria);
    void AnswerFileDialogHelp(TMessage& message);
    FileDialogParams TemplateFileDialog() const;

    NBrowser& browser;
    std::string start;
    DsContext context;
    /// Of the classes in the browser's order, by their names in capitals.
    std::unordered_map<std::string, unsigned> ranks;
    /// In step with the entries of the lists.
    std::vector<std::string> classNames;
    std::vector<SearchProperty> properties;
    std::vector<int> operators;
    /// All that the schema has, read when first needed.
    std::optional<std::vector<SearchProperty>> schemaProperties;
    FileDialog fileDialog = FileDialog::kNone;
    SearchResults results;

    TEdit startField;
    TEdit valueField;
    TCheckBox subtree;
    TComboBox classBox;
    TComboBox propertyBox;
    TComboBox operatorBox;
};

}  // namespace qxtree
