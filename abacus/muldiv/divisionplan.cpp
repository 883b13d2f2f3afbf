#include "divisionplan.h"

#include <algorithm>

namespace abacus {
namespace {

constexpr int kRods = 15;
constexpr int kScanBaseRod = 12;

bool onBoard(int rod) { return rod >= 0 && rod < kRods; }

int digitOn(const QString& boardString, int rod)
{
    return onBoard(rod) ? boardString.at(kRods - 1 - rod).digitValue() : 0;
}

qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// Every non-zero digit the subtraction of q × divisor takes, tens and units
// of q × each divisor digit, lies on the board.
bool subtractionFits(qint64 divisor, int q, int lastRod)
{
    const QString digits = QString::number(divisor);
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const int place = lastRod + int(digits.size() - 1 - k);
        const int product = q * digits.at(k).digitValue();
        if ((product / 10 > 0 && !onBoard(place + 1)) || (product % 10 > 0 && !onBoard(place)))
            return false;
    }
    return true;
}

// The step from the scan offset as the digits give it, whether it fits the
// board or not. The partial dividend stays below ten times the divisor; the
// dividend left guarantees a non-zero digit within the board, so the scan ends.
DivisionStep stepFrom(const QString& boardString, int scanOffset, qint64 divisor)
{
    DivisionStep step;
    step.endOffset = scanOffset;
    step.partial = digitOn(boardString, kScanBaseRod - scanOffset);
    while (step.partial < divisor) {
        ++step.endOffset;
        step.partial = step.partial * 10 + digitOn(boardString, kScanBaseRod - step.endOffset);
    }
    step.lastRod = kScanBaseRod - step.endOffset;
    step.quotient = int(step.partial / divisor);
    step.quotientRod = step.lastRod + int(QString::number(divisor).size()) + 1;
    return step;
}

bool fitsBoard(const DivisionStep& step, qint64 divisor)
{
    return onBoard(step.quotientRod) && subtractionFits(divisor, step.quotient, step.lastRod);
}

// The board string after a step (quotient digit added, product subtracted);
// nothing when beads set by hand leave no room for it.
std::optional<QString> boardAfter(const QString& boardString, const DivisionStep& step, qint64 divisor)
{
    // The step fits the board, so whole-number arithmetic on the 15 digits is
    // what the beads do: the product's digits right of rod 0 are zeros.
    qint64 value = boardString.toLongLong() + step.quotient * powerOfTen(step.quotientRod);
    const qint64 product = step.quotient * divisor;
    value -= step.lastRod >= 0 ? product * powerOfTen(step.lastRod) : product / powerOfTen(-step.lastRod);
    if (value < 0 || value >= powerOfTen(kRods))  // only beads set by hand get here
        return std::nullopt;
    return QString::number(value).rightJustified(kRods, u'0');
}

}  // namespace

bool dividendLeft(const QString& boardString, int scanOffset)
{
    const QString rest = boardString.mid(std::max(0, scanOffset + 2));
    return std::any_of(rest.begin(), rest.end(), [](QChar c) { return c != u'0'; });
}

std::optional<DivisionStep> nextDivisionStep(const QString& boardString, int scanOffset, qint64 divisor)
{
    if (divisor <= 0 || !dividendLeft(boardString, scanOffset))
        return std::nullopt;
    const DivisionStep step = stepFrom(boardString, scanOffset, divisor);
    if (!fitsBoard(step, divisor))
        return std::nullopt;
    return step;
}

int scanOffsetAfter(const DivisionStep& step, qint64 divisor)
{
    const qint64 remainder = step.partial - step.quotient * divisor;
    return step.endOffset - int(QString::number(remainder).size()) + 1;
}

DivisionOutcome workDivision(QString boardString, int scanOffset, qint64 divisor)
{
    DivisionOutcome outcome;
    while (divisor > 0 && dividendLeft(boardString, scanOffset)) {
        const DivisionStep step = stepFrom(boardString, scanOffset, divisor);
        if (!fitsBoard(step, divisor)) {
            outcome.cutAtQuotientRod = step.quotientRod;
            break;
        }
        const std::optional<QString> after = boardAfter(boardString, step, divisor);
        if (!after)
            break;
        boardString = *after;
        scanOffset = scanOffsetAfter(step, divisor);
        ++outcome.stepsWorked;
    }
    return outcome;
}

}  // namespace abacus
