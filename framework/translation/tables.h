#pragma once

// The tables behind translation.h, which outside snap-ins may change.

#include <map>
#include <string>
#include <string_view>

#include "framework/containers/hash.h"
#include "platform/windows/drawing.h"

/// What the C interface's handle of a picture points to.
struct QXABitmap {
    Bitmap picture;
};

namespace qxframe {

struct PictureTable {
    /// The class's own, or the fall-back.
    const QXABitmap* Find(std::string_view className) const;

    NHash<const QXABitmap*> byClass;
    const QXABitmap* fallback = nullptr;
};

struct TranslationTables {
    /// The class's own name for the attribute, or else the general one, or null.
    const std::string* AttributeName(std::string_view attribute, std::string_view className) const;
    /// Loaded once, and kept as long as the tables. Null when the library has no such picture.
    const QXABitmap* LoadPicture(HINSTANCE library, const ResourceName& name);

    bool loaded = false;
    NHash<std::string> classNames;
    /// By AttributeKey.
    NHash<std::string> attributeNames;
    PictureTable classPictures;
    PictureTable aliasPictures;
    PictureTable readOnlyPictures;
    std::map<std::pair<HINSTANCE, ResourceName>, QXABitmap> pictures;
};

/// An empty class gives the key of the attribute's general name.
std::string AttributeKey(std::string_view attribute, std::string_view className);

TranslationTables& Tables();
/// False when the resource library lacks the general pictures, and so is not one of the console's.
bool LOADTRANSLATIONTABLES();
void UNLOADTRANSLATIONTABLES();

}  // namespace qxframe
