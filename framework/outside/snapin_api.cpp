/*
 * Turns the C calls of outside snap-ins into registrations with NSnapin and into messages to the
 * active view. The functions that take arguments check them first and answer with the code of the
 * first check that fails; results are stored through the caller's pointers only on success. C
 * callbacks for menus are wrapped in function objects, so that the menu code can call them like
 * the console's own.
 */
#include "framework/outside/snapin_api.h"

#include <algorithm>
#include <cstddef>

#include "framework/console_window.h"
#include "framework/menus/init_menu.h"
#include "framework/snapins/snapin.h"
#include "framework/snapins/snapin_item_ex.h"
#include "framework/version.h"
#include "framework/view.h"
#include "framework/vis.h"
#include "resources/framework/commands.h"

// Snap-ins are compiled apart from the console, so the layout must stay as it is: two fields of 66
// bytes put the name at 132.
static_assert(offsetof(QXASelObject, name) == 132);
// Flags pass between snap-ins and menus without translation, which works only while these values
// agree.
static_assert(QXA_MENU_GRAYED == MF_GRAYED && QXA_MENU_CHECKED == MF_CHECKED &&
              QXA_MENU_POPUP == MF_POPUP);

namespace {

constexpr std::size_t kLongestClassName = 32;
constexpr int kFirstOutsideId = 10000;

// The comparison is exact, including case. NULL becomes an empty text, which matches neither menu.
std::optional<MenuType> ParseMenuType(const char* name) {
    const std::string_view type = name ? name : "";
    if (type == "ListMenu") return MenuType::kConsole;
    if (type == "BROWSER") return MenuType::kBrowser;
    return std::nullopt;
}

// One more than the highest id in both menus, but at least 10000. If the highest is 10004 the
// answer is 10005. Looking at both menus keeps an id from being given out in each of them.
int NextOutsideId() {
    int next = kFirstOutsideId;
    for (const MenuType menu : {MenuType::kConsole, MenuType::kBrowser}) {
        for (const NSInitMenu* item : NSnapin::ScanSnapins(menu))
            next = std::max(next, item->id + 1);
    }
    return next;
}

// A NULL procedure must become an empty action; a wrapper around it would look callable and then
// call NULL.
MenuAction Adapt(QXAMENUACTIONPROC action) {
    if (!action) return nullptr;
    return [action](TessarkConsoleWindow&) { action(); };
}

// The procedure sees a 16-bit copy of the flags, and what it leaves there replaces them.
MenuActionValid Adapt(QXAMENUVALIDPROC actionValid) {
    if (!actionValid) return nullptr;
    return [actionValid](TessarkConsoleWindow&, const NSelection&, unsigned& flags) {
        auto word = static_cast<std::uint16_t>(flags);
        actionValid(&word);
        flags = word;
    };
}

HWND ActiveView() {
    const TessarkConsoleWindow* console = GETCONSOLEWINDOW();
    return console ? console->ActiveChild() : HWND{};
}

}  // namespace

QXARESULT QXAREGISTEROBJECTPROC(const char* type, const char* className, const char* name,
                                uint16_t instance, QXAOBJECTPROC procedure, uint32_t version) {
    // A name of 32 characters passes and one of 33 does not; characters count here, not bytes.
    if (!type || !className || !name || CharacterCount(className) > kLongestClassName) {
        return QXA_ERR_BAD_NAME;
    }
    if (!IsLoaded(instance)) return QXA_ERR_BAD_INSTANCE;
    if (!procedure) return QXA_ERR_NULL_PROCEDURE;
    // The version must be equal, so a newer one is refused as well as an older one.
    if (version != QXA_SNAPIN_VERSION) return QXA_ERR_BAD_VERSION;
    const bool accepted =
        NSnapin::RegisterSnapinEx(type, className, {name, instance, procedure, version});
    return accepted ? QXA_SUCCESS : QXA_ERR_FAILED;
}

QXARESULT QXAREGISTERMENU(const char* menuType, uint16_t parentId, const char*, uint16_t flags,
                          uint16_t* id, const char* text, const char* hint,
                          QXAMENUACTIONPROC action, QXAMENUVALIDPROC actionValid, uint32_t) {
    const std::optional<MenuType> menu = ParseMenuType(menuType);
    if (!menu || !id) return QXA_ERR_BAD_PARAMETER;
    if (!text) return QXA_ERR_BAD_NAME;
    const NSInitMenu item{.id = NextOutsideId(),
                          .text = text,
                          .hint = hint ? hint : "",
                          .flags = flags,
                          .action = Adapt(action),
                          .actionValid = Adapt(actionValid),
                          .parentId = parentId ? parentId : cmd::kToolsMenu};
    // The text is also the key of the registration. The id is stored only after this succeeds, so
    // a refused caller keeps its old value.
    if (!NSnapin::RegisterSnapinItem(*menu, text, item)) return QXA_ERR_MENU_REFUSED;
    *id = static_cast<uint16_t>(item.id);
    return QXA_SUCCESS;
}

QXARESULT QXAGETSELOBJECTCOUNT(int32_t* count) {
    const HWND view = ActiveView();
    if (!view || !count) return QXA_ERR_FAILED;
    *count = static_cast<int32_t>(SendMessage(view, kGetSelectedCountMessage));
    return QXA_SUCCESS;
}

QXARESULT QXAGETSELOBJECT(QXASelObject* object, int32_t index) {
    const auto* vis = FromParam<NVis>(SendMessage(ActiveView(), kGetIndexedVisMessage, 0, index));
    const NModel* model = vis ? vis->GetModel() : nullptr;
    // The texts are collected here and copied out together, so a failure halfway leaves the
    // caller's object untouched. The tests run from left to right, which keeps a missing model
    // from being used.
    QXASelObject found{};
    if (!object || !model || !StoreFieldText(found.type, model->BaseType()) ||
        !StoreFieldText(found.className, model->BaseClass()) ||
        !StoreFieldText(found.name, model->ObjectName())) {
        return QXA_ERR_FAILED;
    }
    *object = found;
    return QXA_SUCCESS;
}

QXARESULT QXAGETQXSHELLVERSION(uint32_t* version) {
    // Version 1.2 with revision 3 gives 0x01020003.
    if (!version) return QXA_ERR_NULL_RESULT;
    *version = kConsoleVersion.major << 24 | kConsoleVersion.minor << 16 | kConsoleVersion.revision;
    return QXA_SUCCESS;
}

uint16_t QXAGETCONSOLEWINDOWHANDLE() {
    const TessarkConsoleWindow* console = GETCONSOLEWINDOW();
    // The console may exist while its client window does not, hence the second test.
    return console && IsWindow(console->ClientWindow()) ? console->ClientWindow() : HWND{};
}
