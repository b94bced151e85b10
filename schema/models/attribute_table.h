#pragma once

// What a class's table of attributes is written with; computer.cpp is a short example.

#include "schema/lists/pair_lists.h"
#include "schema/lists/stream_list.h"
#include "schema/lists/typed_lists.h"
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

/// The lists of the messaging service come from its own code: see mailbox_service.h.
std::unique_ptr<AttrList> MakeMailboxId(NModelDSDetails& model, const AttributeRow& row);
std::unique_ptr<AttrList> MakeMailboxLocation(NModelDSDetails& model, const AttributeRow& row);

/// An object's "Mailbox ID" and "Mailbox Location", in this order.
constexpr AttributeRow MailboxId() {
    return {"Mailbox ID", Syntax::kCaseIgnoreString, true, MakeMailboxId};
}
constexpr AttributeRow MailboxLocation() {
    return {"Mailbox Location", Syntax::kDistinguishedName, true, MakeMailboxLocation};
}

}  // namespace qxschema
