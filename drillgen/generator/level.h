#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace drillgen {

// Shape of one grade level: the 74 fields of a level line (counted from 0),
// read as numbers. checkLevel() makes one only from a level that generation
// can finish.

inline constexpr int kLevelFieldCount = 74;
inline constexpr int kMaxRows = 20;          // field 2
inline constexpr int kSlots = 20;            // multiplication / division slots
inline constexpr int kMaxAddSubItems = 100;  // field 1
inline constexpr int kMaxNumberDigits = 15;  // any number of the sheet
inline constexpr int kMaxPairDigits = 18;    // factors together, divisor and quotient together

// Digits of the two numbers of a multiplication or division slot, written
// digits.digits in the level (3.2: three-digit by two-digit).
struct SlotSize {
    int first = 0;   // first factor, or divisor
    int second = 0;  // second factor, or (whole part of the) quotient
};

struct MulDivSection {
    int firstField = 0;                  // 26 for multiplication, 50 for division
    int count = 0;                       // items on the sheet, 0..20
    int whole = 0;                       // leading items with whole results
    int roundDown = 0;                   // most two-decimal items rounding down at the second decimal
    int roundUp = 0;                     // most two-decimal items rounding up
    std::array<double, kSlots> slotSizes{};  // slot values as written; 0: no item

    bool slotUsed(int k) const { return slotSizes[k] != 0.0; }
    bool twoDecimal(int k) const { return k >= whole; }
    SlotSize slot(int k) const;
    int twoDecimalItems() const;  // used slots among the first count that are two-decimal
};

struct Level {
    QString name;                           // field 0
    int items = 0;                          // field 1: addition/subtraction items
    int rows = 0;                           // field 2: rows per item
    int wholeItems = 0;                     // field 3: leading whole-number items
    int pureAddItems = 0;                   // field 4: leading addition-only items
    int maxMinus = 0;                       // field 5: most minus signs in a mixed item
    std::array<int, kMaxRows> rowDigits{};  // fields 6..25
    MulDivSection mul;                      // fields 26..49
    MulDivSection div;                      // fields 50..73

    bool twoDecimalItem(int item) const { return item > wholeItems; }  // item counted from 1
    bool pureAddition(int item) const { return item <= pureAddItems; }
    int zeroQuota() const;    // numbers ending in 0 per item: rows / 10, halves to even
    int poolBlocks() const;   // blocks of ten digits: items * (fields 6..25) / 10, halves to even
    int digitsDrawn() const;  // items * (digits of rows 1..rows)
};

// The level of a level line's fields (levelParams) when generation can finish
// with it, else a Chinese message naming the field and the rule it breaks.
struct LevelCheck {
    std::optional<Level> level;
    QString error;
};

LevelCheck checkLevel(const QStringList& levelParams);

// Number fields: the leading number of the text; integer fields rounded half
// to even (and held within the int range).
double slotSizeField(const QString& text);
int integerField(const QString& text);

}  // namespace drillgen
