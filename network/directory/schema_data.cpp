/*
 * Holds the built-in schema: the syntaxes, the attributes that use them, and the classes made of
 * those attributes. Syntaxes and attributes are constant tables, while classes are assembled on
 * first use by a few helpers, from sets of attribute names that several classes share. Each class
 * states only what it adds to its superclasses; the catalog in schema.cpp follows the superclass
 * names and fills in the rest. Classes and attributes refer to each other by name alone, so the
 * spelling must agree exactly throughout.
 */
#include "network/directory/schema_data.h"

namespace network {
namespace {

using enum Syntax;

// For values that can be compared for equality and also put in order, such as Integer and Time.
constexpr std::uint16_t kOrdered = kSyntaxEquality | kSyntaxOrdering;
// Text does not imply an order: the two Case strings add kSyntaxOrdering themselves, while
// Printable String and Numeric String go without.
constexpr std::uint16_t kText = kSyntaxString | kSyntaxEquality;

// AllSyntaxes hands this table on as it stands and promises the order of ids, so a new row belongs
// at the place of its id. Unknown and Stream state no flags and so offer neither equality nor
// ordering.
constexpr SyntaxDefinition kSyntaxes[] = {
    {kUnknown, "Unknown"},
    {kDistinguishedName, "Distinguished Name", kText},
    {kCaseExactString, "Case Exact String", kText | kSyntaxOrdering},
    {kCaseIgnoreString, "Case Ignore String", kText | kSyntaxOrdering},
    {kPrintableString, "Printable String", kText},
    {kNumericString, "Numeric String", kText},
    {kCaseIgnoreList, "Case Ignore List", kSyntaxEquality},
    {kBoolean, "Boolean", kSyntaxEquality},
    {kInteger, "Integer", kOrdered},
    {kOctetString, "Octet String", kSyntaxEquality},
    {kTelephoneNumber, "Telephone Number", kText},
    {kFaxNumber, "Facsimile Telephone Number", kSyntaxEquality},
    {kNetAddress, "Net Address", kSyntaxEquality},
    {kOctetList, "Octet List", kSyntaxEquality},
    {kEmailAddress, "EMail Address", kSyntaxEquality},
    {kPath, "Path", kSyntaxEquality},
    {kReplicaPointer, "Replica Pointer", kSyntaxEquality},
    {kObjectAcl, "Object ACL", kSyntaxEquality},
    {kPostalAddress, "Postal Address", kSyntaxEquality},
    {kTimestamp, "Timestamp", kSyntaxEquality},
    {kClassName, "Class Name", kText},
    {kStream, "Stream"},
    {kCounter, "Counter", kOrdered},
    {kBackLink, "Back Link", kSyntaxEquality},
    {kTime, "Time", kOrdered},
    {kTypedName, "Typed Name", kSyntaxEquality},
    {kHold, "Hold", kSyntaxEquality},
    {kInterval, "Interval", kOrdered},
};

// Short names that keep the rows of the attribute table on one line.
constexpr std::uint32_t kSingle = kAttrSingleValued;
constexpr std::uint32_t kSized = kAttrSized;
// Concerns writing only: Rights::MaySee does not consult it, so reading such an attribute still
// depends on the ACL unless kPublic is set too.
constexpr std::uint32_t kReadOnly = kAttrServerWritten;
// Rights::MaySee shows these to the system subject alone, whatever the ACL grants.
constexpr std::uint32_t kHidden = kAttrServerOnly;
// Rights::MaySee lets any subject see these without asking the ACL, unless the attribute is also
// hidden.
constexpr std::uint32_t kPublic = kAttrPublicRead;

// Each row gives name, syntax, flags and, with kSized, the lower and upper bound, both inclusive.
// Bounds without kSized would have no effect in TypedName, which looks at the flag first. For C,
// with bounds 2 and 2, a country named "US" passes, while "USA" counts 3 characters and is
// refused. The catalog sorts the rows itself, so their order here serves the reader only. The
// class lists below must use exactly these spellings, because ObjectClass compares names with
// regard to case.
constexpr AttributeDefinition kAttributes[] = {
    {"Account Balance", kCounter, kSingle},
    {"ACL", kObjectAcl},
    {"Aliased Object Name", kDistinguishedName, kSingle | kPublic},
    {"Allow Unlimited Credit", kBoolean, kSingle},
    {"Authority Revocation", kOctetString, kSingle | kReadOnly},
    {"Back Link", kBackLink, kReadOnly},
    {"Bindery Object Restriction", kInteger, kSingle | kReadOnly},
    {"Bindery Property", kOctetString, kReadOnly},
    {"Bindery Type", kNumericString, kSingle | kReadOnly},
    {"C", kCaseExactString, kSingle | kSized, 2, 2},
    {"CA Private Key", kOctetString, kSingle | kHidden},
    {"CA Public Key", kOctetString, kSingle | kReadOnly | kPublic},
    {"Cartridge", kCaseIgnoreString},
    {"Certificate Revocation", kOctetString, kSingle | kReadOnly},
    {"Certificate Validity Interval", kInterval, kSingle},
    {"CN", kCaseIgnoreString, kSized, 1, 64},
    {"Convergence", kInteger, kSingle | kSized, 0, 1},
    {"Cross Certificate Pair", kOctetString},
    {"Default Queue", kDistinguishedName, kSingle},
    {"Description", kCaseIgnoreString, kSized, 1, 1024},
    {"Detect Intruder", kBoolean, kSingle},
    {"Device", kDistinguishedName},
    {"DS Revision", kInteger, kSingle},
    {"EMail Address", kEmailAddress},
    {"Equivalent To Me", kDistinguishedName},
    {"External Name", kOctetString, kSingle},
    {"External Synchronizer", kOctetString},
    {"Facsimile Telephone Number", kFaxNumber},
    {"Full Name", kCaseIgnoreString, kSingle | kSized, 0, 127},
    {"Generational Qualifier", kCaseIgnoreString, kSingle | kSized, 1, 8},
    {"GID", kInteger, kSingle},
    {"Given Name", kCaseIgnoreString, kSingle | kSized, 1, 32},
    {"Group Membership", kDistinguishedName},
    {"High Convergence Sync Interval", kInterval, kSingle},
    {"Higher Privileges", kDistinguishedName},
    {"Home Directory", kPath, kSingle},
    {"Host Device", kDistinguishedName, kSingle},
    {"Host Resource Name", kCaseIgnoreString, kSingle | kPublic},
    {"Host Server", kDistinguishedName, kSingle | kPublic},
    {"Inherited ACL", kObjectAcl, kHidden},
    {"Initials", kCaseIgnoreString, kSingle | kSized, 1, 8},
    {"Intruder Attempt Reset Interval", kInterval, kSingle},
    {"Intruder Lockout Reset Interval", kInterval, kSingle},
    {"L", kCaseIgnoreString, kSized, 1, 128},
    {"Language", kCaseIgnoreList, kSingle},
    {"Last Login Time", kTime, kSingle | kReadOnly},
    {"Last Referenced Time", kTimestamp, kSingle | kReadOnly},
    {"Locked By Intruder", kBoolean, kSingle},
    {"Lockout After Detection", kBoolean, kSingle},
    {"Login Allowed Time Map", kOctetString, kSingle | kSized, 42, 42},
    {"Login Disabled", kBoolean, kSingle},
    {"Login Expiration Time", kTime, kSingle},
    {"Login Grace Limit", kInteger, kSingle},
    {"Login Grace Remaining", kCounter, kSingle},
    {"Login Intruder Address", kNetAddress, kSingle},
    {"Login Intruder Attempts", kCounter, kSingle},
    {"Login Intruder Limit", kInteger, kSingle},
    {"Login Intruder Reset Time", kTime, kSingle},
    {"Login Maximum Simultaneous", kInteger, kSingle},
    {"Login Script", kStream, kSingle},
    {"Login Time", kTime, kSingle},
    {"Low Convergence Reset Time", kTime, kSingle},
    {"Low Convergence Sync Interval", kInterval, kSingle},
    {"Mailbox ID", kCaseIgnoreString, kSingle | kSized, 1, 8},
    {"Mailbox Location", kDistinguishedName, kSingle},
    {"Member", kDistinguishedName},
    {"Memory", kInteger, kSingle},
    {"Message Routing Group", kDistinguishedName},
    {"Message Server", kDistinguishedName, kSingle},
    {"Messaging Database Location", kPath, kSingle},
    {"Messaging Server", kDistinguishedName},
    {"Messaging Server Type", kCaseIgnoreString, kSingle | kSized, 1, 32},
    {"Minimum Account Balance", kInteger, kSingle},
    {"Network Address", kNetAddress},
    {"Network Address Restriction", kNetAddress},
    {"Notify", kTypedName},
    {"O", kCaseIgnoreString, kSized, 1, 64},
    {"Obituary", kOctetString, kHidden},
    {"Object Class", kClassName, kReadOnly | kPublic},
    {"Operator", kDistinguishedName},
    {"OU", kCaseIgnoreString, kSized, 1, 64},
    {"Owner", kDistinguishedName},
    {"Page Description Language", kPrintableString, kSized, 1, 64},
    {"Partition Control", kTypedName, kReadOnly | kPublic},
    {"Partition Creation Time", kTimestamp, kSingle | kReadOnly | kPublic},
    {"Password Allow Change", kBoolean, kSingle},
    {"Password Expiration Interval", kInterval, kSingle},
    {"Password Expiration Time", kTime, kSingle},
    {"Password Minimum Length", kInteger, kSingle},
    {"Password Required", kBoolean, kSingle},
    {"Password Unique Required", kBoolean, kSingle},
    {"Passwords Used", kOctetString, kHidden},
    {"Path", kPath, kSingle},
    {"Physical Delivery Office Name", kCaseIgnoreString, kSized, 1, 128},
    {"Postal Address", kPostalAddress},
    {"Postal Code", kCaseIgnoreString, kSized, 0, 40},
    {"Postal Office Box", kCaseIgnoreString, kSized, 0, 40},
    {"Postmaster", kDistinguishedName},
    {"Print Job Configuration", kStream, kSingle},
    {"Print Server", kTypedName, kSingle},
    {"Printer", kTypedName},
    {"Printer Configuration", kOctetString, kSingle},
    {"Printer Control", kStream, kSingle},
    {"Private Key", kOctetString, kSingle | kHidden},
    {"Profile", kDistinguishedName, kSingle},
    {"Profile Membership", kDistinguishedName},
    {"Public Key", kOctetString, kSingle | kReadOnly | kPublic},
    {"Queue", kTypedName},
    {"Queue Directory", kCaseIgnoreString, kSingle | kSized, 1, 255},
    {"Received Up To", kTimestamp, kReadOnly},
    {"Replica", kReplicaPointer, kReadOnly | kPublic},
    {"Resource", kDistinguishedName},
    {"Revision", kCounter, kSingle | kReadOnly},
    {"Role Occupant", kDistinguishedName},
    {"S", kCaseIgnoreString, kSized, 1, 128},
    {"SA", kCaseIgnoreString, kSized, 1, 128},
    {"SAP Name", kCaseIgnoreString, kSingle | kSized, 1, 47},
    {"Security Equals", kDistinguishedName},
    {"Security Flags", kInteger, kSingle},
    {"See Also", kDistinguishedName},
    {"Serial Number", kPrintableString, kSized, 1, 64},
    {"Server", kDistinguishedName},
    {"Server Holds", kHold},
    {"Status", kInteger, kSingle | kPublic},
    {"Supported Connections", kInteger, kSingle},
    {"Supported Gateway", kCaseIgnoreString, kSized, 1, 4096},
    {"Supported Services", kCaseIgnoreString, kSized, 1, 64},
    {"Supported Typefaces", kCaseIgnoreString, kSized, 1, 64},
    {"Surname", kCaseIgnoreString, kSingle | kSized, 1, 64},
    {"Synchronized Up To", kTimestamp, kReadOnly | kPublic},
    {"Telephone Number", kTelephoneNumber, kSized, 1, 32},
    {"Title", kCaseIgnoreString, kSized, 1, 64},
    {"Type Creator Map", kStream, kSingle},
    {"UID", kInteger, kSingle},
    {"Unknown", kUnknown},
    {"Unknown Base Class", kCaseIgnoreString, kSingle | kSized, 1, 32},
    {"User", kDistinguishedName},
    {"Version", kCaseIgnoreString, kSingle | kSized | kPublic, 0, 64},
    {"Volume", kDistinguishedName, kSingle},
    {"YTV Domain", kCaseIgnoreString, kSized, 1, 128},
};

using Names = ClassDefinition::Names;

// Joins two lists and keeps repeats. Expand starts from a class's own list as it stands and drops
// only what superclasses would repeat, so the sets joined for one class should not overlap. The
// left list is taken by value, which lets a chain of sums go on extending a single vector.
Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

/// Attributes that many classes have together.
struct Sets {
    // O and OU are plain optional attributes here. A Leaf class that takes this set is still named
    // by CN.
    Names about = {"Description", "L", "O", "OU", "See Also"};
    // L is left out because `about` has it. Classes that take this set without `about`, such as
    // Organizational Role, list L themselves.
    Names contact = {"Facsimile Telephone Number",
                     "Physical Delivery Office Name",
                     "Postal Address",
                     "Postal Code",
                     "Postal Office Box",
                     "S",
                     "SA"};
    Names mail = {"EMail Address", "Mailbox ID", "Mailbox Location"};
    Names balance = {"Account Balance", "Allow Unlimited Credit", "Minimum Account Balance"};
    // The two differ in who may see them: Private Key is hidden, while Public Key is open to all
    // but written by the server.
    Names keys = {"Private Key", "Public Key"};
};

/// A class whose objects lie in organizations and their units, and go by a common name.
ClassDefinition Leaf(std::string_view name, std::uint32_t flags, Names optional,
                     const Names& mandatory = {}) {
    // CN is both the naming attribute and the first mandatory one, so a leaf cannot lack the
    // attribute it is named by. Flags come from the caller: Person, Server, Device and Resource
    // pass 0 and serve only as bases, while Group passes kClassEffective.
    return {.name = name,
            .flags = flags,
            .superClasses = {"Top"},
            .containment = {"Organization", "Organizational Unit"},
            .naming = {"CN"},
            .mandatory = Names{"CN"} + mandatory,
            .optional = std::move(optional)};
}

/// A class that is placed and named as its superclass is.
ClassDefinition KindOf(std::string_view superClass, std::string_view name, Names optional = {},
                       Names mandatory = {}) {
    // Containment and naming stay empty on purpose, since that is what makes Expand take them from
    // the superclass. Flags are not inherited, so they are set here, and a class made this way is
    // effective but never a container, even if its superclass is one.
    return {.name = name,
            .flags = kClassEffective,
            .superClasses = {superClass},
            .mandatory = std::move(mandatory),
            .optional = std::move(optional)};
}

ClassDefinition Abstract(ClassDefinition definition) {
    // Undoes the flag that KindOf sets. Classes derived from the result are not affected, because
    // each has flags of its own.
    definition.flags &= ~kClassEffective;
    return definition;
}

ClassDefinition Container(std::string_view name, Names naming, Names containment, Names optional) {
    // The first naming attribute also becomes mandatory. `naming` is copied, not moved, because
    // the mandatory list still reads its front afterwards.
    return {.name = name,
            .flags = kClassContainer | kClassEffective,
            .superClasses = {"Top"},
            .containment = std::move(containment),
            .naming = naming,
            .mandatory = {naming.front()},
            .optional = std::move(optional)};
}

std::vector<ClassDefinition> StructuralClasses() {
    // Apart from Partition, which has no superclass, the classes of this schema all lead up to
    // Top, and so receive the mandatory Object Class and optional attributes such as ACL. Top's
    // container flag is not passed on with them. Alias gets neither containment nor naming from
    // Top; CanContain accepts it in any container before it would look at the list.
    return {
        {.name = "Top",
         .flags = kClassContainer,
         .mandatory = {"Object Class"},
         .optional = {"ACL", "Authority Revocation", "Back Link", "Bindery Property",
                      "CA Private Key", "CA Public Key", "Certificate Revocation",
                      "Certificate Validity Interval", "Cross Certificate Pair", "Equivalent To Me",
                      "Last Referenced Time", "Obituary", "Revision"}},
        {.name = "Partition",
         .optional = {"Convergence", "High Convergence Sync Interval", "Inherited ACL",
                      "Low Convergence Reset Time", "Low Convergence Sync Interval",
                      "Partition Control", "Partition Creation Time", "Received Up To", "Replica",
                      "Synchronized Up To"}},
        KindOf("Top", "Alias", {}, {"Aliased Object Name"}),
        Leaf("Unknown", kClassEffective, {"Unknown", "Unknown Base Class"}),
    };
}

std::vector<ClassDefinition> ContainerClasses(const Sets& sets) {
    // Shared by Organization and Organizational Unit, so that both can hold the intruder limits
    // and the login script. It leaves out O and OU, one of which Container adds as the mandatory
    // name.
    const Names unit =
        sets.contact + sets.mail +
        Names{"Description", "L", "See Also", "Telephone Number", "YTV Domain"} +
        Names{"Login Script", "Print Job Configuration", "Printer Control"} +
        Names{"Detect Intruder", "Intruder Attempt Reset Interval",
              "Intruder Lockout Reset Interval", "Lockout After Detection", "Login Intruder Limit"};
    // The third argument says where each may stand. For "Sales.Acme", the Organization Acme may
    // stand at the root because it lists Top, and the Organizational Unit Sales may stand in Acme
    // because it lists Organization. An Organization inside another is refused, as its list does
    // not name its own class, whereas Localities and Organizational Units may nest.
    return {
        Container("Country", {"C"}, {"Top"}, {"Description"}),
        Container("Locality", {"L"}, {"Country", "Locality", "Organization", "Organizational Unit"},
                  {"Description", "S", "SA", "See Also"}),
        Container("Organization", {"O"}, {"Top", "Country", "Locality"}, unit),
        Container("Organizational Unit", {"OU"},
                  {"Locality", "Organization", "Organizational Unit"}, unit),
    };
}

std::vector<ClassDefinition> PeopleClasses(const Sets& sets) {
    // Limits stand beside the counts and times that go with them, such as Login Grace Limit and
    // Login Grace Remaining. Last Login Time is written by the server, but Login Time does not
    // carry that flag.
    const Names login = {"Last Login Time",
                         "Locked By Intruder",
                         "Login Allowed Time Map",
                         "Login Disabled",
                         "Login Expiration Time",
                         "Login Grace Limit",
                         "Login Grace Remaining",
                         "Login Intruder Address",
                         "Login Intruder Attempts",
                         "Login Intruder Reset Time",
                         "Login Maximum Simultaneous",
                         "Login Time",
                         "Network Address",
                         "Network Address Restriction"};
    // Passwords Used is the one hidden attribute of this group; a user's own rights do not reveal
    // it.
    const Names password = {"Password Allow Change",
                            "Password Expiration Interval",
                            "Password Expiration Time",
                            "Password Minimum Length",
                            "Password Required",
                            "Password Unique Required",
                            "Passwords Used"};
    // Login Script, Print Job Configuration and Printer Control are also in the `unit` set, so an
    // organization can carry them as well as a user.
    const Names environment = {"Home Directory",
                               "Language",
                               "Login Script",
                               "Message Server",
                               "Print Job Configuration",
                               "Printer Control",
                               "Profile",
                               "Profile Membership",
                               "Type Creator Map",
                               "UID"};
    // Directory::SecurityEquivalents reads Security Equals to find whose rights a subject shares.
    // It does not read Group Membership, so membership by itself adds no trustee there.
    const Names security = {"Group Membership", "Higher Privileges", "Security Equals",
                            "Security Flags", "Server Holds"};
    // User is built in three steps: Person requires Surname and is not effective, Organizational
    // Person adds the contact and mail attributes and is made abstract, and User alone can have
    // objects. Expanded, a User must have CN, Surname and Object Class, is named by CN, and lies
    // in an Organization or Organizational Unit, all by way of Person.
    return {
        Leaf("Person", 0,
             {"Description", "Full Name", "Generational Qualifier", "Given Name", "Initials",
              "See Also", "Telephone Number"},
             {"Surname"}),
        Abstract(KindOf("Person", "Organizational Person",
                        sets.contact + sets.mail + Names{"L", "OU", "Title"})),
        KindOf("Organizational Person", "User",
               login + password + environment + security + sets.balance + sets.keys),
        Leaf("Group", kClassEffective,
             sets.about + sets.mail +
                 Names{"Full Name", "GID", "Login Script", "Member", "Owner", "Profile",
                       "Profile Membership"}),
        Leaf("Organizational Role", kClassEffective,
             sets.contact + sets.mail +
                 Names{"Description", "L", "OU", "Role Occupant", "See Also", "Telephone Number"}),
        Leaf("Profile", kClassEffective, sets.about + Names{"Full Name"}, {"Login Script"}),
    };
}

std::vector<ClassDefinition> ServerClasses(const Sets& sets) {
    // Server has no flags and serves as a base, so an object must be of one of its kinds. Its
    // Security Equals lets a server, like a user, share the rights of other objects. The last
    // class adds nothing but is still needed as an effective kind with a name of its own.
    return {
        Leaf("Server", 0,
             sets.about + sets.balance + sets.keys +
                 Names{"Full Name", "Host Device", "Network Address", "Resource", "Security Equals",
                       "Security Flags", "Status", "User", "Version"}),
        KindOf("Server", "AFP Server", {"Serial Number", "Supported Connections"}),
        KindOf("Server", "COMMEXEC", {"Network Address Restriction"}),
        KindOf("Server", "Job Server", {"Operator"}),
        KindOf("Server", "JWR Server",
               {"DS Revision", "Messaging Server", "Operator", "Supported Services"}),
        KindOf("Server", "Print Server", {"Operator", "Printer", "SAP Name"}),
        KindOf("Server", "Quedrin Server"),
    };
}

std::vector<ClassDefinition> DeviceAndResourceClasses(const Sets& sets) {
    // Device and Resource are bases only. Queue is effective and a base at once: the classes
    // derived from it inherit the mandatory Queue Directory, and IsA("Queue") holds for them too.
    // Directory Map and Volume require Host Server, while Queue merely allows it. Bindery Object
    // is not a Queue but a Leaf, and shares only the mandatory Bindery Type with Bindery Queue.
    return {
        Leaf("Device", 0, sets.about + Names{"Network Address", "Owner", "Serial Number"}),
        KindOf("Device", "Computer", {"Operator", "Server", "Status"}),
        KindOf("Device", "Printer",
               {"Cartridge", "Default Queue", "Host Device", "Memory",
                "Network Address Restriction", "Notify", "Operator", "Page Description Language",
                "Print Server", "Printer Configuration", "Queue", "Status", "Supported Typefaces"}),

        Leaf("Resource", 0, sets.about + Names{"Host Resource Name"}),
        KindOf("Resource", "Directory Map", {"Path"}, {"Host Server"}),
        KindOf("Resource", "Volume", {"Network Address", "Status"}, {"Host Server"}),
        KindOf("Resource", "Queue",
               {"Device", "Host Server", "Network Address", "Operator", "Server", "User", "Volume"},
               {"Queue Directory"}),
        KindOf("Queue", "Directory Queue"),
        KindOf("Queue", "Job Queue"),

        KindOf("Queue", "Bindery Queue", {}, {"Bindery Type"}),
        Leaf("Bindery Object", kClassEffective, {}, {"Bindery Object Restriction", "Bindery Type"}),
    };
}

std::vector<ClassDefinition> MessagingClasses(const Sets& sets) {
    // Server and Group come from other families. That works because KindOf stores only the
    // superclass's name, and Expand looks it up once the whole list exists.
    return {
        KindOf("Server", "Messaging Server",
               {"Message Routing Group", "Messaging Database Location", "Messaging Server Type",
                "Operator", "Postmaster", "Supported Gateway", "Supported Services"}),
        KindOf("Group", "Message Routing Group"),
        Leaf("List", kClassEffective,
             sets.about + sets.mail + Names{"Full Name", "Member", "Owner"}),
        Leaf("External Entity", kClassEffective,
             sets.about + sets.contact + sets.mail +
                 Names{"External Name", "External Synchronizer", "Group Membership",
                       "Security Equals", "Title"}),
    };
}

std::vector<ClassDefinition> MakeClasses() {
    // Needed only while the classes are built, since each definition keeps its own copy of the
    // names.
    const Sets sets;
    std::vector<ClassDefinition> classes;
    // The order of the families does not matter to lookups, as superclasses are found by name and
    // the catalog sorts the result.
    for (const auto& family :
         {StructuralClasses(), ContainerClasses(sets), PeopleClasses(sets), ServerClasses(sets),
          DeviceAndResourceClasses(sets), MessagingClasses(sets)}) {
        classes.insert(classes.end(), family.begin(), family.end());
    }
    return classes;
}

}  // namespace

std::span<const SyntaxDefinition> BaseSyntaxes() {
    return kSyntaxes;
}

std::span<const AttributeDefinition> BaseAttributes() {
    return kAttributes;
}

std::span<const ClassDefinition> BaseClasses() {
    // Built once and never changed afterwards. ObjectClass::own points at these elements, so
    // adding to the vector later could leave those pointers dangling.
    static const std::vector<ClassDefinition> classes = MakeClasses();
    return classes;
}

}  // namespace network
