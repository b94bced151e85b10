#pragma once

#include <optional>

#include "platform/windows/controls/list_view.h"
#include "platform/windows/core/plain_window.h"

namespace windows {

/// A list box. It paints on its surface and selects by message alone, because its owners draw over
/// it, send it clicks of their own making and take over its scroll bar.
class ListBoxWindow : public PlainWindow {
public:
    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

private:
    bool IsOwnerDrawn() const { return HasStyle(LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE); }
    bool HasStrings() const { return !IsOwnerDrawn() || HasStyle(LBS_HASSTRINGS); }
    bool SelectsMany() const { return HasStyle(LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }
    /// A click adds or removes one entry and leaves the others alone.
    bool Toggles() const { return SelectsMany() && !HasStyle(LBS_EXTENDEDSEL); }
    LRESULT AskOwner(unsigned message, WPARAM wParam, LPARAM lParam) const;
    void TellRows(RowsTold& rows);
    bool TellRow(RowTold& row);

    // Entries and selection, in list_box.cpp.
    std::optional<LRESULT> HandleContent(unsigned message, int index, LPARAM lParam);
    std::optional<LRESULT> HandleSelection(unsigned message, int index, LPARAM lParam);
    std::optional<LRESULT> HandleLayout(unsigned message, int index, LPARAM lParam);
    ListEntries::Entry EntryFrom(LPARAM lParam) const;
    int Add(ListEntries::Entry entry);
    int Insert(int index, ListEntries::Entry entry);
    int InsertAll(int index, std::span<const ListBoxEntry> added);
    /// Puts the entry in, leaving the view to the caller.
    void Place(int index, ListEntries::Entry entry);
    int Delete(int index);
    /// Lets the owner go of the entry and takes it out, without showing that: whether it was there.
    bool Erase(int index);
    void Clear();
    int Caret() const;
    int CurrentSelection() const;
    void SetCaret(int index);
    /// Also moves the caret and the anchor there. A bad index selects nothing.
    int SelectOnly(int index);
    int SetSelected(int index, bool selected);

    // Keys and mouse, in list_box_input.cpp.
    std::optional<LRESULT> HandleInput(unsigned message, WPARAM wParam, LPARAM lParam);
    /// False when the owner has dealt with the key.
    bool OfferKey(unsigned message, WPARAM key);
    void PressKey(WPARAM key);
    std::optional<int> TargetOf(WPARAM key) const;
    void Type(char32_t character);
    void GoTo(int index, bool shift, bool control);
    void Pick(int index, bool shift, bool control);
    void PressMouse(Point point, WPARAM keys);
    void DoubleClick(Point point, WPARAM keys);
    void MoveMouse(Point point);
    void DragSelection();
    void EndTracking();
    void Notify(int code);

    // Painting, in list_box_painting.cpp.
    Font CurrentFont();
    void MeasureRows();
    void Paint();
    void DrawEntry(DeviceContext& dc, int index, const Rect& area);
    void DrawText(DeviceContext& dc, std::string_view text, const Rect& area) const;
    int TabStopAfter(int x, int characterWidth) const;

    ListEntries entries;
    /// There from the first message on.
    std::optional<ListView> view;
    std::vector<int> tabStops;
    /// Until it is placed, the caret stays on whichever entry is the first.
    std::optional<int> caret;
    int anchor = LB_ERR;

    /// While the left button is held.
    struct Tracking {
        Point point;
        bool control = false;
    };
    std::optional<Tracking> tracking;
};

}  // namespace windows
