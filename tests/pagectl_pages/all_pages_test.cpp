/*
 * Opens one details window holding six pages on the same user, steps through them and closes the
 * window again without an edit. The user is first given a value for five of the pages, so that
 * those show real data. A snapshot of the network from before the window opens is compared with
 * one from after it closes, which catches a page that writes or normalises a value just by being
 * shown.
 */
#include "pagectl/addresses/address_page.h"
#include "pagectl/mail/email_page.h"
#include "pagectl/mail/mailbox_page.h"
#include "pagectl/pages/postal_address_page.h"
#include "pagectl/pages/stream_page.h"
#include "pagectl/time_grid/login_time_page.h"
#include "resources/pagectl/addresses.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/fields.h"
#include "resources/pagectl/mail.h"
#include "resources/pagectl/time_grid.h"
#include "schema/lists/stream_list.h"
#include "tests/pagectl_pages/page_test.h"

namespace {

TEST_F(PageTest, VisitingEveryPageChangesNothing) {
    // 42 bytes carry one bit for each of the 7 * 48 = 336 half hours of a week. 0x0F sets four
    // bits of the eight, so the map mixes both states.
    network.Set(kAnn, "Login Allowed Time Map", {Octet_String_T{std::string(42, '\x0F')}});
    network.Set(kAnn, "EMail Address", {EMail_Address_T{0, "SMTP:ann@acme"}});
    network.Set(kAnn, "Mailbox ID", {"ANN"});
    network.Set(kAnn, "Mailbox Location", {"MAIN_MSG.Acme"});
    network.Set(kAnn, "Postal Address", {Postal_Address_T{"Ann", "1 Main St"}});
    network.Set(kAnn, "Login Script", {Octet_String_T{"MAP G:=MAIN/DATA:\r\n"}});
    // Taken after the values are set, so that only what the window does can make a difference.
    const std::string before = network.Snapshot();
    Open(kAnn, [](TestDetails& window, NModelDSDetails& model) {
        window.AddPage<NPostalAddressDialog>("Postal Address", help::kPostalAddress, model);
        window.AddPage<StreamDialog>("Login Script", help::kPostalAddress,
                                     stream_page::kLoginScriptTemplate,
                                     model.List<StreamList>("Login Script"));
        window.AddPage<MyAddressRestrictionDialog>(
            "Network Address Restriction", help::kAddressRestriction,
            model.List<NetList>("Network Address Restriction"));
        window.AddPage<NTimeRstrDialog>("Login Time Restrictions", help::kLoginTimes,
                                        model.List<OctetList>("Login Allowed Time Map"));
        window.AddPage<MyEMailAddressDialog>("Foreign EMail Address", help::kForeignEmail,
                                             model.List<EmailList>("EMail Address"));
        window.AddPage<MyMailboxInfoDialog>("Mailbox", help::kMailbox, model);
    });
    for (std::size_t page = 0; page < window->Pages().size(); ++page) {
        ui.Screenshot(ShotName("page", window->CurrentPage()->Title())).Press("Ctrl+PgDown");
    }
    // OK stays disabled while no page reports a change. Esc then has to close the window without a
    // question, as none is answered here.
    EXPECT_FALSE(ui.IsEnabled("OK"));
    ui.Press("Esc");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(network.Snapshot(), before);
}

}  // namespace
