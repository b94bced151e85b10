/*
 * Setting a text replaces the whole record, so its other fields fall back to their defaults.
 */
#include "schema/values/structured_values.h"

void EmailAddress::SetString(std::string_view text) {
    Stored() = {.address = std::string(text)};
}

void FaxNumber::SetString(std::string_view text) {
    Stored() = {.telephoneNumber = std::string(text)};
}

bool FaxNumber::Equals(const DsValue& other) const {
    const auto* fax = std::get_if<Fax_Number_T>(&other);
    return fax && fax->telephoneNumber == Value().telephoneNumber;
}

std::string OctetString::Describe() const {
    const std::string& bytes = Value().bytes;
    // Without a zero byte find gives npos, and all the bytes are shown.
    return bytes.substr(0, bytes.find('\0'));
}
