#pragma once

// Resource libraries and help files exist once for each language, in folders under "NLS" of the
// installation folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/format.h"
#include "platform/system/library.h"
#include "resources/shared_strings.h"

class TModule;

inline constexpr std::string_view kResourceLibrary = "QXSHELLR.DLL";

/// The folders to search under `home`, best first: the languages that $QXLANGUAGE lists between
/// commas, English, `home` itself, then any other language. Only plain folder names count.
QX_API std::vector<std::filesystem::path> LanguageFolders(const std::filesystem::path& home);

/// The best copy of a resource library that loads; an empty Library if there is none.
QX_API Library LOADRESOURCELIB(std::string_view name);
/// The best copy of a help file; empty if there is none.
QX_API std::filesystem::path GETHELPFILENAME(std::string_view name);

/// The console's own resource library, which the framework holds for everybody.
QX_API HINSTANCE ConsoleResources();
/// For the windows and dialogs that are made from it.
QX_API TModule& ResourceModule();

/// A string of the console's resource library; empty if it has none of that number.
QX_API std::string ResourceString(int id);

/// The string as a format: `ResourceString(str::kObjectNotFound, name)`.
template <typename First, typename... More>
std::string ResourceString(int id, const First& first, const More&... more) {
    return Format(ResourceString(id), first, more...);
}

/// A parameter that takes a text, the number of a resource string, or `{number, values...}`.
class UiText {
public:
    template <std::convertible_to<std::string_view> T>
    UiText(const T& text) : text(std::string_view(text)) {}
    template <typename... Values>
    UiText(int id, const Values&... values) : text(ResourceString(id, values...)) {}

    const std::string& Text() const { return text; }

private:
    std::string text;
};

namespace qxframe {

void ReleaseResources();

}  // namespace qxframe
