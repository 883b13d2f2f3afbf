/*
 * Checks the number-theory helpers the tools rely on, each through a table of inputs and expected
 * outputs. The tables cover the factorisation text, the parsing of an answer into a natural number
 * from 1 to 99999999, and greatest common divisor and least common multiple on 64-bit values.
 */
#include "abacus/tools/numbertheory.h"

#include <gtest/gtest.h>

#include <optional>

using namespace abacus;

// 2 lists itself as its factor while 3 and 7 print "(prime)", and 1 has nothing after the sign.
// The case for 2 to the 16th checks that a long run of one factor is written out in full.
TEST(FactorisationText, EveryNumberCarriesALeadingBlank)
{
    struct Case {
        qint32 n;
        const char* text;
    };
    const Case cases[] = {
        {360, " 360= 2× 2× 2× 3× 3× 5"},
        {7, " 7=(prime)"},
        {2, " 2= 2"},
        {3, " 3=(prime)"},
        {1, " 1="},
        {4, " 4= 2× 2"},
        {6, " 6= 2× 3"},
        {49, " 49= 7× 7"},
        {65536, " 65536= 2× 2× 2× 2× 2× 2× 2× 2× 2× 2× 2× 2× 2× 2× 2× 2"},
        {99999989, " 99999989=(prime)"},
        {99999998, " 99999998= 2× 7× 23× 310559"},
        {99999999, " 99999999= 3× 3× 11× 73× 101× 137"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(factorisationText(c.n).toStdString(), c.text) << c.n;
}

TEST(NaturalNumberToFactorise, AcceptsNumberTextsFromOneBelowTenToTheEighth)
{
    struct Case {
        const char* answer;
        std::optional<qint32> n;
    };
    // Rounding is half to even, so 2.5 gives 2 and 3.5 gives 4. 0.6 rounds up into range while 0.5
    // rounds to 0 and is refused. 99999999.4 stays in range, but 99999999.5 rounds to 10^8 and is
    // refused. Outer blanks are trimmed, but an inner blank or trailing letters make the text
    // invalid, as does 1e400, which is beyond a double.
    const Case cases[] = {
        {"10", 10},
        {" 360 ", 360},
        {"+7", 7},
        {"2.5", 2},  // rounded half to even
        {"3.5", 4},
        {"0.6", 1},
        {"1e3", 1000},
        {"99999999", 99999999},
        {"99999999.4", 99999999},
        {"0", std::nullopt},
        {"0.5", std::nullopt},
        {"-5", std::nullopt},
        {"100000000", std::nullopt},
        {"99999999.5", std::nullopt},
        {"3000000000", std::nullopt},
        {"1e400", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(naturalNumberToFactorise(QString::fromUtf8(c.answer)), c.n) << c.answer;
}

// Both helpers work on absolute values, and zero with 5 gives gcd 5 and lcm 0. -2147483648 with
// itself gives 2147483648, which no qint32 holds. With 2147483647 the lcm is 2^31 × (2^31 − 1) =
// 4611686016279904256.
TEST(DivisorsAndMultiples, EuclidOnAbsoluteValuesExactBeyondThirtyTwoBits)
{
    struct Case {
        qint64 a, b, gcd, lcm;
    };
    const Case cases[] = {
        {4, 6, 2, 12},
        {12, 18, 6, 36},
        {18, 12, 6, 36},
        {7, 7, 7, 7},
        {1, 99, 1, 99},
        {-4, 6, 2, 12},
        {-4, -6, 2, 12},
        {0, 5, 5, 0},
        {2147483647, 2147483646, 1, 4611686011984936962},
        {-2147483648, 2147483647, 1, 4611686016279904256},
        {-2147483648, -2147483648, 2147483648, 2147483648},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(greatestCommonDivisor(c.a, c.b), c.gcd) << c.a << ", " << c.b;
        EXPECT_EQ(leastCommonMultiple(c.a, c.b), c.lcm) << c.a << ", " << c.b;
    }
}
