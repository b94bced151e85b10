#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.h"
#include "platform/system/library.h"
#include "tests/support/driver/driver.h"

class NBrowser;
class NBrwsListNode;
class TessarkConsoleWindow;
class TestNetwork;

/// The real console, started as its program starts it, but inside the test's own process.
class Console final : public BasicDriver<Console> {
public:
    explicit Console(TestNetwork& network);
    /// Ends a console that still runs, without saving its settings.
    ~Console() override;

    /// Names a library in QXSHELL.INI, for the next launch to load.
    Console& AddSnapin(std::string_view library);
    /// Returns when the console waits for the user, be it with a message box, or has ended.
    Console& Launch(std::vector<std::string> arguments = {});
    /// Leaves through the Object menu, and expects that to end the console with success.
    Console& Exit();
    Console& Restart() { return Exit().Launch(); }

    /// In the "Select Object" dialog: goes to the object's container, chooses it and clicks OK.
    Console& Pick(std::string_view object) { return PickAll({std::string(object)}); }
    /// The same for several objects of one container.
    Console& PickAll(const std::vector<std::string>& objects);

    /// None until the console that was launched last has ended.
    std::optional<ExitCode> Outcome() const { return outcome; }
    TessarkConsoleWindow& Frame() const;
    /// The items of a menu of the bar, as MenuItems gives them. It is closed again.
    std::vector<std::string> ItemsOfMenu(std::string_view menu);
    /// Where the print dialog prints to unless the test names another file.
    std::filesystem::path PrintedFile() const;

    // The active browser. An object goes by its full name, "[Root]", or its path on a volume
    // after the volume object's name and a colon: "MAIN_SYS.Acme:PUBLIC\README.TXT".

    NBrowser& Browser() const;
    /// Expands the tree down to the object, and clicks its row. If the object lies outside the
    /// browser's context, that becomes the root first.
    Console& Select(std::string_view object, Mouse mouse = {});
    /// Selects it too.
    Console& Expand(std::string_view object);
    /// Brings the object's row into view, as Select does, and answers a point of it in the list
    /// box.
    Point Reveal(std::string_view object);
    /// Presses the button on one row and moves to another; Drop releases it there.
    Console& Drag(std::string_view object, std::string_view target, Mouse mouse = {});
    Console& Drop();
    /// The text of every row, set in by two blanks for each level.
    std::vector<std::string> Rows() const;
    /// The texts of the selected rows.
    std::vector<std::string> Selection() const;

    /// Turns the active details window to the page of that title.
    Console& Page(std::string_view title);

private:
    struct Pointer {
        HWND window = 0;
        Point point;
        Mouse mouse;
    };

    NBrwsListNode& ExpandDownTo(std::string_view object);

    Pointer dragged;
    TestNetwork& network;
    Library program{LoadProgram()};
    std::optional<ExitCode> outcome;
};
