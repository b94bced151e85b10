/*
 * Implements the C-style calls that add, query, change and remove the pictures and display names
 * of classes and the display names of properties, all kept in what Tables() returns. The plain,
 * alias and read-only pictures have a table each and share the same helpers, so their calls differ
 * only in the table they pass. A change is a removal followed by an addition, so it fails for a
 * class or property that has no entry. Errors are passed on by testing a result for non-zero,
 * which relies on QXA_SUCCESS being 0.
 */
#include "framework/outside/class_data.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "framework/messages.h"
#include "framework/translation/tables.h"

using qxframe::PictureTable;
using qxframe::Tables;

namespace {

constexpr std::size_t kSchemaNameLimit = 64;
constexpr std::size_t kDisplayNameLimit = 254;
constexpr Size kLargestPicture{16, 16};
constexpr Size kLargestAliasPicture{24, 16};
constexpr std::size_t kTerminatorBytes = 2;

// A string_view must not be made from a null pointer, so null is read as empty text.
std::string_view OrEmpty(const char* text) {
    return text ? text : "";
}

// The limit itself is already too long: with 64, a name of 63 characters passes and one of 64 does
// not. Null fails as well.
bool IsShorter(const char* text, std::size_t limit) {
    return text && CharacterCount(text) < limit;
}

// The largest size is itself allowed, and smaller pictures pass: 16 by 16 fits kLargestPicture, 17
// by 16 does not.
bool Fits(QXABITMAP bitmap, Size largest) {
    if (!bitmap) return false;
    const Size extent = bitmap->picture.Extent();
    return extent.width <= largest.width && extent.height <= largest.height;
}

// Tells the tables apart by address, so it must be given the very table from Tables(), not a copy.
// The alias and read-only tables share one code.
QXARESULT MissingTable(const PictureTable& table) {
    return &table == &Tables().classPictures ? QXA_ERR_NO_BITMAP_TABLE : QXA_ERR_NO_VARIANT_TABLE;
}

QXARESULT AddPicture(PictureTable& table, const char* className, QXABITMAP bitmap) {
    if (!className) return QXA_ERR_BAD_NAME;
    if (!bitmap) return QXA_ERR_BAD_BITMAP;
    if (!Tables().loaded) return QXA_ERR_NO_BITMAP_TABLE;
    // A class that already has an entry is refused; replacing its picture is left to
    // ModifyPicture.
    return table.byClass.AddEntry(className, bitmap) ? QXA_SUCCESS : QXA_ERR_ALREADY_EXISTS;
}

QXARESULT GetPicture(const PictureTable& table, const char* className, QXABITMAP* bitmap) {
    if (!className) return QXA_ERR_BAD_NAME;
    if (!bitmap) return QXA_ERR_NULL_RESULT;
    if (!Tables().loaded) return MissingTable(table);
    *bitmap = table.Find(className);
    // The general picture has been written to *bitmap by now, so a caller that gets
    // QXA_ERR_NO_SUCH_CLASS still has something to draw. The other errors leave *bitmap as it was.
    return *bitmap == table.fallback ? QXA_ERR_NO_SUCH_CLASS : QXA_SUCCESS;
}

/// Answers as the query does: a class drawn with the general picture, whether or not the table
/// names it, has none of its own to hand back.
QXARESULT RemovePicture(PictureTable& table, const char* className, QXABITMAP* old) {
    const QXARESULT result = GetPicture(table, className, old);
    // QXA_ERR_NO_SUCH_CLASS goes on to the deletion, because the table may hold an entry for the
    // class that names the general picture.
    if (result != QXA_SUCCESS && result != QXA_ERR_NO_SUCH_CLASS) return result;
    table.byClass.DeleteEntry(className);
    return result;
}

QXARESULT ModifyPicture(PictureTable& table, const char* className, QXABITMAP* old,
                        QXABITMAP bitmap) {
    // A null picture has to be refused before the removal, or the class would lose its old picture
    // and AddPicture would then refuse the new one. When className or old is null too,
    // RemovePicture gives the error for that instead.
    if (className && old && !bitmap) return QXA_ERR_BAD_BITMAP;
    if (const QXARESULT error = RemovePicture(table, className, old)) return error;
    return AddPicture(table, className, bitmap);
}

// Copies as much of the text as leaves two bytes for the terminator, and fills the rest of the
// buffer with zeros. "Printer" in 9 bytes fits whole; in 8 bytes there is room for 6, so it is cut
// and the answer is QXA_ERR_TEXT_CUT.
QXARESULT CopyText(const std::string* text, QXARESULT whenMissing, std::span<char> buffer) {
    // An empty text counts as missing, and the buffer is then left untouched.
    if (!text || text->empty()) return whenMissing;
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping: a buffer of 1
    // byte gives room 0 and receives just a zero.
    const std::size_t room = buffer.size() - std::min(buffer.size(), kTerminatorBytes);
    const std::string_view part = FirstBytes(*text, room);
    std::fill(std::ranges::copy(part, buffer.begin()).out, buffer.end(), '\0');
    return part.size() < text->size() ? QXA_ERR_TEXT_CUT : QXA_SUCCESS;
}

// A null className is allowed and stands for no particular class. Lengths are checked last, so an
// overlong name gives QXA_ERR_NO_PROPERTY_TABLE while the tables are not loaded.
QXARESULT CheckPropertyName(const char* property, const char* className, const char* displayName) {
    if (!property || !displayName) return QXA_ERR_BAD_NAME;
    if (!Tables().loaded) return QXA_ERR_NO_PROPERTY_TABLE;
    const bool fit = IsShorter(property, kSchemaNameLimit) &&
                     (!className || IsShorter(className, kSchemaNameLimit)) &&
                     IsShorter(displayName, kDisplayNameLimit);
    return fit ? QXA_SUCCESS : QXA_ERR_BAD_NAME;
}

// Adding and removing both form their key here, so a null class and an empty one mean the same
// entry.
std::string PropertyKey(const char* property, const char* className) {
    return qxframe::AttributeKey(property, OrEmpty(className));
}

}  // namespace

QXABITMAP QXALOADBITMAP(uint16_t instance, const char* name) {
    return Tables().LoadPicture(instance, OrEmpty(name));
}

// Registers a class with its display name and all three pictures, or not at all: everything that
// can refuse comes before the first picture is stored.
QXARESULT QXAADDCLASSDATA(const char* className, const char* displayName, QXABITMAP bitmap,
                          QXABITMAP aliasBitmap, QXABITMAP readOnlyBitmap) {
    if (!IsShorter(className, kSchemaNameLimit) || !IsShorter(displayName, kDisplayNameLimit)) {
        return QXA_ERR_BAD_NAME;
    }
    if (!Fits(bitmap, kLargestPicture) || !Fits(aliasBitmap, kLargestAliasPicture) ||
        !Fits(readOnlyBitmap, kLargestPicture)) {
        return QXA_ERR_BAD_BITMAP;
    }
    const std::pair<PictureTable&, QXABITMAP> pictures[] = {
        {Tables().classPictures, bitmap},
        {Tables().aliasPictures, aliasBitmap},
        {Tables().readOnlyPictures, readOnlyBitmap},
    };
    // All three tables are searched before any is changed, since a class found only in the last
    // would otherwise be left half added.
    for (const auto& [table, picture] : pictures) {
        if (table.byClass.LookUp(className)) return QXA_ERR_ALREADY_EXISTS;
    }
    // The name goes in ahead of the pictures because this call can still fail, when the tables are
    // not loaded or the class already has a name.
    if (const QXARESULT error = NAADDCLASSNAMETRANSLATION(className, displayName)) return error;
    for (const auto& [table, picture] : pictures) table.byClass.AddEntry(className, picture);
    return QXA_SUCCESS;
}

QXARESULT QXAREMOVECLASSDATA(const char* className, QXABITMAP* bitmap, QXABITMAP* aliasBitmap,
                             QXABITMAP* readOnlyBitmap) {
    // The results are cleared right after this check, so that an early return leaves null, not an
    // old value, in those not yet reached.
    if (!bitmap || !aliasBitmap || !readOnlyBitmap) return QXA_ERR_NULL_RESULT;
    *bitmap = *aliasBitmap = *readOnlyBitmap = nullptr;
    const std::pair<PictureTable&, QXABITMAP*> pictures[] = {
        {Tables().classPictures, bitmap},
        {Tables().aliasPictures, aliasBitmap},
        {Tables().readOnlyPictures, readOnlyBitmap},
    };
    for (const auto& [table, old] : pictures) {
        const QXARESULT result = RemovePicture(table, className, old);
        // A class without a picture of its own in one table is still removed from the others. The
        // final answer is that of the name table.
        if (result != QXA_SUCCESS && result != QXA_ERR_NO_SUCH_CLASS) return result;
    }
    return NAREMOVECLASSNAMETRANSLATION(className);
}

QXARESULT NAADDCLASSBITMAP(const char* className, QXABITMAP bitmap) {
    return AddPicture(Tables().classPictures, className, bitmap);
}

QXARESULT QXAGETCLASSBITMAP(const char* className, QXABITMAP* bitmap) {
    return GetPicture(Tables().classPictures, className, bitmap);
}

QXARESULT NAMODIFYCLASSBITMAP(const char* className, QXABITMAP* old, QXABITMAP bitmap) {
    return ModifyPicture(Tables().classPictures, className, old, bitmap);
}

QXARESULT NAREMOVECLASSBITMAP(const char* className, QXABITMAP* old) {
    return RemovePicture(Tables().classPictures, className, old);
}

QXARESULT NAADDCLASSALIASBITMAP(const char* className, QXABITMAP bitmap) {
    return AddPicture(Tables().aliasPictures, className, bitmap);
}

QXARESULT QXAGETCLASSALIASBITMAP(const char* className, QXABITMAP* bitmap) {
    return GetPicture(Tables().aliasPictures, className, bitmap);
}

QXARESULT NAMODIFYCLASSALIASBITMAP(const char* className, QXABITMAP* old, QXABITMAP bitmap) {
    return ModifyPicture(Tables().aliasPictures, className, old, bitmap);
}

QXARESULT NAREMOVECLASSALIASBITMAP(const char* className, QXABITMAP* old) {
    return RemovePicture(Tables().aliasPictures, className, old);
}

QXARESULT NAADDCLASSREADONLYBITMAP(const char* className, QXABITMAP bitmap) {
    return AddPicture(Tables().readOnlyPictures, className, bitmap);
}

QXARESULT QXAGETCLASSREADONLYBITMAP(const char* className, QXABITMAP* bitmap) {
    return GetPicture(Tables().readOnlyPictures, className, bitmap);
}

QXARESULT NAMODIFYCLASSREADONLYBITMAP(const char* className, QXABITMAP* old, QXABITMAP bitmap) {
    return ModifyPicture(Tables().readOnlyPictures, className, old, bitmap);
}

QXARESULT NAREMOVECLASSREADONLYBITMAP(const char* className, QXABITMAP* old) {
    return RemovePicture(Tables().readOnlyPictures, className, old);
}

QXARESULT NAADDCLASSNAMETRANSLATION(const char* className, const char* displayName) {
    if (!className || !displayName) return QXA_ERR_BAD_NAME;
    if (!Tables().loaded) return QXA_ERR_NO_CLASS_TABLE;
    const bool added = Tables().classNames.AddEntry(className, displayName);
    return added ? QXA_SUCCESS : QXA_ERR_ALREADY_EXISTS;
}

QXARESULT QXAGETTRANSLATEDCLASSNAME(const char* className, char* buffer, int size) {
    // Must come before the span is formed, as a negative size would put its end before its
    // beginning.
    if (!buffer || size < 1) return QXA_ERR_BAD_PARAMETER;
    if (!className) return QXA_ERR_BAD_NAME;
    return CopyText(Tables().classNames.LookUp(className), QXA_ERR_NO_SUCH_CLASS,
                    {buffer, buffer + size});
}

QXARESULT NAMODIFYCLASSNAMETRANSLATION(const char* className, const char* displayName) {
    // Checked before the removal, so that a null display name does not cost the class the name it
    // has. The removal itself checks className.
    if (!displayName) return QXA_ERR_BAD_NAME;
    if (const QXARESULT error = NAREMOVECLASSNAMETRANSLATION(className)) return error;
    return NAADDCLASSNAMETRANSLATION(className, displayName);
}

QXARESULT NAREMOVECLASSNAMETRANSLATION(const char* className) {
    if (!className) return QXA_ERR_BAD_NAME;
    if (!Tables().loaded) return QXA_ERR_NO_CLASS_TABLE;
    return Tables().classNames.DeleteEntry(className) ? QXA_SUCCESS : QXA_ERR_NO_SUCH_CLASS;
}

QXARESULT QXAADDPROPERTYNAMETRANSLATION(const char* property, const char* className,
                                        const char* displayName) {
    if (const QXARESULT error = CheckPropertyName(property, className, displayName)) return error;
    const bool added =
        Tables().attributeNames.AddEntry(PropertyKey(property, className), displayName);
    return added ? QXA_SUCCESS : QXA_ERR_ALREADY_EXISTS;
}

QXARESULT QXAGETTRANSLATEDPROPERTYNAME(const char* property, const char* className, char* buffer,
                                       int size) {
    if (!buffer || size < 1) return QXA_ERR_BAD_PARAMETER;
    if (!property) return QXA_ERR_BAD_NAME;
    return CopyText(Tables().AttributeName(property, OrEmpty(className)), QXA_ERR_NO_SUCH_PROPERTY,
                    {buffer, buffer + size});
}

QXARESULT NAMODIFYPROPERTYNAMETRANSLATION(const char* property, const char* className,
                                          const char* displayName) {
    // The new name is checked in full before the old one is removed, so a refused change leaves
    // the old translation in place.
    if (const QXARESULT error = CheckPropertyName(property, className, displayName)) return error;
    if (const QXARESULT error = QXAREMOVEPROPERTYNAMETRANSLATION(property, className)) return error;
    return QXAADDPROPERTYNAMETRANSLATION(property, className, displayName);
}

QXARESULT QXAREMOVEPROPERTYNAMETRANSLATION(const char* property, const char* className) {
    if (!property) return QXA_ERR_BAD_NAME;
    if (!Tables().loaded) return QXA_ERR_NO_PROPERTY_TABLE;
    const bool removed = Tables().attributeNames.DeleteEntry(PropertyKey(property, className));
    return removed ? QXA_SUCCESS : QXA_ERR_NO_SUCH_PROPERTY;
}

// Shows a failed assertion and lets the user decide. Ignore is the default button, and choosing it
// returns to the caller, so the program continues past the failed condition.
void _Assert(const char* file, unsigned line) {
    const int answer = ShowMessage(Format("\nAssertion failed: %s, line %u\n", OrEmpty(file), line),
                                   MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, "        Assert Failure");
    if (answer == IDABORT) std::abort();
    // Retry stops in a debugger if one is attached; otherwise the signal's default action ends the
    // process.
    if (answer == IDRETRY) std::raise(SIGTRAP);
}
