/*
 * Tests how rows of addition items are drawn from a pool of digits. DigitPool holds shuffled
 * blocks of ten digits, each digit once per block. ItemDrawer cuts a row of the requested length
 * from the pool and applies its zero rules: a leading or trailing zero is swapped, a zero may be
 * replaced, zeros are held to a ration, and two decimals may be used. It redraws cuts it rejects
 * and adds fresh blocks when the pool offers nothing acceptable. ScriptedRandom replays the listed
 * draws, so the cut positions and replacement digits are known. itemSigns and the text helpers
 * turn the drawn numbers into item lines.
 */
#include "drillgen/generator/addsub.h"
#include "drillgen/generator/digitpool.h"
#include "testlevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace drillgen;
using testlevels::ScriptedRandom;

namespace {

// Enough non-zero digits after the digits under test that the pool is never
// re-arranged (below 30 digits it is, before every attempt).
const std::string kPad = "123456789123456789123456789123456789";

struct DrawCase {
    const char* name;
    std::string pool;
    int digits;
    // By the case names, these are the zero ration, two decimals and whether the row is the item's
    // last.
    ItemDrawer::Rules rules;
    // Values in [0,1) used in order; a second draw picks a replacement digit, where 0.0 gives 1
    // and 0.99 gives 9.
    std::initializer_list<double> draws;  // then seeded draws
    const char* expected;
};

}  // namespace

// In the two aimed cases the cut ends on the first 0 at index 1 or later. In 7123045 the 0 at
// index 4 gives 30; in 0712304 the leading 0 is passed over for the one at index 5.
TEST(ItemDrawer, OneAttemptFromAKnownPool)
{
    // A first draw of 0 cuts at the start of the pool.
    const DrawCase cases[] = {
        {"plain cut", "482" + kPad, 3, {0, false, false}, {0.0}, "482"},
        {"leading zero swapped", "05" + kPad, 2, {1, false, false}, {0.0}, "50"},
        {"trailing zero swapped", "120" + kPad, 3, {0, false, false}, {0.0}, "102"},
        {"two trailing zeros kept within the ration", "100" + kPad, 3, {1, false, false}, {0.0}, "100"},
        {"last item replaces a zero beyond the ration", "100" + kPad, 3, {0, false, true}, {0.0, 0.0}, "101"},
        {"last item replaces with a random 1..9", "4500" + kPad, 4, {0, false, true}, {0.0, 0.99}, "4509"},
        {"two decimals", "123" + kPad, 3, {0, true, false}, {0.0}, "1.23"},
        {"two decimals after a leading zero swap", "045" + kPad, 3, {0, true, false}, {0.0}, "4.05"},
        {"two decimals of a five-digit row", "10203" + kPad, 5, {0, true, false}, {0.0}, "102.03"},
        {"aimed at the first 0 from the second digit on", "7123045" + kPad, 2, {1, false, false}, {}, "30"},
        {"a 0 in first place is not aimed at", "0712304" + kPad, 2, {1, false, false}, {}, "30"},
    };
    for (const DrawCase& c : cases) {
        ScriptedRandom random(c.draws);
        DigitPool pool(random);
        pool.setDigits(c.pool);
        ItemDrawer drawer(pool, random, c.rules);
        EXPECT_EQ(drawer.drawRow(c.digits).text.toStdString(), c.expected) << c.name;
        // The pool loses exactly the cut's digits, so each case is taken at its first attempt.
        EXPECT_EQ(pool.size(), qsizetype(c.pool.size()) - c.digits) << c.name;
    }
}

TEST(ItemDrawer, RejectedCutsAreDrawnAgain)
{
    // The first cut is rejected; whatever follows must not break the rule.
    struct Case {
        const char* name;
        std::string pool;
        int digits;
        ItemDrawer::Rules rules;
        const char* rejected;
    };
    const Case cases[] = {
        {"a lone 0", "0" + kPad, 1, {0, false, false}, "0"},
        {"00 stays 00", "00" + kPad, 2, {0, false, false}, "00"},
        {"a 0 beyond the ration", "70" + kPad, 2, {0, false, false}, "70"},
    };
    for (const Case& c : cases) {
        // The one scripted draw pins the first, rejected cut at the pool's start; the redraws are
        // seeded, so only the rules are checked.
        ScriptedRandom random({0.0});
        DigitPool pool(random);
        pool.setDigits(c.pool);
        ItemDrawer drawer(pool, random, c.rules);
        const QString text = drawer.drawRow(c.digits).text;
        EXPECT_NE(text.toStdString(), c.rejected) << c.name;
        EXPECT_FALSE(text.startsWith(u'0')) << c.name;
        EXPECT_FALSE(text.endsWith(u'0')) << c.name;
    }
}

TEST(ItemDrawer, ARejectedAimedCutAimsAtTheNextZero)
{
    // The aimed cut needs no random draw, so aiming at the same "0" again
    // would never end: a duplicate "10", then "00", must move on to the next 0.
    ScriptedRandom random({});
    DigitPool pool(random);
    pool.setDigits("1010020" + kPad);
    ItemDrawer drawer(pool, random, {2, false, false});
    // Rejected cuts give their digits back: only the accepted "20" leaves the pool, and "100"
    // stays ahead of the padding.
    EXPECT_EQ(drawer.drawRow(2).text, QStringLiteral("10"));  // pool now 10020...
    EXPECT_EQ(drawer.drawRow(2).text, QStringLiteral("20"));  // "10" is a duplicate, "00" fails, then "20"
    EXPECT_EQ(pool.digits(), "100" + kPad);
}

TEST(ItemDrawer, APoolThatOffersNothingAcceptableGrows)
{
    // The first row takes "5"; then the pool holds only what the next row
    // must reject, so only fresh blocks can end the row.
    struct Case {
        const char* name;
        std::string rest;
    };
    const Case cases[] = {
        {"only zeros left, large pool", std::string(40, '0')},
        {"only zeros left, small pool (re-arranged before every attempt)", "000"},
        {"only a duplicate left", "5"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({0.0});
        DigitPool pool(random);
        pool.setDigits("5" + kPad);
        ItemDrawer drawer(pool, random, {0, false, false});
        ASSERT_EQ(drawer.drawRow(1).text, QStringLiteral("5"));
        // The pool is replaced after the first row, so only what the next row must reject is left
        // in it.
        pool.setDigits(c.rest);
        const QString text = drawer.drawRow(1).text;
        EXPECT_NE(text, QStringLiteral("5")) << c.name;
        EXPECT_NE(text, QStringLiteral("0")) << c.name;
        // addedBlocks counts the fresh blocks the drawer had to add.
        EXPECT_GE(drawer.addedBlocks(), 1) << c.name;
    }
}

TEST(DigitPool, BlocksHoldEachDigitOnceAndNoTwoZerosMeet)
{
    // Each of 200 seeds fills 60 blocks, which makes 600 digits.
    for (quint64 seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        DigitPool pool(random);
        pool.fill(60);
        ASSERT_EQ(pool.size(), 600);
        // The whole string is searched, so two zeros may not meet across a block boundary either.
        EXPECT_EQ(pool.digits().find("00"), std::string::npos) << seed;
        for (qsizetype b = 0; b < 60; ++b) {
            std::string block = pool.digits().substr(size_t(b) * 10, 10);
            std::sort(block.begin(), block.end());
            ASSERT_EQ(block, "0123456789") << seed;
        }
    }
}

TEST(ItemSigns, SubtractsOnlyWhereTheRulesAllow)
{
    struct Case {
        const char* name;
        QList<qint64> values;
        bool mixed;
        int maxMinus;
        QList<bool> minus;
    };
    // One flag per row, true where the row is subtracted. In the reach case the rows are 5, 5, 10,
    // 3, 1: the 10 stays added because it equals the running 5+5, and the 3 is subtracted from 20.
    const Case cases[] = {
        {"addition only", {50, 1, 2, 3, 4}, false, 3, {false, false, false, false, false}},
        {"second and last always added", {50, 1, 2, 3}, true, 3, {false, false, true, false}},
        {"never two in a row", {50, 1, 2, 3, 4, 5}, true, 3, {false, false, true, false, true, false}},
        {"at most maxMinus", {50, 1, 2, 3, 4, 5, 6}, true, 1, {false, false, true, false, false, false, false}},
        {"not when it reaches the value so far", {5, 5, 10, 3, 1}, true, 3, {false, false, false, true, false}},
        {"three rows have no place for a minus", {50, 1, 2}, true, 3, {false, false, false}},
        {"one row", {7}, true, 3, {false}},
    };
    for (const Case& c : cases) {
        QList<AddSubNumber> numbers;
        for (qint64 v : c.values)
            numbers.append({QString::number(v), v});
        EXPECT_EQ(itemSigns(numbers, c.mixed, c.maxMinus), c.minus) << c.name;
    }
}

TEST(AddSubText, ItemLinesAndEditorLine)
{
    const QList<AddSubNumber> numbers = {{"123", 123}, {"456", 456}, {"78", 78}, {"90", 90}};
    const QList<bool> minus = {false, false, true, false};
    // Rows are joined by CRLF with '-' in front of subtracted rows and no final break; the editor
    // line joins them with + and - and ends in '='.
    EXPECT_EQ(addSubItemText(numbers, minus), QStringLiteral("123\r\n456\r\n-78\r\n90"));
    EXPECT_EQ(addSubEditorLine(numbers, minus), QStringLiteral("123+456-78+90="));
    EXPECT_EQ(addSubEditorLine({{"1.05", 105}}, {false}), QStringLiteral("1.05="));
}
