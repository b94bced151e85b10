#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/drawing.h"

class TModule;
class TWindowsObject;

namespace qxrepl {

/// The words of the console's command line, which decide whether the partition manager traces.
class QX_API NAppArgs {
public:
    static constexpr int kMostTokens = 256;

    /// Splits at white space, with no quoting. False, and no tokens, for more than kMostTokens.
    bool Parse(std::string_view text);
    int Count() const { return static_cast<int>(tokens.size()); }
    /// Empty for an index outside the list.
    std::string Get(int index) const;
    void Clear() { tokens.clear(); }

private:
    std::vector<std::string> tokens;
};

/// What every window of the partition manager takes from its resource library.
class NAppResource {
public:
    NAppResource() = delete;

    /// Loads the library; false when it cannot be found.
    static bool Load();
    static void Unload();
    /// Takes the pictures and the colours from the library.
    static bool Init();
    static void Finit();

    static HINSTANCE Library();
    static TModule& Module();

    /// Empty when the library has no such string.
    static std::string GetStr(int id);
    /// The string as a format for one number.
    static std::string GetStr(int id, int value);
    static void SetText(const TWindowsObject& dialog, int control, int id);

    static Color GetPartitionColor();
    static Color GetServerColor();
    static const std::string& GetEmptyString();
    /// The label of the entry that goes up one level.
    static const std::string& GetDotDotString();

    static const Bitmap& Country();
    static const Bitmap& Locality();
    static const Bitmap& Organization();
    static const Bitmap& OrganizationalUnit();
    static const Bitmap& PartitionRoot();
    static const Bitmap& TreeRoot();
    static const Bitmap& Server();
    static const Bitmap& Unknown();
    static const Bitmap& UpLevel();
    /// The console's picture of the class.
    static Bitmap GetMonoContainerBitmap(std::string_view baseClass);
};

}  // namespace qxrepl
