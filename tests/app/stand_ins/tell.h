#pragma once

// For a stand-in put before a program, which tells a test what it saw through a file.

#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

/// Adds the line to the file that the environment variable names, if it names one.
inline void Tell(const char* variable, std::string_view line) {
    const char* const file = std::getenv(variable);
    if (!file) return;
    const int told = open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (told < 0) return;
    [[maybe_unused]] const auto written = write(told, line.data(), line.size());
    close(told);
}
