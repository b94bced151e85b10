/*
 * Finds, opens and clicks rows of the browser's tree by the name of the object they show.
 * ExpandDownTo opens the containers above an object until its row exists; Reveal then scrolls that
 * row into view and turns it into a point of the list box, which Select and Drag hand to the
 * mouse. Drag leaves the button down and stores the pointer's place in `dragged`, where Drop reads
 * it.
 */
#include "browser/browser.h"
#include "controls/details/mpew_window.h"
#include "dircore/names.h"
#include "framework/console_window.h"
#include "platform/system/text.h"
#include "tests/support/console/console.h"

namespace {

/// The directory object, and what follows it on a volume.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view object) {
    // Both positions are clamped, since `find` answers npos without a colon and `substr` throws
    // beyond the end. "MAIN_SYS.Acme:PUBLIC\README.TXT" gives "MAIN_SYS.Acme" and
    // "PUBLIC\README.TXT"; "MAIN_SYS.Acme" alone gives itself and an empty path.
    const std::size_t colon = std::min(object.find(':'), object.size());
    return {object.substr(0, colon), object.substr(std::min(colon + 1, object.size()))};
}

template <typename Predicate>
NBrwsListNode* FindRow(const NBrowser& browser, Predicate matches) {
    const auto& rows = browser.GetList().Rows();
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : *found;
}

NBrwsListNode* FindChild(const NBrowser& browser, const NBrwsListNode& parent,
                         std::string_view title) {
    return FindRow(browser, [&](const NBrwsListNode* row) {
        return row->GetParent() == &parent && EqualsIgnoringCase(row->GetTitle(), title);
    });
}

}  // namespace

NBrowser& Console::Browser() const {
    auto* browser = dynamic_cast<NBrowser*>(TWindowsObject::FromHandle(Frame().ActiveChild()));
    if (!browser) Fail("No browser is active");
    return *browser;
}

NBrwsListNode& Console::ExpandDownTo(std::string_view object) {
    NBrowser& browser = Browser();
    const auto below = [&](NBrwsListNode& parent, std::string_view title) -> NBrwsListNode& {
        // The child is looked up after the expansion, which may be what creates its row.
        Start([&] { parent.Expand(); });
        NBrwsListNode* child = FindChild(browser, parent, title);
        if (!child) Fail("The browser has no row for " + std::string(object));
        return *child;
    };

    if (const auto [volume, path] = SplitPath(object); !path.empty()) {
        // The volume's name holds no colon, so this call takes the branch for directory objects
        // below.
        NBrwsListNode* node = &ExpandDownTo(volume);
        for (const std::string_view part : Split(path, '\\')) node = &below(*node, part);
        return *node;
    }
    const auto named = [&](const NBrwsListNode* row) {
        return EqualsIgnoringCase(NameOrRoot(row->GetName()), NameOrRoot(object));
    };
    if (NBrwsListNode* shown = FindRow(browser, named)) return *shown;
    // Climbs by ParentName until a row is shown or the root is reached, then opens one container
    // after the other on the way back.
    if (!IsRootName(object)) return below(ExpandDownTo(ParentName(object)), MakeShortName(object));
    Start([&] { browser.SetContext({}); });
    return *browser.GetList().GetRoot();
}

Point Console::Reveal(std::string_view object) {
    const NBrwsListNode& node = ExpandDownTo(object);
    const VirtualListBox& box = Browser().ListBox();
    // The row's place on the page: 0 to page size - 1 is in view, and only outside that range does
    // the list scroll.
    const VLBItem line = node.GetIndex() - box.GetTopIndex();
    if (line < 0 || line >= box.GetPageSize()) Start([&] { box.SetTopIndex(node.GetIndex()); });
    const std::optional<Rect> row = box.GetItemRect(node.GetIndex());
    if (!row) Fail(std::string(object) + " cannot be brought into view");
    return {(node.GetLevel() + 1) * NBrowser::PictureHeight(), row->Center().y};
}

Console& Console::Select(std::string_view object, Mouse mouse) {
    const Point point = Reveal(object);
    return Click(Browser().ListBox().Handle(), point, mouse);
}

Console& Console::Expand(std::string_view object) {
    return Select(object).Press("Num+");
}

Console& Console::Drag(std::string_view object, std::string_view target, Mouse mouse) {
    // Opened before the press, because rows that appear later could shift the point computed for
    // `object`.
    ExpandDownTo(target);
    const Point from = Reveal(object);
    const HWND box = Browser().ListBox().Handle();
    const Point aside{4 * NBrowser::PictureHeight(), 0};
    MouseDown(box, from).MouseMove(box, from + aside, mouse);
    const VirtualListBox& list = Browser().ListBox();
    const int row = ExpandDownTo(target).GetIndex();
    if (!list.GetItemRect(row)) list.SetTopIndex(row);
    // Keeps the x of the press and takes the y of the target's row. Drop needs this very point, so
    // it must follow a Drag.
    dragged = {box, {from.x, list.GetItemRect(row)->Center().y}, mouse};
    return MouseMove(box, dragged.point, mouse);
}

Console& Console::Drop() {
    return MouseUp(dragged.window, dragged.point, dragged.mouse);
}

std::vector<std::string> Console::Rows() const {
    std::vector<std::string> texts;
    for (const NBrwsListNode* row : Browser().GetList().Rows()) {
        // Level 0 is not set in; level 2 gets four blanks.
        texts.push_back(std::string(2 * row->GetLevel(), ' ').append(row->GetTitle()));
    }
    return texts;
}

std::vector<std::string> Console::Selection() const {
    std::vector<std::string> texts;
    for (const VLBItem row : Browser().ListBox().GetSelItems()) {
        texts.emplace_back(Browser().GetList().GetIndexNode(static_cast<int>(row))->GetTitle());
    }
    return texts;
}

Console& Console::Page(std::string_view title) {
    return Choose(GetDlgItem(ActiveWindow(), MpewWindow::kPageList), title);
}
