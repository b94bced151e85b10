#pragma once

#include "pagectl/fields/relay.h"
#include "pagectl/fields/value_source.h"

class AttrList;

/// Shows an attribute's one value. If that names an object, a button may browse for it.
class QX_API NSvedControl : public QXEdit {
public:
    /// The list must outlive the control. Browsing starts in `context`.
    NSvedControl(TWindowsObject* page, AttrList& list, const Field& field,
                 std::string_view context = {});

    AttrList& List() const { return list; }
    /// A changed text becomes the only value; an empty one leaves none.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void Browse();

    AttrList& list;
    ValueSource source;
    Relay button;
};
