#pragma once

#include "framework/dialog.h"

namespace qxframe {

/// Tells the console's version, who is logged in where, and what the workstation has.
class AboutDialog : public NDialog {
public:
    AboutDialog(TWindowsObject* parent, std::string_view treeName);

private:
    void SetupWindow() override;
    void ShowNetwork() const;
    void ShowWorkstation() const;

    std::string treeName;
};

/// On the screen from its construction until the end of its life.
class Banner : public NDialog {
public:
    Banner();
};

}  // namespace qxframe
