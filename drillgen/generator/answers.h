#pragma once

#include <QString>
#include <QStringList>

namespace drillgen {

struct Sheet;

// The correct answers of a sheet's items, computed exactly from the integers
// the item texts hold (never through a double), so a long sum or a product of
// two long factors is right to its last digit. Each is written as numberText
// writes a number (no grouping, no trailing zeros, "0" before the point below
// 1) but always in plain digits. An item that holds no such calculation (the
// empty entries of unused slots) has the empty answer.

// Exact sum of an addition/subtraction item (numbers on lines of their own,
// "-" before subtracted ones).
QString addSubAnswer(const QString& item);

// "a×b=": the exact product rounded half up to two decimals.
QString mulAnswer(const QString& item);

// "x÷v=": the exact quotient rounded half up to two decimals.
QString divAnswer(const QString& item);

// The answers of every item, in item order.
struct SheetAnswers {
    QStringList addSub;
    QStringList mul;
    QStringList div;
};

SheetAnswers sheetAnswers(const Sheet& sheet);

}  // namespace drillgen
