/*
 * Checks the text helpers and Format against literal inputs and expected results, most of them
 * picked for UTF-8 edges such as characters of several bytes, stray bytes and case pairs of
 * unequal length. The ordering tests hold the comparison functions, SortKey, SortKeys and
 * SortKeysAsTheyCome against one another, so a change to one has to be matched in the rest. Lists
 * of some 20,000 texts are there to bring in the code that works on several threads. The last two
 * tests cover Format, with matching and with mismatched arguments.
 */
#include "platform/system/text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/system/format.h"

namespace {

using testing::ElementsAre;

TEST(Text, StepsAndCutsByWholeCharacters) {
    // Characters of one to four bytes, a stray trail byte, and a sequence that is cut short.
    const std::string_view text = "aé€😀\x80\xE2\x82z";
    // Byte offsets at which the characters start, closed by the text's length: 1, 2, 3 and 4 bytes
    // lead to 10. The stray byte and both bytes of the cut sequence then count as one character
    // each, giving 11, 12 and 13.
    const std::array<std::size_t, 9> starts{0, 1, 3, 6, 10, 11, 12, 13, 14};
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_EQ(NextCharacter(text, starts[i - 1]), starts[i]);
        EXPECT_EQ(PreviousCharacter(text, starts[i]), starts[i - 1]);
        EXPECT_EQ(FirstCharacters(text, i).size(), starts[i]);
        // A limit one byte short of a character's end drops that character whole: for i = 3 the
        // limit is 5, inside the euro sign, and 3 bytes remain.
        EXPECT_EQ(FirstBytes(text, starts[i] - 1).size(), starts[i - 1]);
    }
    EXPECT_EQ(ToUtf8(CharacterAt(text, 6)), "😀");
    EXPECT_TRUE(IsValidUtf8(text.substr(0, 10)));
    EXPECT_FALSE(IsValidUtf8(text.substr(0, 11)));
    // An overlong form: two bytes that would encode a slash, which UTF-8 allows only as one byte.
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
}

TEST(Text, ChangingCaseKeepsOffsets) {
    EXPECT_EQ(ToUpper("straße ı é\xFF"), "STRAßE ı É\xFF");
    EXPECT_EQ(ToLower("İ ÄΩZ"), "İ äωz");
}

TEST(Text, ComparesWithoutCase) {
    EXPECT_TRUE(EqualsIgnoringCase("Müller", "MÜLLER"));
    EXPECT_TRUE(EqualsIgnoringCase("οδός", "ΟΔΌΣ"));
    // The Kelvin sign takes three bytes and folds to a one-byte k, so texts of different length
    // can be equal.
    EXPECT_TRUE(EqualsIgnoringCase("\u212Aelvin", "kelvin"));
    EXPECT_FALSE(EqualsIgnoringCase("Müller", "Muller"));
    // These two differ by 0x20, just as a letter's two cases do, but they are no letters.
    EXPECT_FALSE(EqualsIgnoringCase("a[", "a{"));
    EXPECT_FALSE(EqualsIgnoringCase("\xFE", "\xFF"));
    EXPECT_TRUE(StartsWithIgnoringCase("Émile", "éM"));
    EXPECT_FALSE(StartsWithIgnoringCase("É", "éM"));
}

TEST(Text, HashesTextsThatDifferOnlyInCaseAlike) {
    const std::string longName(300, 'n');
    const std::pair<std::string, std::string> alike[] = {
        {"CN=Ann.OU=Sales", "cn=ann.ou=sales"},
        {"Müller", "MÜLLER"},
        {"\u212Aelvin", "KELVIN"},
        {longName, ToUpper(longName)},
        // Where the ASCII ends, inside the first eight bytes and after them, and a fold that
        // shortens the rest.
        {"Sales Département.Acme", "SALES DÉPARTEMENT.ACME"},
        {"Printers.\u212Aitchen.Acme", "printers.kitchen.acme"},
        {"Deleted File\nDATA:GONE\\Z\u212A", "deleted file\ndata:gone\\zk"},
    };
    for (const auto& [a, b] : alike) {
        SCOPED_TRACE(a);
        EXPECT_EQ(HashIgnoringCase(a), HashIgnoringCase(b));
    }
    // The pairs differ in length, in the ninth byte, or in a bracket that must not fold to a
    // brace. The string with a zero byte needs its explicit size, as a plain literal would end at
    // the zero.
    const std::pair<std::string, std::string> unlike[] = {
        {"Ann", "Anne"},           {"Ann.Sales", "Ann.Salet"},
        {"Ann.Sale", "Ann.Sale "}, {std::string("a", 1), std::string("a\0", 2)},
        {"[Root]", "{Root}"},
    };
    for (const auto& [a, b] : unlike) {
        SCOPED_TRACE(a);
        EXPECT_NE(HashIgnoringCase(a), HashIgnoringCase(b));
    }
}

TEST(Text, OrdersAsALanguageDoesEvenInTheCLocale) {
    // Set so that an order taken from the process's locale, which would go by bytes here, fails
    // the test.
    setenv("LC_ALL", "C", 1);
    const std::vector<std::string> ordered{"",      "  9\tx", " 10\tx", "100\tx", "a",
                                           "a\x01", "Ann",    "Ärger",  "b",      "Emil",
                                           "émile", "Zoe",    "ﷺ",      "\xFE",   "\xFF"};
    // Compares all 105 pairs of the 15 texts and not just neighbours, so an order that is not
    // transitive shows up.
    for (auto a = ordered.begin(); a != ordered.end(); ++a) {
        for (auto b = a + 1; b != ordered.end(); ++b) {
            SCOPED_TRACE(*a + " before " + *b);
            EXPECT_LT(CompareIgnoringCase(*a, *b), 0);
            EXPECT_GT(CompareText(*b, *a), 0);
            EXPECT_LT(SortKey(*a), SortKey(*b));
        }
    }
    const auto inOrder = [](const std::vector<std::string>& texts) {
        // The explicit return type matters: without it the lambda would return a copied string,
        // and the view made from it would dangle.
        return InOrderIgnoringCase(texts.size(),
                                   [&](std::size_t i) -> std::string_view { return texts[i]; });
    };
    EXPECT_TRUE(inOrder(ordered));
    for (std::size_t i = 1; i < ordered.size(); ++i) {
        std::vector<std::string> swapped = ordered;
        std::swap(swapped[i - 1], swapped[i]);
        // One exchanged pair anywhere in the list has to be noticed, the first and the last
        // included.
        EXPECT_FALSE(inOrder(swapped)) << swapped[i];
    }
    EXPECT_TRUE(inOrder({"ärger", "ÄRGER", "ärger"}));
    EXPECT_EQ(CompareIgnoringCase("ÄRGER", "ärger"), 0);
    EXPECT_EQ(SortKey("ÄRGER"), SortKey("ärger"));
    // CompareText tells apart what the other comparison calls equal, and puts the small letter
    // first.
    EXPECT_LT(CompareText("ann", "Ann"), 0);
}

TEST(Text, KeysKeptTogetherAreThoseOfEachTextAndStayValid) {
    std::vector<std::string> texts{"", "Ärger", "ﷺ", "\xFE", std::string(100'000, 'x'), "Zoe"};
    for (int i = 0; i < 20'000; ++i) texts.push_back("User" + std::to_string(i) + ".Bulk.Acme");
    SortKeys one;
    std::vector<std::string_view> each;
    // The views are read after the last Add, so one that went stale as the storage grew would be
    // caught below.
    for (const std::string& text : texts) each.push_back(one.Add(text));
    // Replace makes so many on several threads.
    SortKeys all;
    std::vector<std::string_view> replaced(texts.begin(), texts.end());
    // The callback returns a reference because each element serves twice: it is the text on entry
    // and the key afterwards.
    all.Replace(replaced.size(), [&](std::size_t i) -> std::string_view& { return replaced[i]; });
    // And so many, handed over one by one, in batches on threads of their own.
    SortKeysAsTheyCome coming;
    const auto take = [&coming] {
        std::vector<std::string> keys;
        coming.Take([&keys](std::string&& key) { keys.push_back(std::move(key)); });
        return keys;
    };
    for (const std::string& text : texts) coming.Add(text);
    const std::vector<std::string> came = take();
    // Stops the test on a wrong count, since the loop below indexes came by the positions in
    // texts.
    ASSERT_EQ(came.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string key = SortKey(texts[i]);
        ASSERT_EQ(each[i], key) << texts[i].substr(0, 20);
        ASSERT_EQ(replaced[i], key) << texts[i].substr(0, 20);
        ASSERT_EQ(came[i], key) << texts[i].substr(0, 20);
    }
    // What is taken is gone: the next texts start a list of their own.
    coming.Add("Zoe");
    EXPECT_EQ(take(), std::vector{SortKey("Zoe")});
    EXPECT_TRUE(take().empty());
    // Those never taken, as of a listing that ends early, go with it, their threads too.
    for (const std::size_t count : {std::size_t{1}, std::size_t{200}, texts.size()}) {
        SortKeysAsTheyCome left;
        for (std::size_t i = 0; i < count; ++i) left.Add(texts[i]);
    }
}

TEST(Text, ManyTextsAreInOrderOnlyWhereEachPairIs) {
    std::vector<std::string> texts{"", "Ärger", "émile"};
    for (int i = 0; i < 20'000; ++i) texts.push_back("User" + std::to_string(i) + ".Bulk.Acme");
    // The projection computes a key for both sides of each comparison, so the sort does not depend
    // on the function under test.
    std::ranges::sort(texts, {}, [](const std::string& text) { return SortKey(text); });
    const auto inOrder = [&] {
        return InOrderIgnoringCase(texts.size(),
                                   [&](std::size_t i) -> std::string_view { return texts[i]; });
    };
    ASSERT_TRUE(inOrder());
    // Several threads share so many: a pair at the start, across each part's edge and at the end.
    for (const std::size_t second : {std::size_t{1}, texts.size() / 4, texts.size() / 2,
                                     texts.size() / 2 + 1, texts.size() - 1}) {
        std::swap(texts[second - 1], texts[second]);
        EXPECT_FALSE(inOrder()) << second;
        // Puts the pair back, so that the next round again has one fault only.
        std::swap(texts[second - 1], texts[second]);
    }
}

TEST(Text, ReadsNumbers) {
    EXPECT_EQ(ParseInteger(" +42 "), 42);
    EXPECT_EQ(ParseInteger("-fF", 16), -255);
    // The last of these is INT64_MAX plus one: ParseInteger refuses what does not fit, while
    // LeadingInteger below stops at the maximum.
    for (const char* bad : {"", "4x", "4 2", "+-4", "9223372036854775808"}) {
        EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(LeadingInteger("  -12 KB"), -12);
    EXPECT_EQ(LeadingInteger("KB"), 0);
    EXPECT_EQ(LeadingInteger("99999999999999999999"), INT64_MAX);
}

TEST(Text, SplitsAndStoresFields) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    std::array<char, 4> field{'w', 'x', 'y', 'z'};
    // The é takes two bytes, so the text fills all four and leaves no room for a closing zero. It
    // is refused and the field keeps its content.
    EXPECT_FALSE(StoreFieldText(field, "abé"));
    EXPECT_EQ(FieldText(field), "wxyz");
    EXPECT_TRUE(StoreFieldText(field, "a"));
    EXPECT_THAT(field, ElementsAre('a', 0, 0, 0));
}

TEST(Format, ConvertsByTheArgumentsOwnType) {
    // The argument's type sets the width, not the l in the format: -601 prints as the 32-bit
    // FFFFFDA7. Width and precision of a string count characters, so %-4.2s keeps two letters and
    // adds two blanks.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("%3u|%-3d|%02d|%3.3u|%ld", 7, -1, 5, 4, -70000), "  7|-1 |05|004|-70000"},
        {Format("%X %8.8lX %lu", std::int16_t{-1}, -601, -1), "FFFF FFFFFDA7 4294967295"},
        {Format("%-4.2s|%3s|%c%c", "éàü", "é", 'x', U'€'), "éà  |  é|x€"},
        {Format("%.1f%% %*d", 2.25f + 1, 3, 1), "3.2%   1"},
        {Format("%2%s of %1%ld, %2%s", 9, "one"), "one of 9, one"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, SurvivesWrongFormats) {
    // Arguments are taken in order whatever the letter says; a missing one, or a position such as
    // 0 or 9 that does not exist, gives empty text.
    EXPECT_EQ(Format("%s %d [%s] [%0%s] [%9%s]", 12, "text"), "12 text [] [] []");
    EXPECT_EQ(Format("%n %y 100%", 1), "%n %y 100%");
    EXPECT_LT(Format("%99999999999d", 1).size(), 10'000u);
}

}  // namespace
