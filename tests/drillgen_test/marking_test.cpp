// Marking a handed-in test: what counts as the right answer, and the result.

#include "drillgen/test/marking.h"
#include "drillgen/test/onscreentest.h"

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

TEST(AnswerIsRight, ComparesTypedAnswersAsExactDecimals)
{
    struct Case {
        const char* typed;
        const char* correct;
        bool right;
    };
    const Case cases[] = {
        {"591", "591", true},
        {"5,91", "591", true},            // commas are ignored
        {" 5 91 ", "591", true},          // so are blanks
        {"0591", "591", true},
        {"591.00", "591", true},
        {"591.", "591", true},
        {"１２．５０", "12.5", true},      // full-width digits from an input method
        {"12，345", "12345", true},
        {"13.39", "13.39", true},
        {"13.4", "13.39", false},
        {"13.390001", "13.39", false},
        {"1339", "13.39", false},
        {".5", "0.5", true},
        {"0.50", "0.5", true},
        {"-0", "0", true},
        {"-5", "5", false},
        {"12345678901234567890123", "12345678901234567890123", true},  // no double in between
        {"12345678901234567890124", "12345678901234567890123", false},
        {"", "591", false},
        {"abc", "591", false},
        {"5-91", "591", false},
        {"1e3", "1000", false},
        {".", "0", false},
        {"591", "", false},               // no correct answer: never right
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerIsRight(QString::fromUtf8(c.typed), QString::fromUtf8(c.correct)), c.right)
            << c.typed << " vs " << c.correct;
}

// The items are marked on their exact values by the rule abacus marks with:
// the exact value, the key (rounded half up to two decimals), or for a
// quotient that does not end within 12 decimals its value rounded to the
// answer's own decimals.
TEST(AnswerIsRightFor, ExactValuesOfTheItems)
{
    struct Case {
        const char* typed;
        const char* question;
        const char* key;
        bool right;
    };
    const Case cases[] = {
        {"1.5625", "1.25×1.25=", "1.56", true},  // exact
        {"1.56", "1.25×1.25=", "1.56", true},    // the key
        {"1.57", "1.25×1.25=", "1.56", false},
        {"1.563", "1.25×1.25=", "1.56", false},  // the product ends: no rounding to three decimals
        {"3.33", "10÷3=", "3.33", true},
        {"3.333", "10÷3=", "3.33", true},        // a quotient that does not end
        {"3.334", "10÷3=", "3.33", false},
        {"１２３，４５６", "123456×1=", "123456", true},
        {"12345678901234567890", "1234567890×10000000001=", "12345678901234567890", true},
        {"12345678901234567891", "1234567890×10000000001=", "12345678901234567890", false},
        {"591", "123+456-78+90=", "591", true},
        {"-5", "5-10=", "-5", true},
        {"7", "", "7", true},  // no question to work: the key decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerIsRightFor(QString::fromUtf8(c.typed), QString::fromUtf8(c.question), QString::fromUtf8(c.key)),
                  c.right)
            << c.typed << " for " << c.question;
}

TEST(MarkTest, CountsRightAnsweredAndTotalPerSectionAndListsTheRest)
{
    const TestItems items{{"12\r\n34\r\n-5", "1\r\n2"}, {"1,234×5=", "2.5×2.5=", ""}, {}};
    const SheetAnswers correct{{"41", "3"}, {"6170", "6.25", ""}, {}};
    const SheetAnswers typed{{"41", ""}, {"6,170", "6.3", ""}, {}};
    const Marking marking = markTest(items, correct, typed, 425);
    ASSERT_EQ(marking.sections.size(), 2);  // a section without items is left out
    EXPECT_EQ(marking.sections[0].right, 1);
    EXPECT_EQ(marking.sections[0].answered, 1);
    EXPECT_EQ(marking.sections[0].total, 2);
    EXPECT_EQ(marking.sections[1].right, 1);
    EXPECT_EQ(marking.sections[1].answered, 2);
    EXPECT_EQ(marking.sections[1].total, 2);  // the empty entry of an unused slot is no item
    ASSERT_EQ(marking.wrong.size(), 2);
    EXPECT_EQ(marking.wrong[0].question, QStringLiteral("1+2="));
    EXPECT_EQ(marking.wrong[0].typed, QString());
    EXPECT_EQ(marking.wrong[0].correct, QStringLiteral("3"));
    EXPECT_EQ(itemLabel(marking.wrong[0]), QStringLiteral("加减算第2题"));
    EXPECT_EQ(marking.wrong[1].question, QStringLiteral("2.5×2.5="));
    EXPECT_EQ(marking.wrong[1].typed, QStringLiteral("6.3"));
    EXPECT_EQ(itemLabel(marking.wrong[1]), QStringLiteral("乘算第2题"));
    EXPECT_EQ(markingSummary(marking), (QStringList{"一、加减算：答对 1 题（已答 1 题，共 2 题）",
                                                    "二、乘算题：答对 1 题（已答 2 题，共 2 题）", "用时：00:07:05"}));
}

TEST(MarkTest, AnAdditionItemReadsOnOneLineWithItsSigns)
{
    const Marking marking = markTest({{"123\r\n456\r\n-78\r\n90"}, {}, {}}, {{"591"}, {}, {}}, {{"590"}, {}, {}}, 0);
    ASSERT_EQ(marking.wrong.size(), 1);
    EXPECT_EQ(marking.wrong[0].question, QStringLiteral("123+456-78+90="));
    EXPECT_EQ(itemLabel({TestSection::Div, 10, {}, {}, {}}), QStringLiteral("除算第11题"));
}

TEST(MarkTest, ASheetWithoutItemsSaysSo)
{
    EXPECT_EQ(markingSummary(markTest({}, {}, {}, 3)), (QStringList{"本套试题没有题目。", "用时：00:00:03"}));
}

TEST(OnScreenTestMarking, MarksTheAnswersTypedOnEveryPageWithTheClock)
{
    OnScreenTest test;
    test.setItems({{"1\r\n1", "2\r\n2", "3\r\n3", "4\r\n4", "5\r\n5", "6\r\n6"}, {"2×3="}, {"6÷4="}});
    test.start();
    test.clock().tick();
    test.setAnswer(0, "2");
    test.nextPage();
    test.setAnswer(0, "12");
    test.nextPage();
    test.setAnswer(0, "6");
    test.nextPage();
    test.setAnswer(0, "1.50");
    const Marking marking = test.mark({{"2", "4", "6", "8", "10", "12"}, {"6"}, {"1.5"}});
    ASSERT_EQ(marking.sections.size(), 3);
    EXPECT_EQ(marking.sections[0].right, 2);
    EXPECT_EQ(marking.sections[0].answered, 2);
    EXPECT_EQ(marking.sections[1].right, 1);
    EXPECT_EQ(marking.sections[2].right, 1);
    EXPECT_EQ(marking.seconds, 1);
    EXPECT_EQ(marking.wrong.size(), 4);
}

}  // namespace
