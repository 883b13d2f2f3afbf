#pragma once

#include "abacus/addsub/calculationrecord.h"
#include "abacus/board/board.h"

#include <QString>
#include <QStringList>

namespace abacus {

// Adds or subtracts one digit on one rod the way an abacus user does: fewest
// finger moves, carry into / borrow from the rod to the left, and one record
// line (rhyme │ method │ board) per rod touched.
class RhymeEngine {
public:
    // The rhyme and method of one rod: digit d before, digit n added or taken away.
    struct Rule {
        QString rhyme;
        QString method;
    };
    static Rule additionRule(int d, int n);
    static Rule subtractionRule(int d, int n);

    RhymeEngine(Board& board, CalculationRecord& record) : m_board(board), m_record(record) {}

    // n = 0..9 on rod 0..14. Carries are recorded after this rod's line
    // (right to left); borrows before it (left to right). A call whose rod or
    // carry / borrow chain leaves the board must not be made: callers ask
    // canAddDigit / canSubtractDigit first. Such a call changes nothing.
    void addDigit(int rod, int n);
    void subtractDigit(int rod, int n);

    // Whether the digit, with every carry or borrow it causes, stays on rods 0..14.
    bool canAddDigit(int rod, int n) const;
    bool canSubtractDigit(int rod, int n) const;

    // The methods (直加, 满五加, 退位减, ...) that adding or taking away `value`
    // on a board holding `total` uses, digit by digit from the left as a
    // demonstration steps, carries and borrows included; each name once, in
    // the order 直加 满五加 进十加 破五进十加 直减 破五减 退位减 退十补五减.
    // 0 <= total, value < 10^15; a subtraction needs value <= total.
    static QStringList methodsUsed(qint64 total, qint64 value, bool subtract);
    // The same as a set of bits (methodBit of each name), without building texts.
    static unsigned methodBitsUsed(qint64 total, qint64 value, bool subtract);
    static unsigned methodBit(const QString& method);  // 0 for no method of ours

    // The line built last (the demonstrators build their own lines into it too).
    const QString& recordLine() const { return m_recordLine; }
    void setRecordLine(const QString& line) { m_recordLine = line; }

    // The fixed line for a zero digit, without the board column: as wide on
    // screen as rhyme and method columns (U+3000 counts twice, a blank once).
    static const QString kZeroDigitText;

    // Appends the zero-digit line with the board column (no bead moves).
    void appendZeroDigitLine();

private:
    // Upper bead first if it changes, then at most one lower-bead toggle.
    void moveBeads(int rod, int from, int to);
    void appendLine(const QString& rhyme, const QString& method);

    Board& m_board;
    CalculationRecord& m_record;
    QString m_recordLine;
};

}  // namespace abacus
