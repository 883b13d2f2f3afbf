// Whatever the operands and the method, the board ends with the exact
// product, or with the quotient truncated after its last step that fits the
// board, never short of its units digit.
#include "muldivfixture.h"

#include "abacus/muldiv/operandmeasures.h"
#include "common/numbers.h"

#include <cmath>
#include <numeric>
#include <random>
#include <string>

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

// Exact quotients: every a / b with a, b in 1..20 whose decimals end comes
// out exactly by every method where the board has room for it (a step may
// reach past rod 0 as long as what it writes stays on the board).
TEST_F(ExactResults, EveryEndingQuotientOfSmallNumbersIsExact)
{
    for (int method = 0; method < 3; ++method) {
        for (int a = 1; a <= 20; ++a) {
            for (int b = 1; b <= 20; ++b) {
                int rest = b / std::gcd(a, b);
                while (rest % 2 == 0)
                    rest /= 2;
                while (rest % 5 == 0)
                    rest /= 5;
                if (rest != 1)
                    continue;
                restart();
                divide(QString::number(a), QString::number(b), method);
                // The shifting method puts the dividend's last digit on rod 2:
                // the last step of a quotient with four decimals such as 1/16 =
                // 0.0625 would subtract right of rod 0, so it keeps two.
                const bool cutByTheBoard = method == MulDivMethods::kDivideShift && b == 16 && a % 2 == 1;
                const QString expected = common::numberText(cutByTheBoard ? std::trunc(a * 100.0 / b) / 100 : double(a) / b);
                EXPECT_TRUE(host.messages.isEmpty()) << a << " / " << b << " method " << method;
                EXPECT_EQ(host.result, expected) << a << " / " << b << " method " << method;
            }
        }
    }
}

// Divisions that used to stop a step early: the last step's partial dividend
// reaches past rod 0, but everything it writes stands on the board.
TEST_F(ExactResults, LastStepReachingPastRodZero)
{
    struct Case {
        const char* a;
        const char* b;
        int method;
        const char* quotient;
    };
    const Case cases[] = {
        {"2", "0.125", MulDivMethods::kDivideShift, "16"},
        {"7", "8", MulDivMethods::kDivideShift, "0.875"},
        {"1", "0.125", MulDivMethods::kDivideShift, "8"},
        {"9", "32", MulDivMethods::kDivideFixedUnit, "0.28125"},
        {"15144.9", "97.38", MulDivMethods::kDivideFormula, "155.5237215"},
    };
    for (const Case& c : cases) {
        restart();
        divide(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.method);
        EXPECT_TRUE(host.messages.isEmpty()) << c.a << " / " << c.b;
        EXPECT_FALSE(host.stepEnabled) << c.a << " / " << c.b;
        EXPECT_EQ(host.result, QString::fromLatin1(c.quotient)) << c.a << " / " << c.b;
    }
}

// Random operands: the result is the exact quotient truncated, at least down
// to the last rod a partial dividend can reach (where divisions used to stop)
// and never short of its units digit (or, below 1, its first significant
// digit); a quotient whose placement cannot give that is refused.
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
            const std::string what = QString(a.text + u'/' + b.text).toStdString() + " method " + std::to_string(l.method);
            // a / b truncated to `decimals` decimals, as a whole number of 10^-decimals.
            auto truncated = [&](int decimals) {
                const int shift = b.decimals - a.decimals + decimals;
                return shift >= 0 ? a.digits * powerOfTen(shift) / b.digits : a.digits / (b.digits * powerOfTen(-shift));
            };
            const Wide whole = truncated(0);
            if (!host.messages.isEmpty()) {
                ASSERT_EQ(host.messages, QStringList{abacus::Demonstrator::kNotSupportedMessage}) << what;
                ASSERT_TRUE(board.isEmpty()) << what;
                continue;
            }
            ASSERT_FALSE(host.stepEnabled) << what;
            const int shownDecimals =
                host.result.contains(u'.') ? int(host.result.size() - host.result.indexOf(u'.') - 1) : 0;
            QString shownDigits = host.result;
            shownDigits.remove(u'.');
            const Wide shown = Wide(shownDigits.toLongLong());
            ASSERT_EQ(shown, truncated(shownDecimals)) << what << " shows " << host.result;
            ASSERT_EQ(shown / powerOfTen(shownDecimals), whole) << what << " shows " << host.result;
            if (whole == 0) {
                ASSERT_GT(shown, 0) << what;
            }
            // The decimals of the old ending: the quotient digit on rod Ld + 1.
            const int lowestRod = int(abacus::significantDigits(b.text).size()) + 1;
            const int oldDecimals = l.method == MulDivMethods::kDivideFormula
                                        ? 14 - lowestRod - abacus::placeCount(a.text) + abacus::placeCount(b.text)
                                        : board.unitRod() - lowestRod;
            if (shownDecimals < oldDecimals) {
                ASSERT_EQ(shown * powerOfTen(oldDecimals - shownDecimals), truncated(oldDecimals)) << what;
            }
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
