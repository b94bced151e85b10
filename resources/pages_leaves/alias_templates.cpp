/*
 * Lays out the creation dialog and identification page of an alias, and words the error for a
 * badly named country alias.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/alias.h"

using namespace res;

namespace alias {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Alias", [] {
        // The name edit is given kAliasName in place of the default identifier that other creation
        // dialogs use, so code reading the name has to ask for that one.
        return CreationLayout(
            {Form{{"Alias &Name:", NewNameEdit(kAliasName)},
                  {"Aliased &Object:", BrowsableEdit(kAliasedObject, kBrowse).Wide()}}},
            "Create &Another Alias");
    }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

const Strings kStrings{
    {str::kCountryAliasName, "The Alias of a country can only be named by two characters."},
};

}  // namespace
}  // namespace alias
