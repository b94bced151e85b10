#pragma once

// The fields that a date or time control is made of, and an edit for digits.

#include <optional>

#include "platform/classes/edit.h"

/// A borderless field that steps with the arrow keys and leaves Tab to its parent.
class QX_API NSpinField : public TEdit {
public:
    /// One up or, with -1, down; round the ends.
    virtual void Step(int direction) = 0;
    /// The widest text that it shows.
    virtual std::string Widest() const = 0;

protected:
    NSpinField(TWindowsObject* parent, int id, int characters);

    virtual bool Accepts(char32_t character) const = 0;
    /// Shows the result of a step.
    void ShowStepped(std::string_view text) const;

private:
    void WMKeyDown(TMessage& message);
    void WMChar(TMessage& message);
};

/// A value that only the arrows beside it change: Up and Down step it as they do, so that the
/// parent hears the same WM_VSCROLL from the keyboard as from the mouse.
class QX_API NSteppedValue : public TEdit {
public:
    NSteppedValue(TWindowsObject* parent, int id, int spinId);

private:
    void WMKeyDown(TMessage& message);

    int spinId;
};

/// A day, month, year, hour, minute or second.
class QX_API NEditDateTime : public NSpinField {
public:
    struct Kind {
        int first = 0;
        int last = 0;
        int digits = 2;
        bool leadingZero = true;
    };

    NEditDateTime(TWindowsObject* parent, int id, Kind kind);

    /// None for an empty field, or one that holds more than digits. A year has its century.
    std::optional<int> Number() const;
    void SetNumber(int number) const { SetText(TextOf(number)); }
    bool IsInRange() const;
    /// For the day, which depends on the month.
    void SetLast(int last) { kind.last = last; }

    void Step(int direction) override;
    std::string Widest() const override { return std::string(kind.digits, '0'); }
    /// Refuses, with a message, a text that is more than digits.
    bool CanClose() override;
    /// Tells, with a beep and a message, the range that the field's number is out of, and takes
    /// the focus with its text selected.
    void RefuseNumber() const;

protected:
    bool Accepts(char32_t character) const override;

private:
    bool IsYear() const;
    std::string TextOf(int number) const;
    /// After a refusal's message.
    void TakeAgain() const;
    void WMKillFocus(TMessage& message);

    Kind kind;
};

/// Flips between the texts for morning and afternoon.
class QX_API NEditAMPM : public NSpinField {
public:
    NEditAMPM(TWindowsObject* parent, int id, std::string amText, std::string pmText);

    bool IsAfternoon() const { return !IsEmpty() && Text() != amText; }
    void SetAfternoon(bool afternoon) const { SetText(afternoon ? pmText : amText); }
    void Toggle() const { ShowStepped(Text() == amText ? pmText : amText); }

    void Step(int) override { Toggle(); }
    std::string Widest() const override;

protected:
    bool Accepts(char32_t) const override { return false; }

private:
    std::string amText;
    std::string pmText;
};

/// An edit of a template in which only digits can be typed.
class QX_API NEditDigitsOnly : public TEdit {
public:
    NEditDigitsOnly(TWindowsObject* parent, int id, int textLength = 0, TModule* module = nullptr);

protected:
    void SetupWindow() override;
};
