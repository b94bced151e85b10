#pragma once

#include "framework/dialog.h"
#include "platform/classes/edit.h"

/// Asks for the name of an e-mail address of a given type.
class QX_API MyAddressNameDialog : public NDialog {
public:
    /// OK puts the name in `result`. The type is an index into kMailSystems; any other is "Other".
    MyAddressNameDialog(TWindowsObject* parent, std::string& result, int addressType);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    std::string& result;
    TEdit name;
    const int addressType;
};
