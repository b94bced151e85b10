/*
 * Checks the title and the text of MsgBox: the code comes first, then the number of the string,
 * then the string itself.
 */
#include "pagectl/dialogs/print_definition_message.h"

#include "framework/resources.h"
#include "tests/support/console/console_test.h"

namespace {

class PrintDefinitionMessage : public ConsoleTest {};

TEST_F(PrintDefinitionMessage, ShowsTheCodeAndTheNumberAboveTheText) {
    // A number without a string. As the title it brings up the fallback title, and as the text it
    // leaves the third line empty.
    constexpr int kMissingTitle = 9999;
    console.Start([] { MsgBox(kMissingTitle, str::kOutOfMemory, 0x89EE); });
    EXPECT_EQ(console.Title(), "( Print Forms / Devices Definition )");
    console.Answer("AX=0x89EE\n#284\n" + ResourceString(str::kOutOfMemory));
    console.Start([] { MsgBox(str::kCaption, kMissingTitle, 0x0001); });
    EXPECT_EQ(console.Title(), ResourceString(str::kCaption));
    console.Answer("AX=0x0001\n#9999\n");
}

}  // namespace
