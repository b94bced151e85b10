/*
 * Covers two helpers without opening a window: which typed names count as a single directory
 * component, and whether wiping secret texts zeroes their bytes as well as emptying them.
 */
#include <gmock/gmock.h>

#include "pages/accounts/user_add_dialog.h"
#include "pages/accounts/user_password_page.h"

namespace {

using qxpagesb::AddUserDlg;

TEST(HomeDirectoryNames, ThatAreTypedMustStayInTheirDirectory) {
    for (const char* name : {"ANN", "Ann Lee", "a.b", "...x"}) {
        EXPECT_TRUE(AddUserDlg::IsPlainComponent(name)) << name;
    }
    for (const char* name : {"", ".", "..", "...", "..\\SYSTEM", "A/B", "C:X", "A\\", "A\tB"}) {
        EXPECT_FALSE(AddUserDlg::IsPlainComponent(name)) << name;
    }
}

TEST(SecretTexts, AreZeroedWhereverTheyWereHeld) {
    qxpagesb::SecretTexts texts(2);
    texts[0] = std::string(40, 's');
    texts[1] = "short";
    // Taken before the wipe. Forty characters exceed the usual in-object buffer of std::string and
    // five fit, so both ways of holding text are looked at.
    const char* long_bytes = texts[0].data();
    const char* short_bytes = texts[1].data();
    texts.Wipe();
    EXPECT_TRUE(texts[0].empty());
    EXPECT_TRUE(std::all_of(long_bytes, long_bytes + 40, [](char c) { return c == 0; }));
    EXPECT_TRUE(std::all_of(short_bytes, short_bytes + 5, [](char c) { return c == 0; }));
}

}  // namespace
