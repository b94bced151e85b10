#include "schema/values/attr_elem.h"

#include <stdexcept>

AttrElem::~AttrElem() = default;

void AttrElem::Set(DsValue newValue) {
    if (newValue.index() != value.index()) throw std::invalid_argument("value of another syntax");
    value = std::move(newValue);
    typedText.reset();
}

void AttrElem::SetString(std::string_view text) {
    typedText = text;
}

std::size_t AttrElem::Hash() const {
    return value.index();
}

bool AttrElem::Equals(const DsValue& other) const {
    return value == other;
}
