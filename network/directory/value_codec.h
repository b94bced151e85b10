#pragma once

#include "client/common/ds_values.h"
#include "platform/system/export.h"

namespace network {

/// A value as bytes: numbers are little-endian, and each text or list follows its 32-bit length.
QX_API std::string EncodeValue(const DsValue& value);
/// Refuses bytes that are not such a value.
DsValue DecodeValue(std::string_view bytes, Syntax syntax);

}  // namespace network
