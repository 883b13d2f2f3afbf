#include "abacus/tools/amountcapitals.h"

#include <gtest/gtest.h>

using namespace abacus;
using Refusal = AmountCapitals::Refusal;

namespace {

struct Case {
    const char* amount;
    const char* capitals;
};

void expectCapitals(const Case& c)
{
    const AmountCapitals result = amountToCapitals(QString::fromUtf8(c.amount));
    EXPECT_EQ(result.refusal, Refusal::None) << c.amount;
    EXPECT_EQ(result.text.toStdString(), c.capitals) << c.amount;
}

}  // namespace

TEST(AmountToCapitals, WorkedExamplesOfTheAmountTool)
{
    const Case cases[] = {
        {"0", "零元整"},
        {"10", "壹拾元整"},
        {"101", "壹佰零壹元整"},
        {"1010", "壹仟零壹拾元整"},
        {"10001", "壹万零壹元整"},
        {"100010", "壹拾万零壹拾元整"},
        {"1000000", "壹佰万元整"},
        {"100000001", "壹亿零壹元整"},
        {"1000000000000", "壹兆元整"},
        {"1234.56", "壹仟贰佰叁拾肆元伍角陆分"},
        {"12.3", "壹拾贰元叁角整"},
        {"12.05", "壹拾贰元零伍分"},
        {"0.5", "零元伍角整"},
        {"20.00", "贰拾元整"},
    };
    for (const Case& c : cases)
        expectCapitals(c);
}

// A group of four zeros drops its unit; a zero run gives one 零 before the
// next digit of the same group, none at a group's end.
TEST(AmountToCapitals, GroupBoundaries)
{
    const Case cases[] = {
        {"10000", "壹万元整"},
        {"100000", "壹拾万元整"},
        {"10010", "壹万零壹拾元整"},
        {"1000010", "壹佰万零壹拾元整"},
        {"10001000", "壹仟万壹仟元整"},
        {"100000000", "壹亿元整"},
        {"100010000", "壹亿零壹万元整"},
        {"1000000001", "壹拾亿零壹元整"},
        {"1000000010000", "壹兆零壹万元整"},
        {"1000000000000000", "壹仟兆元整"},
        {"9999999999999999", "玖仟玖佰玖拾玖兆玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"},
        {"1000000000000000.5", "壹仟兆元伍角整"},
    };
    for (const Case& c : cases)
        expectCapitals(c);
}

TEST(AmountToCapitals, NumberTextsAreReadAsTheirExactValue)
{
    const Case cases[] = {
        {"0012.50", "壹拾贰元伍角整"}, {"+7", "柒元整"},     {" 8 ", "捌元整"},
        {".5", "零元伍角整"},         {"5.", "伍元整"},      {"0.05", "零元零伍分"},
        {"000", "零元整"},            {"0.0", "零元整"},     {"5E+15", "伍仟兆元整"},
        {"1.E3", "壹仟元整"},         {"0E+999", "零元整"},  {"0.00000000000000000001E+20", "壹元整"},
        // Of the decimals only 角 and 分 are written.
        {"1.234", "壹元贰角叁分"},     {"1.001", "壹元整"},   {"1.205", "壹元贰角整"},
        // The exact decimal keeps 28 significant digits, rounded half to even.
        {"0.99999999999999999999999999995", "壹元整"},
        {"0.12999999999999999999999999994", "零元壹角贰分"},
    };
    for (const Case& c : cases)
        expectCapitals(c);
}

TEST(AmountToCapitals, RefusesWhatIsNoAmount)
{
    struct Refused {
        const char* amount;
        Refusal refusal;
    };
    const Refused cases[] = {
        {"-5", Refusal::InvalidNumber},
        {"5-", Refusal::InvalidNumber},
        {"1E-3", Refusal::InvalidNumber},
        {"", Refusal::InvalidNumber},
        {"   ", Refusal::InvalidNumber},
        {"abc", Refusal::InvalidNumber},
        {"1.2.3", Refusal::InvalidNumber},
        {"1,000", Refusal::InvalidNumber},
        {"1 000", Refusal::InvalidNumber},
        {"１２", Refusal::InvalidNumber},
        {".", Refusal::InvalidNumber},
        {"E5", Refusal::InvalidNumber},
        {"1E", Refusal::InvalidNumber},
        {"++1", Refusal::InvalidNumber},
        // The unit table ends at 仟兆: more than 16 integer digits.
        {"10000000000000000", Refusal::TooLarge},
        {"12345678901234567.5", Refusal::TooLarge},
        {"1E+16", Refusal::TooLarge},
        {"1E+999999999999", Refusal::TooLarge},
        {"9999999999999999.99999999999995", Refusal::TooLarge},  // rounds to 10^16
    };
    for (const Refused& c : cases) {
        const AmountCapitals result = amountToCapitals(QString::fromUtf8(c.amount));
        EXPECT_EQ(result.refusal, c.refusal) << c.amount;
        EXPECT_TRUE(result.text.isEmpty()) << c.amount;
    }
}
