#pragma once

// The resources of a library, and how they are found. define.h is how they are written.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/elements.h"
#include "platform/resources/resource_name.h"
#include "platform/system/library.h"

struct DialogTemplate {
    using Maker = res::Element (*)();

    /// Made the first time that it is asked for, where it was not given as it stands.
    const res::Element& Content() const {
        if (!made) made = makeContent();
        return *made;
    }

    std::string caption;
    WindowStyle style = 0;
    Maker makeContent;
    /// The least size of the whole, in characters and lines.
    Size least;
    mutable std::optional<res::Element> made;
};

/// SVG drawings laid over each other, the first giving the size.
struct PictureResource {
    std::vector<std::string_view> layers;
    Point hotSpot;
};

enum class PictureKind { kBitmap, kIcon, kCursor };

/// A command, a popup (it has items) or a separator (it has no text).
struct MenuEntry {
    std::string_view text;
    int id = 0;
    std::vector<MenuEntry> items;
};

struct Accelerator {
    unsigned key = 0;
    int command = 0;
    bool shift = false;
    bool control = false;
};
using AcceleratorTable = std::vector<Accelerator>;

struct ResourceCatalog {
    std::map<int, std::string_view> strings;
    std::map<ResourceName, DialogTemplate> dialogs;
    /// The text of each SVG file, by the file's name without its extension.
    std::map<std::string_view, std::string_view> drawings;
    /// Here the layers are names of drawings.
    std::map<std::pair<PictureKind, ResourceName>, PictureResource> pictures;
    std::map<ResourceName, std::vector<MenuEntry>> menus;
    std::map<ResourceName, AcceleratorTable> accelerators;
    std::map<ResourceName, std::vector<std::string_view>> columnTitles;
    /// Numbers and names that were defined twice; the first definition holds.
    std::vector<std::string> clashes;
};

// What is found stays valid until the program ends. A library that is not loaded has nothing.

QX_API const ResourceCatalog* FindResources(HINSTANCE library);
/// Empty when there is no such string.
QX_API std::string LoadString(HINSTANCE library, int id);
QX_API const DialogTemplate* FindDialogTemplate(HINSTANCE library, const ResourceName& name);
/// With the SVG text of each layer; without layers when there is no such picture.
QX_API PictureResource FindPicture(HINSTANCE library, PictureKind kind, const ResourceName& name);
QX_API const std::vector<MenuEntry>* FindMenuTemplate(HINSTANCE library, const ResourceName& name);
QX_API const AcceleratorTable* LoadAccelerators(HINSTANCE library, const ResourceName& name);
QX_API const std::vector<std::string_view>* FindColumnTitles(HINSTANCE library,
                                                             const ResourceName& name);
