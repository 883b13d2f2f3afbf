#pragma once

#include "abacus/addsub/calculationrecord.h"
#include "abacus/board/board.h"

#include <QString>

namespace abacus {

// Adds or subtracts one digit on one rod the way an abacus user does: fewest
// finger moves, carry into / borrow from the rod to the left, and one record
// line (rhyme │ method │ board) per rod touched.
class RhymeEngine {
public:
    RhymeEngine(Board& board, CalculationRecord& record) : m_board(board), m_record(record) {}

    // n = 0..9 on rod 0..14. Carries are recorded after this rod's line
    // (right to left); borrows before it (left to right).
    void addDigit(int rod, int n);
    void subtractDigit(int rod, int n);

    // The line built last (the demonstrators build their own lines into it too).
    const QString& recordLine() const { return m_recordLine; }
    void setRecordLine(const QString& line) { m_recordLine = line; }

    // The fixed line for a zero digit, without the board column.
    static const QString kZeroDigitText;

private:
    Board& m_board;
    CalculationRecord& m_record;
    QString m_recordLine;
};

}  // namespace abacus
