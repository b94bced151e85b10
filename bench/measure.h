#pragma once

// What every part of the benchmark measures in the same way.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace bench {

/// Milliseconds since the wall-clock time in BENCH_T0, taken just before the program was started.
inline double SinceLaunch() {
    const char* start = std::getenv("BENCH_T0");
    if (!start) return 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double nanoseconds =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return (nanoseconds - std::strtod(start, nullptr)) / 1e6;
}

/// A field of /proc/self/status in MiB, such as "VmRSS" or "VmHWM".
inline double MemoryMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
        }
    }
    return 0;
}

/// Each figure is one line, "name value", on standard output.
inline void Report(std::string_view name, double value) {
    std::printf("%.*s %.3f\n", static_cast<int>(name.size()), name.data(), value);
    std::fflush(stdout);
}

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace bench
