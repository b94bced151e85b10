#pragma once

#include <string_view>

/// The types of e-mail address that are known by name.
inline constexpr std::string_view kMailSystems[] = {"GKVB", "SMTP", "X400", "SNADS", "PROFS"};
