#pragma once

// The names of directory objects: "Ann.Sales.Acme" is the object's own name, then each of its
// containers'. A backslash escapes the next character. The empty name stands for "[Root]".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/export.h"

/// The part of a path that leads one level up.
inline constexpr std::string_view kUpLevelName = "..";

/// Whether the name is empty or, in any case, "[Root]".
QX_API bool IsRootName(std::string_view name);
/// The name, or "[Root]" for the empty one.
[[nodiscard]] QX_API std::string NameOrRoot(std::string_view name);

/// Where the character first occurs without being escaped.
QX_API std::optional<std::size_t> FindSpecialChar(std::string_view name, char wanted);
/// Whether it will do as an object's own name: it is not empty, has no bare dot and no control
/// character (a tab pasted in, say, which the directory refuses), and escapes nothing but ".",
/// "=", "+" and the backslash.
QX_API bool IsValidName(std::string_view name);

/// The object's own name, with its escapes.
[[nodiscard]] QX_API std::string MakeShortName(std::string_view fullName);
/// The container's full name; "[Root]" at the top.
[[nodiscard]] QX_API std::string ParentName(std::string_view fullName);
/// The full name of an object of that container, which may be the root.
[[nodiscard]] QX_API std::string JoinName(std::string_view ownName, std::string_view container);

/// Takes a path one level down into `part`, or one up for kUpLevelName.
QX_ENTRY void ALTERDSPATH(std::string& path, std::string_view part);
