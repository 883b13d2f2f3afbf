/*
 * Tests the multiplication and division helpers: three number formats, how a two-decimal product
 * or quotient is classed as rounding up or down, and how generateMultiplication and
 * generateDivision fill a section's slots. Sections are built from TestLevel shapes through
 * testlevels::checked. They are driven by SeededRandom over many seeds, so each check must hold
 * for every seed tried.
 */
#include "drillgen/generator/addsub.h"
#include "drillgen/generator/levelfile.h"
#include "drillgen/generator/muldiv.h"
#include "testlevels.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace drillgen;

TEST(NumberFormats, GroupedWholeAndTwoDecimal)
{
    struct Case {
        qint64 value;
        const char* grouped;         // ##,###
        const char* groupedDecimal;  // ##,##0.00 of value / 100
        const char* plainDecimal;    // ####0.00 of value / 100
    };
    // The grouped form reads value as whole; the two decimal forms read it as hundredths, so
    // 123456 gives 123,456, 1,234.56 and 1234.56.
    const Case cases[] = {
        {5, "5", "0.05", "0.05"},
        {45, "45", "0.45", "0.45"},
        {105, "105", "1.05", "1.05"},
        {1234, "1,234", "12.34", "12.34"},
        {123456, "123,456", "1,234.56", "1234.56"},
        {1234567, "1,234,567", "12,345.67", "12345.67"},
        {999999999999999999, "999,999,999,999,999,999", "9,999,999,999,999,999.99", "9999999999999999.99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(groupedText(c.value).toStdString(), c.grouped);
        EXPECT_EQ(groupedTwoDecimalText(c.value).toStdString(), c.groupedDecimal);
        EXPECT_EQ(twoDecimalText(c.value).toStdString(), c.plainDecimal);
    }
}

TEST(Rounding, ProductsByTheirThirdAndFourthDecimals)
{
    struct Case {
        qint64 a;  // hundredths
        qint64 b;
        Rounding rounding;
    };
    // The class comes from the last two digits of the product of hundredths: 45 × 67 = 3015 ends
    // in 15, below 50, so Down; 35 × 17 = 595 ends in 95, so Up. 999999999 squared still fits in
    // qint64 and ends in 01.
    const Case cases[] = {
        {45, 67, Rounding::Down},                // 0.3015
        {35, 17, Rounding::Up},                  // 0.0595
        {25, 2, Rounding::Up},                   // 0.0050 exactly: a half rounds up
        {7, 7, Rounding::Down},                  // 0.0049
        {123, 45, Rounding::Down},               // 0.5535
        {999999999, 999999999, Rounding::Down},  // ...8000000001: exact, where a double would lose the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(productRounding(c.a, c.b), c.rounding) << c.a << " x " << c.b;
}

TEST(Rounding, QuotientsByTheirThirdDecimal)
{
    struct Case {
        qint64 divisor;
        qint64 remainder;
        std::optional<Rounding> rounding;  // nothing: fewer than three decimals
    };
    // The expected class follows the third decimal of remainder / divisor: 2 × 1000 / 3 = 666 ends
    // in 6, so Up; 5 × 1000 / 999 = 5, so Up. Nothing is expected when the fraction ends within
    // two decimals.
    const Case cases[] = {
        {3, 1, Rounding::Down},                            // .333
        {3, 2, Rounding::Up},                              // .666
        {8, 1, Rounding::Up},                              // .125: the third decimal 5 rounds up
        {16, 1, Rounding::Down},                           // .0625
        {999, 5, Rounding::Up},                            // .005005
        {4, 1, std::nullopt},                              // .25
        {5, 3, std::nullopt},                              // .6
        {7, 7, std::nullopt},                              // remainder = divisor: a whole quotient
        {999999999999999, 4999999999999, Rounding::Down},  // .004999999999999004...
    };
    for (const Case& c : cases)
        EXPECT_EQ(quotientRounding(c.divisor, c.remainder), c.rounding) << c.divisor << " / " << c.remainder;
}

TEST(MulDivSections, UnusedSlotsLeaveEmptyEntriesAtTheEnd)
{
    testlevels::TestLevel shape;
    // Five multiplication slots, two of them "0"; only three items are made, and they fill the
    // first entries.
    shape.mul = {5, 5, 0, 0, {"2.2", "0", "1.1", "0", "3.1"}};
    // The division count is 0, so its listed slots are ignored.
    shape.div = {0, 0, 0, 0, {"2.2", "2.2"}};
    const Level level = testlevels::checked(shape.fields());
    for (quint64 seed = 1; seed <= 50; ++seed) {
        SeededRandom random(seed);
        const MulDivResult mul = generateMultiplication(level.mul, random);
        ASSERT_EQ(mul.items.size(), 5);
        EXPECT_FALSE(mul.items[2].isEmpty());
        EXPECT_TRUE(mul.items[3].isEmpty());
        EXPECT_TRUE(mul.items[4].isEmpty());
        // Each used entry is followed by a blank line (two CRLFs); empty entries add nothing to
        // the text.
        EXPECT_EQ(mul.text, mul.items[0] + "\r\n\r\n" + mul.items[1] + "\r\n\r\n" + mul.items[2] + "\r\n\r\n");
        const MulDivResult div = generateDivision(level.div, random);
        EXPECT_TRUE(div.items.isEmpty());
        EXPECT_TRUE(div.text.isEmpty());
    }
}

TEST(MulDivSections, ItemsComeOutInRandomOrder)
{
    testlevels::TestLevel shape;
    shape.mul = {3, 3, 0, 0, {"1.1", "2.2", "3.3"}};
    const Level level = testlevels::checked(shape.fields());
    QSet<QString> firstShapes;
    for (quint64 seed = 1; seed <= 60; ++seed) {
        SeededRandom random(seed);
        const QString first = generateMultiplication(level.mul, random).items.first();
        // The position of × is the first factor's length: 1, 2 or 3 for the three slots.
        firstShapes.insert(QString::number(first.indexOf(u'×')));  // the first factor's length
    }
    // Across 60 seeds, each of the three slots must come first at least once.
    EXPECT_EQ(firstShapes.size(), 3);
}
