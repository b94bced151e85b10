#pragma once

#include <optional>

#include "dircore/select/select_object.h"
#include "pagectl/fields/qx_edit.h"
#include "resources/pagectl/field_table.h"

/// Where the user gets further values from: the object selector, or else the text input dialog.
struct QX_API ValueSource {
    /// Browsing starts in `context`, or if that is empty at the root.
    static ValueSource Of(const Field& field, std::string_view context);
    static ValueSource Objects(std::string_view context, const ClassFilter& classes = {});

    /// None after Cancel.
    std::vector<std::string> Ask(TWindowsObject* parent) const;

    std::optional<SelectOptions> objects{};
    /// Of the dialogs that take and list the values.
    std::string caption{};
    EditMode mode = EditMode::kAny;
    /// Of a text, as a TEdit's.
    int textLength = 0;
};
