#pragma once

#include <memory>
#include <optional>
#include <span>

#include "framework/console_settings.h"

class NListMenu;

namespace qxframe {

/// A command of the Options menu.
struct OptionCommand {
    int id;
    int hint;
    bool ConsoleOptions::*option;
    /// What it sets the option to; none for a command that turns it on and off.
    std::optional<bool> value;

    void Apply(ConsoleOptions& options) const {
        options.*option = value.value_or(!(options.*option));
    }
    bool IsChecked(const ConsoleOptions& options) const {
        return options.*option == value.value_or(true);
    }
};

std::span<const OptionCommand> OptionCommands();

/// The frame's own menu, built. Without snap-ins it has only Exit and the Window and Help items.
std::unique_ptr<NListMenu> MakeRootMenu(bool snapinsLoaded);

}  // namespace qxframe
