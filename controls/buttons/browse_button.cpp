/*
 * Gives the owner-drawn button the four pictures of the browse button; the base class does all
 * painting and input. The two constructors differ only in whether bounds are passed on.
 */
#include "controls/buttons/browse_button.h"

#include "framework/resources.h"
#include "resources/pictures/pictures.h"

namespace {

// Runs once for each button constructed, whose base class receives the set.
ButtonBitmaps TreeBitmaps() {
    const HINSTANCE library = ConsoleResources();
    return {.normal = LoadBitmap(library, bitmaps::kBrowse),
            .pressed = LoadBitmap(library, bitmaps::kBrowsePressed),
            .disabled = LoadBitmap(library, bitmaps::kBrowseDisabled),
            .focused = LoadBitmap(library, bitmaps::kBrowseFocused)};
}

}  // namespace

NBrowseButton::NBrowseButton(TWindowsObject* parent, int id, TModule* module)
    : NOwnerDrawButton(parent, id, TreeBitmaps(), module) {}

NBrowseButton::NBrowseButton(TWindowsObject* parent, int id, const Rect& bounds, TModule* module)
    : NOwnerDrawButton(parent, id, bounds, TreeBitmaps(), module) {}
