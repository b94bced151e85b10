#pragma once

// What a class's table of attributes is written with; computer.cpp is a short example.

#include <array>
#include <cstddef>

#include "resources/pagectl/field_table.h"
#include "schema/lists/pair_lists.h"
#include "schema/lists/stream_list.h"
#include "schema/lists/typed_lists.h"
#include "schema/mail/mail_lists.h"
#include "schema/models/model_ds_details.h"

namespace qxschema {

template <typename List>
std::unique_ptr<AttrList> MakeList(NModelDSDetails& model, const AttributeRow& row) {
    return std::make_unique<List>(&model, row.name, row.syntax, row.singleValued);
}

template <typename List>
constexpr AttributeRow Multi(std::string_view name, Syntax syntax = List::kSyntax) {
    return {name, syntax, false, MakeList<List>};
}

template <typename List>
constexpr AttributeRow Single(std::string_view name, Syntax syntax = List::kSyntax) {
    return {name, syntax, true, MakeList<List>};
}

/// An object's "Mailbox ID" and "Mailbox Location", in this order: their lists carry the mailbox
/// along with their values.
constexpr AttributeRow MailboxId() {
    return Single<MailboxIdList>("Mailbox ID");
}
constexpr AttributeRow MailboxLocation() {
    return Single<MBLocList>("Mailbox Location");
}

template <typename List>
constexpr AttributeRow Kept(std::string_view name, bool single, Syntax syntax = List::kSyntax) {
    return single ? Single<List>(name, syntax) : Multi<List>(name, syntax);
}

/// How the model keeps what a page's field shows: names of objects (a role's occupants in pairs),
/// the naming attribute, numbers, strings of the syntax that the field names or its characters
/// imply, else case-ignore strings. A field of one line edits a single value; the others, and a
/// description, are kept as several.
constexpr AttributeRow RowOf(const Field& field) {
    const std::string_view name = field.attribute;
    const bool single = !field.IsMultiValued() && !field.multiLine;
    if (name == "Role Occupant") return Kept<RoleList>(name, single);
    if (field.holdsNames) return Kept<DistList>(name, single);
    if (name == "CN") return Kept<NameList>(name, single);
    if (field.options.syntax == Syntax::kFaxNumber) return Kept<FaxList>(name, single);
    if (field.options.syntax == Syntax::kNetAddress) return Kept<NetList>(name, single);
    if (field.options.syntax == Syntax::kInteger) return Kept<IntList>(name, single);
    if (field.options.syntax != Syntax::kUnknown) {
        return Kept<StrList>(name, single, field.options.syntax);
    }
    if (field.options.mode == EditMode::kPrintable) return Kept<StrList>(name, single);
    return Kept<CiList>(name, single);
}

/// A class's table of attributes: those of a page's fields, then the others.
template <std::size_t kFields, std::size_t kOthers>
constexpr std::array<AttributeRow, kFields + kOthers> WithFields(
    const Field (&fields)[kFields], const AttributeRow (&others)[kOthers]) {
    std::array<AttributeRow, kFields + kOthers> rows{};
    std::size_t next = 0;
    for (const Field& field : fields) rows[next++] = RowOf(field);
    for (const AttributeRow& row : others) rows[next++] = row;
    return rows;
}

/// The table of a class that has only the attributes of a page's fields.
template <std::size_t kFields>
constexpr std::array<AttributeRow, kFields> WithFields(const Field (&fields)[kFields]) {
    std::array<AttributeRow, kFields> rows{};
    for (std::size_t next = 0; next < kFields; ++next) rows[next] = RowOf(fields[next]);
    return rows;
}

}  // namespace qxschema
