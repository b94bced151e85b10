#pragma once

// What the browse dialogs' functions for outside snap-ins share.

#include <string>
#include <vector>

#include "dircore/select/launch_flat_browser.h"
#include "platform/system/export.h"
#include "platform/windows/messages.h"

class TWindowsObject;

namespace qxdirkit {

QX_API std::string TextOrEmpty(const char* text);
/// A snap-in's own window has no object, so the nearest one above it stands in.
QX_API TWindowsObject* OwnerOf(HWND window);
/// The classes to offer, as the callback names them with QXA_FILTER_COUNT and QXA_FILTER_CLASS.
QX_API std::vector<std::string> AskForClasses(QXABROWSEPROC callback, std::intptr_t data);

}  // namespace qxdirkit
