// The browser finds the row under the pointer; its icon decides what a drop there means.

#include "browser/browser.h"
#include "framework/console_window.h"
#include "framework/resources.h"
#include "platform/system/scope_guard.h"
#include "platform/windows/drag.h"
#include "platform/windows/input.h"
#include "resources/dircore/strings.h"
#include "resources/pictures/pictures.h"

namespace {

/// What some browser is dragging; empty outside a drag.
NSelection listOfDragees;

DragKind KindOfDrop() {
    if (IsKeyDown(VK_CONTROL)) return DragKind::kControl;
    return IsKeyDown(VK_SHIFT) ? DragKind::kShift : DragKind::kPlain;
}

Cursor DragCursor(const NSelection& objects) {
    if (objects.size() > 1) return LoadCursor(ConsoleResources(), cursors::kDragSeveral);
    const NVisIcon* icon = objects.front()->GetVis();
    if (icon && icon->GetBitmaps()) return {.picture = icon->GetBitmaps()};
    return LoadCursor(ConsoleResources(), cursors::kDragOne);
}

}  // namespace

void NBrowser::WMStartDrag() {
    const ScopedValue dragging(listOfDragees, GetSelectedVis());
    if (listOfDragees.empty()) return;
    FollowInEveryBrowser(SelectedNodes());
    DragObject(Handle(), DragCursor(listOfDragees));
    Console().SetHint();
}

void NBrowser::WMQueryDropObject(TMessage& message) {
    const bool onFrame = message.wParam != 0;
    if (onFrame) RefuseDrop();
    message.result = !onFrame;
}

NBrwsListNode* NBrowser::AcceptingNode(const TMessage& drag) {
    const int row = FromParam<const DragInfo>(drag.lParam)->row;
    if (row < 0 || listOfDragees.empty()) return nullptr;
    NBrwsListNode* node = list->GetIndexNode(static_cast<int>(box.GetTopIndex()) + row);
    NVisIcon* icon = node ? node->GetVis() : nullptr;
    return icon && icon->DragDropOK(KindOfDrop(), listOfDragees) ? node : nullptr;
}

void NBrowser::WMDragMove(TMessage& message) {
    const NBrwsListNode* target = AcceptingNode(message);
    if (!target) return RefuseDrop();
    box.DropHighlight(target->GetIndex());
    message.result = true;
}

void NBrowser::WMDropObject(TMessage& message) {
    NBrwsListNode* target = AcceptingNode(message);
    box.DropHighlight(kNoItem);
    Console().SetHint();
    if (target) message.result = target->GetVis()->DragDrop(KindOfDrop(), listOfDragees);
}

void NBrowser::RefuseDrop() {
    box.DropHighlight(kNoItem);
    Console().SetHint(ResourceString(str::kHintNoDrop));
}
