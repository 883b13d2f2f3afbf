/*
 * Checks the double-based number helpers against exact expected text and values. Text is read by
 * taking the number at its start. Doubles are written either in a general form that switches to
 * exponent notation for large or tiny values, or in a plain form that never does. Scaled 128-bit
 * integers and integer ratios are written as exact decimals, with ratios rounded half to even.
 * Doubles are rounded half to even, including into a checked 32-bit int. One test sets a C locale
 * with a multi-byte decimal point, and all results must stay the same under it.
 */
#include "common/chinesenumeral.h"
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace common;

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    struct Case {
        const char16_t* text;
        double value;
    };
    // Whitespace is skipped even between digits and signs: "1 2\t3" gives 123, "- 4" gives -4 and
    // "1e 2" gives 100. Reading stops at the first other character, so "1＋2" gives 1 and "12,345"
    // gives 12. Text with no number, or "--5", gives 0.
    const Case cases[] = {
        {u"", 0},          {u"abc", 0},      {u"12", 12},        {u"  12", 12},     {u"1 2\t3", 123},
        {u"-5", -5},       {u"+5", 5},       {u"--5", 0},        {u"3.25x", 3.25},  {u".5", 0.5},
        {u"5.", 5},        {u"1.2.3", 1.2},  {u"1e3", 1000},     {u"1E-2", 0.01},   {u"2E", 2},
        {u"2E+", 2},       {u"34=", 34},     {u"1＋2", 1},        {u"12,345", 12},   {u"\n7", 7},
        {u"- 4", -4},      {u"1e 2", 100},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(LeadingNumber, BeyondTheDoubleRangeIsInfinite)
{
    // Overflow reads as infinity and underflow as zero; neither is an error.
    EXPECT_TRUE(std::isinf(leadingNumber(QStringLiteral("1e400"))));
    EXPECT_EQ(leadingNumber(QStringLiteral("1e-400")), 0.0);
}

TEST(NumberText, GeneralFormat)
{
    struct Case {
        double value;
        const char* text;
    };
    // At most 15 significant digits are kept, so 0.1+0.2 prints 0.3 and 1234567890123456 rounds to
    // 1.23456789012346E+15. -0.0 prints without its sign. The exponent is written with an explicit
    // sign.
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-5, "-5"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {12.34, "12.34"},
        {0.05, "0.05"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {2.9999999999999996, "3"},
        {0.1 + 0.2, "0.3"},
        {999999999999999, "999999999999999"},      // 15 digits stay plain
        {1e15, "1E+15"},                           // 16 digits take exponent form
        {1234567890123456, "1.23456789012346E+15"},
        {2e20, "2E+20"},
        {-3e100, "-3E+100"},
        {123456789012.5, "123456789012.5"},
        {1e-15, "0.000000000000001"},
        {1e-16, "1E-16"},
        {-2.5e-20, "-2.5E-20"},
        {362880, "362880"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value).toStdString(), c.text) << c.value;
}

TEST(NumberText, PlainFormNeverUsesExponent)
{
    EXPECT_EQ(plainNumberText(1e20).toStdString(), "100000000000000000000");
    EXPECT_EQ(plainNumberText(1e-16).toStdString(), "0.0000000000000001");
    EXPECT_EQ(plainNumberText(-12.5).toStdString(), "-12.5");
}

// Sets a locale for the C library for the life of the object.
class ScopedCLocale {
public:
    // setlocale with a null name only queries the current locale. Its result is copied into a
    // string because the next setlocale call may overwrite it. m_ok records whether the requested
    // locale was set.
    explicit ScopedCLocale(const char* name) : m_old(std::setlocale(LC_ALL, nullptr)) { m_ok = std::setlocale(LC_ALL, name) != nullptr; }
    ~ScopedCLocale() { std::setlocale(LC_ALL, m_old.c_str()); }
    bool ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok = false;
};

// A decimal point of several bytes (Pashto's is U+066B) must not leak into the
// text or the reading of numbers.
TEST(NumberText, IndependentOfTheUserLocale)
{
    ScopedCLocale pashto("ps_AF.UTF-8");
    if (!pashto.ok())
        GTEST_SKIP() << "locale ps_AF.UTF-8 is not installed (localedef -i ps_AF -f UTF-8 ps_AF.UTF-8)";
    // Confirms that the decimal point really is more than one byte before the checks that depend
    // on it.
    ASSERT_GT(std::strlen(std::localeconv()->decimal_point), 1u);
    EXPECT_EQ(numberText(1.0 / 3).toStdString(), "0.333333333333333");
    EXPECT_EQ(numberText(12.5).toStdString(), "12.5");
    EXPECT_EQ(numberText(-2.5e-20).toStdString(), "-2.5E-20");
    EXPECT_EQ(numberText(1234567890123456).toStdString(), "1.23456789012346E+15");
    EXPECT_EQ(plainNumberText(0.1 + 0.2).toStdString(), "0.3");
    EXPECT_DOUBLE_EQ(leadingNumber(QStringLiteral("3.25x")), 3.25);
    // The 15-digit text read back and multiplied by 3 gives 0.999999999999999, not 1.
    EXPECT_DOUBLE_EQ(leadingNumber(numberText(1.0 / 3)) * 3, 0.999999999999999);
}

TEST(NumberText, ExactDecimalsInPlainDigits)
{
    struct Case {
        __int128 value;
        int decimals;
        const char* text;
    };
    // big is 999999999999999999000.
    const __int128 big = __int128(999999999999999999) * 1000;  // 21 digits, beyond any double
    const Case cases[] = {
        {1234500, 4, "123.45"}, {5, 2, "0.05"},  {-250, 2, "-2.5"}, {100, 2, "1"},
        {0, 2, "0"},            {12, -2, "1200"}, {0, -3, "0"},     {-7, 0, "-7"},
        {big, 3, "999999999999999999"}, {big + 1, 3, "999999999999999999.001"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exactDecimalText(c.value, c.decimals).toStdString(), c.text);
}

TEST(Rounding, HalfToEven)
{
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and 0.5 gives 0.
    const Case cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.5, 0, 0}, {1.5, 0, 2}, {2.4, 0, 2}, {2.6, 0, 3},
        {1.25, 1, 1.2}, {1.35, 1, 1.4}, {0.125, 2, 0.12}, {7, 2, 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.rounded) << c.value << " " << c.decimals;
}

// A quotient rounded half to even exactly: the halves a double misses (17 of
// 800 is 2.125 hundredths exactly; through a double it comes out 2.13).
TEST(Rounding, RatiosHalfToEvenExactly)
{
    struct Case {
        qint64 numerator;
        qint64 denominator;
        int decimals;
        const char* text;
    };
    // 1700/800 = 2.125 gives 2.12, and 13900/800 = 17.375 gives 17.38, both the even neighbour.
    // 3/40 = 0.075 gives 0.08. Trailing zeros are dropped, so 300/3 gives 100 and 100/8 gives
    // 12.5.
    const Case cases[] = {
        {1700, 800, 2, "2.12"},  {13900, 800, 2, "17.38"}, {200, 3, 2, "66.67"}, {100, 3, 2, "33.33"},
        {300, 3, 2, "100"},      {0, 3, 2, "0"},           {100, 8, 2, "12.5"},  {5, 2, 0, "2"},
        {7, 2, 0, "4"},          {-5, 2, 0, "-2"},         {1, 40, 2, "0.02"},   {3, 40, 2, "0.08"},
        {9000000000000000000, 7, 2, "1285714285714285714.29"},  // beyond 64 bits once scaled
    };
    for (const Case& c : cases)
        EXPECT_EQ(ratioText(c.numerator, c.denominator, c.decimals).toStdString(), c.text)
            << c.numerator << "/" << c.denominator;
}

TEST(Rounding, ToInt32OnlyInsideTheRange)
{
    // Halves go to even, and the largest int32 converts. Anything out of range, infinity or NaN
    // gives an empty optional instead of a number.
    EXPECT_EQ(toInt32HalfEven(2.5), 2);
    EXPECT_EQ(toInt32HalfEven(-3.5), -4);
    EXPECT_EQ(toInt32HalfEven(2147483647.0), 2147483647);
    EXPECT_FALSE(toInt32HalfEven(2147483648.0).has_value());
    EXPECT_FALSE(toInt32HalfEven(-2147483649.0).has_value());
    EXPECT_FALSE(toInt32HalfEven(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_FALSE(toInt32HalfEven(std::nan("")).has_value());
}

TEST(ChineseNumeral, OneToTwenty)
{
    const char* expected[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十",
                              "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"};
    // Ten is 十, eleven to nineteen are 十 followed by the unit, and twenty is 二十.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(chineseNumeral(n).toStdString(), expected[n - 1]) << n;
}
