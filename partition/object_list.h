#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/drawing.h"

namespace qxrepl {

/// What a list holds at most; adding to a full list is refused.
inline constexpr std::size_t kMostListEntries = 8000;

/// The directory's flags of an object.
inline constexpr std::uint32_t kPartitionRootFlag = 0x2;
inline constexpr std::uint32_t kContainerFlag = 0x4;

/// An object as the partition manager's lists show it.
class NMObject {
public:
    NMObject(std::string name, std::uint32_t flags, std::optional<Color> textColor, Bitmap bitmap,
             std::string baseClass = {})
        : name(std::move(name)),
          flags(flags),
          textColor(textColor),
          bitmap(std::move(bitmap)),
          baseClass(std::move(baseClass)) {}

    const std::string& GetName() const { return name; }
    /// None for the desktop's own text colour.
    std::optional<Color> GetTextColor() const { return textColor; }
    const Bitmap& GetBitmap() const { return bitmap; }
    bool IsContainer() const { return flags & kContainerFlag; }
    bool IsPartition() const { return flags & kPartitionRootFlag; }
    bool IsServer() const;
    bool IsCountry() const;
    /// Of a class that the directory's schema does not know.
    bool IsUnknown() const;

private:
    std::string name;
    std::uint32_t flags;
    std::optional<Color> textColor;
    Bitmap bitmap;
    std::string baseClass;
};

/// The objects of one context, in the order in which they are shown.
class NMObjectList {
public:
    /// False when the list is full.
    bool AddObject(NMObject object, int position = -1);
    /// The first of that name, or -1.
    int FindObject(std::string_view name) const;
    /// Null outside the list.
    const NMObject* GetObject(int index) const;
    int GetElementCount() const { return static_cast<int>(objects.size()); }
    void Delete(int index);
    void Clear() { objects.clear(); }
    /// By name; of two equal names either may come first.
    void Sort();

private:
    std::vector<NMObject> objects;
};

}  // namespace qxrepl
