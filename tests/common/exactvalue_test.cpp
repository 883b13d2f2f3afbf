// Exact values of questions: what is shown as the correct value, and which
// answers are right.
#include "common/exactvalue.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

// Works the question exactly and wraps the outcome in a CorrectValue. The tests then ask it for
// its shown text and for which answers it accepts.
CorrectValue correctValue(const char* question)
{
    return CorrectValue::of(workArithmetic(QString::fromUtf8(question)));
}

TEST(ExactArithmetic, ShownValues)
{
    struct Case {
        const char* question;
        const char* shown;
    };
    // Full-width signs, brackets, digits, commas and spaces read as ASCII: "12,345×2" gives 24690
    // and "1 2 ＋ 3 4" gives 46. Trailing zeros are dropped, so 1.50+2.50 shows 4. 1÷8192 is
    // 0.0001220703125, thirteen decimals, so it shows rounded to twelve. 1÷3*3 shows 1, so the
    // quotient is not rounded before the product.
    const Case cases[] = {
        // Sums, differences and products in full, however long.
        {"448091238.350338＋777076297.246121=", "1225167535.596459"},
        {"1234567890.123456×9876543210.654321=", "12193263113290649114.967229853376"},
        {"99999999999×99999999999=", "9999999999800000000001"},
        {"12345678901*98765432109=", "1219326311336229232209"},
        {"9999999999.999999×9999999999.999999=", "99999999999999980000.000000000001"},
        {"0.0000001×0.0000001=", "0.00000000000001"},
        {"0.1+0.2=", "0.3"},
        {"12－34=", "-22"},
        {"1.50+2.50=", "4"},
        {"12+34-5*2=", "36"},
        {"(2-5)*3=", "-9"},
        {"10-(2-5)=", "13"},
        {"（１２＋３）×２=", "30"},
        {"12,345×2=", "24690"},
        {"1 2 ＋ 3 4 =", "46"},
        {"2*-3-1=", "-7"},
        {"8/2*4=", "16"},
        {"8/4/2=", "1"},
        {"1E3+1=", "1001"},
        // Quotients: in full within 12 decimals, else rounded half up to 12.
        {"10÷4=", "2.5"},
        {"1÷8192=", "0.000122070313"},
        {"1÷7=", "0.142857142857"},
        {"2÷3=", "0.666666666667"},
        {"-7÷3=", "-2.333333333333"},
        {"0-2÷3=", "-0.666666666667"},
        {"123456789.123456÷0.000003=", "41152263041152"},
        {"1÷3*3=", "1"},
        {"1÷3000000000000000=", "0"},
    };
    for (const Case& c : cases) {
        const CorrectValue value = correctValue(c.question);
        // The assertion stops at the first question not worked, so shownText is never read from
        // such a value.
        ASSERT_TRUE(value.isWorked()) << c.question;
        EXPECT_EQ(value.shownText(), QString::fromUtf8(c.shown)) << c.question;
    }
}

TEST(ExactArithmetic, QuestionsThatCannotBeWorked)
{
    // Refused questions include division by zero, dangling or doubled operators, letters,
    // unbalanced brackets, "2(3)" with no sign between, two decimal points, a bare exponent, and
    // empty input.
    const char* cases[] = {"1/0=", "1÷(2-2)=", "0/0=", "=", "", "12+=", "12+3abc=", "12++=", "(1+2=", "1+2)=",
                           "2(3)=", "12..5+1=", "12×3＋4x=", "5-=", "1E=", "."};
    for (const char* question : cases)
        EXPECT_FALSE(correctValue(question).isWorked()) << question;
}

TEST(ExactArithmetic, OtherOperatorsAreLeftToTheEvaluator)
{
    for (const char* question : {"2^3=", "3√27=", "5!=", "∑10=", "int(7/2)=", "1+2^2="})
        EXPECT_EQ(workArithmetic(QString::fromUtf8(question)).outcome, WorkedArithmetic::Outcome::OtherOperators)
            << question;
    // Deep nesting too: the evaluator has its own limits.
    const QString deep = QString(500, u'(') + u'1' + QString(500, u')') + u'=';
    // 500 nested bracket pairs also give OtherOperators instead of being worked.
    EXPECT_EQ(workArithmetic(deep).outcome, WorkedArithmetic::Outcome::OtherOperators);
}

TEST(ExactArithmetic, RightAnswers)
{
    struct Case {
        const char* question;
        const char* answer;
        bool right;
    };
    // An answer is right at full precision, or rounded half up on the exact value to two decimals,
    // or, for a quotient not shown in full, to its own number of decimals, two or more. For 7÷3,
    // "2.3330" is refused because four decimals round to 2.3333. "56abc" counts as 56.
    const Case cases[] = {
        // The program's own 10-digit, 6-decimal questions, to the last digit.
        {"448091238.350338＋777076297.246121=", "1225167535.596459", true},
        {"448091238.350338＋777076297.246121=", "1225167535.59646", false},
        {"448091238.350338＋777076297.246121=", "1225167535.596460", false},
        {"448091238.350338＋777076297.246121=", "1225167535.6", true},  // rounded to two decimals: 1225167535.60
        {"99999999999×99999999999=", "9999999999800000000001", true},
        {"99999999999×99999999999=", "9999999999800000000000", false},
        {"0.1+0.2=", "0.3", true},
        {"0.1+0.2=", "0.30000000000000004", false},
        {"123＋456=", "579", true},
        {"123＋456=", "579.0", true},
        {"123＋456=", "0579", true},
        {"123＋456=", "578", false},
        {"7×8=", "56abc", true},
        {"7×8=", "abc", false},
        // Two decimals rounded half up, on the exact value.
        {"1.015*1=", "1.02", true},
        {"1.015*1=", "1.01", false},
        {"1.015*1=", "1.015", true},
        {"1.005+0=", "1.01", true},  // 1.005 is not 1.00499999999999989... here
        {"1÷8=", "0.13", true},
        {"1÷8=", "0.125", true},
        {"1÷8=", "0.12", false},
        {"1÷4=", "0.25", true},
        {"1÷4=", "0.3", false},
        {"1.999*1=", "2", true},
        // Halves away from zero.
        {"0-2.335*1=", "-2.34", true},
        {"0-2.335*1=", "-2.33", false},
        {"12－34=", "-22", true},
        {"12－34=", "22", false},
        {"1÷3-1=", "-0.67", true},
        // A quotient not shown in full: rounded to the answer's own decimals, two or more.
        {"7÷3=", "2.33", true},
        {"7÷3=", "2.333", true},
        {"7÷3=", "2.3333", true},
        {"7÷3=", "2.333333333333", true},    // what is shown
        {"7÷3=", "2.3333333333333", true},
        {"7÷3=", "2.3", false},
        {"7÷3=", "2", false},
        {"7÷3=", "2.334", false},
        {"7÷3=", "2.3330", false},
        {"20÷3=", "6.67", true},
        {"20÷3=", "6.667", true},
        {"20÷3=", "6.66", false},
        {"20÷3=", "6.666", false},
        {"-7÷3=", "-2.333", true},
        {"1÷8192=", "0.000122070313", true},  // terminates after 13 decimals: not shown in full
        {"1÷8192=", "0.00012207", true},
        {"1÷8192=", "0.0001220703125", true},
        {"10÷4=", "2.50", true},
        {"1÷8=", "0.1250", true},
        {"9÷8=", "1.1", false},  // 1.125 is shown in full: one decimal is not enough
    };
    for (const Case& c : cases)
        EXPECT_EQ(correctValue(c.question).accepts(QString::fromUtf8(c.answer)), c.right)
            << c.question << " " << c.answer;
}

TEST(ExactArithmetic, NoAnswerToAQuestionThatCannotBeWorked)
{
    // With no worked value, every answer is refused, including an empty one and "INF".
    for (const char* answer : {"0", "1", "", "INF"})
        EXPECT_FALSE(correctValue("1/0=").accepts(QString::fromUtf8(answer))) << answer;
}

TEST(ExactValue, RoundingHalfUp)
{
    struct Case {
        const char* value;
        int decimals;
        const char* rounded;
    };
    // Half up means away from zero, so -2.335 gives -2.34. -0.004 gives 0 with no sign, 9.995
    // carries to 10, and nothing is padded: 1.5 at two decimals stays 1.5.
    const Case cases[] = {
        {"1.015", 2, "1.02"},  {"1.014", 2, "1.01"},   {"9.995", 2, "10"},     {"-1.015", 2, "-1.02"},
        {"-2.335", 2, "-2.34"}, {"0.004", 2, "0"},      {"-0.004", 2, "0"},     {"99.999", 2, "100"},
        {"1.5", 2, "1.5"},     {"12", 2, "12"},         {"0.125", 2, "0.13"},   {"2.5", 0, "3"},
        {"-2.5", 0, "-3"},     {"0.0000000000005", 12, "0.000000000001"},
    };
    for (const Case& c : cases) {
        const std::optional<ExactValue> value = ExactValue::decimal(QString::fromUtf8(c.value));
        ASSERT_TRUE(value) << c.value;
        EXPECT_EQ(value->roundedText(c.decimals), QString::fromUtf8(c.rounded)) << c.value;
        // roundedText and the rounded value's fullText must agree on every case.
        EXPECT_EQ(value->roundedHalfUp(c.decimals).fullText(), QString::fromUtf8(c.rounded)) << c.value;
    }
}

TEST(ExactValue, ReadingNumbers)
{
    // Leading spaces are skipped and a sign, digits, point and exponent are read up to the first
    // other character. "1.5E" keeps 1.5 because the exponent has no digits, and "-0" reads as 0.
    EXPECT_EQ(ExactValue::leadingDecimal(u" -12.50abc")->fullText(), QStringLiteral("-12.5"));
    EXPECT_EQ(ExactValue::leadingDecimal(u".5")->fullText(), QStringLiteral("0.5"));
    EXPECT_EQ(ExactValue::leadingDecimal(u"5.")->fullText(), QStringLiteral("5"));
    EXPECT_EQ(ExactValue::leadingDecimal(u"1.5E2")->fullText(), QStringLiteral("150"));
    EXPECT_EQ(ExactValue::leadingDecimal(u"1.5E")->fullText(), QStringLiteral("1.5"));
    EXPECT_EQ(ExactValue::leadingDecimal(u"-0")->fullText(), QStringLiteral("0"));
    EXPECT_FALSE(ExactValue::leadingDecimal(u"abc"));
    EXPECT_FALSE(ExactValue::leadingDecimal(u"-."));
    EXPECT_FALSE(ExactValue::leadingDecimal(u"1E999999999"));  // no memory spent on it
    // decimal() needs the whole text to be a number, unlike leadingDecimal. Twenty integer digits
    // plus decimals are still read exactly.
    EXPECT_FALSE(ExactValue::decimal(u"12a"));
    EXPECT_TRUE(ExactValue::decimal(u"12345678901234567890.123456789"));
}

TEST(AsciiArithmetic, FullWidthSignsAndDigits)
{
    // × and ÷ become * and /, and full-width digits, brackets, point and signs become ASCII. ^ and
    // √ are left as they are.
    EXPECT_EQ(asciiArithmetic(QStringLiteral("12×3＋4")), QStringLiteral("12*3+4"));
    EXPECT_EQ(asciiArithmetic(QStringLiteral("（１２．５－２）÷３")), QStringLiteral("(12.5-2)/3"));
    EXPECT_EQ(asciiArithmetic(QStringLiteral("2^4+3√27")), QStringLiteral("2^4+3√27"));
}

}  // namespace
