#pragma once

// A page's fields, said once. Each row names the label, the control and its id, and the attribute
// that it shows; the template's rows (res::FieldLayout), the page's binding (FieldPage) and, where
// the model keeps the attribute as the page shows it, the model's list (qxschema::WithFields) all
// come from the same table:
//
//   inline constexpr Field kIdentification[] = {
//       MultiValued("Other &Name:", "CN", 201),
//       Description("&Description:", "Description", 207, {.maxLength = 1024}),
//       ObjectNames("O&wner:", "Owner", 204, {classes::kUser}),
//   };
//
// The rows stand in the order in which the page shows them and Tab visits them.

#include <array>
#include <span>
#include <string_view>

#include "client/common/class_names.h"
#include "client/common/ds_values.h"
#include "platform/resources/styles.h"
#include "resources/pagectl/fields.h"

inline constexpr int kMaxOwnNameLength = 64;
inline constexpr int kMaxFullNameLength = 256;

/// The classes that browsing offers; none means all.
using ClassFilter = std::array<std::string_view, 8>;

struct FieldOptions {
    /// The characters that can be typed; 0 for any number.
    int maxLength = kMaxOwnNameLength;
    EditMode mode = EditMode::kAny;
    /// The string above the value list; 0 for the attribute's display name.
    int caption = 0;
    /// How the model keeps the values, where the kind of field does not say it.
    Syntax syntax = Syntax::kUnknown;
    /// A label that the page enables or disables has an id of its own.
    int labelId = kNoId;
    /// A short edit of so many characters, not as wide as the page.
    int chars = 0;
    /// Shares the row of the field before it, with its label in front.
    bool sameRow = false;
};

struct Field {
    /// "&" marks the key that leads to the field.
    const char* label = "";
    std::string_view attribute;
    int editId = kNoId;
    /// Only a field of several values has one.
    int spinId = kNoId;
    /// Opens the value list, or for a single name the object selector.
    int buttonId = kNoId;
    FieldOptions options{};
    bool holdsNames = false;
    /// A few lines of text: the first value of an attribute that may hold several.
    bool multiLine = false;
    ClassFilter classes{};

    constexpr int TextLength() const { return options.maxLength > 0 ? options.maxLength + 1 : 0; }
    constexpr bool IsMultiValued() const { return spinId != kNoId; }
};

constexpr Field SingleValued(const char* label, std::string_view attribute, int edit,
                             FieldOptions options = {}) {
    return {label, attribute, edit, kNoId, kNoId, options};
}

/// The first of several values, in a few lines, as wide as the page.
constexpr Field Description(const char* label, std::string_view attribute, int edit,
                            FieldOptions options = {}) {
    Field field = SingleValued(label, attribute, edit, options);
    field.multiLine = true;
    return field;
}

/// An edit with arrows that step through the values, and a button that lists them: three ids.
constexpr Field MultiValued(const char* label, std::string_view attribute, int edit,
                            FieldOptions options = {}) {
    return {label, attribute, edit, SpinOf(edit), ValueListButtonOf(edit), options};
}

/// Values that can only be looked at, one at a time: an edit with arrows, and no list.
constexpr Field SteppedValues(const char* label, std::string_view attribute, int edit,
                              FieldOptions options = {}) {
    options.maxLength = 0;
    options.mode = EditMode::kReadOnly;
    return {label, attribute, edit, SpinOf(edit), kNoId, options};
}

/// The name of one object, with a button that browses for it.
constexpr Field ObjectName(const char* label, std::string_view attribute, int edit, int button,
                           const ClassFilter& classes = {}) {
    return {label, attribute, edit,   kNoId, button, {.maxLength = kMaxFullNameLength},
            true,  false,     classes};
}

/// The names of several objects, as a multi-valued edit.
constexpr Field ObjectNames(const char* label, std::string_view attribute, int edit,
                            const ClassFilter& classes = {}, int caption = 0) {
    Field field =
        MultiValued(label, attribute, edit, {.maxLength = kMaxFullNameLength, .caption = caption});
    field.holdsNames = true;
    field.classes = classes;
    return field;
}

/// The field of an attribute; the table must have it.
constexpr const Field& FieldOf(std::span<const Field> fields, std::string_view attribute) {
    for (const Field& field : fields) {
        if (field.attribute == attribute) return field;
    }
    throw "no field shows this attribute";
}

/// The edit of an attribute's field.
constexpr int IdOf(std::span<const Field> fields, std::string_view attribute) {
    return FieldOf(fields, attribute).editId;
}
