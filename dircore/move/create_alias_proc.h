#pragma once

#include <string_view>

#include "framework/model.h"
#include "framework/use.h"

/// The export CREATEALIASPROC of qxschema, through which a move leaves an alias behind. It shows
/// its own failure, and then answers no model.
using CreateAliasProc = Use<NModel>(std::string_view container, std::string_view name,
                                    std::string_view aliasedObject);
