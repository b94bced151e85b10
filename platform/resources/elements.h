#pragma once

// What a dialog template is made of. A template gives no positions: rows and columns are turned
// into pixels from the font's metrics when it is loaded. Controls are made, and Tab visits them,
// in the order in which they are written.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/resources/resource_name.h"
#include "platform/resources/styles.h"
#include "platform/system/export.h"
#include "platform/system/geometry.h"

namespace res {

/// A control, or an arrangement of further elements.
struct QX_API Element {
    enum class Kind { kControl, kSpace, kRow, kColumn, kGrid, kStack, kGroup };

    Element() = default;
    /// A bare text is a Label.
    Element(const char* label);
    Element(const Element&);
    Element(Element&&) noexcept;
    Element& operator=(const Element&);
    Element& operator=(Element&&) noexcept;
    ~Element();

    /// Room for at least so many characters of average width.
    Element Chars(int count) const;
    /// Room for at least so many lines.
    Element Lines(int count) const;
    /// An exact size, for pictures and small buttons.
    Element Pixels(int width, int height) const;
    /// Takes none of the room that is left over.
    Element Fixed() const;
    /// Takes its share of the width, or of the height, that is left over.
    Element Wide() const;
    Element Tall() const;
    Element With(WindowStyle bits) const;
    Element Without(WindowStyle bits) const;
    /// Makes a button or static of another kind: BS_3STATE, SS_RIGHT.
    Element As(WindowStyle kind) const;
    Element Hidden() const { return Without(WS_VISIBLE); }
    Element Disabled() const { return With(WS_DISABLED); }
    Element ReadOnly() const { return With(ES_READONLY); }

    Kind kind = Kind::kSpace;
    std::string className;
    std::string text;
    int id = kNoId;
    WindowStyle style = 0;
    int chars = 0;
    int lines = 0;
    Size pixels;
    bool wide = false;
    bool tall = false;
    bool fixed = false;
    /// Of a row: no gaps between the children.
    bool joined = false;
    /// Of a row or column: the buttons in it are equally wide.
    bool even = false;
    std::vector<Element> children;
};

using Elements = std::initializer_list<Element>;

// clang-format off

/// One line that names the control after it; "&" marks the key that leads there.
struct QX_API Label : Element { Label(const char* text); Label(int id, const char* text); };
/// One line that the program fills.
struct QX_API Value : Element { explicit Value(int id, const char* text = ""); };
/// One line that the program fills with what may be longer than any window, such as a full name:
/// the user may scroll through it and copy from it, but not change it.
struct QX_API LongValue : Element { explicit LongValue(int id); };
/// A wrapped paragraph. One that the program fills says how many Lines it needs.
struct QX_API Text : Element { explicit Text(const char* text); Text(int id, const char* text); };
/// An icon or bitmap of the same library; 32 pixels square unless Pixels says otherwise.
struct QX_API Image : Element { explicit Image(const ResourceName& name, int id = kNoId); };
/// A horizontal line.
struct QX_API Rule : Element { Rule(); };

struct QX_API Edit : Element { explicit Edit(int id); };
struct QX_API MultiLineEdit : Element { explicit MultiLineEdit(int id); };
/// Notifies, and is unsorted unless it has LBS_SORT.
struct QX_API ListBox : Element { explicit ListBox(int id); };
/// A choice from a list; a ComboBox also takes typed text, and starts with `text` typed.
struct QX_API DropList : Element { explicit DropList(int id); };
struct QX_API ComboBox : Element { explicit ComboBox(int id, const char* text = ""); };
struct QX_API ScrollBar : Element { explicit ScrollBar(int id); };
/// The two small arrows beside an edit.
struct QX_API Spin : Element { explicit Spin(int id); };

struct QX_API Button : Element { Button(int id, const char* text); };
struct QX_API Default : Element { Default(int id, const char* text); };
/// A square button as high as an edit, drawn by its owner or by the class that is named.
struct QX_API ToolButton : Element { explicit ToolButton(int id, const char* className = kButtonClass); };
struct QX_API CheckBox : Element { CheckBox(int id, const char* text); };
/// Radio buttons that follow each other form a group; WS_GROUP starts another.
struct QX_API Radio : Element { Radio(int id, const char* text); };
/// A control of a class that a library registers; as large as an edit unless told otherwise.
struct QX_API Custom : Element { Custom(const char* className, int id, const char* text = ""); };

/// Empty room that takes what is left over; Fixed, with Chars or Lines, it is a plain gap.
struct QX_API Space : Element { Space(); };
struct QX_API Row : Element { Row(Elements children); };
/// A row without gaps, for an edit and its buttons.
struct QX_API Joined : Element { Joined(Elements children); };
struct QX_API Column : Element { Column(Elements children); };
/// A column set in from the left, for what depends on the check box above it.
struct QX_API Indent : Element { Indent(Elements children); };
/// Rows whose cells line up, as labels and their fields do. A row's last cell spans the rest.
struct QX_API Form : Element { Form(std::initializer_list<Row> rows); };
/// Alternatives in one place, of which the program shows one.
struct QX_API Stack : Element { Stack(Elements children); };
struct QX_API Group : Element { Group(const char* title, Element content, int id = kNoId); };
/// Equally wide buttons, in a row at the right or in a column at the top.
struct QX_API Buttons : Element { Buttons(Elements buttons); };
struct QX_API ButtonColumn : Element { ButtonColumn(Elements buttons); };

// clang-format on

}  // namespace res
