#pragma once

#include "platform/classes/module.h"
#include "platform/resources/catalog.h"

/// The program: its main window and its message loop.
class QX_API TApplication : public TModule {
public:
    TApplication(std::string name, HINSTANCE instance, ShowCommand showCommand = SW_SHOWNORMAL,
                 std::vector<std::string> arguments = {});
    ~TApplication() override;

    /// Makes and shows the main window, and runs until that is destroyed. Answers the exit code,
    /// or none when the window could not be made.
    std::optional<int> Run();

    /// What followed the program's name on the command line.
    const std::vector<std::string>& Arguments() const { return arguments; }
    TWindowsObject* MainWindow() const { return mainWindow.get(); }
    /// The keys that become commands of the main window; null for none.
    void SetAccelerators(const AcceleratorTable* table) { accelerators = table; }

protected:
    virtual std::unique_ptr<TWindowsObject> InitMainWindow() = 0;

private:
    friend void ProcessMessage(MSG& message);

    bool TranslateCommandKey(const MSG& message) const;

    std::unique_ptr<TWindowsObject> mainWindow;
    const AcceleratorTable* accelerators = nullptr;
    ShowCommand showCommand;
    std::vector<std::string> arguments;
};

/// Null while there is none.
QX_API TApplication* GetApplication();

/// Treats a message as the application's loop does: keyboard navigation, accelerators, dispatch.
QX_API void ProcessMessage(MSG& message);
