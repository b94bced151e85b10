/*
 * Declares the application object, whose one override supplies the console's main window.
 */
#pragma once

#include "platform/classes/application.h"

class TessarkConsoleApp : public TApplication {
public:
    explicit TessarkConsoleApp(std::vector<std::string> arguments);

private:
    std::unique_ptr<TWindowsObject> InitMainWindow() override;
};
