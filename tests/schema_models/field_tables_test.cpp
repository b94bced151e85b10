// A page's fields give the model its lists: each must keep its attribute as the directory does.

#include <map>
#include <span>

#include <gmock/gmock.h>

#include "client/qxnet/schema.h"
#include "resources/pages_accounts/container.h"
#include "resources/pages_accounts/distribution_list.h"
#include "resources/pages_accounts/external_entity.h"
#include "resources/pages_accounts/group.h"
#include "resources/pages_accounts/routing_group.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/pages_leaves/afp_server.h"
#include "resources/pages_leaves/alias.h"
#include "resources/pages_leaves/computer.h"
#include "resources/pages_leaves/country.h"
#include "resources/pages_leaves/directory_map.h"
#include "resources/pages_leaves/file_server.h"
#include "resources/pages_leaves/profile.h"
#include "resources/pages_leaves/role.h"
#include "schema/models/attribute_table.h"
#include "tests/schema/schema_test.h"

namespace {

// The span only views a page's fields, so the array behind it has to outlive the table.
struct Table {
    const char* page;
    std::span<const Field> fields;
};

// Only the pages entered here are compared with the directory; a page's fields are not checked
// until it has a row.
const Table kTables[] = {
    {"alias", alias::kIdentification},
    {"AFP server", afp_server::kIdentification},
    {"computer", computer::kIdentification},
    {"organizational unit", container::kUnitIdentification},
    {"organization", container::kOrganizationIdentification},
    {"distribution list", distribution_list::kIdentification},
    {"external entity", external_entity::kIdentification},
    {"country", country::kIdentification},
    {"directory map", directory_map::kIdentification},
    {"profile", profile::kIdentification},
    {"role", role::kIdentification},
    {"group", group::kIdentification},
    {"routing group", routing_group::kIdentification},
    {"user", user_identify::kFields},
    {"server", server_pages::kIdentification},
    {"file server", file_server::kAddressFields},
};

/// What the network's schema says of every attribute.
std::map<std::string, DsAttrInfo> Definitions() {
    const ContextHandle context = NModelDS::GetContextHandle();
    std::map<std::string, DsAttrInfo> definitions;
    Buf_T reply;
    // The iteration carries the position from one request to the next. One reply may hold just
    // part of the definitions, so the loop asks again until HasMore says no.
    DsIteration iteration(context, DsOperation::kReadAttrDef);
    do {
        std::uint32_t count = 0;
        // With true and no list of names the request covers all attributes. EXPECT is used because
        // gtest's ASSERT macros return without a value, which a function returning a map cannot
        // do.
        EXPECT_EQ(
            QXDSReadAttrDef(context, SchemaInfo::kDefinitions, true, nullptr, iteration, reply),
            kSuccess);
        // The count belongs to this reply alone and is taken before its definitions, which are
        // then read from the buffer one after another.
        EXPECT_EQ(QXDSGetAttrCount(context, reply, count), kSuccess);
        for (; count > 0; --count) {
            std::string name;
            DsAttrInfo info;
            EXPECT_EQ(QXDSGetAttrDef(context, reply, name, info), kSuccess);
            definitions[name] = info;
        }
    } while (iteration.HasMore());
    return definitions;
}

using FieldTables = SchemaTest;

TEST_F(FieldTables, KeepEachAttributeInTheSyntaxAndNumberOfValuesThatTheDirectoryDefines) {
    // Read once and used for every table, as the definitions do not depend on the page.
    const std::map<std::string, DsAttrInfo> definitions = Definitions();
    for (const Table& table : kTables) {
        for (const Field& field : table.fields) {
            SCOPED_TRACE(testing::Message() << table.page << ": " << field.attribute);
            const auto definition = definitions.find(std::string(field.attribute));
            // An attribute that the directory does not know ends the test here, since the lines
            // below would otherwise dereference end().
            ASSERT_NE(definition, definitions.end());
            const AttributeRow row = qxschema::RowOf(field);
            EXPECT_EQ(row.syntax, definition->second.syntax);
            // The flags are a bit mask, so the one bit is singled out and turned into a bool. A
            // mismatch either way fails: a list that allows several values for a single-valued
            // attribute, or one that allows too few.
            EXPECT_EQ(row.singleValued, (definition->second.flags & kAttrSingleValued) != 0);
        }
    }
}

}  // namespace
