#pragma once

#include <QString>

#include <optional>

namespace abacus {

// One step of the division (归除): the partial dividend from the scan offset,
// its quotient digit and the rods they stand on. A scan offset counts rods
// rightward from rod 12; rods right of rod 0 read as 0.
struct DivisionStep {
    qint64 partial = 0;
    int endOffset = 0;    // scan offset of the partial dividend's last digit
    int lastRod = 0;      // rod of that digit (may lie right of rod 0)
    int quotient = 0;     // the quotient digit, 1..9
    int quotientRod = 0;  // where it goes: lastRod + divisor digits + 1
};

// The next step of a division from `scanOffset`, or nothing when the dividend
// right of the scan is used up or when the step would put its quotient digit
// or a non-zero digit of its subtraction off the board.
std::optional<DivisionStep> nextDivisionStep(const QString& boardString, int scanOffset, qint64 divisor);

// True when the dividend right of the scan still holds a digit; false means
// the division came out even.
bool dividendLeft(const QString& boardString, int scanOffset);

// The scan offset after a step: the remainder's first digit (for remainder 0,
// the rod where the partial dividend ended).
int scanOffsetAfter(const DivisionStep& step, qint64 divisor);

// A whole division worked on a copy of the board.
struct DivisionOutcome {
    int stepsWorked = 0;
    // The quotient rod of the step the division stopped before, when it
    // stopped with dividend left because that step did not fit the board.
    std::optional<int> cutAtQuotientRod;
};
DivisionOutcome workDivision(QString boardString, int scanOffset, qint64 divisor);

}  // namespace abacus
