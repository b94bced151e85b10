// An object saved with the objects that name it back, as a group and its members, is seen by
// another workstation whole at every moment of the save: what that workstation sees is what a
// workstation killed at that moment leaves on the disk.

#include "network/directory/directory.h"
#include "network/network.h"
#include "resources/pagectl/fields.h"
#include "resources/pages_leaves/role.h"
#include "resources/print_servers/print_servers.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

constexpr char kStaff[] = "Staff.Acme";
constexpr char kSalesTeam[] = "Sales Team.Sales.Acme";
constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kBob[] = "Bob.Sales.Acme";
constexpr char kCarla[] = "Carla.Sales.Acme";
constexpr char kNightShift[] = "Night Shift.Acme";
constexpr char kHelpdesk[] = "Helpdesk.Acme";
constexpr char kPrintHost[] = "PrintHost.Services.Acme";
constexpr char kAnnex[] = "Annex Printer.Services.Acme";

/// Each side of a pair: an object, its attribute, and the object that it names there.
struct Side {
    std::string object;
    std::string attribute;
    std::string named;
};

/// Sides that name each other: each holds its name exactly where all of the others do.
using Pair = std::vector<Side>;

class NamedBack : public ConsoleTest {
protected:
    /// Another workstation on the same network, which sees only what has been committed.
    bool Holds(const Side& side) {
        network::Transaction look(other.GetStore(), network::Access::kRead);
        network::Directory& directory = other.GetDirectory();
        const auto system = directory.ActAs(network::kSystemId);
        const network::Entry entry =
            directory.Get(network::Name::Parse(side.object), network::Aliases::kKeep);
        for (const DsValue& value : directory.Values(entry.id, side.attribute)) {
            const auto* name = std::get_if<std::string>(&value);
            const auto* typed = std::get_if<Typed_Name_T>(&value);
            if ((name && *name == side.named) || (typed && typed->objectName == side.named))
                return true;
        }
        return false;
    }

    /// Whether each pair is whole, as the other workstation sees it: every side or none.
    Texts Broken(const std::vector<Pair>& pairs) {
        Texts broken;
        for (const Pair& pair : pairs) {
            const bool first = Holds(pair.front());
            for (const Side& side : pair) {
                if (Holds(side) != first) broken.push_back(side.object + " " + side.attribute);
            }
        }
        return broken;
    }

    /// Looks before every client call as the save goes on.
    void LookBeforeEachCall(const std::vector<Pair>& pairs) {
        network::OnCallBeginning(network::Fault::kAnyCall, [=, this] {
            ++looks;
            for (const std::string& broken : Broken(pairs)) {
                ADD_FAILURE() << "Before call " << looks << ", " << broken << " stands alone";
            }
            LookBeforeEachCall(pairs);
        });
    }

    network::Network other{network::Network::DefaultFile()};
    int looks = 0;
};

Pair Membership(const std::string& user, const std::string& group) {
    return {{group, "Member", user},
            {user, "Group Membership", group},
            {user, "Security Equals", group}};
}

struct Save {
    const char* window;
    std::function<void(Console&)> edit;
    std::vector<Pair> pairs;
    /// Whether the save makes the pairs, or takes them apart.
    bool makes;
};

TEST_F(NamedBack, AnObjectAndThoseThatNameItBackAreSavedWholeAtEveryMoment) {
    const Save saves[] = {
        {"a group's members, added",
         [](Console& console) {
             console.Select(kStaff).Press("Enter").Page("Members");
             console.Click("Add...").PickAll({kAnn, kCarla});
         },
         {Membership(kAnn, kStaff), Membership(kCarla, kStaff)},
         true},
        {"a group's members, removed",
         [](Console& console) {
             console.Select(kSalesTeam).Press("Enter").Page("Members");
             console.Choose(list_page::kValues, kAnn)
                 .Choose(list_page::kValues, kBob, {.control = true});
             console.Click("Delete");
         },
         {Membership(kAnn, kSalesTeam), Membership(kBob, kSalesTeam)},
         false},
        {"a user's memberships",
         [](Console& console) {
             console.Select(kCarla).Press("Enter").Page("Group Membership");
             console.Click("Add...").Pick(kNightShift);
         },
         {Membership(kCarla, kNightShift)},
         true},
        {"a role's occupants",
         [](Console& console) {
             console.Select(kHelpdesk).Press("Enter");
             console.Click(ValueListButtonOf(IdOf(role::kIdentification, "Role Occupant")));
             console.Click("Add...").Pick(kAnn);
             console.Click("OK");
         },
         {{{kHelpdesk, "Role Occupant", kAnn}, {kAnn, "Security Equals", kHelpdesk}}},
         true},
        {"a print server's printers",
         [](Console& console) {
             console.Select("Services.Acme").Press("Num-");
             console.Select(kPrintHost).Press("Enter").Page("Assignments");
             console.Click(print_server_assignments::kAdd).Pick(kAnnex);
         },
         {{{kPrintHost, "Printer", kAnnex}, {kAnnex, "Print Server", kPrintHost}}},
         true},
    };
    // A printer that names no queue and no print server yet: its model's reads find neither.
    network.Add(kAnnex, "Printer");
    network.Add(kNightShift, "Group");
    for (const Save& save : saves) {
        SCOPED_TRACE(save.window);
        EXPECT_THAT(Broken(save.pairs), IsEmpty());
        save.edit(console);
        looks = 0;
        LookBeforeEachCall(save.pairs);
        console.Click("OK");
        network::OnCallBeginning("", nullptr);
        EXPECT_GT(looks, 1);
        EXPECT_FALSE(console.BoxText().has_value());
        EXPECT_THAT(Broken(save.pairs), IsEmpty());
        for (const Pair& pair : save.pairs) EXPECT_EQ(Holds(pair.front()), save.makes);
    }
}

}  // namespace
