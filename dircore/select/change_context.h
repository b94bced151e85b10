#pragma once

#include <string>

#include "framework/dialog.h"
#include "platform/classes/edit.h"

/// Asks for the name of an object that exists.
class QX_API NFlatBrowserChangeContext : public NDialog {
public:
    /// Proposes `context`, and OK replaces it with the full name as the directory spells it.
    NFlatBrowserChangeContext(TWindowsObject* parent, std::string& context);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    std::string& context;
    TEdit field;
};
