#pragma once

#include <unicode/locid.h>

namespace platform_system {

/// The locale that the environment names for a category such as "LC_TIME". American English
/// stands in for the "C" locale, which has no language of its own.
icu::Locale UserLocale(const char* category);

}  // namespace platform_system
