/*
 * Tests for working out question lines and marking answers. questionValue evaluates a question's
 * text to a common::CorrectValue. isRightAnswer and roundingNote take that value. markTestLine
 * appends the mark to one line, and markTestLines marks a whole list in place and returns a
 * TestScore. Values are compared as decimal text, so sums such as 0.1 + 0.2 and long decimals are
 * checked exactly.
 */
#include "abacus/questions/marking.h"

#include <gtest/gtest.h>

using namespace abacus;

TEST(Marking, QuestionValues)
{
    // Full-width and ASCII signs mix freely, and spaces and digit-group commas are ignored. A
    // negative result keeps its sign.
    const std::pair<const char*, const char*> cases[] = {
        {"12＋34=", "46"},       {"12+34-5*2=", "36"},           {"1 2 ＋ 3 4 =", "46"}, {"12,345×2=", "24690"},
        {"10÷4=", "2.5"},        {"12－34=", "-22"},             {"10÷3=", "3.333333333333"},
        {"2^4+3√27*(8-5)=", "25"},  // the evaluator's operators: its value
        {"2^0.5=", "1.4142135623731"},
    };
    for (const auto& [question, shown] : cases) {
        const common::CorrectValue value = questionValue(QString::fromUtf8(question));
        ASSERT_TRUE(value.isWorked()) << question;
        EXPECT_EQ(value.shownText(), QString::fromUtf8(shown)) << question;
    }
    // Division by zero, an empty or sign-only question, stray letters, an oversized factorial and
    // a root of a negative value are all not worked.
    for (const char* question : {"5÷0=", "=", "", "12+3abc=", "200!=", "3√-8="})
        EXPECT_FALSE(questionValue(QString::fromUtf8(question)).isWorked()) << question;
}

TEST(Marking, RightAnswers)
{
    struct Case {
        const char* question;
        const char* answer;
        bool right;
    };
    // For 10÷3, both a two-decimal answer and the full shown value are accepted, but 3.3 is not.
    // For 2^0.5, 1.414 is refused while 1.41 and the full value pass. A question that cannot be
    // worked has no right answer.
    const Case cases[] = {
        {"0.1+0.2=", "0.3", true},  // not compared as doubles
        {"123＋456=", "579", true},     {"123＋456=", "578", false}, {"10÷3=", "3.33", true},
        {"10÷3=", "3.333333333333", true}, {"10÷3=", "3.3", false},  {"5÷0=", "0", false},
        {"2^0.5=", "1.41", true},        {"2^0.5=", "1.4142135623731", true}, {"2^0.5=", "1.414", false},
        {"2^3=", "8", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRightAnswer(QString::fromUtf8(c.answer), questionValue(QString::fromUtf8(c.question))), c.right)
            << c.question << " " << c.answer;
    }
}

TEST(Marking, TheRoundingRuleIsSaidWhenTheValueDoesNotEndWithinTwoDecimals)
{
    const std::pair<const char*, const char*> cases[] = {
        {"7÷3=", "（按四舍五入保留两位小数：2.33）"},
        {"1.005+0=", "（按四舍五入保留两位小数：1.01）"},
        {"-7÷3=", "（按四舍五入保留两位小数：-2.33）"},
        {"10÷4=", ""},
        {"12+34=", ""},
        {"1÷0=", ""},
    };
    for (const auto& [question, note] : cases)
        EXPECT_EQ(roundingNote(questionValue(QString::fromUtf8(question))), QString::fromUtf8(note)) << question;
}

TEST(Marking, Rates)
{
    // 2 of 3 gives 66.67 with two decimals; trailing zeros go, so 3 of 3 is "100" and 1 of 8 is
    // "12.5". 0 of 0 is "0", not a division by zero.
    EXPECT_EQ(rateText(2, 3), QStringLiteral("66.67"));
    EXPECT_EQ(rateText(3, 3), QStringLiteral("100"));
    EXPECT_EQ(rateText(0, 3), QStringLiteral("0"));
    EXPECT_EQ(rateText(1, 8), QStringLiteral("12.5"));
    EXPECT_EQ(rateText(0, 0), QStringLiteral("0"));
    // Exactly 2.125 and 17.375: halves to even, which a double misses.
    EXPECT_EQ(rateText(17, 800), QStringLiteral("2.12"));
    EXPECT_EQ(rateText(139, 800), QStringLiteral("17.38"));
}

TEST(Marking, TestLinesAreMarkedByTheirAnswers)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"12＋34=46", "12＋34=46  √", true},
        {"12＋34=45", "12＋34=45  ×  46", false},
        {"12＋34=", "12＋34=  ×  46", false},
        {"12＋34=abc", "12＋34=  ×  46", false},  // no digit: no answer
        {"12＋34=46  √", "12＋34=46  √", true},    // marked again, unchanged
        {"12＋34=46 and more", "12＋34=46  √", true},
        {"12＋34", "12＋34=  ×  46", false},
        {"0.1+0.2=0.3", "0.1+0.2=0.3  √", true},
        {"10÷3=3.33", "10÷3=3.33  √", true},
        {"10÷3=3.3", "10÷3=3.3  ×  3.333333333333", false},
        {"10÷3=3.333", "10÷3=3.333  √", true},
        {"12－34=-22", "12－34=-22  √", true},
        {"448091238.350338＋777076297.246121=1225167535.596460",
         "448091238.350338＋777076297.246121=1225167535.596460  ×  1225167535.596459", false},
        {"1/0=0", "1/0=0  ?  无法计算", false},
        {"1/0=", "1/0=  ?  无法计算", false},
        {"12+3abc=15", "12+3abc=15  ?  无法计算", false},
        {"1/0=0  ?  无法计算", "1/0=0  ?  无法计算", false},  // marked again, unchanged
    };
    for (const auto& [line, marked, right] : cases) {
        // isRight starts opposite to the expected result, so the check below proves markTestLine
        // really writes it.
        bool isRight = !right;
        EXPECT_EQ(markTestLine(QString::fromUtf8(line), &isRight), QString::fromUtf8(marked)) << line;
        EXPECT_EQ(isRight, right) << line;
    }
}

TEST(Marking, TheScoreCountsQuestionLinesOnly)
{
    QStringList lines = {QStringLiteral("1+1=2"), QStringLiteral("2+2=5"), QStringLiteral("3+3=")};
    // The list is marked in place, which is why it is not const.
    const TestScore score = markTestLines(lines);
    EXPECT_EQ(score.questions, 3);
    EXPECT_EQ(score.right, 1);
    EXPECT_EQ(score.summary(), QStringLiteral("共3题，答对1题，正确率33.33%"));
    EXPECT_EQ(lines.at(1), QStringLiteral("2+2=5  ×  4"));

    QStringList withUnworkable = {QStringLiteral("1+1=2"), QStringLiteral("1/0=0"), QStringLiteral("7÷3=2.33"),
                                  QStringLiteral("2+=2")};
    const TestScore mixed = markTestLines(withUnworkable);
    // Unworkable lines, "1/0=0" and "2+=2", are left out of the count and the rate and reported as
    // a separate number.
    EXPECT_EQ(mixed.summary(), QStringLiteral("共2题，答对2题，正确率100%，另有2题无法计算"));

    QStringList none = {QStringLiteral("标题"), QString()};
    EXPECT_EQ(markTestLines(none).questions, 0);
    // Lines that are not questions are neither counted nor changed.
    EXPECT_EQ(none, QStringList({QStringLiteral("标题"), QString()}));
}
