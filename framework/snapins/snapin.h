#pragma once

// The framework knows no object class: snap-in libraries register what they can do, and everybody
// else asks here. A snap-in may export, without arguments:
//
//   QX_ENTRY void STARTUP();      once all libraries are loaded, in the order of loading
//   QX_ENTRY void INITSNAPIN();   straight after its own STARTUP: the place to register
//   QX_ENTRY void SHUTDOWN();     at the end, the last loaded first
//
//   QX_ENTRY void INITSNAPIN() {
//       NSnapin::RegisterSnapinFuncs({
//           {kNewIcon, "Group", NewIcon<NVisIconDSGroup>},
//           {kAddObject, "Group", NVisIconDSGroup::Add},
//       });
//   }

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/snapins/operations.h"
#include "platform/system/library.h"
#include "resources/help_context.h"

struct NSInitMenu;
struct NSnapinItemEx;
struct NSnapinInfoEx;

/// Whose menu a registered item goes into. Views start from a copy of the console's.
enum class MenuType { kConsole, kBrowser };

/// The loader and the registry. Case does not matter in any name, and the first registration wins.
class QX_API NSnapin {
public:
    static constexpr std::string_view kBrowserLibrary = "QXTREE.DLL";
    /// The class whose functions serve every class that has none of its own.
    static constexpr std::string_view kUnknownClass = "Unknown";
    /// What creates an object of a class that has no creation of its own, before kUnknownClass.
    static constexpr std::string_view kDefaultClass = "Default";
    /// The class whose functions serve the classes that only an outside snap-in knows.
    static constexpr std::string_view kOutsideClass = "[Outside Snap-in]";

    NSnapin() = delete;

    // Loading. The user is told of every library that fails.

    /// Loads and starts the view libraries of QXSHELL.INI, the built-in ones, the partition manager
    /// if it is installed, and the object libraries of QXSHELL.INI. False if the console cannot
    /// run.
    static bool InitSnapins();
    /// Loads and starts one library.
    static bool InitSnapins(std::string_view library);
    static void ShutDownSnapins();
    /// 0 unless it was loaded as a snap-in.
    static HINSTANCE GetLib(std::string_view library);
    /// The names of the view libraries that are loaded, in their order.
    static std::vector<std::string> ViewLibraries();

    // Functions by class.

    static void RegisterSnapinFuncs(std::initializer_list<NSnapinItem> items);

    /// Null when the class has no function of its own.
    template <typename Result, typename Record>
    static auto* GetSnapinFunc(SnapinOperation<Result, Record> operation,
                               std::string_view className) {
        return reinterpret_cast<Result (*)(const Record&)>(
            Find(operation.type, className, operation.name));
    }

    /// Calls the function of the record's class, or else of kUnknownClass. Without either, the user
    /// is told and the answer is empty.
    template <typename Result, typename Record>
    static Result CallSnapinFunc(SnapinOperation<Result, Record> operation,
                                 const std::type_identity_t<Record>& record) {
        auto* const function = reinterpret_cast<Result (*)(const Record&)>(
            Resolve(operation.type, record.GetClass(), operation.name));
        return function ? function(record) : Result();
    }
    /// The one model of the record's object, made now if nobody uses it yet. The record's parent
    /// hears of its changes for as long as the answer is kept.
    static Use<NModel> CallSnapinFunc(decltype(kNewModel) operation, const NModelInit& record);

    /// CallSnapinFunc(kNewModel, ...) for the many records of one class that a listing gives: the
    /// class's function is looked up once, when the first model has to be made. After that a model
    /// is made before the registry is asked for one in use, which then serves instead, so it is
    /// only for a class whose models do nothing but take their record as they are made.
    class ModelMaker {
    public:
        explicit ModelMaker(std::string_view className) : className(className) {}

        Use<NModel> operator()(const NModelInit& record);

    private:
        std::string className;
        bool resolved = false;
        std::unique_ptr<NModel> (*function)(const NModelInit&) = nullptr;
    };

    // Menu items.

    /// False when the menu has an item of that name already.
    static bool RegisterSnapinItem(MenuType menu, std::string_view name, NSInitMenu item);
    /// In the order of registering.
    static NXList<const NSInitMenu> ScanSnapins(MenuType menu);
    /// The topic that F1 opens while the item of that command is highlighted: the topic of the
    /// window that the command opens.
    static void RegisterItemTopic(int command, HelpContext topic);
    static std::optional<HelpContext> GetItemTopic(int command);

    // Classes of outside snap-ins.

    /// Adds a procedure to a class, unless it refuses. A class without a model or an icon gets the
    /// generic ones, those of kOutsideClass.
    static bool RegisterSnapinEx(std::string_view type, std::string_view className,
                                 NSnapinInfoEx procedure);
    static const NSnapinItemEx* GetSnapinItemEx(std::string_view type, std::string_view className);
    /// The class's first procedure, or null.
    static const NSnapinInfoEx* GetSnapinFuncEx(std::string_view type, std::string_view className);
    /// In the order of registering.
    static NXList<const NSnapinItemEx> ScanExSnapinNodes();

private:
    static NSnapinItem::AnyFunction* Find(std::string_view type, std::string_view className,
                                          std::string_view operation);
    static NSnapinItem::AnyFunction* Resolve(std::string_view type, std::string_view className,
                                             std::string_view operation);
    static void ShutDownSnapinsEx();
    static void ClearRegistry();
};
