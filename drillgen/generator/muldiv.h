#pragma once

#include "level.h"
#include "random.h"

#include <QString>
#include <QStringList>

namespace drillgen {

// "##,###": thousands separated by ",". 1234567 -> "1,234,567".
QString groupedText(qint64 value);
// "##,##0.00" of a number of hundredths: 123456 -> "1,234.56", 5 -> "0.05".
QString groupedTwoDecimalText(qint64 hundredths);

// Where a two-decimal result falls at the second decimal.
enum class Rounding { Down, Up };

// Exact product A × B of two two-decimal factors given in hundredths: its
// third and fourth decimals (the last two digits of a × b) of 50 or more round up.
Rounding productRounding(qint64 aHundredths, qint64 bHundredths);

// Exact quotient (v × q + t) / v with 1 <= t <= v: nothing when it has fewer
// than three decimals, else whether its third decimal rounds it up.
std::optional<Rounding> quotientRounding(qint64 divisor, qint64 remainder);

struct MulDivResult {
    QStringList items;  // one entry per slot of the section (count entries); empty entries at the end for unused slots
    QString text;       // each item followed by CR LF CR LF, in list order
};

MulDivResult generateMultiplication(const MulDivSection& section, RandomSource& random);
MulDivResult generateDivision(const MulDivSection& section, RandomSource& random);

}  // namespace drillgen
