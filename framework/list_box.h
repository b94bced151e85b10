#pragma once

#include <string>
#include <vector>

#include "platform/classes/list_box.h"

/// Sent to the parent of an NListBox for Enter. wParam: the list's id.
inline constexpr unsigned kListReturnMessage = 0x409;

/// A list in which typing selects the next entry that begins with what was typed. A pause starts
/// the search anew, and one letter typed again goes on to the next entry that begins with it.
class QX_API NListBox : public TListBox {
public:
    NListBox(TWindowsObject* parent, int id, TModule* module = nullptr);
    NListBox(TWindowsObject* parent, int id, const Rect& bounds, TModule* module = nullptr);

    void ClearList() override;
    /// Shows these texts in place of what it held, and scrolls sideways as far as the widest
    /// needs, so that a long one is never cut at the edge.
    void Fill(const std::vector<std::string>& texts);
    /// Adds these texts, and scrolls sideways as far as the widest of all that it holds needs.
    void Add(const std::vector<std::string>& texts);

protected:
    virtual void WMChar(TMessage& message);
    virtual void WMGetDlgCode(TMessage& message);
    virtual void WMKeyDown(TMessage& message);
    virtual void WMKillFocus(TMessage& message);

private:
    void BindTypeAhead();
    void SelectTyped() const;

    std::string typed;
    /// When the last character was typed.
    std::uint64_t typedAt = 0;
};
