/*
 * Gives organizations and organizational units one shared set of attributes, which differs only in
 * the naming attribute, and countries a small table of their own. The tables are built at compile
 * time and passed through the constructors to NModelDSDetails, which makes the lists from them.
 * ModelDSContainer adds the making of a template user, which goes through ModelDSUSER.
 */
#include "schema/models/containers.h"

#include <array>

#include "resources/pages_leaves/country.h"
#include "schema/models/attribute_table.h"
#include "schema/models/user.h"

namespace {

using namespace qxschema;

// The size has to follow the rows: with one row too many this does not compile, but with one too
// few the last element would be a default row, from which CreateAttributes would still try to make
// a list.
constexpr std::array<AttributeRow, 21> ContainerAttributes(std::string_view namingAttribute) {
    return {
        Multi<NameList>(namingAttribute),
        Multi<CiList>("Description"),
        Multi<FaxList>("Facsimile Telephone Number"),
        Multi<CiList>("L"),
        Single<StreamList>("Login Script"),
        Multi<EmailList>("EMail Address"),
        MailboxId(),
        MailboxLocation(),
        Multi<CiList>("Physical Delivery Office Name"),
        Multi<PostList>("Postal Address"),
        Multi<CiList>("Postal Code"),
        Multi<CiList>("Postal Office Box"),
        Multi<DistList>("See Also"),
        Multi<CiList>("S"),
        Multi<CiList>("SA"),
        Multi<StrList>("Telephone Number", Syntax::kTelephoneNumber),
        Single<IntList>("Login Intruder Limit"),
        Single<IntervalList>("Intruder Attempt Reset Interval"),
        Single<BoolList>("Detect Intruder"),
        Single<BoolList>("Lockout After Detection"),
        Single<IntervalList>("Intruder Lockout Reset Interval"),
    };
}

// The same 21 rows twice; only the first differs, "OU" here and "O" below.
constexpr auto kUnitAttributes = ContainerAttributes("OU");
constexpr auto kOrganizationAttributes = ContainerAttributes("O");

// The syntax is given to replace the one that NameList would bring, and the name is a single
// value, unlike the names of the other containers.
constexpr AttributeRow kCountryName[] = {Single<NameList>("C", Syntax::kCaseExactString)};

constexpr auto kCountryAttributes = WithFields(country::kIdentification, kCountryName);

/// The surname that a template user is created with.
constexpr std::string_view kTemplateSurname = "template";

}  // namespace

ModelDSContainer::ModelDSContainer(const NModelInit& init, std::uint32_t classType,
                                   std::span<const AttributeRow> attributes)
    : NModelDSDetails(init, classType, attributes) {}

// The new user is handed back as a plain NModelDSDetails, so a caller needs to know nothing of
// ModelDSUSER.
Use<NModelDSDetails> ModelDSContainer::CreateTemplate(std::string_view container) {
    // Held until the user has been created, because AddObject gets a bare pointer to it. It may be
    // empty.
    const Use<NModelDSDetails> inherited = InheritTemplate();
    Use<ModelDSUSER> user =
        ModelDSUSER::AddObject(container, kTemplateName, kTemplateSurname, {}, inherited.Get());
    // Dependents hear of the new user only if there is one; its own name is sent, not the
    // container's.
    if (user) NotifyDependents(NUPDATE_MODIFIED, user->ObjectName(), classes::kUser);
    return user;
}

ModelDSORGANIZATIONAL_UNIT::ModelDSORGANIZATIONAL_UNIT(const NModelInit& init)
    : ModelDSContainer(init, class_types::kOrganizationalUnit, kUnitAttributes) {}

Use<ModelDSORGANIZATIONAL_UNIT> ModelDSORGANIZATIONAL_UNIT::AddObject(std::string_view container,
                                                                      std::string_view name) {
    return Create<ModelDSORGANIZATIONAL_UNIT>(container, name);
}

ModelDSORGANIZATION::ModelDSORGANIZATION(const NModelInit& init)
    : ModelDSContainer(init, class_types::kOrganization, kOrganizationAttributes) {}

Use<ModelDSORGANIZATION> ModelDSORGANIZATION::AddObject(std::string_view container,
                                                        std::string_view name) {
    return Create<ModelDSORGANIZATION>(container, name);
}

ModelDSCOUNTRY::ModelDSCOUNTRY(const NModelInit& init)
    : NModelDSDetails(init, class_types::kCountry, kCountryAttributes) {}

// The container has no parameter name because it is ignored: kRootName takes its place.
Use<ModelDSCOUNTRY> ModelDSCOUNTRY::AddObject(std::string_view, std::string_view name) {
    return Create<ModelDSCOUNTRY>(kRootName, name);
}
