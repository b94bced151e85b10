#pragma once

#include <string>

#include "dircore/model_ds.h"

/// Lets those browse a new alias who could browse the object that it stands in for, under its old
/// name, unless everybody can. The user gets all rights to the alias. `trustees` are the object's,
/// as read while it had that name. Failures are shown, and undo nothing.
QX_API void SetAliasACL(NModelDS& alias, std::string_view oldName, const AclList& trustees,
                        const std::string& user);
