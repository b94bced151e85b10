#include "schema/change_list.h"

#include <algorithm>
#include <ranges>

#include "client/qxnet/names.h"
#include "client/qxnet/objects.h"
#include "client/qxnet/rights.h"
#include "dircore/model_ds.h"
#include "platform/system/text.h"

namespace {

using Values = std::vector<DsValue>;

bool IsEquivalence(const ValueChange& change) {
    return EqualsIgnoringCase(change.value.attribute, "Security Equals");
}

ValueChange Opposite(const ValueChange& change) {
    const bool adds = change.type == ChangeType::kOverwriteValue;
    return {adds ? ChangeType::kClearValue : ChangeType::kOverwriteValue, change.value};
}

bool MayRead(std::string_view object, std::string_view attribute) {
    std::string user;
    std::uint32_t rights = 0;
    return QXDSWhoAmI(NModelDS::context, user) == kSuccess &&
           QXDSGetEffectiveRights(NModelDS::context, user, object, attribute, rights) == kSuccess &&
           (rights & kAttrRead);
}

/// None if they cannot be known.
std::optional<Values> ValuesOf(std::string_view object, std::string_view attribute) {
    Values values;
    const DsResult result = ReadAttributeValues(NModelDS::context, object, attribute, values);
    const bool hasNone = result == kErrNoSuchAttribute && MayRead(object, attribute);
    if (result != kSuccess && !hasNone) return std::nullopt;
    return values;
}

/// Changes of one object that are made together, and what it held before them. An addition may find
/// its value there or replace another, so its opposite alone would not always undo it.
class Step {
public:
    Step(std::string_view object, std::vector<ValueChange> made)
        : object(object), changes(std::move(made)) {
        for (const ValueChange& change : changes) {
            before.push_back(ValuesOf(object, change.value.attribute));
        }
    }

    DsResult Make() const { return Send(changes); }

    DsResult Undo() const {
        std::vector<ValueChange> undo;
        for (std::size_t index = changes.size(); index-- > 0;) AppendUndo(index, undo);
        return undo.empty() ? kSuccess : Send(undo);
    }

private:
    /// An equivalence is begun and ended by calls of its own, one at a time.
    DsResult Send(const std::vector<ValueChange>& sent) const {
        if (!IsEquivalence(sent.front())) return DSModifyObject(object, sent);
        for (const ValueChange& change : sent) {
            const auto* equalTo = std::get_if<std::string>(&change.value.value);
            if (!equalTo) return kErrBadSyntax;
            if (const DsResult result = DSModifySecurityEquiv(object, *equalTo, change.type)) {
                return result;
            }
        }
        return kSuccess;
    }

    void AppendUndo(std::size_t index, std::vector<ValueChange>& undo) const {
        const AttributeValue& changed = changes[index].value;
        const std::optional<Values> now = ValuesOf(object, changed.attribute);
        if (!before[index] || !now) return undo.push_back(Opposite(changes[index]));

        const auto appendMissing = [&](ChangeType type, const Values& values, const Values& from) {
            for (const DsValue& value : values) {
                if (std::ranges::find(from, value) != from.end()) continue;
                undo.push_back({type, {changed.attribute, changed.syntax, value}});
            }
        };
        appendMissing(ChangeType::kClearValue, *now, *before[index]);
        appendMissing(ChangeType::kOverwriteValue, *before[index], *now);
    }

    std::string_view object;
    std::vector<ValueChange> changes;
    std::vector<std::optional<Values>> before;
};

bool UndoAll(const std::vector<Step>& steps) {
    return std::ranges::all_of(steps | std::views::reverse,
                               [](const Step& step) { return step.Undo() == kSuccess; });
}

}  // namespace

void ChangeList::Add(std::string_view object, ChangeType type, AttributeValue value) {
    const auto target = std::ranges::find_if(
        targets, [&](const Target& other) { return EqualsIgnoringCase(other.object, object); });
    ValueChange change{type, std::move(value)};
    if (target == targets.end())
        return targets.push_front({std::string(object), {std::move(change)}});
    target->changes.insert(target->changes.begin() + 1, std::move(change));
}

ChangeList::Outcome ChangeList::Apply() const {
    std::vector<Step> made;
    const auto make = [&](Step step) {
        const DsResult result = step.Make();
        if (result == kSuccess) made.push_back(std::move(step));
        return result;
    };

    DsResult equivalenceError = kSuccess;
    for (const auto& [object, changes] : targets) {
        std::vector<ValueChange> request;
        for (const ValueChange& change : changes) {
            if (!IsEquivalence(change)) {
                request.push_back(change);
            } else if (const DsResult result = make({object, {change}}); !equivalenceError) {
                equivalenceError = result;
            }
        }
        if (request.empty()) continue;
        if (const DsResult result = make({object, std::move(request)})) {
            return {.error = result, .partlyApplied = !UndoAll(made)};
        }
    }
    return {.error = equivalenceError, .partlyApplied = equivalenceError && !made.empty()};
}
