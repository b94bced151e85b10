#pragma once

#include <string>

#include "dircore/model_ds.h"

/// Leaves an alias under an object's old name, after a rename or a move, for the object under its
/// new one, and announces it in its container. Those who could browse the object under its old
/// name may browse the alias, unless everybody can; the user gets all rights to it. `trustees` are
/// the object's, as read while it had the old name. Failures are shown, and undo nothing: the
/// rename or move stands whatever becomes of the alias.
QX_API void LeaveAlias(const std::string& oldName, std::string_view newName,
                       std::string_view className, const AclList& trustees,
                       const std::string& user);
