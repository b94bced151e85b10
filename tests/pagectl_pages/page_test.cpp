/*
 * Sets up what the page tests share: the user model with its table of attributes, and the core
 * with the libraries of the pages. SetUp and TearDown run around each test, so a test starts with
 * a newly initialised core.
 */
#include "tests/pagectl_pages/page_test.h"

#include "platform/windows/input.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kPersonAttributes[] = {
    Multi<NameList>("CN"),
    Single<CiList>("Surname"),
    Multi<CiList>("SA"),
    Multi<CiList>("Postal Office Box"),
    Multi<CiList>("Physical Delivery Office Name"),
    Multi<CiList>("S"),
    Multi<CiList>("Postal Code"),
    Multi<PostList>("Postal Address"),
    Single<StreamList>("Login Script"),
    Multi<NetList>("Network Address Restriction"),
    Single<OctetList>("Login Allowed Time Map"),
    Multi<EmailList>("EMail Address"),
    Single<CiList>("Mailbox ID"),
    Single<DistList>("Mailbox Location"),
};

}  // namespace

std::string ShotName(std::string_view prefix, std::string_view subject) {
    // Slashes and spaces become hyphens, since a slash would name a directory: "page" and "Login
    // Script" give "page-Login-Script".
    std::string name = std::string(prefix) + '-' + std::string(subject);
    std::ranges::replace_if(
        name, [](char c) { return c == '/' || c == ' '; }, '-');
    return name;
}

Person::Person(const NModelInit& init)
    : NModelDSDetails(init, class_types::kUser, kPersonAttributes) {}

void PageTest::SetUp() {
    ASSERT_TRUE(INITCORE());
    // Makes Person the model created for the user class, so that opening a user in a test yields
    // the lists of the table above.
    NSnapin::RegisterSnapinFuncs({{kNewModel, Person::kClassName, NewModel<Person>}});
    for (const char* library :
         {"QXGADGET.DLL", "QXDIRKIT.DLL", "QXSCHEMA.DLL", "QXFILES.DLL", "QXWIDGET.DLL"}) {
        ASSERT_TRUE(NSnapin::InitSnapins(library));
    }
}

void PageTest::TearDown() {
    // The driver is stopped first, while the core that its windows use still exists.
    ui.Stop();
    SHUTDOWNCORE();
}
