#pragma once

// What the templates of details pages and creation dialogs are put together from.

#include "resources/controls/elements.h"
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

/// The object's name on an identification page.
inline Element ObjectNameValue() {
    return Value{identification::kName};
}

/// A page that lists an attribute's values.
inline Element ValueListLayout(const char* label) {
    using namespace list_page;
    return Column{
        label,
        ListBox{kValues}.With(LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | WS_HSCROLL),
        Buttons{Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}},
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
