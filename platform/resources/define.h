#pragma once

// For the source files of a resource library. Defining one of these objects at namespace scope
// adds what it holds to the resources of the library that the file is linked into:
//
//   const Strings kStrings{{str::kError, "Error"}};
//   const Dialog kRename{"RENAME", "Rename", Column{...}};

#include <concepts>
#include <type_traits>
#include <utility>

#include "platform/resources/catalog.h"

namespace res {

/// Hidden, like everything that is not marked, so each library has its own.
inline ResourceCatalog& OwnCatalog() {
    static ResourceCatalog catalog;
    return catalog;
}

using StringList = std::initializer_list<std::pair<int, std::string_view>>;

struct Picture {
    ResourceName name;
    std::vector<std::string_view> drawings;
    Point hotSpot;
};

QX_API void AddStrings(ResourceCatalog& catalog, StringList strings);
QX_API void AddDialog(ResourceCatalog& catalog, const ResourceName& name, DialogTemplate dialog);
QX_API void AddPictures(ResourceCatalog& catalog, PictureKind kind,
                        std::initializer_list<Picture> pictures);

struct Strings {
    Strings(StringList strings) { AddStrings(OwnCatalog(), strings); }
};

/// What a dialog holds, given as it stands or as a function without captures that makes it: a
/// library holds far more dialogs than a session opens, so it makes each when first asked for it.
template <typename Content>
concept DialogContent = std::convertible_to<Content, Element> ||
    (std::is_empty_v<Content>&& std::default_initializable<Content>&&
         std::is_invocable_r_v<Element, const Content&>);

/// Content given as it stands is kept as it is; a function is kept to be called when first asked.
template <DialogContent Content>
DialogTemplate Template(const char* caption, WindowStyle style, Content content, Size least = {}) {
    DialogTemplate dialog{caption, style, {}, least};
    if constexpr (std::convertible_to<Content, Element>) {
        dialog.made = Element(std::move(content));
    } else {
        dialog.makeContent = [] { return Element(Content{}()); };
    }
    return dialog;
}

struct Dialog {
    template <DialogContent Content>
    Dialog(const ResourceName& name, const char* caption, Content content,
           WindowStyle style = WS_POPUP | WS_CAPTION | WS_SYSMENU) {
        AddDialog(OwnCatalog(), name, Template(caption, style, std::move(content)));
    }
};

/// A page of a details window. All pages have at least one size, so that they fill it alike.
struct Page {
    static constexpr Size kLeast{70, 24};

    template <DialogContent Content>
    Page(const ResourceName& name, Content content) {
        AddDialog(OwnCatalog(), name, Template("", WS_CHILD, std::move(content), kLeast));
    }
};

template <PictureKind kind>
struct Pictures {
    Pictures(std::initializer_list<Picture> pictures) { AddPictures(OwnCatalog(), kind, pictures); }
};
using Bitmaps = Pictures<PictureKind::kBitmap>;
using Icons = Pictures<PictureKind::kIcon>;
using Cursors = Pictures<PictureKind::kCursor>;

/// The build makes one of these from each SVG file.
struct Drawing {
    Drawing(std::string_view name, std::string_view svg) { OwnCatalog().drawings[name] = svg; }
};

struct Menu {
    Menu(const ResourceName& name, std::vector<MenuEntry> entries) {
        OwnCatalog().menus[name] = std::move(entries);
    }
};

struct Accelerators {
    Accelerators(const ResourceName& name, AcceleratorTable table) {
        OwnCatalog().accelerators[name] = std::move(table);
    }
};

struct ColumnTitles {
    ColumnTitles(const ResourceName& name, std::vector<std::string_view> titles) {
        OwnCatalog().columnTitles[name] = std::move(titles);
    }
};

}  // namespace res

QX_ENTRY inline __attribute__((used)) const ResourceCatalog* RESOURCES() {
    return &res::OwnCatalog();
}
