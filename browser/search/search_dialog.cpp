/*
 * Runs the search dialog: it fills three lists that depend on each other, allows OK only for
 * complete criteria, and turns them into a directory filter. The class decides the properties
 * offered, and the property decides the operators, so a change rebuilds all that lies below it and
 * then calls EnableControls. The entries of each box run parallel to a vector, through which the
 * Selected methods find the directory's own names and numbers. OK leads to CanClose, which does
 * the searching itself.
 */
#include "browser/search/search_dialog.h"

#include <algorithm>
#include <set>

#include "browser/browser.h"
#include "dircore/class_attributes.h"
#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "framework/translation/translation.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/drag.h"
#include "platform/windows/file_dialog.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"
#include "resources/browser/search_dialog.h"

namespace qxtree {
namespace {

using namespace search_dialog;

/// 514 characters, as the directory's longest name.
constexpr int kTextLength = 515;
constexpr std::string_view kTop = "Top";
constexpr std::string_view kNone = "None";
constexpr std::string_view kObjectClass = "Object Class";

bool IsNone(const SearchProperty& property) {
    return property.name == kNone;
}

bool IsPresence(std::optional<int> op) {
    return op == kPresent || op == kNotPresent;
}

// A combo box without a selection gives -1, which ends up as null here. The pointer is good only
// until the vector changes.
template <typename T>
const T* At(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace

SearchDialog::SearchDialog(NBrowser& browser, std::string_view start)
    : NDialog(&browser, kTemplate),
      browser(browser),
      start(NameOrRoot(start)),
      startField(this, kStart, kTextLength),
      valueField(this, kValue, kTextLength),
      subtree(this, kSubtree),
      classBox(this, kClass),
      propertyBox(this, kProperty),
      operatorBox(this, kOperator) {
    // BuildAttributeList also rebuilds the operators, so this one handler renews both lower lists.
    OnChild(kClass, CBN_SELCHANGE, [this] {
        const WaitCursor wait;
        BuildAttributeList();
        EnableControls();
    });
    OnChild(kProperty, CBN_SELCHANGE, [this] {
        const WaitCursor wait;
        BuildOperatorList();
        EnableControls();
    });
    OnChild(kOperator, CBN_SELCHANGE, &SearchDialog::EnableControls);
    OnChild(kValue, EN_CHANGE, &SearchDialog::EnableControls);
    OnCommand(kBrowse, &SearchDialog::HandleBrws);
    OnCommand(kSave, &SearchDialog::HandleSave);
    OnCommand(kOpen, &SearchDialog::HandleOpen);
    OnMessage(WM_DROPFILES, &SearchDialog::WMDropFiles);
    OnMessage(RegisterWindowMessage(kCommonDialogHelpMessage), &SearchDialog::AnswerFileDialogHelp);
    BindHelp(kHelp, help::kSearch);

    const std::vector<std::string>& order = browser.Prefs().filter.sortList.classes;
    for (std::size_t place = 0; place < order.size(); ++place) {
        // Earlier classes get higher ranks: three classes receive 2, 1 and 0. If a class is listed
        // twice, emplace keeps the rank of its first place.
        ranks.emplace(FoldCase(order[place]), static_cast<unsigned>(order.size() - 1 - place));
    }

    PrepareContext();
}

// The first two failures end the preparation, since each later step needs the one before; a
// failure to set the flags is only reported. The dialog is constructed in every case.
void SearchDialog::PrepareContext() const {
    if (!context.IsValid()) return Error(kAtNewContext, kNoContext, str::kCannotMakeSearchContext);
    if (const DsResult result = QXDSSetContext(context, ContextKey::kNameContext, "[Root]")) {
        return Error(kAtNameContext, result, str::kCannotSetSearchContext);
    }
    if (const DsResult result =
            ChangeContextFlags(context, kContextTranslateStrings | kContextTypelessNames)) {
        Error(kAtContextFlags, result, str::kCannotSetSearchContext);
    }
}

void SearchDialog::SetupWindow() {
    NDialog::SetupWindow();
    DragAcceptFiles(Handle(), true);
    // The order matters: the properties depend on the class selected here, and EnableControls at
    // the end looks at the property, the operator and the value.
    BuildClassList();
    BuildAttributeList();
    startField.SetText(start);
    valueField.SetText("");
    subtree.Uncheck();
    EnableControls();
}

// The search runs while the dialog is still open, so a failed or empty one returns the user to the
// criteria to change them. Only a search with results closes it.
bool SearchDialog::CanClose() {
    if (!SelectedProperty()) return false;
    if (!Search(subtree.IsChecked() ? SearchScope::kSubtree : SearchScope::kSubordinates)) {
        return false;
    }
    if (!results.empty()) return true;
    ShowMessage(str::kNoObjectsFound, MB_OK);
    return false;
}

void SearchDialog::BuildClassList() {
    if (const DsResult result = ReadClassNames(context, classNames)) {
        Error(kAtClassList, result, str::kCannotListClasses);
    }
    // SelectedClass uses the index in the box as an index into classNames, so the entries must
    // stay in the order in which they are added.
    for (const std::string& className : classNames) {
        classBox.AddString(GETTRANSLATEDNAME(className, NameKind::kClass));
    }
    classBox.SetSelIndex(classBox.FindString(ResourceString(str::kTopClass)));
}

void SearchDialog::BuildAttributeList() {
    propertyBox.ClearList();
    properties.clear();
    const std::string className = SelectedClass();
    // Reads the schema once for the life of the dialog. The optional is filled before the reading,
    // so a failure is reported once and not met again at each change of class.
    if (!className.empty() && !schemaProperties) {
        schemaProperties.emplace();
        if (const DsResult result = ReadSearchProperties(context, *schemaProperties)) {
            Error(kAtAttributeList, result, str::kCannotListProperties);
        }
    }

    // Top stands for every class, so it offers all properties of the schema instead of the
    // attributes of one class.
    const bool all = EqualsIgnoringCase(className, kTop);
    std::vector<const SearchProperty*> offered;
    if (all) {
        for (const SearchProperty& property : *schemaProperties) offered.push_back(&property);
    } else if (!className.empty()) {
        std::vector<std::string> names;
        if (const DsResult result = ReadAttributesOfClass(context, className, names)) {
            Error(kAtClassAttributes, result, str::kCannotListProperties);
        }
        for (const std::string& name : names) {
            // The class gives only names; the syntax that the operators need comes from the
            // schema's entry. A name without such an entry is not offered.
            const auto found = std::ranges::find_if(*schemaProperties, [&](const auto& property) {
                return EqualsIgnoringCase(property.name, name);
            });
            if (found != schemaProperties->end()) offered.push_back(&*found);
        }
    }
    std::set<std::string> shown;
    for (const SearchProperty* property : offered) {
        std::string text = GETTRANSLATEDNAME(property->name, NameKind::kAttribute,
                                             all ? std::string_view() : className);
        // Two properties may have the same translation, and the user could not tell them apart, so
        // the first one wins. Skipping the box and the vector together keeps their indexes equal.
        if (!shown.insert(text).second) continue;
        propertyBox.AddString(text);
        properties.push_back(*property);
    }

    // The entry for no condition is added last to both, so it is always there to select, even when
    // no class is selected or reading failed.
    propertyBox.AddString(ResourceString(str::kNoProperty));
    properties.push_back({.name = std::string(kNone)});
    propertyBox.SetSelIndex(propertyBox.GetCount() - 1);
    // Selecting an entry from code sends no CBN_SELCHANGE, so the operators have to be rebuilt by
    // hand.
    BuildOperatorList();
}

void SearchDialog::BuildOperatorList() {
    operatorBox.ClearList();
    operators.clear();
    const SearchProperty* property = SelectedProperty();
    if (!property || IsNone(*property)) return;

    operators = OperatorsFor(property->syntax, property->syntaxFlags);
    // An operator's number is also the number of its text in the resources.
    for (const int op : operators) operatorBox.AddString(ResourceString(op));
    const bool comparable = std::ranges::count(operators, kEqualTo) > 0;
    const auto preselected = std::ranges::find(operators, comparable ? kEqualTo : kPresent);
    operatorBox.SetSelIndex(static_cast<int>(preselected - operators.begin()));
    // Drops a value typed for an earlier property when this one cannot be tested for equality.
    if (!comparable) valueField.SetText("");
}

void SearchDialog::EnableControls() {
    const SearchProperty* property = SelectedProperty();
    if (!property) return;
    const std::optional<int> op = SelectedOperator();
    const bool hasCondition = !IsNone(*property);
    // With no property, OK is free and both fields are disabled; with kPresent only the operator
    // is enabled and OK is free; with kEqualTo the value is enabled too, and OK waits until the
    // syntax accepts it.
    const bool needsValue = hasCondition && op && !IsPresence(op);
    operatorBox.Enable(hasCondition);
    valueField.Enable(needsValue);
    const bool ready = !hasCondition || IsPresence(op) ||
                       (needsValue && IsAcceptableValue(property->syntax, valueField.Text()));
    EnableItem(IDOK, ready);
}

void SearchDialog::HandleBrws() {
    const auto chosen =
        SelectObject(this, {.context = NameOrRoot(startField.Text()),
                            .showRoot = true,
                            .selectionLabel = ResourceString(str::kSelectedObjectsLabel)});
    if (chosen) {
        std::string_view name = *chosen;
        // The field takes names without the final dot: "A.B." becomes "A.B".
        if (name.ends_with('.')) name.remove_suffix(1);
        startField.SetText(name);
    }
    EnableControls();
}

const SearchProperty* SearchDialog::SelectedProperty() const {
    return At(properties, propertyBox.GetSelIndex());
}

std::optional<int> SearchDialog::SelectedOperator() const {
    const int* op = At(operators, operatorBox.GetSelIndex());
    return op ? std::optional(*op) : std::nullopt;
}

std::string SearchDialog::SelectedClass() const {
    const std::string* className = At(classNames, classBox.GetSelIndex());
    return className ? *className : "";
}

// Builds the filter from the selected class and, unless the property is "None", one condition.
// Answers false without a message when no property is selected, and after a message when the
// directory refuses a step.
bool SearchDialog::SetUpFilters(FilterCursor& cursor) {
    const SearchProperty* property = SelectedProperty();
    if (!property) return false;
    std::optional<SearchCondition> condition;
    if (!IsNone(*property)) {
        std::string value = valueField.Text();
        // The user may give a class by the name that the list shows.
        if (EqualsIgnoringCase(property->name, kObjectClass)) {
            // The filter needs the directory's name, so a text found in the box is replaced by the
            // class at the same index in classNames. Text that matches no entry is used as typed.
            const std::vector<std::string> shown = classBox.GetStrings();
            const auto match = std::ranges::find_if(
                shown, [&](const std::string& text) { return EqualsIgnoringCase(text, value); });
            if (match != shown.end()) value = classNames[match - shown.begin()];
        }
        condition = {property->name, property->syntax, SelectedOperator().value_or(0), value};
    }

    DsResult result = QXDSAllocFilter(cursor);
    for (const FilterCursor::Item& item : FilterTokens(SelectedClass(), condition)) {
        // After the first failure the remaining tokens are passed over, so result keeps the code
        // that is reported below.
        if (!result) result = QXDSAddFilterToken(cursor, item.token, item.value, item.syntax);
    }
    if (result) CheckDsError(result);
    return !result;
}

void SearchDialog::Error(Place place, int code, int message) const {
    NFatalMsgDlg::Display(str::kSearchModule, message, place, code);
}

void SearchDialog::CheckDsError(int code) const {
    Error(kAtDirectory, code, str::kDirectoryError);
}

}  // namespace qxtree
