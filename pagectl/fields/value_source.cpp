/*
 * Describes where new values come from, and asks the user for them. Whether `objects` is set
 * decides the way: Of sets it for a field that holds names, and Ask then opens the object
 * selector; otherwise Ask opens the text dialog with the field's mode and length.
 */
#include "pagectl/fields/value_source.h"

#include "client/common/ds_constants.h"
#include "framework/resources.h"
#include "framework/translation/translation.h"
#include "pagectl/dialogs/input_dialog.h"
#include "platform/windows/dialog.h"

ValueSource ValueSource::Of(const Field& field, std::string_view context) {
    ValueSource source = field.holdsNames ? Objects(context, field.classes)
                                          : ValueSource{.mode = field.options.mode,
                                                        .textLength = field.TextLength()};
    source.caption = field.options.caption
                         ? ResourceString(field.options.caption)
                         : GETTRANSLATEDNAME(field.attribute, NameKind::kAttribute);
    return source;
}

ValueSource ValueSource::Objects(std::string_view context, const ClassFilter& classes) {
    SelectOptions options{.context =
                              context.empty() ? std::string(kRootName) : std::string(context)};
    for (const std::string_view className : classes) {
        // Unused places of the fixed-size filter are empty and must not become class names.
        if (!className.empty()) options.classes.emplace_back(className);
    }
    return {.objects = std::move(options)};
}

std::vector<std::string> ValueSource::Ask(TWindowsObject* parent) const {
    if (objects) return SelectObjects(parent, *objects).names;
    std::string text;
    if (QXInputDialog(parent, caption, text, mode, textLength).Execute() != IDOK) return {};
    // OK on an empty text still answers one entry, an empty string, whereas Cancel answers none.
    return {text};
}
