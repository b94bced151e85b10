#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/system/geometry.h"

/// Puts the desktop's frame round top-level windows, as a window manager does. A base of the
/// fixture ahead of its desktop, which reads the screen as it is made.
class FramedScreen {
protected:
    explicit FramedScreen(Size size = {1280, 720}) {
        std::ofstream(path) << R"({"windowFrameMargins": true, "screens": [{"name": "Framed",
            "width": )" << size.width
                            << R"(, "height": )" << size.height
                            << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        setenv("TESSARK_TEST_PLATFORM", ("offscreen:configfile=" + path.string()).c_str(), 1);
    }
    ~FramedScreen() { std::filesystem::remove(path); }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("framed-" + std::to_string(getpid()) + ".json");
};
