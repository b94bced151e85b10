#pragma once

#include "platform/classes/edit.h"
#include "resources/pagectl/fields.h"

/// An edit that beeps at the characters that its mode forbids. The text length is a TEdit's.
class QX_API BaseQXEdit : public TEdit {
public:
    BaseQXEdit(TWindowsObject* parent, int id, int textLength = 0, EditMode mode = EditMode::kAny);

    /// Refuses, with a message, forbidden characters that were pasted, and control characters
    /// other than the line breaks and tabs of a text of several lines.
    bool CanClose() override;

protected:
    /// Is not asked about control characters.
    virtual bool Accepts(char32_t character) const;
    void SetupWindow() override;

private:
    void WMChar(TMessage& message);

    EditMode mode;
};

/// An edit that marks its page as changed when the user edits it.
class QX_API QXEdit : public BaseQXEdit {
public:
    QXEdit(TWindowsObject* parent, int id, int textLength = 0, EditMode mode = EditMode::kAny);

    /// Shows a stored value.
    void Load(std::string_view text);
    /// Whether the text differs from what was loaded last, be it by the user's or the page's doing.
    bool isChanged() const { return Text() != loaded; }
    /// Sets the text on the user's behalf, as after browsing.
    void Enter(std::string_view text);

private:
    std::string loaded;
};

/// Marks the page that the control lies on as changed. Does nothing in any other dialog.
QX_API void MarkPageChanged(const TWindowsObject& control);
