#pragma once

// What a dialog editor asks of this library to offer its controls. The console calls none of it.
// The records that are answered last as long as the library.

#include <cstdint>

#include "platform/system/export.h"
#include "platform/windows/messages.h"

#pragma pack(push, 2)

struct ControlType {
    std::uint16_t type;
    std::uint16_t width;
    std::uint16_t height;
    WindowStyle style;
    char description[22];
};

struct SpinControlType {
    ControlType control;
    /// The number of a bitmap of the resource library.
    std::uint16_t toolboxBitmap;
    std::uint16_t dragCursor;
};

template <typename Type>
struct ControlInfo {
    std::uint16_t version;
    std::uint16_t typeCount;
    char className[20];
    char title[94];
    char reserved[10];
    Type types[12];
};
using ButtonInfo = ControlInfo<ControlType>;
using SpinInfo = ControlInfo<SpinControlType>;

/// The control that is being edited.
struct ControlStyle {
    std::uint16_t x, y, width, height, id;
    WindowStyle style;
    char className[20];
    char title[94];
};

#pragma pack(pop)

static_assert(sizeof(ButtonInfo) == 512 && sizeof(SpinInfo) == 560 && sizeof(ControlStyle) == 128);

/// Answers the id in its high word, and 0 in its low word to refuse the name.
using NameToId = std::uint32_t(const char* name);
using IdToName = void(std::uint16_t id, char* name, int size);
/// Lets the user change the record; true if that was done.
using StyleProc = bool(HWND owner, ControlStyle* control, NameToId* nameToId, IdToName* idToName);
/// Writes the names of the style's own flags.
using FlagsProc = int(WindowStyle style, char* text, int size);

struct ControlClassList {
    struct Entry {
        const SpinInfo* (*info)();
        StyleProc* style;
        FlagsProc* flags;
        char className[20];
    };

    std::uint16_t count;
    Entry classes[2];
};

QX_ENTRY const ControlClassList* LISTCLASSES();
QX_ENTRY const SpinInfo* NDATESPININFO();
QX_ENTRY const SpinInfo* NTIMESPININFO();
QX_ENTRY const ButtonInfo* MVEBBINFO();
QX_ENTRY const ButtonInfo* BROWSEBINFO();
QX_ENTRY StyleProc NDATESPINSTYLE, NTIMESPINSTYLE, MVEBBSTYLE, BROWSEBSTYLE;
QX_ENTRY FlagsProc NDATESPINFLAGS, NTIMESPINFLAGS, MVEBBFLAGS, BROWSEBFLAGS;
