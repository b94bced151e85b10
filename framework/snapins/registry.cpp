/*
 * Holds what snap-ins register and answers questions about it: functions by class and operation,
 * menu items, help topics and the classes of outside snap-ins. Everything lies in one registry
 * object, which the loader's start-up calls fill and ClearRegistry empties. Calls for an operation
 * go through Resolve, which falls back to kUnknownClass, while Find looks at the one class only.
 * Models take a path of their own, so that each object has one shared model.
 */
#include <map>
#include <utility>

#include "framework/containers/hash.h"
#include "framework/fatal_message_dialog.h"
#include "framework/menus/init_menu.h"
#include "framework/snapins/snapin.h"
#include "framework/snapins/snapin_item_ex.h"
#include "resources/framework/core_strings.h"

namespace {

struct Registry {
    NHash<NSnapinItem::AnyFunction*> functions;
    NHashedList<NSInitMenu> consoleItems;
    NHashedList<NSInitMenu> browserItems;
    NHashedList<NSnapinItemEx> outsideClasses;
    /// By command. The file's name is kept here, for a library's own may go before the console.
    std::map<int, std::pair<int, std::string>> itemTopics;

    NHashedList<NSInitMenu>& ItemsOf(MenuType menu) {
        return menu == MenuType::kConsole ? consoleItems : browserItems;
    }
} registry;

// The line breaks keep the parts apart, so that "AB" with "C" and "A" with "BC" give different
// keys. The Add function of Group icons is under "VisIcon\nGroup\nAdd"; an outside class has no
// operation, and its key ends after the second break.
std::string Key(std::string_view type, std::string_view className,
                std::string_view operation = {}) {
    return std::string(type).append("\n").append(className).append("\n").append(operation);
}

// The pointers lead into the registry itself, so they must not be kept beyond ClearRegistry.
template <typename T>
NXList<const T> Elements(const NHashedList<T>& list) {
    NXList<const T> elements;
    for (const T& element : list) elements.push_back(&element);
    return elements;
}

/// Gives a class that has no function for the operation the one that serves outside snap-ins.
template <typename Result, typename Record>
void LendOutsideFunction(SnapinOperation<Result, Record> operation, std::string_view className) {
    if (NSnapin::GetSnapinFunc(operation, className)) return;
    // The functions of kOutsideClass must be registered before the first outside class comes;
    // otherwise the user gets the message and the class stays without the function.
    auto* const function = NSnapin::GetSnapinFunc(operation, NSnapin::kOutsideClass);
    if (!function) return NFatalMsgDlg::Display(str::kConsoleModule, str::kSnapinFunctionMissing);
    NSnapin::RegisterSnapinFuncs({{operation, className, function}});
}

}  // namespace

void NSnapin::RegisterSnapinFuncs(std::initializer_list<NSnapinItem> items) {
    for (const NSnapinItem& item : items) {
        registry.functions.AddEntry(Key(item.type, item.className, item.operation), item.function);
    }
}

NSnapinItem::AnyFunction* NSnapin::Find(std::string_view type, std::string_view className,
                                        std::string_view operation) {
    const auto* function = registry.functions.LookUp(Key(type, className, operation));
    return function ? *function : nullptr;
}

NSnapinItem::AnyFunction* NSnapin::Resolve(std::string_view type, std::string_view className,
                                           std::string_view operation) {
    // The class's own function wins. The message appears only when kUnknownClass has none either,
    // and callers then have to cope with null.
    for (const std::string_view candidate : {className, kUnknownClass}) {
        if (auto* const function = Find(type, candidate, operation)) return function;
    }
    NFatalMsgDlg::Display(str::kConsoleModule, str::kSnapinFunctionMissing);
    return nullptr;
}

Use<NModel> NSnapin::CallSnapinFunc(decltype(kNewModel) operation, const NModelInit& record) {
    if (NModel* shared = NModel::AlreadyPresent(record.GetClass(), record.GetName())) {
        return Use<NModel>(shared, record.GetParent());
    }
    // The empty angle brackets choose the template; without them this overload would call itself
    // without end.
    return Use<NModel>(CallSnapinFunc<>(operation, record), record.GetParent());
}

// Nearly every model of a listing is new. Once the function is known, each is made at once, and
// only when the registry already has a model of its object is that one taken instead: the
// registry is searched once for each, as the new model enters it.
Use<NModel> NSnapin::ModelMaker::operator()(const NModelInit& record) {
    // Until the function is known, a model in use is looked for first, so a listing whose models
    // all exist never needs the function and shows no message for lacking it.
    if (!function) {
        if (NModel* shared = NModel::AlreadyPresent(className, record.GetName())) {
            return Use<NModel>(shared, record.GetParent());
        }
        // A failed lookup is not repeated. If a class has no function and none of its 500 records
        // has a model yet, the first record brings the message and the other 499 quietly give an
        // empty answer.
        if (std::exchange(resolved, true)) return Use<NModel>();
        function = reinterpret_cast<decltype(function)>(
            Resolve(kNewModel.type, className, kNewModel.name));
        if (!function) return Use<NModel>();
    }
    std::unique_ptr<NModel> made = function(record);
    // Null goes out as an empty answer. A model that is not shared found its object's place taken;
    // it is destroyed on return, and the one in use is answered.
    if (!made || made->IsShared()) return Use<NModel>(std::move(made), record.GetParent());
    return Use<NModel>(NModel::AlreadyPresent(record.GetClass(), record.GetName()),
                       record.GetParent());
}

bool NSnapin::RegisterSnapinItem(MenuType menu, std::string_view name, NSInitMenu item) {
    return registry.ItemsOf(menu).AddEntry(name, std::move(item));
}

NXList<const NSInitMenu> NSnapin::ScanSnapins(MenuType menu) {
    return Elements(registry.ItemsOf(menu));
}

void NSnapin::RegisterItemTopic(int command, HelpContext topic) {
    // The first topic of a command stays; a later one changes nothing.
    registry.itemTopics.try_emplace(command, topic.number, topic.file);
}

std::optional<HelpContext> NSnapin::GetItemTopic(int command) {
    const auto found = registry.itemTopics.find(command);
    if (found == registry.itemTopics.end()) return {};
    const auto& [number, file] = found->second;
    // The name passed is the registry's own string, which stays in place until ClearRegistry.
    return HelpContext(number, file.c_str());
}

bool NSnapin::RegisterSnapinEx(std::string_view type, std::string_view className,
                               NSnapinInfoEx procedure) {
    // The procedure is asked before anything is stored, so a refusal, any answer but 0, leaves the
    // registry as it was.
    if (procedure.Call(nullptr, QXA_REGISTER) != 0) return false;

    const std::string key = Key(type, className);
    if (!registry.outsideClasses.LookUp(key)) {
        // Must be read before the functions are lent, for afterwards the class would seem to have
        // had a model of its own.
        const bool hadModel = GetSnapinFunc(kNewModel, className);
        LendOutsideFunction(kNewModel, className);
        LendOutsideFunction(kNewIcon, className);
        LendOutsideFunction(kAddObject, className);
        registry.outsideClasses.AddEntry(key,
                                         {std::string(type), std::string(className), hadModel});
    }
    // Serves new and known classes alike: a second procedure for the same type and class joins the
    // first in one entry.
    registry.outsideClasses.LookUp(key)->procedures.push_back(std::move(procedure));
    return true;
}

const NSnapinItemEx* NSnapin::GetSnapinItemEx(std::string_view type, std::string_view className) {
    return registry.outsideClasses.LookUp(Key(type, className));
}

const NSnapinInfoEx* NSnapin::GetSnapinFuncEx(std::string_view type, std::string_view className) {
    const NSnapinItemEx* item = GetSnapinItemEx(type, className);
    // An entry gets its first procedure in the same call that creates it, so there is a front to
    // point to.
    return item ? &item->procedures.front() : nullptr;
}

NXList<const NSnapinItemEx> NSnapin::ScanExSnapinNodes() {
    return Elements(registry.outsideClasses);
}

void NSnapin::ShutDownSnapinsEx() {
    // The list is taken out of the registry first, so a procedure that asks about outside classes
    // while it is being unregistered finds none.
    for (const NSnapinItemEx& item : std::exchange(registry.outsideClasses, {})) {
        for (const NSnapinInfoEx& procedure : item.procedures) {
            procedure.Call(nullptr, QXA_UNREGISTER);
        }
    }
}

// ShutDownSnapins calls this after the last SHUTDOWN but before it frees the libraries, because
// the registered functions point into their code.
void NSnapin::ClearRegistry() {
    registry = {};
}
