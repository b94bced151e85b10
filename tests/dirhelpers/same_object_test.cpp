/*
 * Checks that DSObjCmp compares the objects that two names lead to, not the text of the names.
 */
#include "dirhelpers/same_object.h"

#include <gtest/gtest.h>

#include "dircore/contexts.h"
#include "tests/support/network/test_network.h"

namespace {

struct SameObject : testing::Test {
    SameObject() { UseFullNames(context); }
    TestNetwork network;
    DsContext context;
};

TEST_F(SameObject, IsTheObjectThatBothNamesReach) {
    // The order of the names matters: a missing first object is an error, a missing second one
    // merely another object. Eve's two names differ in their container but reach one object.
    const struct {
        const char* first;
        const char* second;
        DsResult result;
    } cases[] = {
        {"Ann.Sales.Acme", "Ann.Sales.Acme", kSuccess},
        {"Ann.Sales.Acme", "ann.sales.acme", kSuccess},
        {"Ann.Sales.Acme", "Bob.Sales.Acme", kOtherObject},
        {"Eve.Engineering.Acme", "Eve.Sales.Acme", kSuccess},
        {"Ann.Sales.Acme", "Nobody.Sales.Acme", kOtherObject},
        {"Nobody.Sales.Acme", "Ann.Sales.Acme", kErrNoSuchEntry},
    };
    for (const auto& [first, second, result] : cases) {
        EXPECT_EQ(DSObjCmp(context, first, second), result) << first << " and " << second;
    }
}

}  // namespace
