/*
 * Breaks a name into lines that fit a field, measuring the text with the field's device context,
 * and sets the result as its text. Each pass moves one line from the front of the name to the
 * output.
 */
#include "framework/name_layout.h"

#include <algorithm>

#include "platform/system/text.h"
#include "platform/windows/drawing.h"
#include "platform/windows/window.h"

namespace {

constexpr std::string_view kSeparators = ".\\";
constexpr std::string_view kEllipsis = "...";

/// How many bytes of the text fit into the width; at least one character's.
std::size_t FittingLength(const DeviceContext& context, std::string_view text, int width) {
    // Starting with one character, however narrow the width, makes sure that each line takes
    // something and the loop in ShowFullName ends.
    std::size_t length = NextCharacter(text, 0);
    while (length < text.size()) {
        const std::size_t longer = NextCharacter(text, length);
        if (context.TextExtent(text.substr(0, longer)).width > width) break;
        length = longer;
    }
    return length;
}

}  // namespace

void ShowFullName(HWND field, std::string_view name) {
    const DeviceContext context(field);
    const Rect area = GetClientRect(field);
    const int lines = std::max(1, area.Height() / context.GetTextMetrics().height);

    std::string shown;
    for (int line = 1; context.TextExtent(name).width > area.Width(); ++line) {
        if (line == lines) {
            // The last line leaves room for the dots, which then stand in for the rest of the
            // name.
            const int room = area.Width() - context.TextExtent(kEllipsis).width;
            shown.append(name.substr(0, FittingLength(context, name, room)));
            name = kEllipsis;
            break;
        }
        std::string_view part = name.substr(0, FittingLength(context, name, area.Width()));
        const std::size_t separator = part.find_last_of(kSeparators);
        // The separator stays at the line's end: if "Sales.Ac" fits of "Sales.Acme", the line is
        // "Sales." and "Acme" starts the next.
        if (separator != std::string_view::npos) part = part.substr(0, separator + 1);
        shown.append(part).append("\n");
        name.remove_prefix(part.size());
    }
    SetWindowText(field, shown.append(name));
}
