// A view library. Each of its views has one object selected, which is named as the view is, and
// answers the Copy command by saying so in its title.

#include "framework/console_window.h"
#include "framework/menus/list_menu.h"
#include "framework/resources.h"
#include "framework/settings.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "framework/view.h"
#include "framework/vis_icon.h"
#include "resources/browser/commands.h"
#include "tests/outside_snapin/outside_snapin.h"

namespace {

// Keys in this section are view numbers and values are captions; saving, clearing and restoring
// all use it.
constexpr std::string_view kSection = "Notes";

// A leaf: it is no container and reports no subordinates, so there is nothing below it to expand.
class NoteModel : public NModel {
public:
    using NModel::NModel;

    std::string BaseType() const override { return "Paper"; }
    bool Container() const override { return false; }
    int GetSubords(NList<NModelInit>&, const NBrowserFilterPrefs*) override { return 0; }
    int GetSubordsCount(std::size_t&) override { return 0; }
    int ListContainable(std::vector<std::string>&) override { return 0; }
    int IsValidContext(std::string&, bool) override { return 0; }
    std::string ResolveClass(std::string&) override { return BaseClass(); }
};

// Node and icon in one object. The icon base is private, so GetVis is the way for others to reach
// it.
class NoteNode : public NNode, private NVisIcon {
public:
    explicit NoteNode(NModel* model) : NVisIcon(VIS_INFO{.model = model}) {}

    NVisIcon* GetVis() override { return this; }
    std::string GetClass() const override { return "Note"; }
    bool IsContainer() const override { return false; }
    void Collapse() override {}
    bool AddObject(std::string_view, std::string_view) override { return false; }
    void Delete() override {}
    bool DragDropOK(DragKind, const NSelection&) override { return false; }
    bool DragDrop(DragKind, const NSelection&) override { return false; }
};

class NoteView : public NView {
public:
    NoteView(TessarkConsoleWindow& console, std::string_view name)
        : NView(console, name),
          node(Use(std::make_unique<NoteModel>(NModelInit(name, "Note"))).Get()) {
        SetViewMenu(std::make_unique<NListMenu>(console.RootMenu()));
        SetAccelerators(kResourceLibrary, kBrowserAccelerators);
    }

    // The selection points into the view itself, so it must not be used after the view is gone.
    NSelection GetSelectedVis() override { return {&node}; }
    void ClearSettings() override { (void)ConsoleSettings().RemoveSection(kSection); }
    // View 2 stores its caption under the key "2". Restoring uses that text as the new view's
    // name, so a caption changed by Copy comes back changed.
    void SaveSettings(unsigned number) override {
        SaveSetting(kSection, std::to_string(number), Caption());
    }

private:
    // Returns true for Copy alone, which leaves other commands unhandled. Each Copy adds the word
    // again: "Ann", "Ann copied", "Ann copied copied".
    bool Command(int id) override {
        if (id == cmd::kCopy) SetCaption(Caption() + " copied");
        return id == cmd::kCopy;
    }

    NoteNode node;
};

}  // namespace

/// The generic functions for the outside snap-in's class are loaded only with the browser.
QX_ENTRY void INITSNAPIN() {
    // Models of the outside class are real NoteModels, but the icon function returns null and the
    // add function an empty handle, so neither of those creates anything.
    NSnapin::RegisterSnapinFuncs({
        {kNewModel, OUTSIDE_SNAPIN_CLASS, NewModel<NoteModel>},
        {kNewIcon, OUTSIDE_SNAPIN_CLASS,
         [](const NVisIconInit&) { return std::unique_ptr<NVisIcon>(); }},
        {kAddObject, OUTSIDE_SNAPIN_CLASS, [](const NBrowserAddInit&) { return Use<NModel>(); }},
    });
}

// The window takes ownership of the new view; the caller gets a plain pointer that it must not
// delete.
QX_ENTRY NView* STARTVIEW(TessarkConsoleWindow* console, const char* name, long) {
    return &TWindowsObject::GiveToWindow(std::make_unique<NoteView>(*console, name));
}

QX_ENTRY bool RESTOREVIEWPROC(TessarkConsoleWindow* console) {
    // The keys are copied into a vector first, so the loop does not depend on the section staying
    // as it is while views start.
    const std::vector<std::string> keys = ConsoleSettings().Keys(kSection);
    for (const std::string& key : keys) {
        STARTVIEW(console, ConsoleSettings().GetString(kSection, key).c_str(), 0);
    }
    // False tells the caller that no view had been saved.
    return !keys.empty();
}
