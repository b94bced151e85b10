#pragma once

// How the directory's classes and attributes appear to the user. Case does not matter in names.

#include <string>
#include <string_view>

#include "platform/windows/drawing.h"

enum class NameKind { kClass, kAttribute };

/// The name to show, or the schema's own if there is no other. An attribute may have a special one
/// in objects of `className`.
QX_API std::string GETTRANSLATEDNAME(std::string_view name, NameKind kind,
                                     std::string_view className = {});

// A class without a picture gets a general one.
QX_API Bitmap GETBITMAPBYCLASS(std::string_view className, bool alias = false);
QX_API Bitmap GETROBITMAPBYCLASS(std::string_view className);
