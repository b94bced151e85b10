#pragma once

#include "framework/dialog.h"
#include "pagectl/fields/bound_controls.h"
#include "pagectl/pages/field_page.h"
#include "platform/classes/edit.h"

namespace qxpagesb {

/// Whether and how a user's password must be set and changed, and a button that changes it.
class PassRstr : public FieldPage {
public:
    PassRstr(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    /// `live` is false while the page is closed to editing: for a disabled account, or until a
    /// password is required again.
    void EnableAll(bool live);
    /// A group of fields that is not `shown` is also blank.
    void EnableMinimum(bool enable, bool shown);
    void EnablePeriodic(bool enable, bool shown);
    void EnableGrace(bool enable, bool shown);
    void HandleRequired();
    void HandleRule();
    void ShowExpiryFromInterval();
    void HandleChangePassword();

    IntList& minimumList;
    IntList& intervalList;
    TimeList& expiryList;
    IntList& graceList;
    IntList& remainingList;
    bool accountDisabled;
    bool live = true;
    /// Set from the interval, not typed.
    bool expiryShifted = false;
    DSCheckBox allowChange;
    DSCheckBox required;
    DSLStatic minimumLabel;
    IntEdit minimum;
    DSCheckBox periodic;
    DSLStatic intervalLabel;
    IntEdit intervalDays;
    DSLStatic expiryLabel;
    DSDateSpinner expiryDate;
    DSTimeSpinner expiryTime;
    DSCheckBox unique;
    DSCheckBox limitGrace;
    DSLStatic graceLabel;
    IntEdit grace;
    DSLStatic remainingLabel;
    IntEdit remaining;
};

/// Texts that are secret, such as passwords, and overwritten with zeros however they are left.
class QX_API SecretTexts {
public:
    explicit SecretTexts(std::size_t count) : texts(count) {}
    ~SecretTexts() { Wipe(); }
    SecretTexts(const SecretTexts&) = delete;
    SecretTexts& operator=(const SecretTexts&) = delete;

    std::string& operator[](std::size_t index) { return texts[index]; }
    /// Zeros every byte that the texts have held, and empties them.
    void Wipe();

private:
    std::vector<std::string> texts;
};

/// Sets a user's password. The console user types the old one when it is his own.
class ChangePassword : public NDialog {
public:
    ChangePassword(TWindowsObject* parent, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;
    void WMCommand(TMessage& message) override;

private:
    NModelDSDetails& model;
    TEdit oldPassword;
    TEdit newPassword;
    TEdit retyped;
};

}  // namespace qxpagesb
