// Draws the pictures of the resource libraries that it is given, at the screen's plain scale and
// in the ink of the palette's text, into the file that the console shows them from.
//
//   draw_pictures FILE LIBRARY...

#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/library.h"
#include "platform/windows/drawing/drawn_pictures.h"
#include "platform/windows/drawing/picture.h"
#include "platform/windows/window.h"

int main(int argc, char** argv) {
    const WindowSystem windowSystem(argc, argv);
    const std::vector<std::string> arguments = windowSystem.Arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: draw_pictures FILE LIBRARY...\n", stderr);
        return 2;
    }
    const Color ink = GetSysColor(COLOR_WINDOWTEXT);
    std::vector<Library> libraries;
    std::vector<windows::DrawnPicture> pictures;
    for (auto name = arguments.begin() + 1; name != arguments.end(); ++name) {
        const Library& library = libraries.emplace_back(*name);
        const bool found =
            windows::ForEachPictureToDraw(library.Handle(), [&](const Bitmap& bitmap, qreal scale) {
                pictures.push_back({.key = bitmap.Get()->DrawingKey(scale, ink),
                                    .pixels = bitmap.Get()->Draw(scale, ink)});
            });
        if (!found) {
            std::fprintf(stderr, "draw_pictures: %s is not a library of resources\n",
                         name->c_str());
            return 1;
        }
    }
    if (!windows::WriteDrawnPictures(arguments[0], pictures)) {
        std::fprintf(stderr, "draw_pictures: %s could not be written\n", arguments[0].c_str());
        return 1;
    }
    return 0;
}
