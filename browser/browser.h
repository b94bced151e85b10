#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "browser/lists/node_list.h"
#include "browser/prefs.h"
#include "controls/virtual_list/virtual_list_box.h"
#include "framework/view.h"
#include "platform/windows/printing.h"
#include "resources/help_context.h"

namespace qxtree {
class NBrowserFindDialog;
}  // namespace qxtree

/// The window that shows the directory as a tree, and carries out the commands on its objects. A
/// virtual list box fills it and asks it for the rows that are in view.
class QX_API NBrowser : public NView {
public:
    static constexpr int kMostViews = 12;

    NBrowser(TessarkConsoleWindow& console, std::string_view title, BRWS_PREFS prefs);
    ~NBrowser() override;

    /// Whether another view may open; if not, the user is told.
    static bool HasRoomForView();
    /// Shows a new browser, which its window will own.
    static void Open(std::unique_ptr<NBrowser> browser);

    bool Create() override;
    void ActivationResponse(bool nowActive, bool minimized) override;
    void Update(const NUpdateEvent& event) override;
    NSelection GetSelectedVis() override;
    void ClearSettings() override;
    void SaveSettings(unsigned number) override;

    /// Exists once the window does.
    NBrwsList& GetList() const { return *list; }
    const BRWS_PREFS& Prefs() const { return prefs; }
    const std::string& Context() const { return prefs.context; }
    /// Builds the tree anew, with the named object at the top.
    void SetContext(std::string name);

    const VirtualListBox& ListBox() const { return box; }
    static int PictureHeight();
    /// The height of a row on the screen or on a printer.
    int MeasureItem(const DeviceContext& context) const;
    int CaretRow();
    /// Makes the row the only selected one, and brings it into view.
    void SelectRow(int row);
    /// The first row from the caret on, or after it, whose text starts so in any case. The search
    /// goes round to the top.
    std::optional<int> FindNode(std::string_view prefix, bool afterCaret);

    /// The list calls this before a node comes or goes.
    void BeforeRowsChange();
    /// The list calls this as it draws a row of that width. The rows scroll sideways only as far
    /// as the widest that has been drawn since the tree was built.
    void FitRowWidth(int width);
    /// Brings the window up to date now, if rows have come or gone; otherwise that happens when the
    /// console is next idle. The selection stays with its objects.
    void VLB_UpDatePage();

protected:
    void SetupWindow() override;
    void WMSize(TMessage& message) override;
    bool Command(int id) override;
    void InitMenuPopup(NListMenu& popup) override;
    void LocalMenu() override;
    /// The caret's row, from where its object's picture begins.
    Rect KeyboardMenuRow(HWND listBox, int rowHeight, int rowBottom) override;
    /// Answers the Help buttons of the print dialogs.
    void DefWndProc(TMessage& message) override;

    // What a browser of another kind replaces.

    /// The rows that the window opens with.
    virtual std::unique_ptr<NBrwsList> MakeList();
    /// Takes the caption and the context from the top object, which is new or has a new name.
    virtual void SetTitle(const NModel& root);
    /// Enables the commands that suit the selection.
    virtual void SelectMenus();
    /// The user has double-clicked an object that exists.
    virtual void DblClick(NBrwsListNode& node);
    /// Renames the first selected object.
    virtual void Move();
    virtual HelpContext HelpTopic() const;

    /// The selected objects that still exist. The user is told of the others, and may give up: the
    /// answer is none then.
    std::optional<NXList<NBrwsListNode>> GetValidSelectedVis();
    /// The first of those, or the top object if nothing is selected. Null ends the command.
    NModel* SelectedOrTopModel();
    /// Null, after a message, when the object has no icon or no model.
    static NModel* RequireModel(NBrwsListNode& node);

private:
    // browser.cpp
    void ShowList();
    void BindListBox();
    int RowCount() const { return list ? list->Count() : 0; }

    // browser_selection.cpp
    NXList<NBrwsListNode> SelectedNodes();
    NBrwsListNode* FirstSelectedNode();
    /// Null, after a message, unless exactly one is selected.
    NBrwsListNode* OnlySelectedNode();
    /// Null unless exactly one selected object still exists.
    NBrwsListNode* OnlyValidNode();
    static void FollowInEveryBrowser(const NXList<NBrwsListNode>& nodes);

    // browser_menus.cpp
    void BuildMenus();
    /// The local menu's items for a selection of this one object.
    void SetLocalItemsFor(NVisIcon& icon);

    // browser_keys.cpp
    bool EnterRestores() const;
    void WMCharToItem(TMessage& message);
    void VLB_DoubleClick();

    // browser_drag.cpp
    void WMStartDrag();
    void WMQueryDropObject(TMessage& message);
    void WMDragMove(TMessage& message);
    void WMDropObject(TMessage& message);
    /// The node under the pointer, if its icon would take what is being dragged.
    NBrwsListNode* AcceptingNode(const TMessage& drag);
    void RefuseDrop();

    // browser_commands.cpp
    void Launch();
    void CreateObj();
    void Details();
    void Copy();
    void CopyAndDelete();
    void TrusteesOfThisObject();
    void RightsToOtherObjects();
    void User_Default();
    void AskForContext();
    void SetAsContext();
    void Expand();
    void Collapse();
    void Include();
    void Sort();

    // browser_delete.cpp
    void DeleteObj();

    // browser_print.cpp
    void ShowPrintSetup();
    void ShowPrintDialog();
    /// Every row, with its lines and picture, in the console's number of columns.
    SpoolResult Print(PrinterContext& printer);

    // search/browser_search.cpp
    void Search();

    static NXList<NBrowser> browsers;

    BRWS_PREFS prefs;
    VirtualListBox box;
    std::unique_ptr<NBrwsList> list;
    std::unique_ptr<qxtree::NBrowserFindDialog> findDialog;
    /// Rows have come or gone since the box was last loaded.
    bool rowsChanged = false;
    int widestRow = 0;
};
