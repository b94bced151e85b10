#include "platform/resources/elements.h"

#include <utility>

namespace res {
namespace {

constexpr WindowStyle kField = WS_TABSTOP | WS_BORDER;
constexpr int kFieldChars = 24;
constexpr int kParagraphChars = 50;
constexpr int kListLines = 6;
constexpr int kIndentChars = 2;
constexpr Size kIconSize{32, 32};

Element Control(const char* className, int id, WindowStyle style, const char* text = "") {
    Element control;
    control.kind = Element::Kind::kControl;
    control.className = className;
    control.id = id;
    control.style = WS_CHILD | WS_VISIBLE | style;
    control.text = text;
    return control;
}

Element Field(const char* className, int id, WindowStyle style, const char* text = "") {
    return Control(className, id, kField | style, text).Chars(kFieldChars).Wide();
}

Element Arrangement(Element::Kind kind, Elements children) {
    Element arrangement;
    arrangement.kind = kind;
    arrangement.children = std::vector(children);
    return arrangement;
}

template <typename T>
Element Changed(Element element, T Element::*field, T value) {
    element.*field = value;
    return element;
}

}  // namespace

Element::Element(const char* label) : Element(Label(label)) {}
Element::Element(const Element&) = default;
Element::Element(Element&&) noexcept = default;
Element& Element::operator=(const Element&) = default;
Element& Element::operator=(Element&&) noexcept = default;
Element::~Element() = default;

Element Element::Chars(int count) const {
    return Changed(*this, &Element::chars, count);
}
Element Element::Lines(int count) const {
    return Changed(*this, &Element::lines, count);
}
Element Element::Pixels(int width, int height) const {
    return Changed(Fixed(), &Element::pixels, {width, height});
}
Element Element::Fixed() const {
    return Changed(*this, &Element::fixed, true);
}
Element Element::Wide() const {
    return Changed(*this, &Element::wide, true);
}
Element Element::Tall() const {
    return Changed(*this, &Element::tall, true);
}
Element Element::With(WindowStyle bits) const {
    return Changed(*this, &Element::style, style | bits);
}
Element Element::Without(WindowStyle bits) const {
    return Changed(*this, &Element::style, style & ~bits);
}
Element Element::As(WindowStyle kind) const {
    return Without(BS_KIND).With(kind);
}

Label::Label(const char* text) : Label(kNoId, text) {}
Label::Label(int id, const char* text) : Element(Control(kStaticClass, id, SS_LEFT, text)) {}
Value::Value(int id, const char* text)
    : Element(Control(kStaticClass, id, SS_NOPREFIX, text).Chars(kFieldChars).Wide()) {}
LongValue::LongValue(int id)
    : Element(Control(kEditClass, id, ES_READONLY).Chars(kFieldChars).Wide()) {}
Text::Text(const char* text) : Text(kNoId, text) {}
Text::Text(int id, const char* text)
    : Element(
          Control(kStaticClass, id, SS_WRAP | SS_NOPREFIX, text).Chars(kParagraphChars).Wide()) {}
Image::Image(const ResourceName& name, int id)
    : Element(Control(kStaticClass, id, SS_ICON, name.Text().c_str())
                  .Pixels(kIconSize.width, kIconSize.height)) {}
Rule::Rule() : Element(Control(kStaticClass, kNoId, SS_RULE)) {}

Edit::Edit(int id) : Element(Field(kEditClass, id, 0)) {}
MultiLineEdit::MultiLineEdit(int id)
    : Element(Field(kEditClass, id, ES_MULTILINE | WS_VSCROLL).Lines(kListLines).Tall()) {}
ListBox::ListBox(int id)
    : Element(Field(kListBoxClass, id, LBS_NOTIFY | WS_VSCROLL).Lines(kListLines).Tall()) {}
DropList::DropList(int id) : Element(Field(kComboBoxClass, id, CBS_DROPDOWNLIST)) {}
ComboBox::ComboBox(int id, const char* text)
    : Element(Field(kComboBoxClass, id, CBS_DROPDOWN, text)) {}
ScrollBar::ScrollBar(int id) : Element(Control(kScrollBarClass, id, SBS_VERT)) {}
Spin::Spin(int id) : Element(Control(kSpinClass, id, 0)) {}

Button::Button(int id, const char* text)
    : Element(Control(kButtonClass, id, WS_TABSTOP | BS_PUSHBUTTON, text)) {}
Default::Default(int id, const char* text) : Element(Button(id, text).As(BS_DEFPUSHBUTTON)) {}
ToolButton::ToolButton(int id, const char* className)
    : Element(Control(className, id, WS_TABSTOP | BS_OWNERDRAW)) {}
CheckBox::CheckBox(int id, const char* text) : Element(Button(id, text).As(BS_AUTOCHECKBOX)) {}
Radio::Radio(int id, const char* text) : Element(Button(id, text).As(BS_AUTORADIOBUTTON)) {}
Custom::Custom(const char* className, int id, const char* text)
    : Element(Control(className, id, WS_TABSTOP, text).Chars(kFieldChars).Wide()) {}

Space::Space() = default;
Row::Row(Elements children) : Element(Arrangement(Kind::kRow, children)) {}
Joined::Joined(Elements children) : Element(Row(children)) {
    joined = true;
}
Column::Column(Elements children) : Element(Arrangement(Kind::kColumn, children)) {}
Indent::Indent(Elements children)
    : Element(Row({Space().Chars(kIndentChars).Fixed(), Column(children)})) {}
Stack::Stack(Elements children) : Element(Arrangement(Kind::kStack, children)) {}

Form::Form(std::initializer_list<Row> rows) {
    kind = Kind::kGrid;
    for (const Row& row : rows) children.push_back(row);
}

Group::Group(const char* title, Element content, int id)
    : Element(Control(kButtonClass, id, BS_GROUPBOX, title)) {
    kind = Kind::kGroup;
    children.push_back(std::move(content));
}

Buttons::Buttons(Elements buttons) : Element(Row({Space()})) {
    even = true;
    for (const Element& button : buttons) children.push_back(button);
}

ButtonColumn::ButtonColumn(Elements buttons) : Element(Column(buttons)) {
    even = true;
}

}  // namespace res
