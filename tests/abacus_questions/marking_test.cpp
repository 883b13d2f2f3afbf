#include "abacus/questions/marking.h"

#include <gtest/gtest.h>

using namespace abacus;

TEST(Marking, QuestionValues)
{
    const std::pair<const char*, double> cases[] = {
        {"12＋34=", 46},   {"12+34-5*2=", 36}, {"1 2 ＋ 3 4 =", 46}, {"12,345×2=", 24690},
        {"10÷4=", 2.5},    {"5÷0=", 0},        {"=", 0},              {"", 0},
        {"12－34=", -22},
    };
    for (const auto& [question, value] : cases)
        EXPECT_DOUBLE_EQ(questionValue(QString::fromUtf8(question)), value) << question;
}

TEST(Marking, RightAnswers)
{
    struct Case {
        const char* question;
        const char* answer;
        bool right;
    };
    const Case cases[] = {
        {"0.1+0.2=", "0.3", true},  // not compared as doubles
        {"123＋456=", "579", true},     {"123＋456=", "578", false}, {"123＋456=", "579.0", true},
        {"123＋456=", "0579", true},    {"10÷3=", "3.33", true},      {"10÷3=", "3.333333333333", false},
        {"10÷3=", "3.33333333333333", true}, {"10÷3=", "3.3", false}, {"20÷3=", "6.67", true},
        {"20÷3=", "6.66", false},       {"1.015*1=", "1.02", true},   {"1.015*1=", "1.01", false},
        {"1.015*1=", "1.015", true},    {"2÷3=", "0.67", true},       {"2÷3=", ".67", true},
        {"1÷8=", "0.13", true},         {"1÷8=", "0.125", true},      {"1÷4=", "0.25", true},
        {"1÷4=", "0.3", false},         {"12－34=", "-22", true},     {"12－34=", "22", false},
        {"1÷3-1=", "-0.67", true},      {"1.999*1=", "2", true},      {"12+34-5*2=", "36", true},
        {"5÷0=", "0", true},            {"7×8=", "56abc", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRightAnswer(QString::fromUtf8(c.answer), questionValue(QString::fromUtf8(c.question))), c.right)
            << c.question << " " << c.answer;
    }
}

TEST(Marking, RoundingHalfUpOnTheDecimalText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.015", "1.02"}, {"1.014", "1.01"}, {"9.995", "10"},   {"-1.015", "-1.02"}, {"0.004", "0"},
        {"-0.004", "0"},   {"99.999", "100"}, {"1.5", "1.5"},    {"12", "12"},        {"0.125", "0.13"},
    };
    for (const auto& [text, rounded] : cases)
        EXPECT_EQ(roundedHalfUp(QString::fromUtf8(text), 2), QString::fromUtf8(rounded)) << text;
}

TEST(Marking, Rates)
{
    EXPECT_EQ(rateText(2, 3), QStringLiteral("66.67"));
    EXPECT_EQ(rateText(3, 3), QStringLiteral("100"));
    EXPECT_EQ(rateText(0, 3), QStringLiteral("0"));
    EXPECT_EQ(rateText(1, 8), QStringLiteral("12.5"));
    EXPECT_EQ(rateText(0, 0), QStringLiteral("0"));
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
        {"10÷3=3.3", "10÷3=3.3  ×  3.33333333333333", false},
        {"12－34=-22", "12－34=-22  √", true},
    };
    for (const auto& [line, marked, right] : cases) {
        bool isRight = !right;
        EXPECT_EQ(markTestLine(QString::fromUtf8(line), &isRight), QString::fromUtf8(marked)) << line;
        EXPECT_EQ(isRight, right) << line;
    }
}

TEST(Marking, TheScoreCountsQuestionLinesOnly)
{
    QStringList lines = {QStringLiteral("1+1=2"), QStringLiteral("2+2=5"), QStringLiteral("3+3=")};
    const TestScore score = markTestLines(lines);
    EXPECT_EQ(score.questions, 3);
    EXPECT_EQ(score.right, 1);
    EXPECT_EQ(score.summary(), QStringLiteral("共3题，答对1题，正确率33.33%"));
    EXPECT_EQ(lines.at(1), QStringLiteral("2+2=5  ×  4"));

    QStringList none = {QStringLiteral("标题"), QString()};
    EXPECT_EQ(markTestLines(none).questions, 0);
    EXPECT_EQ(none, QStringList({QStringLiteral("标题"), QString()}));
}
