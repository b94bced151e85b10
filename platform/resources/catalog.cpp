#include "platform/resources/catalog.h"

#include "platform/resources/define.h"

namespace {

template <typename Table>
const typename Table::mapped_type* Find(HINSTANCE library, Table ResourceCatalog::*table,
                                        const typename Table::key_type& key) {
    const ResourceCatalog* catalog = FindResources(library);
    if (!catalog) return nullptr;
    const auto found = (catalog->*table).find(key);
    return found == (catalog->*table).end() ? nullptr : &found->second;
}

}  // namespace

const ResourceCatalog* FindResources(HINSTANCE library) {
    const auto resources = GetProc<const ResourceCatalog*()>(library, "RESOURCES");
    return resources ? resources() : nullptr;
}

std::string LoadString(HINSTANCE library, int id) {
    const std::string_view* text = Find(library, &ResourceCatalog::strings, id);
    return text ? std::string(*text) : std::string();
}

const DialogTemplate* FindDialogTemplate(HINSTANCE library, const ResourceName& name) {
    return Find(library, &ResourceCatalog::dialogs, name);
}

PictureResource FindPicture(HINSTANCE library, PictureKind kind, const ResourceName& name) {
    const PictureResource* found = Find(library, &ResourceCatalog::pictures, {kind, name});
    if (!found) return {};
    PictureResource picture = *found;
    for (std::string_view& layer : picture.layers) {
        const std::string_view* svg = Find(library, &ResourceCatalog::drawings, layer);
        if (!svg) return {};
        layer = *svg;
    }
    return picture;
}

const std::vector<MenuEntry>* FindMenuTemplate(HINSTANCE library, const ResourceName& name) {
    return Find(library, &ResourceCatalog::menus, name);
}

const AcceleratorTable* LoadAccelerators(HINSTANCE library, const ResourceName& name) {
    return Find(library, &ResourceCatalog::accelerators, name);
}

const std::vector<std::string_view>* FindColumnTitles(HINSTANCE library, const ResourceName& name) {
    return Find(library, &ResourceCatalog::columnTitles, name);
}

namespace res {

void AddStrings(ResourceCatalog& catalog, StringList strings) {
    for (const auto& [id, text] : strings) {
        if (!catalog.strings.emplace(id, text).second) {
            catalog.clashes.push_back("string " + std::to_string(id));
        }
    }
}

void AddDialog(ResourceCatalog& catalog, const ResourceName& name, DialogTemplate dialog) {
    if (!catalog.dialogs.emplace(name, std::move(dialog)).second) {
        catalog.clashes.push_back("dialog " + name.Text());
    }
}

void AddPictures(ResourceCatalog& catalog, PictureKind kind,
                 std::initializer_list<Picture> pictures) {
    for (const auto& [name, drawings, hotSpot] : pictures) {
        if (!catalog.pictures.try_emplace({kind, name}, drawings, hotSpot).second) {
            catalog.clashes.push_back("picture " + name.Text());
        }
    }
}

}  // namespace res
