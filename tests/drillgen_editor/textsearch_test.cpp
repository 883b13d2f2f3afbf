// The search rules of 查找 and 查找替换, as tables of cases.

#include "drillgen/editor/textsearch.h"

#include <gtest/gtest.h>

#include <optional>

using namespace drillgen;

namespace {

// One findNext case. TextRange values in the table read as start and length, for example {6, 2}
// for the second "12" in "12+34+12=". A nullopt found means no match.
struct FindCase {
    const char* name;
    QString text;
    TextRange selection;
    QString needle;
    SearchOptions options;
    std::optional<TextRange> found;
};

// Prints only the case name when gtest reports a failure.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

class FindNextRule : public ::testing::TestWithParam<FindCase> {};

// Positional SearchOptions as the table uses them: the first flag matches case, the second asks
// for whole words, and the third searches downward.
constexpr SearchOptions kDown{false, false, true};
constexpr SearchOptions kWholeDown{false, true, true};
constexpr SearchOptions kCaseDown{true, false, true};
constexpr SearchOptions kUp{false, false, false};
constexpr SearchOptions kWholeUp{false, true, false};

// Downward search begins at the caret, or one character after the start of a non-empty selection.
// A selected match is therefore skipped, but an overlapping one such as "21" in "1212" is still
// found. Upward search only accepts matches that start before the selection start: with the caret
// at 5 in "34+12=", the match at 3 ends at the caret and still counts. For whole words, only
// lowercase a–z and digits are word characters, which is why "A12B" and "第12题" match and "a12"
// does not.
const FindCase kFindCases[] = {
    {"FromTheCaret", "12+34+12=", {0, 0}, "12", kDown, TextRange{0, 2}},
    {"ASelectedMatchIsNotFoundAgain", "12+34+12=", {0, 2}, "12", kDown, TextRange{6, 2}},
    {"FromTheSecondSelectedCharacter", "1212", {0, 2}, "21", kDown, TextRange{1, 2}},
    {"CaretInsideAMatchSkipsIt", "12+12", {1, 0}, "12", kDown, TextRange{3, 2}},
    {"NothingBelow", "12+34=", {3, 0}, "12", kDown, std::nullopt},
    {"EmptyFindTextFindsNothing", "12", {0, 0}, "", kDown, std::nullopt},
    {"WholeWordNotInside123", "123+12", {0, 0}, "12", kWholeDown, TextRange{4, 2}},
    {"WholeWordNotInside512", "512-12=", {0, 0}, "12", kWholeDown, TextRange{4, 2}},
    {"WholeWordBetweenPlusAndMinus", "5+12-3", {0, 0}, "12", kWholeDown, TextRange{2, 2}},
    {"WholeWordAtTheVeryStart", "12+345", {0, 0}, "12", kWholeDown, TextRange{0, 2}},
    {"WholeWordAtTheVeryEnd", "345+12", {0, 0}, "12", kWholeDown, TextRange{4, 2}},
    {"WholeWordNoneAlone", "123 512 4125", {0, 0}, "12", kWholeDown, std::nullopt},
    {"UpperCaseLettersAreNoWordCharacters", "A12B", {0, 0}, "12", kWholeDown, TextRange{1, 2}},
    {"LowerCaseLettersAreWordCharacters", "a12", {0, 0}, "12", kWholeDown, std::nullopt},
    {"ChineseAroundIsNoWordCharacter", "第12题", {0, 0}, "12", kWholeDown, TextRange{1, 2}},
    {"IgnoringCase", "xAbc", {0, 0}, "ab", kDown, TextRange{1, 2}},
    {"MatchCase", "xAbc ab", {0, 0}, "ab", kCaseDown, TextRange{5, 2}},
    {"UpFromACaretRightAfterAMatch", "34+12=", {5, 0}, "12", kUp, TextRange{3, 2}},
    {"UpFromASelectedMatchFindsTheOneBefore", "12+12", {3, 2}, "12", kUp, TextRange{0, 2}},
    {"UpFindsOnlyMatchesStartingBeforeTheSelection", "1212", {1, 0}, "12", kUp, TextRange{0, 2}},
    {"UpFromTheStartFindsNothing", "12+12", {0, 0}, "12", kUp, std::nullopt},
    {"UpWholeWordSkipsInsideNumbers", "12+123+512", {10, 0}, "12", kWholeUp, TextRange{0, 2}},
    {"UpFromTheEndOfTheText", "7+12", {4, 0}, "12", kUp, TextRange{2, 2}},
};

TEST_P(FindNextRule, FindsTheExpectedMatch)
{
    const FindCase& c = GetParam();
    // Two optionals compare equal when both are empty, so the nullopt rows check that nothing is
    // found.
    EXPECT_EQ(findNext(c.text, c.selection, c.needle, c.options), c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindNextRule, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A replaceAll case: the resulting text and the number of replacements made.
struct ReplaceAllCase {
    const char* name;
    QString text;
    QString needle;
    QString replacement;
    SearchOptions options;
    QString result;
    int count;
};

void PrintTo(const ReplaceAllCase& c, std::ostream* out) { *out << c.name; }

class ReplaceAllRule : public ::testing::TestWithParam<ReplaceAllCase> {};

// Matches are taken left to right, and inserted text is never searched again, so "1"→"11" in "1+1"
// makes exactly two replacements. Whole-word tests look at the text as rebuilt so far. The empty
// find text and the empty replacement are separate cases: the first changes nothing, the second
// deletes.
const ReplaceAllCase kReplaceAllCases[] = {
    {"NoneFound", "12+34=", "5", "6", kDown, "12+34=", 0},
    {"EveryOccurrence", "5+15+505=", "5", "6", kDown, "6+16+606=", 4},
    {"ThreeFivesInLines", "5+1=\n\n25=\n\n5=", "5", "6", kDown, "6+1=\n\n26=\n\n6=", 3},
    {"ReplacementHoldingTheFindTextIsNotSearchedAgain", "1+1", "1", "11", kDown, "11+11", 2},
    {"EmptyReplacementDeletes", "1,234+5,678", ",", "", kDown, "1234+5678", 2},
    {"WholeWordOnly", "12+123+12", "12", "x", kWholeDown, "x+123+x", 2},
    {"IgnoringCaseByDefault", "Ab ab", "ab", "c", kDown, "c c", 2},
    {"MatchCase", "Ab ab", "ab", "c", kCaseDown, "Ab c", 1},
    // After a replacement the character before the next match is the replacement's own.
    {"WholeWordSeesTheReplacementBefore", "+1+1", "+1", "+", kWholeDown, "++", 2},
    {"WholeWordSeesAWordReplacementBefore", "+1+1", "+1", "2", kWholeDown, "2+1", 1},
    {"EmptyFindTextReplacesNothing", "123", "", "x", kDown, "123", 0},
};

TEST_P(ReplaceAllRule, ReplacesEveryMatchDownwards)
{
    const ReplaceAllCase& c = GetParam();
    const ReplaceAllResult result = replaceAll(c.text, c.needle, c.replacement, c.options);
    EXPECT_EQ(result.text, c.result);
    EXPECT_EQ(result.count, c.count);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllRule, ::testing::ValuesIn(kReplaceAllCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SearchMessages, AreTheDialogsOwn)
{
    EXPECT_EQ(searchMessageTitle(), QStringLiteral("查找/替换"));
    EXPECT_EQ(notFoundMessage(), QStringLiteral("没有找到."));
    // Zero replacements reuse the not-found text rather than reporting "0 处".
    EXPECT_EQ(replaceAllMessage(0), QStringLiteral("没有找到."));
    EXPECT_EQ(replaceAllMessage(3), QStringLiteral("文档查找结束. 3 处替换完成."));
}

TEST(SearchWordCharacters, AreExactlyLowerCaseLettersAndDigits)
{
    // The list holds r before q, but it is only used through contains(), so the order does not
    // matter. Every code below 0x3000 is checked, including uppercase ASCII and punctuation, and a
    // failing code is printed.
    const QString word = QStringLiteral("abcdefghijklmnoprqstuvwxyz1234567890");
    for (int code = 0; code < 0x3000; ++code)
        EXPECT_EQ(isWordCharacter(QChar(code)), word.contains(QChar(code))) << code;
}

TEST(SelectionMatches, FollowsTheMatchCaseOption)
{
    EXPECT_TRUE(selectionMatches("AB", "ab", kDown));
    EXPECT_FALSE(selectionMatches("AB", "ab", kCaseDown));
    EXPECT_TRUE(selectionMatches("ab", "ab", kCaseDown));
    // An empty selection never matches, not even an empty find text.
    EXPECT_FALSE(selectionMatches("", "", kDown));
}

}  // namespace
