#pragma once

#include "common/exactvalue.h"

#include <QString>
#include <QStringList>

namespace abacus {

// A line of the question list or of a bank: its first character is an ASCII digit.
bool isQuestionLine(const QString& line);

// What practice shows and marks: the line up to and including its first "="
// (empty without one).
QString questionPart(const QString& line);

// The correct value of a question. Numbers, + - × ÷ (ASCII or full-width)
// and brackets are worked exactly; a question with the evaluator's other
// operators (^ √ ! ∑ int() takes the evaluator's value. A division by zero,
// a missing number or other characters after the digits: it cannot be
// worked (isWorked() false), and no answer is right.
common::CorrectValue questionValue(const QString& question);

// An answer (its leading number) is right when it equals the exact value, or
// the value rounded half up to two decimals, or, for a quotient not shown in
// full, the value rounded half up to the answer's own decimals (two or more).
bool isRightAnswer(const QString& answer, const common::CorrectValue& value);

// "（按四舍五入保留两位小数：2.33）" for a value that does not end within two
// decimals; empty otherwise.
QString roundingNote(const common::CorrectValue& value);

// 100 × (right ÷ answered rounded half to even to 4 places), with numberText: 2 of 3 gives 66.67.
QString rateText(int right, int answered);

// The end of a test: every question line marked with the practice rule.
// The answer is the text after the first "=" up to the first blank (an
// answer without a digit is none): question + answer + "  √", or
// question + answer + "  ×  " + correct value; a question that cannot be
// worked: question + answer + "  ?  无法计算", not counted among the
// questions. A line without "=" is its own question.
enum class Mark { Right, Wrong, CannotBeWorked };

struct MarkedLine {
    QString line;      // the marked line
    QString question;  // up to and including "="
    QString answer;    // empty: none
    QString correct;   // the correct value as shown; empty when it cannot be worked
    Mark mark = Mark::Wrong;
};
MarkedLine markAnsweredLine(const QString& line);

struct TestScore {
    int questions = 0;
    int right = 0;
    int cannotBeWorked = 0;
    // "共N题，答对M题，正确率R%", and "，另有K题无法计算" when K > 0
    QString summary() const;
};
QString markTestLine(const QString& line, bool* right = nullptr);
TestScore markTestLines(QStringList& lines);

}  // namespace abacus
