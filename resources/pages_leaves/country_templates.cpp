/*
 * Lays out a country's creation dialog and identification page, and words the rule on its name.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/country.h"

using namespace res;

namespace country {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Country", [] {
        // A plain edit replaces NewNameEdit because the name is two characters; Chars(4) gives it
        // a narrow width and does not enforce that length.
        return CreationLayout(
            {Form{{"Country &Name:", Edit{create_object::kName}.Chars(4).Fixed()}}},
            "Create &Another Country");
    }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

const Strings kStrings{
    {str::kCountryName, "A Country object must be named by two characters."},
};

}  // namespace
}  // namespace country
