#pragma once

// A printer's settings for its print server: the one value of its "Printer Configuration". The
// print services read the same bytes, so the record keeps them exactly: numbers are little-endian,
// texts end with a zero byte in fields of fixed width, and bytes that no field names are kept as
// they were read.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

enum class PrinterType : std::uint16_t {
    kOther = 0,
    kParallel = 1,
    kSerial = 2,
    kZuz = 3,
    kAppleTalk = 4,
    kUnix = 5,
    kAio = 6,
};
inline constexpr int kPrinterTypeCount = 7;

/// Where the printer is attached, for a parallel or a serial printer.
struct PrinterPortSettings {
    /// LPT1 to LPT3, or COM1 to COM4, from 0.
    std::uint16_t port;
    /// 1: the print server loads the port itself; 0: a program beside the printer does.
    std::uint16_t connectionType;
    std::uint16_t useInterrupts;
    std::uint16_t interrupt;
    // Only of a serial printer.
    std::uint16_t xonXoff;
    /// 0 to 7: 300 to 38400 baud.
    std::uint16_t baudRate;
    /// The number itself, 5 to 8.
    std::uint16_t dataBits;
    /// 0 to 2: 1, 1.5 and 2.
    std::uint16_t stopBits;
    /// 0 none, 1 even, 2 odd.
    std::uint16_t parity;
};

/// A port of an asynchronous board. Its numbers are coded otherwise than a serial printer's.
struct AioSettings {
    std::uint16_t unused;
    std::uint16_t connectionType;
    std::uint16_t hardwareType;
    std::uint8_t board;
    std::uint8_t port;
    std::uint8_t xonXoff;
    std::uint8_t reserved;
    /// One of kAioBaudCodes.
    std::uint16_t baudCode;
    /// 0 to 3: 5 to 8 data bits.
    std::uint16_t dataBits;
    std::uint16_t stopBits;
    /// 0 none, 1 odd, 2 even.
    std::uint16_t parity;
};

inline constexpr std::array<std::uint16_t, 8> kAioBaudCodes{5, 6, 7, 10, 12, 14, 15, 16};

struct AppleTalkSettings {
    std::array<char, 34> name;
    std::array<char, 34> type;
    std::array<char, 34> zone;
    std::uint16_t hidePrinter;
    std::uint16_t printErrors;
};

struct UnixSettings {
    std::array<char, 256> host;
    std::array<char, 256> printer;
};

struct QXPS_PConfig {
    PrinterType printerType;
    /// 0 to 255.
    std::uint16_t startForm;
    /// In KB, 3 to 20.
    std::uint16_t bufferSize;
    /// 0 to 3, as the texts of the service modes.
    std::uint16_t serviceMode;
    /// How often the queues are looked at, 1 to 255.
    std::uint16_t pollInterval;
    /// 0 text, 1 PostScript.
    std::uint16_t bannerType;
    std::array<std::uint8_t, 4> reserved1;
    std::array<char, 9> remoteProgram;
    std::array<std::uint8_t, 23> reserved2;
    /// As the type says.
    union {
        PrinterPortSettings port;
        AioSettings aio;
        AppleTalkSettings apple;
        UnixSettings remote;
        std::array<std::uint8_t, 1024> bytes;
    };
};

static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(QXPS_PConfig) == 1072);
static_assert(offsetof(QXPS_PConfig, printerType) == 0);
static_assert(offsetof(QXPS_PConfig, startForm) == 2);
static_assert(offsetof(QXPS_PConfig, bufferSize) == 4);
static_assert(offsetof(QXPS_PConfig, serviceMode) == 6);
static_assert(offsetof(QXPS_PConfig, pollInterval) == 8);
static_assert(offsetof(QXPS_PConfig, bannerType) == 10);
static_assert(offsetof(QXPS_PConfig, remoteProgram) == 16);
static_assert(offsetof(QXPS_PConfig, port.port) == 48);
static_assert(offsetof(QXPS_PConfig, port.connectionType) == 50);
static_assert(offsetof(QXPS_PConfig, port.useInterrupts) == 52);
static_assert(offsetof(QXPS_PConfig, port.interrupt) == 54);
static_assert(offsetof(QXPS_PConfig, port.xonXoff) == 56);
static_assert(offsetof(QXPS_PConfig, port.baudRate) == 58);
static_assert(offsetof(QXPS_PConfig, port.dataBits) == 60);
static_assert(offsetof(QXPS_PConfig, port.stopBits) == 62);
static_assert(offsetof(QXPS_PConfig, port.parity) == 64);
static_assert(offsetof(QXPS_PConfig, aio.connectionType) == 50);
static_assert(offsetof(QXPS_PConfig, aio.hardwareType) == 52);
static_assert(offsetof(QXPS_PConfig, aio.board) == 54);
static_assert(offsetof(QXPS_PConfig, aio.port) == 55);
static_assert(offsetof(QXPS_PConfig, aio.xonXoff) == 56);
static_assert(offsetof(QXPS_PConfig, aio.baudCode) == 58);
static_assert(offsetof(QXPS_PConfig, aio.dataBits) == 60);
static_assert(offsetof(QXPS_PConfig, aio.stopBits) == 62);
static_assert(offsetof(QXPS_PConfig, aio.parity) == 64);
static_assert(offsetof(QXPS_PConfig, apple.name) == 48);
static_assert(offsetof(QXPS_PConfig, apple.type) == 82);
static_assert(offsetof(QXPS_PConfig, apple.zone) == 116);
static_assert(offsetof(QXPS_PConfig, apple.hidePrinter) == 150);
static_assert(offsetof(QXPS_PConfig, apple.printErrors) == 152);
static_assert(offsetof(QXPS_PConfig, remote.host) == 48);
static_assert(offsetof(QXPS_PConfig, remote.printer) == 304);
