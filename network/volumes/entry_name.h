#pragma once

// The rules that each name space has for the names of files and directories.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/common/file_records.h"

namespace network {

QX_API bool HasWildcards(std::string_view name);
bool IsValidName(NameSpace space, std::string_view name);
/// The name as the name space keeps it: DOS names are in capitals.
std::string StoredName(NameSpace space, std::string_view name);
/// The same for names that the name space does not tell apart. Only NFS minds case.
std::string NameKey(NameSpace space, std::string_view name);
/// A valid name in `space` that resembles `name`. A `number` other than 0 ends the name's stem.
std::string DeriveName(NameSpace space, std::string_view name, std::uint32_t number);
/// "*" stands for any characters and "?" for one; a final "." or ".*" also fits a name without a
/// dot.
bool FitsDosPattern(std::string_view pattern, std::string_view name);

}  // namespace network
