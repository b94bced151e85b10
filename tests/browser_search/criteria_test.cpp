/*
 * Tests the parts of the search that need no dialog: which operators a syntax offers, which values
 * it accepts, how class and condition become filter tokens, and how criteria are written to and
 * read from template text. TokensOf reduces a filter to its token numbers so that whole sequences
 * can be compared. The file tests check the exact text first, then a round trip, and last what a
 * tolerant reader accepts or refuses.
 */
#include <gmock/gmock.h>

#include "browser/search/criteria_file.h"
#include "browser/search/search_filter.h"
#include "resources/browser/search_dialog.h"

namespace {

using namespace testing;
using namespace qxtree;
using namespace search_dialog;

// Keeps the tokens in order and drops their values, which a test has to check separately.
std::vector<int> TokensOf(std::string_view className, std::optional<SearchCondition> condition) {
    std::vector<int> tokens;
    for (const auto& item : FilterTokens(className, condition)) {
        tokens.push_back(static_cast<int>(item.token));
    }
    return tokens;
}

TEST(SearchFilter, OffersTheOperatorsOfTheSyntax) {
    constexpr std::uint16_t kEquality = kSyntaxEquality, kBoth = kSyntaxEquality | kSyntaxOrdering;
    const std::vector<int> presence{kNotPresent, kPresent};
    const std::vector<int> equality{kNotPresent, kPresent, kNotEqualTo, kEqualTo};
    const std::vector<int> all{kNotPresent, kPresent,     kNotEqualTo,
                               kEqualTo,    kLessOrEqual, kGreaterOrEqual};
    EXPECT_EQ(OperatorsFor(Syntax::kBoolean, kEquality), presence);
    // The syntax outranks the flags: a time is offered for presence only, even with equality and
    // ordering both set.
    EXPECT_EQ(OperatorsFor(Syntax::kTime, kBoth), presence);
    EXPECT_EQ(OperatorsFor(Syntax::kPrintableString, kEquality), equality);
    EXPECT_EQ(OperatorsFor(Syntax::kDistinguishedName, kEquality), equality);
    EXPECT_EQ(OperatorsFor(Syntax::kCaseIgnoreString, kBoth), all);
    EXPECT_EQ(OperatorsFor(Syntax::kCounter, kBoth), all);
}

// Leading blanks and a sign are fine for an integer, but blanks or a sign alone are not, and
// 99999999999 is beyond 32 bits. A counter takes no negative number. A string takes anything but
// nothing.
TEST(SearchFilter, TakesOnlyNumbersForNumericSyntaxes) {
    const struct {
        Syntax syntax;
        const char* value;
        bool acceptable;
    } kCases[] = {
        {Syntax::kInteger, "42", true},         {Syntax::kInteger, "-7", true},
        {Syntax::kInteger, "  12", true},       {Syntax::kInteger, "4a", false},
        {Syntax::kInteger, "-", false},         {Syntax::kInteger, "", false},
        {Syntax::kInteger, "   ", false},       {Syntax::kInteger, "99999999999", false},
        {Syntax::kCounter, "7", true},          {Syntax::kCounter, "-7", false},
        {Syntax::kInterval, "3600", true},      {Syntax::kCaseIgnoreString, "4a", true},
        {Syntax::kCaseIgnoreString, "", false},
    };
    for (const auto& [syntax, value, acceptable] : kCases) {
        EXPECT_EQ(IsAcceptableValue(syntax, value), acceptable) << value;
    }
}

TEST(SearchFilter, JoinsTheClassAndTheCondition) {
    const auto condition = [](int op, Syntax syntax = Syntax::kCaseIgnoreString) {
        return SearchCondition{"Surname", syntax, op, "12"};
    };
    // The class gives 4 14 7 6 5, token 2 joins it to the condition, which has the same shape for
    // Equal To, and 0 ends the filter.
    EXPECT_THAT(TokensOf("User", condition(kEqualTo)),
                ElementsAre(4, 14, 7, 6, 5, 2, 4, 14, 7, 6, 5, 0));
    // Not Equal To is the Equal To condition with 3 in front, inside one more pair of 4 and 5. Not
    // Present wraps Present in the same way.
    EXPECT_THAT(TokensOf("User", condition(kNotEqualTo)),
                ElementsAre(4, 14, 7, 6, 5, 2, 4, 3, 4, 14, 7, 6, 5, 5, 0));
    EXPECT_THAT(TokensOf("User", condition(kPresent)),
                ElementsAre(4, 14, 7, 6, 5, 2, 4, 15, 14, 5, 0));
    EXPECT_THAT(TokensOf("User", condition(kNotPresent)),
                ElementsAre(4, 14, 7, 6, 5, 2, 4, 3, 4, 15, 14, 5, 5, 0));
    EXPECT_THAT(TokensOf("User", condition(kGreaterOrEqual)), Contains(8));
    EXPECT_THAT(TokensOf("User", condition(kLessOrEqual)), Contains(9));
    EXPECT_THAT(TokensOf("User", std::nullopt), ElementsAre(4, 14, 7, 6, 5, 0));
    // Without a class there is no filter, whatever the condition: only the end token comes.
    EXPECT_THAT(TokensOf("", condition(kEqualTo)), ElementsAre(0));

    // Counting from 0, item 9 is the 6 of the condition, which carries its value. For an integer
    // syntax that value must be the number 12 and not the text "12".
    const auto number = FilterTokens("User", condition(kEqualTo, Syntax::kInteger)).at(9);
    EXPECT_TRUE(number.value == DsValue(12));
}

TEST(CriteriaFile, EndsEachFieldWithDollarCrLfAndTheFileWithNul) {
    // With the property None, the operator and the value given here must not reach the file: they
    // become -1 and an empty field.
    const SearchCriteria criteria{"", false, "User", "None", kEqualTo, "ignored"};
    using namespace std::string_literals;
    EXPECT_EQ(WriteCriteriaFile(criteria), "[Root]$\r\n0$\r\nUser$\r\nNone$\r\n-1$\r\n$\r\n\0"s);
    EXPECT_EQ(WriteCriteriaFile({"Sales.Acme", true, "User", "Surname", kEqualTo, "a value"}),
              "Sales.Acme$\r\n1$\r\nUser$\r\nSurname$\r\n405$\r\na value$\r\n\0"s);
}

TEST(CriteriaFile, ReadsBackWhatItWrote) {
    // The first value ends in a dollar sign and a carriage return, so the text reads "$\r$\r\n"
    // there. Only the full sequence of dollar, CR and LF may end a field, or the value would come
    // back cut.
    const SearchCriteria cases[] = {
        {"[Root]", true, "User", "Surname", kEqualTo, "US$ 100$\r"},
        {"Cost\\.$Centre.Acme", false, "Group", "Description", kNotEqualTo, ""},
        {"Acme", false, "User", "None", std::nullopt, ""},
        {"Acme", true, "Top", "Title", kPresent, ""},
    };
    for (const SearchCriteria& written : cases) {
        const auto read = ReadCriteriaFile(WriteCriteriaFile(written));
        ASSERT_TRUE(read) << written.start;
        EXPECT_THAT(*read, FieldsAre(written.start, written.subtree, written.className,
                                     written.property, written.op, written.value));
    }
}

TEST(CriteriaFile, ReadsWhatOthersMayHaveWrittenAndRefusesWhatIsNoTemplate) {
    // The closing NUL may be missing, an empty start means the root, and the operator is read from
    // the digits at the front of its field.
    const auto read = ReadCriteriaFile("$\r\n1$\r\nUser$\r\nSurname$\r\n405 or so$\r\nA*$\r\n");
    ASSERT_TRUE(read);
    EXPECT_THAT(*read, FieldsAre("[Root]", true, "User", "Surname", Optional(kEqualTo), "A*"));
    // An empty property reads as None, and fields missing after it leave no operator and an empty
    // value.
    EXPECT_THAT(ReadCriteriaFile("Acme$\r\n0$\r\nUser$\r\n$\r\n").value(),
                FieldsAre("Acme", false, "User", "None", std::nullopt, ""));
    EXPECT_EQ(ReadCriteriaFile("Acme$\r\n1$\r\nUser$\r\nTitle$\r\n")->op, std::nullopt);
    // The last field counts even without its end mark.
    EXPECT_EQ(ReadCriteriaFile("Acme$\r\n0$\r\nUser$\r\nTitle").value().property, "Title");

    // Three complete fields are too few, since the property has to be begun at least. A dollar
    // sign with LF alone ends no field, so the fourth text never splits.
    for (const std::string_view damaged : {"", "\x89PNG\r\n\x1a\n", "Acme$\r\n0$\r\nUser$\r\n",
                                           "Acme$\n0$\nUser$\nNone$\n", "\0Acme$\r\n"}) {
        EXPECT_FALSE(ReadCriteriaFile(damaged)) << damaged;
    }
}

}  // namespace
