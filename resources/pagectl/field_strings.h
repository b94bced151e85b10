#pragma once

namespace str {

/// The translation table defines it, as the name of the attribute "CN".
inline constexpr int kNameCaption = 147;
inline constexpr int kIdentificationPage = 659;
inline constexpr int kPostalAddressPage = 660;
inline constexpr int kRenameRightsRequired = 1033;
inline constexpr int kValueOutOfRange = 1038;

}  // namespace str
