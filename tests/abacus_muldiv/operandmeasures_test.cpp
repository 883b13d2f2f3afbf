/*
 * Checks the free functions that measure operand text. placeCount counts digits before the point,
 * and for a pure fraction gives minus the zeros right after it. significantDigits drops the point
 * and the leading and trailing zeros. strippedDigits drops only the point and leading zeros.
 * placeDigits places a digit string by a power of ten, and scaledOperand moves an operand's point.
 */
#include "abacus/muldiv/operandmeasures.h"

#include <gtest/gtest.h>

using namespace abacus;

TEST(OperandMeasures, PlaceCount)
{
    // For example, "0.005" has two zeros after the point, giving -2. A bare "0" counts as one
    // place, but "0.0" counts as none.
    const std::pair<const char*, int> cases[] = {
        {"12", 2},   {"1200", 4}, {"3.4", 1},   {"12.5", 2}, {"30.5", 2},   {"0.5", 0},  {".5", 0},
        {"0.05", -1}, {"0.005", -2}, {"0.0120", -1}, {"0", 1},   {"0.0", 0},   {"10.05", 2}, {"0.10", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(placeCount(QString::fromLatin1(text)), expected) << text;
}

TEST(OperandMeasures, SignificantAndStrippedDigits)
{
    struct Case {
        const char* text;
        const char* significant;
        const char* stripped;
    };
    const Case cases[] = {
        {"0.0120", "12", "120"}, {"1200", "12", "1200"}, {"30.5", "305", "305"}, {"12.5", "125", "125"},
        {"305", "305", "305"},   {"0.5", "5", "5"},       {"1.2", "12", "12"},    {"100.001", "100001", "100001"},
        {"0", "0", "0"},         {"0.0", "00", "00"},     {"7", "7", "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(significantDigits(QString::fromLatin1(c.text)), QString::fromLatin1(c.significant)) << c.text;
        EXPECT_EQ(strippedDigits(QString::fromLatin1(c.text)), QString::fromLatin1(c.stripped)) << c.text;
    }
}

TEST(OperandMeasures, PlaceDigitsAndScaling)
{
    EXPECT_EQ(placeDigits(QStringLiteral("156"), -3), QStringLiteral("0.156"));
    EXPECT_EQ(placeDigits(QStringLiteral("12"), 2), QStringLiteral("1200"));
    EXPECT_EQ(placeDigits(QStringLiteral("120"), -1), QStringLiteral("12"));
    EXPECT_EQ(placeDigits(QStringLiteral("5"), -4), QStringLiteral("0.0005"));
    // Leading and trailing zeros drop from the placed value, so "0130" at -2 gives 1.3; all zeros
    // give "0".
    EXPECT_EQ(placeDigits(QStringLiteral("0130"), -2), QStringLiteral("1.3"));
    EXPECT_EQ(placeDigits(QStringLiteral("000"), -1), QStringLiteral("0"));
    EXPECT_EQ(scaledOperand(QStringLiteral("1.5"), 2), QStringLiteral("150"));
    EXPECT_EQ(scaledOperand(QStringLiteral("0.005"), 2), QStringLiteral("0.5"));
    // scaledOperand multiplies by ten to the given power: 0.0012 × 1000 = 1.2.
    EXPECT_EQ(scaledOperand(QStringLiteral("0.0012"), 3), QStringLiteral("1.2"));
}
