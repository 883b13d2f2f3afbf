/*
 * Tests the text helpers for questions: counting decimal digits, telling operand numbers apart,
 * normalising them, placing their characters on rods around a unit rod, and splitting a chain into
 * operator-and-operand links. Each test runs a table of inputs through one helper.
 */
#include "abacus/addsub/questiontext.h"

#include <gtest/gtest.h>

using namespace abacus;

TEST(QuestionText, FractionDigitsCountAfterTheFirstPoint)
{
    // A trailing point counts no digits, and empty text counts zero rather than failing.
    const std::pair<const char*, int> cases[] = {{"12.50", 2}, {"12", 0}, {".5", 1}, {"5.", 0}, {"", 0}};
    for (const auto& [text, digits] : cases)
        EXPECT_EQ(fractionDigits(QString::fromUtf8(text)), digits) << text;
}

TEST(QuestionText, OperandNumbersAreDigitsWithAtMostOnePoint)
{
    // Only ASCII digits with at most one point pass. The full-width minus, letters and inner
    // spaces fail. A lone point and empty text are not numbers, though ".5" and "5." are.
    const std::pair<const char*, bool> cases[] = {
        {"12", true},  {"1.5", true}, {".5", true},   {"5.", true},  {"", false},
        {".", false},  {"1.2.3", false}, {"－5", false}, {"1a", false}, {"1 2", false},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(isOperandNumber(QString::fromUtf8(text)), number) << text;
}

TEST(QuestionText, NormalizeOperandKeepsEveryDigit)
{
    // Leading and trailing zeros are dropped and a bare point gets a leading 0. The long case
    // shows the work is done on the text, not through a double. Invalid text keeps only its
    // leading number, so "1.2.3" gives "1.2" and "abc" gives "0".
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"},     {"1.50", "1.5"}, {".5", "0.5"}, {"", "0"},   {"0.0", "0"}, {"5.", "5"},
        {"12345678901234567.25", "12345678901234567.25"},  // longer than a double holds
        {"abc", "0"},     {"1.2.3", "1.2"},  // not a number: its leading number
    };
    for (const auto& [text, normalized] : cases)
        EXPECT_EQ(normalizeOperand(QString::fromUtf8(text)), QString::fromUtf8(normalized)) << text;
}

TEST(QuestionText, OperandDigitsStandAroundTheUnitRod)
{
    // 12.5 with the unit rod on 2: rods 3, 2, (point), 1.
    EXPECT_EQ(rodOfOperandCharacter(QStringLiteral("12.5"), 0, 2), 3);
    EXPECT_EQ(rodOfOperandCharacter(QStringLiteral("12.5"), 1, 2), 2);
    // Index 3 is the 5 after the point at index 2. The point takes no rod, so the 5 lands on rod
    // 1, just below the unit rod.
    EXPECT_EQ(rodOfOperandCharacter(QStringLiteral("12.5"), 3, 2), 1);
    // These three cases mark the edge of the board with the unit rod on 2: 13 integer digits with
    // 2 decimals fit, but a third decimal or a 14th integer digit does not.
    EXPECT_TRUE(operandFitsBoard(QStringLiteral("1234567890123.45"), 2));
    EXPECT_FALSE(operandFitsBoard(QStringLiteral("0.125"), 2));
    EXPECT_FALSE(operandFitsBoard(QStringLiteral("12345678901234"), 2));
}

TEST(QuestionText, ChainLinks)
{
    // A link starts at its operator and stops before the next one, leaving the rest of the chain,
    // operator included, for the next call.
    auto link = nextChainLink(QStringLiteral("－5＋3="));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->op, kMinus);
    EXPECT_EQ(link->operand, QStringLiteral("5"));
    EXPECT_FALSE(link->last);
    EXPECT_EQ(link->rest, QStringLiteral("＋3="));

    // The operand runs up to "=", and that is what marks the link as last.
    link = nextChainLink(QStringLiteral("×2.5="));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->operand, QStringLiteral("2.5"));
    EXPECT_TRUE(link->last);

    link = nextChainLink(QStringLiteral("－5"));  // the chain ends inside the operand
    ASSERT_TRUE(link);
    // Without a closing "=" or operator a link still comes back, but with no operand; empty text
    // gives no link at all.
    EXPECT_FALSE(link->operand);
    EXPECT_FALSE(nextChainLink({}));
}
