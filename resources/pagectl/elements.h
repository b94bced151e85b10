#pragma once

// What the templates of details pages and creation dialogs are put together from.

#include <span>
#include <vector>

#include "resources/controls/elements.h"
#include "resources/pagectl/field_table.h"
#include "resources/pagectl/fields.h"

namespace res {

/// Takes three ids, from `id` on.
inline Element MultiValuedEdit(int id) {
    return Joined{Edit{id}, Spin{SpinOf(id)}, MultiValueButton(ValueListButtonOf(id))};
}

inline Element BrowsableEdit(int id, int button) {
    return Joined{Edit{id}, BrowseButton(button)};
}

/// A few lines of text among one-line fields, as wide as they are.
inline Element DescriptionEdit(int id) {
    Element edit = MultiLineEdit{id}.Lines(4).Wide();
    edit.tall = false;
    return edit;
}

/// The object's full name on an identification page.
inline Element ObjectNameValue() {
    return LongValue{identification::kName};
}

/// The control that a row of a page's table shows.
inline Element FieldControl(const Field& field) {
    if (field.IsMultiValued() && field.buttonId == kNoId) {
        return Joined{Edit{field.editId}.ReadOnly(), Spin{field.spinId}};
    }
    if (field.IsMultiValued()) return MultiValuedEdit(field.editId);
    if (field.holdsNames) return BrowsableEdit(field.editId, field.buttonId);
    if (field.multiLine) return DescriptionEdit(field.editId);
    if (field.options.chars > 0) return Edit{field.editId}.Chars(field.options.chars).Fixed();
    return Edit{field.editId};
}

inline Element FieldLabel(const Field& field) {
    if (field.options.labelId == kNoId) return field.label;
    return Label{field.options.labelId, field.label};
}

/// A form of the table's fields, one row each, after the rows that `form` holds already.
inline Element FieldLayout(std::span<const Field> fields, Element form = Form{}) {
    for (const Field& field : fields) {
        if (field.options.sameRow && !form.children.empty()) {
            std::vector<Element>& cells = form.children.back().children;
            const Element shared = Row{cells.back().Wide(), FieldLabel(field), FieldControl(field)};
            cells.pop_back();
            cells.push_back(shared);
        } else {
            form.children.push_back(Row{FieldLabel(field), FieldControl(field)});
        }
    }
    return form;
}

/// Shown below a page's fields when the user may not read all of them.
inline Element UnreadableFieldsNote() {
    return Text{identification::kUnreadable,
                "You may not read some of these values, so they cannot be shown."};
}

/// The last row of an identification page, shown when the user may not read all its fields.
inline Element UnreadableFieldsRow() {
    return Row{"", UnreadableFieldsNote()};
}

/// An identification page: the object's name, then the table's fields and the rows of `more`.
inline Element IdentificationLayout(std::span<const Field> fields, const char* nameLabel = "Name:",
                                    std::vector<Element> more = {}) {
    Element form = FieldLayout(fields, Form{{nameLabel, ObjectNameValue()}});
    for (Element& row : more) form.children.push_back(std::move(row));
    form.children.push_back(UnreadableFieldsRow());
    return form;
}

/// A page that lists an attribute's values.
inline Element ValueListLayout(const char* label) {
    using namespace list_page;
    return Column{
        label,
        ListBox{kValues}.With(LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | WS_HSCROLL),
        Buttons{Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}},
        Text{kUnreadable, "You may not read this list, so it cannot be shown."},
    };
}

inline Element NewNameEdit(int id = create_object::kName) {
    return Edit{id}.Chars(44);
}

/// A creation dialog: the class's fields, then what all have. `more` is for further choices.
inline Element CreationLayout(Elements fields, const char* createAnother, Elements more = {}) {
    using namespace create_object;
    Element layout = Column(fields);
    layout.children.push_back(CheckBox{kDefineProperties, "&Define Additional Properties"});
    layout.children.push_back(CheckBox{kCreateAnother, createAnother});
    for (const Element& element : more) layout.children.push_back(element);
    layout.children.push_back(
        Buttons{Default{IDOK, "&Create"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}});
    return layout;
}

}  // namespace res
