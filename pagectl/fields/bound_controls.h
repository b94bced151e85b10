#pragma once

// Controls that show one attribute each, stay disabled unless the user may modify it, and mark
// their page when they change. A page switches them with their own Enable, not with EnableItem, so
// that the rights always win. Each list must outlive its control.

#include <cstdint>
#include <ctime>
#include <optional>

#include "controls/spin/date_spin_control.h"
#include "controls/spin/time_spin_control.h"
#include "framework/resources.h"
#include "pagectl/fields/qx_edit.h"
#include "platform/classes/button.h"
#include "schema/lists/typed_lists.h"

/// What the user may do with the attribute behind a control.
struct QX_API FieldRights {
    static FieldRights Of(const AttrList& list) { return {list.CanRead(), list.CanModify()}; }

    bool read = true;
    bool modify = true;
};

/// Stores its state when the page closes.
class QX_API DSCheckBox : public TCheckBox {
public:
    DSCheckBox(TWindowsObject* page, int id, BoolList& list, bool byDefault = false);
    /// For a box that the page stores, such as one that switches a limit on.
    DSCheckBox(TWindowsObject* page, int id, FieldRights rights, bool checked);

    void Enable(bool enable = true) const { TCheckBox::Enable(enable && rights.modify); }
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    BoolList* list = nullptr;
    FieldRights rights;
    bool initial;
};

/// A whole number. While it is disabled it is neither checked nor stored.
class QX_API IntEdit : public QXEdit {
public:
    enum class Sign { kNone, kAllowed };

    IntEdit(TWindowsObject* page, int id, IntList& list, std::int32_t byDefault, int textLength,
            Sign sign = Sign::kNone);
    /// For a number that the page stores.
    IntEdit(TWindowsObject* page, int id, FieldRights rights, std::int32_t value, int textLength,
            Sign sign = Sign::kNone);

    void SetRange(std::int32_t least, std::int32_t most);
    void SetErrCaption(const UiText& caption) { errorCaption = caption.Text(); }

    /// Enabling a disabled edit brings its first value back.
    void Enable(bool enable = true);
    /// 0 for a text that is no number.
    std::int32_t GetVal() const { return Number().value_or(0); }
    /// Whether the text is acceptable. If not, the user has been told.
    bool CheckError() const;
    /// Checks and stores.
    bool CanClose() override;

protected:
    bool Accepts(char32_t character) const override;
    void SetupWindow() override;

private:
    std::optional<std::int32_t> Number() const;

    IntList* list = nullptr;
    FieldRights rights;
    std::int32_t initial;
    Sign sign;
    std::int32_t minimum = INT32_MIN;
    std::int32_t maximum = INT32_MAX;
    std::string errorCaption = ResourceString(str::kErrorCaption);
};

/// The date or the time of a TimeList. The page reads both and stores them.
template <typename Spinner, void (Spinner::*kShow)(const std::tm&)>
class QX_API DSSpinner : public Spinner {
public:
    DSSpinner(TWindowsObject* page, int id, const std::tm& initial, const TimeList& list)
        : Spinner(page, id), initial(initial), list(list) {
        (this->*kShow)(initial);
        this->OnNotify(EN_CHANGE, [this] { MarkPageChanged(*this); });
    }

    /// Enabling a disabled control brings the list's value back, or else the initial one, which is
    /// then the user's to store. The list's value is not: what the control cannot show of it, such
    /// as a year past its last, stays as it is stored.
    void Enable(bool enable = true) {
        const bool wasEnabled = this->IsEnabled();
        Spinner::Enable(enable && list.CanModify());
        if (wasEnabled || !this->IsEnabled()) return;
        (this->*kShow)(list.IsEmpty() ? initial : list.GetItem(0)->LocalTime());
        this->MarkModified(list.IsEmpty());
    }

protected:
    void SetupWindow() override {
        Spinner::SetupWindow();
        if (!list.CanModify()) Enable(false);
    }

private:
    std::tm initial;
    const TimeList& list;
};

using DSDateSpinner = DSSpinner<NDateSpinControl, &NDateSpinControl::Date>;
using DSTimeSpinner = DSSpinner<NTimeSpinControl, &NTimeSpinControl::Time>;

/// Shows a value that cannot be edited.
class QX_API DSRStatic : public TStatic {
public:
    DSRStatic(TWindowsObject* page, int id, const AttrList& list) : TStatic(page, id), list(list) {}

    void Enable(bool enable = true) const { Show(enable ? SW_SHOW : SW_HIDE); }

protected:
    void SetupWindow() override;

private:
    const AttrList& list;
};

/// The label of a field, greyed with it.
class QX_API DSLStatic : public TStatic {
public:
    DSLStatic(TWindowsObject* page, int id, const AttrList& list) : TStatic(page, id), list(list) {}

    void Enable(bool enable = true) const { TStatic::Enable(enable && list.CanModify()); }

protected:
    void SetupWindow() override;

private:
    const AttrList& list;
};
