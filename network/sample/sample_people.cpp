/*
 * Fills the tree with containers, employees, groups and the objects that lean on them, and can add
 * any number of plain users for bulk. AddDepartments makes the containers that the servers and
 * people are later put into, so it runs well before AddPeople. AddPeople then goes from the group
 * Everyone to the employees, who join it one by one, and from them to the groups, role, profile
 * and aliases that name them. Nearly all links between objects are kept as names, so a renamed
 * entry has to be changed wherever its name is written.
 */
#include <algorithm>

#include "network/accounts/password.h"
#include "network/sample/company.h"
#include "platform/system/format.h"
#include "platform/system/text.h"

namespace network::sample {
namespace {

struct Container {
    const char* name;
    const char* className;
    const char* description;
};

// Added from top to bottom, so a parent must stand above its children, as Europe.Acme does above
// Berlin.Europe.Acme.
constexpr Container kContainers[] = {
    {"US", "Country", "United States"},
    {"Sales.Acme", "Organizational Unit", "Sales and customer care"},
    {"Engineering.Acme", "Organizational Unit", "Design and testing"},
    {"Finance.Acme", "Organizational Unit", "Accounts and payroll"},
    {"Services.Acme", "Organizational Unit", "Printing, mail and other shared services"},
    {"Legacy.Acme", "Organizational Unit", "Servers from before the directory"},
    {"Europe.Acme", "Locality", "The European offices"},
    {"Berlin.Europe.Acme", "Organizational Unit", "The branch office in Berlin"},
};

struct Employee {
    const char* givenName;
    const char* surname;
    const char* unit;
    const char* title;
    const char* telephone;
};

// The given name alone makes the entry's name, the mail address and the home directory. Two
// employees with the same one would clash within a unit, and in different units would share
// address and directory.
constexpr Employee kEmployees[] = {
    {"Ann", "Archer", "Sales.Acme", "Sales Manager", "503-555-0111"},
    {"Bob", "Baker", "Sales.Acme", "Account Executive", "503-555-0112"},
    {"Carla", "Cruz", "Sales.Acme", "Customer Care", "503-555-0113"},
    {"Dan", "Dietrich", "Engineering.Acme", "Systems Engineer", "503-555-0121"},
    {"Eve", "Eriksen", "Engineering.Acme", "Head of Engineering", "503-555-0122"},
    {"Fay", "Fontaine", "Finance.Acme", "Controller", "503-555-0131"},
    {"Gus", "Garner", "Finance.Acme", "Bookkeeper", "503-555-0132"},
    {"Hanna", "Häberle", "Berlin.Europe.Acme", "Branch Manager", "+49 30 5550141"},
};

void DescribeHeadOffice(Directory& directory) {
    const std::vector<Attribute> attributes = {
        {"Description", {"Acme Manufacturing"}},
        {"L", {"Portland"}},
        {"Telephone Number", {"503-555-0100"}},
        {"Facsimile Telephone Number", {Fax_Number_T{"503-555-0199"}}},
        {"SA", {"400 Foundry Street"}},
        {"Physical Delivery Office Name", {"Portland"}},
        {"S", {"Oregon"}},
        {"Postal Code", {"97209"}},
        {"Postal Address",
         {Postal_Address_T{"Acme Manufacturing", "400 Foundry Street", "", "Portland", "Oregon",
                           "97209"}}},
        {"Login Script", {Octet_String_T{"MAP S1:=MAIN/SYS:PUBLIC\r\n"}}},
    };
    for (const auto& [name, values] : attributes) {
        directory.Set(directory.IdOf("Acme"), name, values);
    }
}

// The members must exist already, since Join looks each of them up. The read right to the member
// list goes to the root as trustee, not to the members.
void AddGroup(Directory& directory, const std::string& name, const std::string& description,
              std::initializer_list<std::string_view> members = {}) {
    directory.Add(name, "Group", {{"Description", {description}}});
    Grant(directory, name, "Member", kRootName, kAttrRead);
    for (const std::string_view member : members) Join(directory, member, name);
}

void AddEmployee(Network& network, const Employee& employee) {
    const std::string name = Format("%s.%s", employee.givenName, employee.unit);
    const std::string address = ToLower(Format("%s@acme.example", employee.givenName));
    AddUser(network, name,
            {{"Given Name", {employee.givenName}},
             {"Surname", {employee.surname}},
             {"Full Name", {Format("%s %s", employee.givenName, employee.surname)}},
             {"Title", {employee.title}},
             {"OU", {Name::Parse(employee.unit).Leaf().value}},
             {"Telephone Number", {employee.telephone}},
             {"EMail Address", {EMail_Address_T{.address = "SMTP:" + address}}},
             {"Language", {std::vector<std::string>{"English"}}},
             {"Message Server", {"MAIN.Acme"}},
             {"Home Directory",
              {Path_T{.volumeName = "MAIN_DATA.Acme",
                      .path = "USERS\\" + ToUpper(employee.givenName)}}}});
    Join(network.GetDirectory(), name, "Everyone.Acme");
}

}  // namespace

void AddDepartments(Directory& directory) {
    DescribeHeadOffice(directory);
    for (const auto& [name, className, description] : kContainers) {
        directory.Add(name, className, {{"Description", {description}}});
    }

    const EntryId finance = directory.IdOf("Finance.Acme");
    directory.Put(finance, "Detect Intruder", true);
    directory.Put(finance, "Lockout After Detection", true);
    directory.Put(finance, "Login Intruder Limit", 3);
}

void AddPeople(Network& network) {
    Directory& directory = network.GetDirectory();
    // Starts without members, because AddEmployee joins each employee to it.
    AddGroup(directory, "Everyone.Acme", "All employees");
    for (const Employee& employee : kEmployees) AddEmployee(network, employee);
    AddGroup(directory, "Staff.Acme", "The staff council",
             {"Bob.Sales.Acme", "Dan.Engineering.Acme", "Fay.Finance.Acme"});
    AddGroup(directory, "Sales Team.Sales.Acme", "Shares the customer files",
             {"Ann.Sales.Acme", "Bob.Sales.Acme", "Carla.Sales.Acme"});

    directory.Add("Helpdesk.Acme", "Organizational Role",
                  {{"Description", {"Looks after the accounts in Sales"}},
                   {"Role Occupant", {"Dan.Engineering.Acme"}}});
    // Join does not fit a role, which lists its people under "Role Occupant" and not "Member", so
    // the equivalence is written by itself. Through it Dan has the rights over Sales that the next
    // line grants to the role.
    directory.Put(directory.IdOf("Dan.Engineering.Acme"), kSecurityEquals, "Helpdesk.Acme");
    Grant(directory, "Sales.Acme", kEntryRightsName, "Helpdesk.Acme", kAllEntryRights);

    directory.Add("Standard.Acme", "Profile",
                  {{"Description", {"The usual drives"}},
                   {"Login Script", {Octet_String_T{"MAP G:=MAIN/DATA:\r\n"}}}});
    // The trustee is the container Acme and not Bob, so the grant need not change when another
    // user there is given the profile.
    Grant(directory, "Standard.Acme", "Login Script", "Acme", kAttrRead);
    directory.Put(directory.IdOf("Bob.Sales.Acme"), "Profile", "Standard.Acme");

    // A template has no password, so nobody can log in as it.
    directory.Add("USER_TEMPLATE.Finance.Acme", "User",
                  {{"Surname", {"USER_TEMPLATE"}},
                   {"OU", {"Finance"}},
                   {"L", {"Portland"}},
                   {"Password Required", {true}},
                   {"Password Minimum Length", {8}}});

    // One alias stands for a user and the other for a container. Sales has no Eve of its own; an
    // employee of that name there would collide with the alias.
    directory.Add("Eve.Sales.Acme", "Alias", {{"Aliased Object Name", {"Eve.Engineering.Acme"}}});
    directory.Add("Labs.Acme", "Alias", {{"Aliased Object Name", {"Engineering.Acme"}}});
}

// The container is added even for a count of 0, so the caller asks only for a positive one.
void AddBulkUsers(Network& network, int count) {
    constexpr int kBatchSize = 5000;
    Directory& directory = network.GetDirectory();
    const EntryId bulk = directory.Add("Bulk.Acme", "Organizational Unit");
    // `done` moves on inside the loop over the batch, not here. A count of 12000 gives batches of
    // 5000, 5000 and 2000.
    for (int done = 0; done < count;) {
        std::vector<NewEntry> batch(std::min(kBatchSize, count - done));
        for (NewEntry& user : batch) {
            // Counting up first makes the numbers start at User000001 and run on across batches.
            // Six digits are a minimum: the millionth user would get seven.
            const std::string name = Format("User%06d", ++done);
            user = {{.value = name}, {{"Surname", {name}}}};
        }
        for (const EntryId id : directory.AddAll(bulk, "User", batch)) {
            Password(Account(network, id)).Store("");
        }
    }
}

}  // namespace network::sample
