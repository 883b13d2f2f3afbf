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

// How an answer is written. Plain: as numberText writes the number, the
// sheet's JSON form. Printed: as the papers and the 成绩 dialog show it, the
// same value with its decimals written out: × and ÷ with both decimals
// (8598.30, 0.50, 7974.00), a sum with as many decimals as the most any of
// its numbers has (118089.40).
enum class AnswerForm { Plain, Printed };

// Exact sum of an addition/subtraction item (numbers on lines of their own,
// "-" before subtracted ones).
QString addSubAnswer(const QString& item, AnswerForm form);
inline QString addSubAnswer(const QString& item) { return addSubAnswer(item, AnswerForm::Plain); }

// "a×b=": the exact product rounded half up to two decimals.
QString mulAnswer(const QString& item, AnswerForm form);
inline QString mulAnswer(const QString& item) { return mulAnswer(item, AnswerForm::Plain); }

// "x÷v=": the exact quotient rounded half up to two decimals.
QString divAnswer(const QString& item, AnswerForm form);
inline QString divAnswer(const QString& item) { return divAnswer(item, AnswerForm::Plain); }

// The answers of every item, in item order.
struct SheetAnswers {
    QStringList addSub;
    QStringList mul;
    QStringList div;
};

SheetAnswers sheetAnswers(const Sheet& sheet, AnswerForm form = AnswerForm::Plain);

}  // namespace drillgen
