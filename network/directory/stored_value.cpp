#include "network/directory/stored_value.h"

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/directory/value_codec.h"
#include "network/store/refusal.h"
#include "platform/system/text.h"

namespace network {
namespace {

constexpr std::string_view kNumericCharacters = "0123456789 ";
constexpr std::string_view kPrintableCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 '()+,-./:=?";

EntryId ResolveReference(const Directory& directory, std::string_view name, Syntax syntax) {
    std::optional<EntryId> id;
    try {
        if (!name.empty()) id = directory.FindId(name);
    } catch (const Refusal& refusal) {
        if (refusal.Code() != kErrIllegalName) throw;
    }
    Require(id.has_value(), kErrSyntaxViolation);
    const bool isObject = id != kPublicId && id != kInheritanceMaskId;
    Require(isObject || syntax == Syntax::kObjectAcl, kErrSyntaxViolation);
    return *id;
}

void SpellAsTheSchemaDoes(DsValue& value, Syntax syntax) {
    if (syntax == Syntax::kClassName) {
        value = std::string(ClassNamed(std::get<std::string>(value)).name);
    } else if (auto* acl = std::get_if<Object_ACL_T>(&value)) {
        const std::optional<std::string_view> name = ProtectedName(acl->attribute);
        Require(name.has_value(), kErrSyntaxViolation);
        acl->attribute = *name;
    }
}

std::string KeyOf(const DsValue& value, Syntax syntax, const std::string& data) {
    if (const auto* text = std::get_if<std::string>(&value)) return ComparableText(*text, syntax);
    // A trustee has one assignment for each attribute, and a server one replica of a partition.
    if (const auto* acl = std::get_if<Object_ACL_T>(&value)) return acl->attribute;
    if (syntax == Syntax::kReplicaPointer || syntax == Syntax::kStream) return {};
    return data;
}

std::optional<std::int64_t> SizeOf(const DsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return CharacterCount(*text);
    if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
    if (const auto* octets = std::get_if<Octet_String_T>(&value)) return octets->bytes.size();
    return std::nullopt;
}

bool HasValidCharacters(std::string_view text, Syntax syntax) {
    if (syntax == Syntax::kNumericString) {
        return text.find_first_not_of(kNumericCharacters) == text.npos;
    }
    if (syntax == Syntax::kPrintableString) {
        return text.find_first_not_of(kPrintableCharacters) == text.npos;
    }
    return IsValidUtf8(text);
}

}  // namespace

StoredValue ToStored(const Directory& directory, const AttributeDefinition& attribute,
                     DsValue value) {
    const Syntax syntax = attribute.syntax;
    Require(HasSyntax(value, syntax), kErrSyntaxViolation);
    StoredValue stored;
    if (std::string* name = ObjectNameIn(value, syntax)) {
        stored.reference = ResolveReference(directory, *name, syntax);
        name->clear();
    }
    SpellAsTheSchemaDoes(value, syntax);
    stored.data = EncodeValue(value);
    stored.key = KeyOf(value, syntax, stored.data);
    return stored;
}

void CheckLimits(const AttributeDefinition& attribute, const DsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        Require(HasValidCharacters(*text, attribute.syntax), kErrSyntaxViolation);
    }
    if (!(attribute.flags & kAttrSized) || attribute.syntax == Syntax::kDistinguishedName) return;
    if (const std::optional<std::int64_t> size = SizeOf(value)) {
        Require(*size >= attribute.lower && *size <= attribute.upper, kErrSyntaxViolation);
    }
}

std::string ComparableText(std::string_view text, Syntax syntax) {
    if (syntax == Syntax::kCaseExactString || syntax == Syntax::kPrintableString) {
        return std::string(text);
    }
    std::string folded = FoldCase(text);
    if (syntax == Syntax::kTelephoneNumber || syntax == Syntax::kNumericString) {
        std::erase_if(folded, [](char character) { return character == ' ' || character == '-'; });
    }
    return folded;
}

std::optional<std::string_view> ProtectedName(std::string_view name) {
    if (const AttributeDefinition* attribute = FindAttribute(name)) return attribute->name;
    for (const std::string_view special : {kEntryRightsName, kAllAttributesName}) {
        if (EqualsIgnoringCase(name, special)) return special;
    }
    return std::nullopt;
}

}  // namespace network
