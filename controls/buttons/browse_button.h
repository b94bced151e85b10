#pragma once

#include "controls/buttons/owner_draw_button.h"

/// The small button beside a field that opens the directory browser.
class QX_API NBrowseButton : public NOwnerDrawButton {
public:
    NBrowseButton(TWindowsObject* parent, int id, TModule* module = nullptr);
    NBrowseButton(TWindowsObject* parent, int id, const Rect& bounds, TModule* module = nullptr);
};
