#pragma once

#include "digitpool.h"
#include "level.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace drillgen {

// One number of an addition/subtraction item.
struct AddSubNumber {
    QString text;      // as shown: digits, or two decimals ("12.34")
    qint64 value = 0;  // the drawn digits read as a whole number (hundredths in two-decimal items)
};

// Draws the rows of one addition/subtraction item from the digit pool, one
// attempt after another, by the rules for leading and trailing zeros, the
// ration of numbers ending in 0, two decimals and duplicates.
class ItemDrawer {
public:
    struct Rules {
        int zeroQuota = 0;        // most numbers ending in 0
        bool twoDecimal = false;  // numbers are shown with two decimals
        bool lastItem = false;    // a 0 beyond the ration becomes a random 1..9 instead of a rejection
    };

    // After this many rejected attempts in a row the pool gets a fresh block.
    static constexpr int kAttemptsBeforeNewBlock = 50;
    // Below this many digits the pool is re-arranged before every attempt.
    static constexpr qsizetype kLowPool = 30;

    ItemDrawer(DigitPool& pool, RandomSource& random, Rules rules);

    // Draws the number of the next row. Always ends: a rejected cut aimed at
    // a "0" is not aimed there again, and every kAttemptsBeforeNewBlock
    // rejections the pool grows by a block.
    const AddSubNumber& drawRow(int digits);

    const QList<AddSubNumber>& numbers() const { return m_numbers; }
    int addedBlocks() const { return m_addedBlocks; }
    int replacedZeros() const { return m_replacedZeros; }

private:
    std::optional<AddSubNumber> attempt(int digits, qsizetype& zeroFrom);
    bool isDuplicate(const QString& text) const;

    DigitPool& m_pool;
    RandomSource& m_random;
    Rules m_rules;
    QList<AddSubNumber> m_numbers;
    int m_endingInZero = 0;
    int m_addedBlocks = 0;
    int m_replacedZeros = 0;
};

// Signs of an item's numbers (after the row shuffle): true = subtracted. The
// first, second and last numbers are added; in a mixed item a number from the
// third to the second-to-last is subtracted when fewer than maxMinus numbers
// have been, the one before was added, and it is smaller than the value so
// far. Every partial result then stays above zero.
QList<bool> itemSigns(const QList<AddSubNumber>& numbers, bool mixed, int maxMinus);

// Numbers on separate lines (CR LF), "-" before subtracted ones.
QString addSubItemText(const QList<AddSubNumber>& numbers, const QList<bool>& minus);
// Numbers joined by "+" and "-", ended by "=".
QString addSubEditorLine(const QList<AddSubNumber>& numbers, const QList<bool>& minus);

// "####0.00" of a number of hundredths: 105 -> "1.05".
QString twoDecimalText(qint64 hundredths);

// What became of the digit pool, for tests and measurements.
struct PoolReport {
    int blocks = 0;         // blocks of ten digits at the start
    int addedBlocks = 0;    // fresh blocks added when the rest formed no acceptable number
    int replacedZeros = 0;  // final 0s of the last item replaced by a random 1..9
    QString left;           // digits never used
};

struct AddSubSection {
    QStringList items;        // addSubItems
    QStringList editorLines;  // one line per item
    PoolReport pool;
};

AddSubSection generateAddSub(const Level& level, RandomSource& random);

}  // namespace drillgen
