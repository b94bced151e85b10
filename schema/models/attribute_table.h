#pragma once

// What a class's table of attributes is written with; computer.cpp is a short example.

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

}  // namespace qxschema
