#pragma once

#include "pagectl/fields/relay.h"
#include "pagectl/fields/value_source.h"

class AttrList;

/// Shows an attribute's values one at a time. The arrows beside it, or Up and Down, step through
/// them, and its button, or Insert, lists them all. It needs nothing of its page.
class QX_API NMvedControl : public QXEdit {
public:
    /// The list must outlive the control. Browsing for names starts in `context`.
    NMvedControl(TWindowsObject* page, AttrList& list, const Field& field,
                 std::string_view context = {});
    NMvedControl(TWindowsObject* page, AttrList& list, const Field& field, ValueSource source);

    AttrList& List() const { return list; }
    /// Whether the id is that of the arrows or of the button.
    bool HasCompanion(int id) const { return id == spin.GetId() || id == button.GetId(); }
    /// Shows the first value, after the page has changed the list.
    void DoUpDate() { ShowValue(0); }
    /// Stores the text in the list; an empty one deletes the value that was shown.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void ShowValue(std::ptrdiff_t index);
    bool StoreText();
    void Spin(int step);
    void Mved();
    void WMKeyDown(TMessage& message);

    AttrList& list;
    ValueSource source;
    Relay spin;
    Relay button;
    std::ptrdiff_t position = 0;
};
