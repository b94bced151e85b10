/*
 * Checks locale formatting and multibyte character handling against fixed expected text. The
 * locale tests share one calendar time and a fixture that selects the C locale in a temporary
 * home; one of them writes profile settings and sets the locale again before it looks for their
 * effect. The character test calls the string functions directly, without the fixture.
 */
#include "client/qxlocale/locale.h"

#include <gtest/gtest.h>

#include "client/qxlocale/characters.h"
#include "platform/system/profile.h"
#include "tests/support/temporary_home.h"

namespace {

// tm counts months from 0 and years from 1900, so 2 and 96 mean March 1996.
constexpr std::tm kAfternoon{
    .tm_sec = 9, .tm_min = 7, .tm_hour = 15, .tm_mday = 4, .tm_mon = 2, .tm_year = 96};

class Locale : public testing::Test {
protected:
    Locale() {
        setenv("LC_ALL", "C", 1);
        QXLSetLocale();
    }

    // Built before the constructor body runs, so it already exists when QXLSetLocale is called.
    TemporaryHome home;
};

TEST_F(Locale, WithoutOneAmericanFormsApply) {
    const LocaleConventions conventions = QXLLocaleConv();
    EXPECT_FALSE(conventions.twentyFourHourClock);
    EXPECT_GE(QXInitUnicodeTables(conventions.countryId, conventions.codePage), 0);
    EXPECT_LT(QXInitUnicodeTables(conventions.countryId, 437), 0);
    EXPECT_EQ(QXLStrftime("%c", kAfternoon), "3/4/96 3:07:09 PM");
    EXPECT_EQ(QXStrNum(999), "999");
    EXPECT_EQ(QXStrNum(100'000), "100,000");
    EXPECT_EQ(QXStrNum(4'294'967'296), "4,294,967,296");
}

TEST_F(Locale, DatesAndTimesFollowTheWorkstationsSettings) {
    const Profile settings("WIN.INI");
    ASSERT_TRUE(settings.Write("intl", "sShortDate", "dd.MM.yyyy") &&
                settings.Write("intl", "iTime", "1") && settings.Write("intl", "sTime", "."));
    QXLSetLocale();
    EXPECT_TRUE(QXLLocaleConv().twentyFourHourClock);
    EXPECT_EQ(QXLStrftime("%x at %X, 100%%x %Y", kAfternoon), "04.03.1996 at 15.07.09, 100%x 1996");
}

TEST(Characters, ASequenceOfBytesCountsAsOne) {
    const std::string_view text = "aä€b";
    EXPECT_EQ(QXLMbLen(text), 4U);
    // One step from offset 1 passes the two bytes of ä and lands on offset 3, where € starts.
    EXPECT_EQ(QXCharVal(text, QXIncrement(text, 1)), U'€');
    EXPECT_EQ(QXIncrement(text, 1, 9), text.size());
    EXPECT_EQ(QXCharType(U'€'), 3);
    EXPECT_EQ(QXStrNCpy(text, 2), "aä");
    EXPECT_EQ(QXStrNColl(text, "aäx", 2), 0);
    EXPECT_NE(QXStrNColl(text, "aöx", 2), 0);
    EXPECT_TRUE(QXIsAlnum(U'ä'));
    EXPECT_FALSE(QXIsDigit(U'٣'));
    EXPECT_EQ(QXAtoi("99999999999"), INT_MAX);
}

}  // namespace
