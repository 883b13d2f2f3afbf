/*
 * Makes the multiplication and division items of one section. generateSection builds one item for
 * each used slot among the first count slots. All items share one RoundingQuota, so the section's
 * two-decimal items together stay within roundDown and roundUp. Whole-result slots use factors or
 * divisors that do not end in 0. Two-decimal slots redraw until the quota accepts the item's
 * rounding kind. drainInRandomOrder then places the items in random order in a count-sized list
 * and builds the CR LF-separated text.
 */
#include "muldiv.h"

#include <optional>

namespace drillgen {
namespace {

const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");

// A random value of the given digits that does not end in 0.
qint64 drawNotEndingInZero(RandomSource& random, int digits)
{
    qint64 value = 0;
    do
        value = randomDigits(random, digits);
    while (value % 10 == 0);
    return value;
}

// Quotas of two-decimal items, counted over the whole section.
class RoundingQuota {
public:
    explicit RoundingQuota(const MulDivSection& section) : m_downLeft(section.roundDown), m_upLeft(section.roundUp) {}

    // Takes one item of the kind when the quota still allows it.
    bool take(Rounding rounding)
    {
        // Binds to the matching counter, so the decrement uses up that kind's quota.
        int& left = rounding == Rounding::Up ? m_upLeft : m_downLeft;
        if (left <= 0)
            return false;
        --left;
        return true;
    }

private:
    int m_downLeft;
    int m_upLeft;
};

// Moves the work list into the section's list in random order.
MulDivResult drainInRandomOrder(QStringList work, int count, RandomSource& random)
{
    MulDivResult result;
    // The list has count entries. next advances only over real items, so the entries left empty
    // for unused slots sit at the end.
    result.items = QStringList(qMax(count, 0));
    for (qsizetype next = 0; !work.isEmpty(); ++next) {
        const qsizetype at = randomIndex(random, work.size());
        result.items[next] = work.at(at);
        result.text += work.at(at) + QStringLiteral("\r\n\r\n");
        work.removeAt(at);
    }
    return result;
}

QString multiplicationItem(const MulDivSection& section, int k, RandomSource& random, RoundingQuota& quota)
{
    const SlotSize size = section.slot(k);
    if (!section.twoDecimal(k)) {
        const qint64 a = drawNotEndingInZero(random, size.first);
        const qint64 b = drawNotEndingInZero(random, size.second);
        return groupedText(a) + kTimes + groupedText(b) + u'=';
    }
    // Drawn integers are read as hundredths, so 1234 is shown as 12.34. The loop ends only when
    // the quota accepts the product's rounding kind.
    for (;;) {
        const qint64 a = drawNotEndingInZero(random, size.first);
        const qint64 b = drawNotEndingInZero(random, size.second);
        if (quota.take(productRounding(a, b)))
            return groupedTwoDecimalText(a) + kTimes + groupedTwoDecimalText(b) + u'=';
    }
}

QString divisionItem(const MulDivSection& section, int k, RandomSource& random, RoundingQuota& quota)
{
    const SlotSize size = section.slot(k);
    if (!section.twoDecimal(k)) {
        const qint64 divisor = drawNotEndingInZero(random, size.first);
        const qint64 quotient = randomDigits(random, size.second);
        // The dividend is divisor × quotient, so the division comes out whole.
        return groupedText(divisor * quotient) + kDivide + QString::number(divisor) + u'=';
    }
    for (;;) {
        const qint64 divisor = drawNotEndingInZero(random, size.first);
        const qint64 quotient = randomDigits(random, size.second);
        // The remainder is randomIndex(divisor) + 1. When the quotient has fewer than three
        // decimals or its rounding kind is used up, another triple is drawn.
        const qint64 remainder = randomIndex(random, divisor) + 1;
        const std::optional<Rounding> rounding = quotientRounding(divisor, remainder);
        if (rounding && quota.take(*rounding))
            return groupedText(divisor * quotient + remainder) + kDivide + QString::number(divisor) + u'=';
    }
}

template <typename MakeItem>
MulDivResult generateSection(const MulDivSection& section, RandomSource& random, MakeItem makeItem)
{
    if (section.count <= 0)
        return {};
    RoundingQuota quota(section);
    QStringList work;
    for (int k = 0; k < qMin(section.count, kSlots); ++k)
        if (section.slotUsed(k))
            work.append(makeItem(section, k, random, quota));
    return drainInRandomOrder(work, section.count, random);
}

}  // namespace

QString groupedText(qint64 value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when a multiple of three digits remains. For "1234567", i =
        // 1 leaves 6 digits, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += u',';
        text += digits.at(i);
    }
    return value < 0 ? u'-' + text : text;
}

QString groupedTwoDecimalText(qint64 hundredths)
{
    // Example: 123456 becomes groupedText(1234) + "." + "56", and 5 becomes "0" + "." + "05".
    return groupedText(hundredths / 100) + u'.' + QString::number(hundredths % 100).rightJustified(2, u'0');
}

Rounding productRounding(qint64 aHundredths, qint64 bHundredths)
{
    // 1.25 × 1.25: 125 × 125 = 15625, and 15625 % 100 = 25, so the result is Down (1.5625 → 1.56).
    return (aHundredths * bHundredths) % 100 >= 50 ? Rounding::Up : Rounding::Down;
}

std::optional<Rounding> quotientRounding(qint64 divisor, qint64 remainder)
{
    remainder %= divisor;  // a remainder equal to the divisor makes the quotient whole
    // Divisor 4, remainder 1: 100 % 4 = 0, so 0.25 is exact and nothing is returned. Divisor 3,
    // remainder 2: 2000/3 = 666, and 666 % 10 = 6, so the result is Up (0.666… → 0.67).
    if (remainder * 100 % divisor == 0)
        return std::nullopt;
    const qint64 thirdDecimal = remainder * 1000 / divisor % 10;
    return thirdDecimal >= 5 ? Rounding::Up : Rounding::Down;
}

MulDivResult generateMultiplication(const MulDivSection& section, RandomSource& random)
{
    return generateSection(section, random, multiplicationItem);
}

MulDivResult generateDivision(const MulDivSection& section, RandomSource& random)
{
    return generateSection(section, random, divisionItem);
}

}  // namespace drillgen
