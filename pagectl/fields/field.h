#pragma once

// A row of a page's table: which edit shows which attribute.
//
//   constexpr Field kFields[] = {
//       MultiValued("L", kLocation, {.maxLength = 128}),
//       ObjectNames("Owner", kOwner, {classes::kUser}),
//       SingleValued("Description", kDescription, {.maxLength = 1024}),
//   };

#include <array>
#include <string_view>

#include "pagectl/fields/qx_edit.h"
#include "resources/pagectl/fields.h"

inline constexpr int kMaxOwnNameLength = 64;
inline constexpr int kMaxFullNameLength = 256;

/// The classes that browsing offers; none means all.
using ClassFilter = std::array<std::string_view, 6>;

struct FieldOptions {
    /// The characters that can be typed; 0 for any number.
    int maxLength = kMaxOwnNameLength;
    EditMode mode = EditMode::kAny;
    /// The string above the value list; 0 for the attribute's display name.
    int caption = 0;
};

struct Field {
    std::string_view attribute;
    int editId = kNoId;
    /// Only a field of several values has one.
    int spinId = kNoId;
    /// Opens the value list, or for a single name the object selector.
    int buttonId = kNoId;
    FieldOptions options{};
    bool holdsNames = false;
    ClassFilter classes{};

    constexpr int TextLength() const { return options.maxLength > 0 ? options.maxLength + 1 : 0; }
};

constexpr Field SingleValued(std::string_view attribute, int edit, FieldOptions options = {}) {
    return {attribute, edit, kNoId, kNoId, options};
}

/// For a res::MultiValuedEdit.
constexpr Field MultiValued(std::string_view attribute, int edit, FieldOptions options = {}) {
    return {attribute, edit, SpinOf(edit), ValueListButtonOf(edit), options};
}

/// The name of one object, with a button that browses for it.
constexpr Field ObjectName(std::string_view attribute, int edit, int button,
                           const ClassFilter& classes = {}) {
    return {attribute, edit, kNoId, button, {.maxLength = kMaxFullNameLength}, true, classes};
}

/// The names of several, for a res::MultiValuedEdit.
constexpr Field ObjectNames(std::string_view attribute, int edit, const ClassFilter& classes = {},
                            int caption = 0) {
    Field field =
        MultiValued(attribute, edit, {.maxLength = kMaxFullNameLength, .caption = caption});
    field.holdsNames = true;
    field.classes = classes;
    return field;
}
