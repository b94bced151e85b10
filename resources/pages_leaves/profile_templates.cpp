/*
 * Builds a profile's creation dialog from one name row, and its identification page from the
 * kIdentification table with no extra rows.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/profile.h"

using namespace res;

namespace profile {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Profile", [] {
        return CreationLayout({Form{{"Profile &Name:", NewNameEdit()}}}, "Create &Another Profile");
    }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

}  // namespace
}  // namespace profile
