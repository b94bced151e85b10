#pragma once

// What the details windows of file servers and messaging servers do alike.

#include <string>

#include "pagectl/details/object_mpew.h"

namespace qxpagesa {

/// "Up", "Down" or "Unknown", by the object's "Status".
std::string ServerStatusText(NModelDSDetails& server);

/// A page of names of other objects, or with no classes given of any class.
void AddObjectList(NObjectMpew& window, const UiText& title, HelpContext help, ResourceName name,
                   std::string_view attribute, const ClassFilter& classes = {});

}  // namespace qxpagesa
