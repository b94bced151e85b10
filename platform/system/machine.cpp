/*
 * Gathers facts about processor, memory, descriptors and kernel from uname, sysconf and the proc
 * file system, afresh at each call.
 */
#include "platform/system/machine.h"

#include <algorithm>
#include <cfenv>
#include <filesystem>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/system/files.h"
#include "platform/system/text.h"

namespace {

/// The number that follows the first `label` in the text, or 0.
std::int64_t NumberAfter(std::string_view text, std::string_view label) {
    const std::size_t at = text.find(label);
    return at == std::string_view::npos ? 0 : LeadingInteger(text.substr(at + label.size()));
}

std::uint64_t FreeKilobytes() {
    // The kernel states this figure in kilobytes, so it needs no conversion. An unreadable report
    // gives 0.
    const Result<std::string> report = ReadFile("/proc/meminfo");
    return report ? NumberAfter(*report, "MemAvailable:") : 0;
}

unsigned FreeDescriptorsPercent() {
    std::error_code ignored;
    // Each entry is one open descriptor, including the one that this listing itself uses.
    const long used =
        std::distance(std::filesystem::directory_iterator("/proc/self/fd", ignored), {});
    const long limit = sysconf(_SC_OPEN_MAX);
    // With a limit of 1024 and 24 used, 97 percent are free. An unknown limit, -1, gives 0.
    return limit > used ? static_cast<unsigned>((limit - used) * 100 / limit) : 0;
}

}  // namespace

MachineFacts ReadMachineFacts() {
    utsname system{};
    uname(&system);
    const std::string_view processor = system.machine;
    // "i386" and "i686" end in "86", "x86_64" does not.
    return {.enhancedMode = processor == "x86_64" || processor.ends_with("86"),
            // Only floating point that is done in hardware has exception flags.
            .hasCoprocessor = FE_ALL_EXCEPT != 0,
            .freeKilobytes = FreeKilobytes(),
            .freeResourcesPercent = FreeDescriptorsPercent(),
            .systemMajor = static_cast<int>(LeadingInteger(system.release)),
            .systemMinor = static_cast<int>(NumberAfter(system.release, "."))};
}
