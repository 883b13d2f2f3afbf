// Whatever the operands and the method, the board ends with the exact
// product, or the quotient truncated after the last rod a partial dividend
// can reach.
#include "muldivfixture.h"

#include "abacus/muldiv/operandmeasures.h"
#include "common/numbers.h"

#include <random>

using namespace muldivtest;

namespace {

using Wide = __int128;

Wide powerOfTen(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// An operand as a pupil types it: `integerDigits` digits (0: "0.") and up to
// `maxDecimals` decimals, the last of them not 0; below 1 it may begin with
// up to `maxLeadingZeros` zeros after the point.
struct Operand {
    QString text;
    Wide digits = 0;  // the text without its point
    int decimals = 0;
};

Operand randomOperand(std::mt19937& random, int maxIntegerDigits, int maxDecimals, int maxLeadingZeros = 0)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int integerDigits = pick(maxLeadingZeros > 0 ? 0 : 1, maxIntegerDigits);
    QString integerPart;
    for (int i = 0; i < integerDigits; ++i)
        integerPart += QChar(u'0' + pick(i == 0 ? 1 : 0, 9));
    QString fraction;
    if (integerDigits == 0)
        fraction = QString(pick(0, maxLeadingZeros), u'0');
    const int decimals = integerDigits == 0 ? pick(1, std::max(1, maxDecimals)) : pick(0, maxDecimals);
    for (int i = 0; i < decimals; ++i)
        fraction += QChar(u'0' + pick(i + 1 == decimals ? 1 : 0, 9));
    Operand operand;
    operand.text = integerPart.isEmpty() ? QStringLiteral("0") : integerPart;
    if (!fraction.isEmpty())
        operand.text += u'.' + fraction;
    for (QChar c : operand.text)
        if (c != u'.')
            operand.digits = operand.digits * 10 + c.digitValue();
    operand.decimals = int(fraction.size());
    return operand;
}

struct ExactResults : MulDivFixture {
    std::mt19937 random{20261213};

    void restart()
    {
        host.onClearBoard();
        host.messages.clear();
        host.stepEnabled = true;
    }
};

}  // namespace

TEST_F(ExactResults, ProductsOfEveryMultiplicationMethod)
{
    struct Limits {
        int method;
        int integerDigits, decimals, leadingZeros;
    };
    // Operands that each method's placement accepts.
    const Limits limits[] = {
        {MulDivMethods::kHeadFormula, 4, 3, 2},
        {MulDivMethods::kHeadFixedUnit, 4, 3, 0},
        {MulDivMethods::kEmptyBoard, 4, 2, 2},
    };
    for (const Limits& l : limits) {
        for (int i = 0; i < 300; ++i) {
            restart();
            const Operand a = randomOperand(random, l.integerDigits, l.decimals, l.leadingZeros);
            const Operand b = randomOperand(random, l.integerDigits, l.decimals, l.leadingZeros);
            multiply(a.text, b.text, l.method);
            const QString expected = common::exactDecimalText(a.digits * b.digits, a.decimals + b.decimals);
            ASSERT_TRUE(host.messages.isEmpty()) << a.text << " x " << b.text << " method " << l.method;
            ASSERT_FALSE(host.stepEnabled) << a.text << " x " << b.text << " method " << l.method;
            ASSERT_EQ(host.result, expected) << a.text << " x " << b.text << " method " << l.method;
            ASSERT_EQ(board.showBoardValue(), expected) << a.text << " x " << b.text << " method " << l.method;
        }
    }
}

TEST_F(ExactResults, QuotientsOfEveryDivisionMethod)
{
    struct Limits {
        int method;
        int dividendIntegerDigits, dividendDecimals, dividendLeadingZeros;
        int divisorIntegerDigits, divisorDecimals, divisorLeadingZeros;
    };
    const Limits limits[] = {
        {MulDivMethods::kDivideFormula, 6, 3, 2, 4, 3, 3},
        {MulDivMethods::kDivideShift, 5, 3, 1, 4, 3, 3},
        {MulDivMethods::kDivideFixedUnit, 4, 2, 0, 3, 2, 0},
    };
    for (const Limits& l : limits) {
        for (int i = 0; i < 300; ++i) {
            restart();
            const Operand a = randomOperand(random, l.dividendIntegerDigits, l.dividendDecimals, l.dividendLeadingZeros);
            const Operand b = randomOperand(random, l.divisorIntegerDigits, l.divisorDecimals, l.divisorLeadingZeros);
            divide(a.text, b.text, l.method);
            ASSERT_TRUE(host.messages.isEmpty()) << a.text << " / " << b.text << " method " << l.method;
            ASSERT_FALSE(host.stepEnabled) << a.text << " / " << b.text << " method " << l.method;

            // The last quotient digit can stand on rod Ld + 1 (its partial
            // dividend then ends on rod 0); `exponent` is that rod's power of ten.
            const int divisorLength = int(abacus::significantDigits(b.text).size());
            const int lowestRod = divisorLength + 1;
            const int exponent = l.method == MulDivMethods::kDivideFormula
                                     ? abacus::placeCount(a.text) - abacus::placeCount(b.text) - 14 + lowestRod
                                     : lowestRod - board.unitRod();
            // a / b / 10^exponent = A·10^(db - da - exponent) / B
            const int shift = b.decimals - a.decimals - exponent;
            const Wide truncated = shift >= 0 ? a.digits * powerOfTen(shift) / b.digits
                                              : a.digits / (b.digits * powerOfTen(-shift));
            const QString expected = common::exactDecimalText(truncated, -exponent);
            ASSERT_EQ(host.result, expected) << a.text << " / " << b.text << " method " << l.method;
        }
    }
}

// A zero operand dials in nothing but zero lines; the operation still runs
// to its end and gives 0 (no "dial in first" message on the empty board).
TEST_F(ExactResults, ZeroOperandsGiveZeroWithEveryMethod)
{
    const char* const products[][2] = {{"0", "5"}, {"5", "0"}, {"0.0", "0.3"}, {"0", "0"}};
    for (int method = 0; method < 3; ++method) {
        for (const auto& operands : products) {
            SCOPED_TRACE(std::string(operands[0]) + " x " + operands[1] + " method " + std::to_string(method));
            restart();
            multiply(QString::fromUtf8(operands[0]), QString::fromUtf8(operands[1]), method);
            EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|');
            EXPECT_FALSE(host.stepEnabled);
            EXPECT_EQ(host.result, QStringLiteral("0"));
            EXPECT_TRUE(board.isEmpty());
        }
    }
    const char* const dividends[] = {"0", "0.00"};
    for (int method = 0; method < 3; ++method) {
        for (const char* dividend : dividends) {
            SCOPED_TRACE(std::string(dividend) + " / 7 method " + std::to_string(method));
            restart();
            divide(QString::fromUtf8(dividend), QStringLiteral("7"), method);
            EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join(u'|');
            EXPECT_FALSE(host.stepEnabled);
            EXPECT_EQ(host.result, QStringLiteral("0"));
            EXPECT_EQ(lines().constLast().isEmpty(), false);
        }
    }
}

// Dial-in adds to the beads set by hand; a carry that would leave rod 14 is
// refused and the board cleared, never dropped.
TEST_F(ExactResults, DialInWhoseCarryWouldLeaveTheBoardIsRefused)
{
    struct Case {
        bool multiply;
        int method;
    };
    for (const Case c : {Case{true, MulDivMethods::kHeadFormula}, Case{false, MulDivMethods::kDivideFormula}}) {
        SCOPED_TRACE(c.multiply ? "multiplicand" : "dividend");
        restart();
        for (int rod = 11; rod < Board::kRods; ++rod) {  // 9s by hand on rods 14..11
            board.toggleBead(rod, 5);
            board.toggleBead(rod, 4);
        }
        setOperands(QStringLiteral("12"), QStringLiteral("3"));
        if (c.multiply) {
            methods.selectMultiplicationMethod(c.method);
            methods.dialInMultiplicand();
        } else {
            methods.selectDivisionMethod(c.method);
            methods.dialInDividend();
        }
        EXPECT_EQ(host.messages, QStringList{abacus::Demonstrator::kResultOffBoard});
        EXPECT_TRUE(board.isEmpty());
        EXPECT_TRUE(record.isEmpty());
    }
}
