#include "schema/lists/attr_list.h"

#include <algorithm>
#include <unordered_map>

#include "client/qxnet/rights.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/messages.h"
#include "schema/models/model_ds_details.h"
#include "schema/outcomes.h"

using qxschema::Check;

namespace {

enum Location {
    kReadRights = 1504,
    kTakeValue = 1506,
    kReadClass = 1508,
    kNoRoomForChanges = 1512,
    kPutChanges = 1514,
};

/// Finds the values that equal a given one, also among thousands.
class ElemIndex {
public:
    explicit ElemIndex(const AttrList::Elems& elems) {
        for (const auto& elem : elems) byHash.emplace(elem->Hash(), elem.get());
    }

    bool HasEqual(const AttrElem& wanted) const {
        const auto [first, last] = byHash.equal_range(wanted.Hash());
        return std::any_of(first, last, [&](const auto& entry) { return *entry.second == wanted; });
    }

    bool HasIdentical(const AttrElem& wanted) const {
        const auto [first, last] = byHash.equal_range(wanted.Hash());
        return std::any_of(first, last,
                           [&](const auto& entry) { return entry.second->Get() == wanted.Get(); });
    }

private:
    std::unordered_multimap<std::size_t, const AttrElem*> byHash;
};

std::vector<DsValue> MissingFrom(const AttrList::Elems& others, const AttrList::Elems& elems) {
    const ElemIndex index(others);
    std::vector<DsValue> missing;
    for (const auto& elem : elems) {
        if (!index.HasEqual(*elem)) missing.push_back(elem->Get());
    }
    return missing;
}

AttrList::Elems CopyOf(const AttrList::Elems& elems) {
    AttrList::Elems copies;
    copies.reserve(elems.size());
    for (const auto& elem : elems) copies.push_back(elem->Copy());
    return copies;
}

}  // namespace

AttrList::AttrList(NModelDSDetails* model, std::string_view name, Syntax syntax, bool singleValued)
    : model(model),
      name(name),
      syntax(syntax),
      singleValued(singleValued),
      rights(model && !name.empty() ? 0 : kAttrSupervisor) {}

AttrList::~AttrList() = default;

const AttrElem* AttrList::GetItem(std::size_t index) const {
    return index < Count() ? edited[index].get() : nullptr;
}

std::string AttrList::GetString(std::size_t index) const {
    return index < Count() ? edited[index]->GetString() : std::string();
}

std::vector<std::string> AttrList::Strings() const {
    std::vector<std::string> texts;
    for (const auto& elem : edited) texts.push_back(elem->GetString());
    return texts;
}

std::vector<DsValue> AttrList::Values() const {
    std::vector<DsValue> values;
    for (const auto& elem : edited) values.push_back(elem->Get());
    return values;
}

std::optional<std::size_t> AttrList::GetIndex(std::string_view text) const {
    for (std::size_t index = 0; index < Count(); ++index) {
        if (EqualsIgnoringCase(edited[index]->GetString(), text)) return index;
    }
    return std::nullopt;
}

bool AttrList::Add(std::string_view text) {
    return Append(ParseElem(text));
}

bool AttrList::AddValue(const DsValue& value) {
    return Append(MakeElem(value));
}

bool AttrList::Append(std::unique_ptr<AttrElem> value) {
    if (!value) return false;
    if (singleValued) edited.clear();
    edited.push_back(std::move(value));
    changed = true;
    return true;
}

bool AttrList::Modify(std::size_t index, std::string_view text) {
    if (index >= Count()) return false;
    edited[index]->SetString(text);
    changed = true;
    return true;
}

bool AttrList::ModifyValue(std::size_t index, const DsValue& value) {
    std::unique_ptr<AttrElem> elem = MakeElem(value);
    if (index >= Count() || !elem) return false;
    edited[index] = std::move(elem);
    changed = true;
    return true;
}

bool AttrList::Delete(std::size_t index) {
    if (index >= Count()) return false;
    edited.erase(edited.begin() + static_cast<std::ptrdiff_t>(index));
    changed = true;
    return true;
}

bool AttrList::DeleteAttr(std::string_view text) {
    const std::optional<std::size_t> index = GetIndex(text);
    return index && Delete(*index);
}

bool AttrList::DeleteValue(const DsValue& value) {
    const std::unique_ptr<AttrElem> wanted = MakeElem(value);
    for (std::size_t index = 0; wanted && index < Count(); ++index) {
        if (*edited[index] == *wanted) return Delete(index);
    }
    return false;
}

void AttrList::DeleteAll() {
    edited.clear();
    changed = true;
}

void AttrList::CopyTemplate(const AttrList& source) {
    if (source.IsEmpty()) return;
    edited = CopyOf(source.edited);
    changed = true;
}

void AttrList::CopyModelToVis() {
    edited = CopyOf(asRead);
    changed = false;
}

void AttrList::CopyVisToModel() {
    asRead = CopyOf(edited);
    changed = false;
}

AttrList::Elems AttrList::CopyAsRead() const {
    return CopyOf(asRead);
}

AttrList::Differences AttrList::GetPairs() const {
    return {.added = MissingFrom(asRead, edited), .removed = MissingFrom(edited, asRead)};
}

void AttrList::RecordAdded(const DsValue& value) {
    if (auto elem = MakeElem(value)) asRead.push_back(std::move(elem));
}

void AttrList::RecordRemoved(const DsValue& value) {
    std::erase_if(asRead, [&](const auto& elem) { return elem->Get() == value; });
}

void AttrList::DeleteDetails() {
    asRead.clear();
    edited.clear();
    changed = false;
}

bool AttrList::CanRead(std::uint32_t rights) {
    return rights & (kAttrRead | kAttrSupervisor);
}

bool AttrList::CanModify(std::uint32_t rights) {
    return (rights & kAttrSupervisor) || ((rights & kAttrRead) && (rights & kAttrWrite));
}

void AttrList::ReadRights(std::string_view subject) {
    if (!model) return;
    Check(QXDSGetEffectiveRights(NModelDS::context, subject, model->ObjectName(), name, rights),
          kReadRights, str::kOperationMayFail);
}

bool AttrList::CheckObject(std::string_view object) {
    IterationHandle iteration = kNoIteration;
    return QXDSRead(NModelDS::context, object, InfoType::kValues, false, nullptr, iteration,
                    nullptr) != kErrNoSuchEntry;
}

bool AttrList::IsObjectClass(std::string_view object, std::string_view className) {
    DsObjectInfo info;
    const DsResult result = QXDSReadObjectInfo(NModelDS::context, object, nullptr, &info);
    return Check(result, kReadClass, str::kOperationMayFail) && info.baseClass == className;
}

bool AttrList::ReportMissingObjects(const std::vector<std::string>& objects,
                                    std::string_view caption) {
    std::string missing;
    for (const std::string& object : objects) {
        if (!CheckObject(object)) missing += object + "\n";
    }
    if (missing.empty()) return false;
    ShowError(
        ResourceString(str::kPropertyNeedsObject) + ResourceString(str::kInvalidEntries) + missing,
        caption);
    return true;
}

bool AttrList::Read(Buf_T& reply, std::uint32_t valueCount, InfoType infoType) {
    const auto take = [&](Syntax as, auto& value) {
        return Check(QXDSGetAttrVal(NModelDS::context, reply, as, value), kTakeValue,
                     str::kOperationMayFail);
    };
    if (infoType == InfoType::kRights) {
        std::int32_t held = 0;
        const bool taken = take(Syntax::kInteger, held);
        rights = static_cast<std::uint32_t>(held);
        return taken;
    }
    for (DsValue value; valueCount > 0; --valueCount) {
        if (!take(syntax, value)) return false;
        Fetched(value);
    }
    return true;
}

void AttrList::Fetched(const DsValue& value) {
    std::unique_ptr<AttrElem> elem = MakeElem(value);
    if (!elem) return;
    if (singleValued) AttrList::DeleteDetails();
    edited.push_back(elem->Copy());
    asRead.push_back(std::move(elem));
}

DsResult AttrList::UpdateAttrVals(Buf_T& request) {
    const DsResult result = PutDifferences(request);
    if (result == kErrNotEnoughMemory) {
        ERRORMSG(kNoRoomForChanges, str::kOutOfMemoryAdvice, result);
        return result;
    }
    Check(result, kPutChanges, str::kOperationMayFail,
          {{kErrBufferFull, str::kTooManyChanges}, {kErrInsufficientBuffer, str::kTooManyChanges}});
    return result;
}

DsResult AttrList::PutDifferences(Buf_T& request) const {
    auto [added, removed] = GetPairs();
    std::ranges::move(RespelledValues(), std::back_inserter(added));

    DsResult result = kSuccess;
    if (!removed.empty()) {
        // Only the values that were read go: another workstation may have added some since. And
        // one that it has replaced since is not there to remove, so its value is not lost.
        result = DSPutChange(request, ChangeType::kRemoveValue, name, syntax, removed);
    }
    if (result != kSuccess || added.empty()) return result;
    return DSPutChange(request, ChangeType::kOverwriteValue, name, syntax, added);
}

// "Mcdonald" corrected to "McDonald" is the same value, but has to be stored anew. The spelling of
// an object's name is that object's own.
std::vector<DsValue> AttrList::RespelledValues() const {
    if (syntax == Syntax::kDistinguishedName || !HasSyntax(std::string(), syntax)) return {};
    const ElemIndex read(asRead);
    std::vector<DsValue> respelled;
    for (const auto& elem : edited) {
        if (read.HasEqual(*elem) && !read.HasIdentical(*elem)) respelled.push_back(elem->Get());
    }
    return respelled;
}
