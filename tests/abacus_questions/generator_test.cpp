/*
 * Tests for the question generator, exact decimal helpers, the multiplication and division size
 * limits, and dialog integer conversion. ScriptedUniform feeds drawOperand fixed random values, so
 * each operand can be checked against its arithmetic. SeededUniform makes whole generated lists
 * repeatable. Generated lines are checked by pattern, by parsing them back with parseQuestion, and
 * by working them with exactValue and exactProduct.
 */
#include "abacus/addsub/questiontext.h"
#include "abacus/questions/generator.h"
#include "abacus/questions/questionmenu.h"
#include "abacus/shell/muldivlimits.h"
#include "common/numbers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <deque>

using namespace abacus;

namespace {

// Hands out the given values, then 0.
class ScriptedUniform : public UniformSource {
public:
    // The values are handed out in the order given; once they run out, every draw is 0.
    explicit ScriptedUniform(std::initializer_list<float> values) : m_values(values) {}
    float next() override
    {
        if (m_values.empty())
            return 0.0f;
        const float value = m_values.front();
        m_values.pop_front();
        return value;
    }

private:
    std::deque<float> m_values;
};

// The largest float below 1: 2^-24 is one step below 1 at float precision, so it stands for the
// top of the [0, 1) range.
constexpr float kAlmostOne = 1.0f - 0x1p-24f;

}  // namespace

TEST(Generator, OperandsSpanTheirDigitsAndRoundHalfToEven)
{
    struct Case {
        int digits, decimals;
        float r;
        const char* operand;
    };
    // An operand of n digits spans 10^(n-1) up to 10^n - 1 scaled by r, rounded half to even. For
    // 3 digits and r 0.25 that is 100 + 899 × 0.25 = 324.75. At ten digits, a float r just under 1
    // stops at 9999999463 instead of 9999999999. Trailing zeros of the decimals are not shown.
    const Case cases[] = {
        {3, 0, 0.0f, "100"},          {3, 0, kAlmostOne, "999"},   {1, 0, 0.0f, "1"},
        {1, 0, kAlmostOne, "9"},      {10, 0, 0.0f, "1000000000"}, {10, 0, kAlmostOne, "9999999463"},
        {3, 0, 0.5f, "550"},          // 100 + 899 × 0.5 = 549.5, half to even
        {2, 0, 0.5f, "54"},           // 10 + 89 × 0.5 = 54.5, half to even
        {3, 2, 0.5f, "549.5"},        // two decimals asked, one shown
        {3, 2, 0.25f, "324.75"},
    };
    for (const Case& c : cases) {
        ScriptedUniform random{c.r};
        EXPECT_EQ(common::numberText(drawOperand(random, c.digits, c.decimals)), QString::fromUtf8(c.operand))
            << c.digits << " digits, " << c.decimals << " decimals, r " << c.r;
    }
}

TEST(Generator, LinesHaveTheFormOfTheirKind)
{
    struct Case {
        QuestionKind kind;
        int digits, decimals;
        const char* pattern;
    };
    // Addition and subtraction use two operands of the same size. Multiplication's second factor
    // has one integer digit fewer than the first. Division's divisor has one digit fewer, while
    // the dividend can have any number of digits.
    const Case cases[] = {
        {QuestionKind::Addition, 3, 0, "^[1-9]\\d{2}＋[1-9]\\d{2}=$"},
        {QuestionKind::Subtraction, 4, 0, "^[1-9]\\d{3}－[1-9]\\d{3}=$"},
        {QuestionKind::Addition, 2, 2, "^[1-9]\\d(\\.\\d{0,2})?＋[1-9]\\d(\\.\\d{0,2})?=$"},
        {QuestionKind::Multiplication, 3, 0, "^[1-9]\\d{2}×[1-9]\\d=$"},
        {QuestionKind::Multiplication, 1, 1, "^[1-9](\\.\\d)?×[1-9](\\.\\d)?=$"},
        {QuestionKind::Division, 3, 0, "^\\d+÷[1-9]\\d=$"},
        {QuestionKind::Division, 1, 0, "^\\d+÷[1-9]=$"},
    };
    SeededUniform random(7);
    for (const Case& c : cases) {
        const QRegularExpression form(QString::fromUtf8(c.pattern));
        // One shared SeededUniform across all cases, 200 lines each, so each form is checked over
        // many draws.
        for (const QString& line : generateQuestions(c.kind, 200, c.digits, c.decimals, random))
            EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
    }
}

TEST(Generator, SubtractionPutsTheLargerFirstAndDivisionComesOutEven)
{
    SeededUniform random(3);
    for (const QString& line : generateQuestions(QuestionKind::Subtraction, 300, 1, 1, random)) {
        const QuestionParts parts = parseQuestion(line);
        // The larger operand comes first, so no generated subtraction goes negative.
        EXPECT_GE(parts.first->toDouble(), parts.second->toDouble()) << line.toStdString();
    }
    for (const QString& line : generateQuestions(QuestionKind::Division, 300, 3, 2, random)) {
        const QString quotient = exactValue(line);
        ASSERT_FALSE(quotient.isEmpty()) << line.toStdString();
        // The dividend is built from the quotient, so quotient × divisor gives it back exactly.
        // The quotient has at most two decimals and always three integer digits.
        EXPECT_EQ(exactProduct(quotient, *parseQuestion(line).second), *parseQuestion(line).first);
        EXPECT_LE(fractionDigits(quotient), 2) << line.toStdString();
        EXPECT_EQ(quotient.section(u'.', 0, 0).size(), 3) << line.toStdString();
    }
}

TEST(Generator, TheSameSeedGivesTheSameLines)
{
    SeededUniform a(42), b(42), c(43);
    const QStringList first = generateQuestions(QuestionKind::Addition, 20, 4, 0, a);
    EXPECT_EQ(first, generateQuestions(QuestionKind::Addition, 20, 4, 0, b));
    EXPECT_NE(first, generateQuestions(QuestionKind::Addition, 20, 4, 0, c));
    // A count of zero or below gives an empty list and does not fail.
    EXPECT_TRUE(generateQuestions(QuestionKind::Addition, 0, 4, 0, a).isEmpty());
    EXPECT_TRUE(generateQuestions(QuestionKind::Addition, -5, 4, 0, a).isEmpty());
}

TEST(Generator, ClockStirredDrawsDifferWithinOneTick)
{
    ClockStirredUniform random;
    QSet<float> seen;
    for (int i = 0; i < 100; ++i) {
        const float r = random.next();
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
        seen.insert(r);
    }
    // Draws made faster than the clock ticks must still mostly differ; at least 91 of 100 must be
    // distinct.
    EXPECT_GT(seen.size(), 90);
}

TEST(Generator, ExactProducts)
{
    // The products are computed on decimal text, so 0.1 × 0.2 is exactly 0.02 and 999.99 × 99.99
    // keeps all four decimals: 99989.0001.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2.5", "4", "10"},           {"0.1", "0.2", "0.02"}, {"999.99", "99.99", "99989.0001"},
        {"123456789", "987654321", "121932631112635269"}, {"0", "5.5", "0"},
    };
    for (const auto& [a, b, product] : cases)
        EXPECT_EQ(exactProduct(QString::fromUtf8(a), QString::fromUtf8(b)), QString::fromUtf8(product)) << a << b;
}

// The limits come from working the extreme questions; every generated
// question within them is worked exactly by each method, and one size more
// breaks some extreme question.
TEST(MulDivLimits, GeneratedQuestionsAreWorkedExactlyByEveryMethod)
{
    SeededUniform random(11);
    for (QuestionKind kind : {QuestionKind::Multiplication, QuestionKind::Division}) {
        for (int decimals : {0, 1, 2, 4}) {
            // largestMulDivDigits depends on both the kind and the decimals. Every size up to it
            // must be worked exactly.
            const int largest = largestMulDivDigits(kind, decimals);
            for (int digits = 1; digits <= largest; ++digits) {
                for (const QString& line : generateQuestions(kind, 6, digits, decimals, random))
                    EXPECT_TRUE(workedExactlyByEveryMethod(line, exactValue(line))) << line.toStdString();
            }
            // At the cap there is no larger size to try, so the check that one size more breaks is
            // skipped there.
            if (largest < kMaxQuestionDigits) {
                const QStringList beyond = extremeQuestions(kind, largest + 1, decimals);
                EXPECT_FALSE(std::all_of(beyond.begin(), beyond.end(), [](const QString& line) {
                    return workedExactlyByEveryMethod(line, exactValue(line));
                })) << "digits " << largest + 1 << " decimals " << decimals;
            }
        }
    }
    // Whole-number multiplication and division must allow at least two digits.
    EXPECT_GE(largestMulDivDigits(QuestionKind::Multiplication, 0), 2);
    EXPECT_GE(largestMulDivDigits(QuestionKind::Division, 0), 2);
}

TEST(MulDivLimits, TheMessageNamesTheLargestDigits)
{
    EXPECT_EQ(sizeRefusalMessage(QuestionKind::Multiplication, 2, 4),
              QStringLiteral("    小数位数为2位时，乘法题的整数位数最多为4位，否则算盘的15档放不下，请重新设置整数位数!     "));
    // With 0 as the largest digits, the message asks for fewer decimals rather than fewer integer
    // digits.
    EXPECT_EQ(sizeRefusalMessage(QuestionKind::Division, 9, 0),
              QStringLiteral("    小数位数为9位时，算盘的15档放不下除法题，请减少小数位数!     "));
}

TEST(ConvertInteger, AnswersOfTheDialogs)
{
    // The bit count sets the range: 32768 overflows 16 bits. Decimal text is rounded half to even,
    // so 2.5 gives 2 and 3.5 gives 4. Exponents are accepted, as "1e1" gives 10, while trailing
    // letters and "inf" are refused.
    const std::tuple<const char*, int, std::optional<int>> cases[] = {
        {"20", 16, 20},      {" 7 ", 16, 7},     {"", 16, std::nullopt},  {"abc", 16, std::nullopt},
        {"32767", 16, 32767}, {"32768", 16, std::nullopt}, {"-3", 16, -3}, {"2.5", 16, 2},
        {"3.5", 32, 4},      {"1e1", 32, 10},    {"99999", 32, 99999},     {"5000000000", 32, std::nullopt},
        {"12abc", 32, std::nullopt}, {"inf", 32, std::nullopt},
    };
    for (const auto& [text, bits, value] : cases)
        EXPECT_EQ(convertInteger(QString::fromUtf8(text), bits), value) << text;
}
