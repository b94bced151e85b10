#pragma once

#include "platform/classes/static.h"

/// A text field. A text length of n lets the user enter n - 1 characters, and 0 any number; it
/// never cuts a text that the program sets. Bound to a static, only the text calls have an effect.
class QX_API TEdit : public TStatic {
public:
    TEdit(TWindowsObject* parent, int id, int textLength = 0, TModule* module = nullptr);
    /// For several lines, add ES_MULTILINE to `attr`.
    TEdit(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
          int textLength = 0, TModule* module = nullptr);

    int TextLength() const { return textLength; }
    void SetTextLength(int length);

    /// Whether the user has changed the text since it was last set.
    bool IsModified() const { return Send(EM_GETMODIFY) != 0; }
    void SetModified(bool modified = true) const { Send(EM_SETMODIFY, modified); }
    void ClearModify() const { SetModified(false); }

    bool IsReadOnly() const { return (GetWindowStyle(Handle()) & ES_READONLY) != 0; }
    void SetReadOnly(bool readOnly = true) const { Send(EM_SETREADONLY, readOnly); }
    /// For a field that holds a number: a paste too long for it is refused whole.
    void HoldNumber() const { SetWindowStyle(Handle(), GetWindowStyle(Handle()) | ES_NUMBER); }

    /// In bytes of Text().
    TextRange Selection() const;
    void SetSelection(TextRange range) const { Send(EM_SETSEL, range.start, range.end); }
    void SelectAll() const { SetSelection({0, -1}); }
    /// Replaces the selection.
    void Insert(const std::string& text) const { Send(EM_REPLACESEL, 0, ToParam(text.c_str())); }

protected:
    void SetupWindow() override;

private:
    int textLength;
};

/// The wParam of EM_LIMITTEXT for a text length.
constexpr WPARAM LimitOfTextLength(int textLength) {
    return textLength > 0 ? textLength - 1 : 0;
}
