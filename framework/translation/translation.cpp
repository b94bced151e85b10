/*
 * Looks up display names and class pictures in the shared tables. A name without an entry comes
 * back as it was given, and a picture is an empty Bitmap when not even a general one is loaded.
 */
#include "framework/translation/translation.h"

#include "framework/translation/tables.h"

using qxframe::Tables;

namespace {

Bitmap PictureOf(const qxframe::PictureTable& table, std::string_view className) {
    const QXABitmap* bitmap = table.Find(className);
    return bitmap ? bitmap->picture : Bitmap();
}

}  // namespace

std::string GETTRANSLATEDNAME(std::string_view name, NameKind kind, std::string_view className) {
    const std::string* shown = kind == NameKind::kClass ? Tables().classNames.LookUp(name)
                                                        : Tables().AttributeName(name, className);
    // An empty entry counts as none, so the schema's name is shown and not a blank.
    return shown && !shown->empty() ? *shown : std::string(name);
}

Bitmap GETBITMAPBYCLASS(std::string_view className, bool alias) {
    return PictureOf(alias ? Tables().aliasPictures : Tables().classPictures, className);
}

Bitmap GETROBITMAPBYCLASS(std::string_view className) {
    return PictureOf(Tables().readOnlyPictures, className);
}
