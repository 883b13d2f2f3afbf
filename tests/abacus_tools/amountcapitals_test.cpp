#include "abacus/tools/amountcapitals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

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

namespace {

// Reads capitals back into hundredths of a yuan: digits, 拾佰仟 inside a
// group, 万亿兆 closing a group, 元 closing the units, then 角 and 分.
std::optional<qint64> readCapitals(const QString& text)
{
    static const QString digits = QStringLiteral("零壹贰叁肆伍陆柒捌玖");
    static const QString placeUnits = QStringLiteral("拾佰仟");
    static const QString groupUnits = QStringLiteral("万亿兆");
    qint64 total = 0, group = 0, digit = 0;
    bool yuanSeen = false;
    for (QChar c : text) {
        if (digits.contains(c)) {
            digit = digits.indexOf(c);
        } else if (placeUnits.contains(c)) {
            group += digit * qint64(std::pow(10, placeUnits.indexOf(c) + 1));
            digit = 0;
        } else if (groupUnits.contains(c)) {
            total += (group + digit) * qint64(std::pow(10, 4 * (groupUnits.indexOf(c) + 1)));
            group = digit = 0;
        } else if (c == u'元') {
            total = (total + group + digit) * 100;
            group = digit = 0;
            yuanSeen = true;
        } else if (c == u'角' || c == u'分') {
            total += digit * (c == u'角' ? 10 : 1);
            digit = 0;
        } else if (c != u'整') {
            return std::nullopt;
        }
    }
    return yuanSeen ? std::optional(total) : std::nullopt;
}

}  // namespace

// Amounts of every length with zeros in every place read back to their value,
// with one 零 at most between two digits, none before a unit or 元, and no
// unit for a group of four zeros.
TEST(AmountToCapitals, EveryAmountReadsBackToItsValue)
{
    std::mt19937_64 random(20261213);
    for (int round = 0; round < 20000; ++round) {
        const int length = 1 + int(random() % 16);
        QString integer;
        for (int i = 0; i < length; ++i)
            integer += QChar(u'0' + (random() % 3 == 0 ? int(random() % 10) : 0));
        if (integer.front() == u'0' && length > 1)
            integer[0] = QChar(u'1' + int(random() % 9));
        const int cents = random() % 2 == 0 ? 0 : int(random() % 100);
        const QString amount = integer + u'.' + QString::number(cents).rightJustified(2, u'0');
        const AmountCapitals result = amountToCapitals(amount);
        ASSERT_EQ(result.refusal, Refusal::None) << amount.toStdString();
        EXPECT_EQ(readCapitals(result.text), integer.toLongLong() * 100 + cents)
            << amount.toStdString() << " " << result.text.toStdString();
        EXPECT_FALSE(result.text.contains(QStringLiteral("零零"))) << result.text.toStdString();
        for (const char* empty : {"兆亿", "兆万", "亿万"})  // a group of four zeros has no unit
            EXPECT_FALSE(result.text.contains(QString::fromUtf8(empty))) << result.text.toStdString();
        for (const char* after : {"拾", "佰", "仟", "万", "亿", "兆"})
            EXPECT_FALSE(result.text.contains(QStringLiteral("零") + QString::fromUtf8(after))) << result.text.toStdString();
        if (integer.toLongLong() != 0) {
            EXPECT_FALSE(result.text.contains(QStringLiteral("零元"))) << result.text.toStdString();
        }
    }
}
