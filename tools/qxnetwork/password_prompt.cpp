/*
 * Turns the terminal's echo off while a line is read, and back on whether the read returns or a
 * signal ends the program; input that is no terminal is read as it is.
 */
#include "tools/qxnetwork/password_prompt.h"

#include <csignal>
#include <iostream>
#include <termios.h>
#include <unistd.h>

#include "platform/system/scope_guard.h"

namespace {

termios usualSettings;

void RestoreTerminal() {
    tcsetattr(STDIN_FILENO, TCSANOW, &usualSettings);
}

void RestoreTerminalAndEnd(int signal) {
    RestoreTerminal();
    // With the default action back, raising the signal again ends the program by that signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::optional<std::string> ReadLine() {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return line;
}

}  // namespace

std::optional<std::string> AskForPassword() {
    if (tcgetattr(STDIN_FILENO, &usualSettings) != 0) return ReadLine();

    // Set only once usualSettings is filled, since the handler restores from it.
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM}) std::signal(signal, RestoreTerminalAndEnd);
    const ScopeGuard restore(RestoreTerminal);
    termios hidden = usualSettings;
    // ECHONL still shows the newline, so later output starts on a fresh line.
    hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    std::cerr << "Password: ";
    return ReadLine();
}
