#pragma once

#include <QString>
#include <QStringList>

namespace abacus {

// A line of the question list or of a bank: its first character is an ASCII digit.
bool isQuestionLine(const QString& line);

// What practice shows and marks: the line up to and including its first "="
// (empty without one).
QString questionPart(const QString& line);

// The value of a question: its operators as + - * /, blanks and digit
// grouping removed, evaluated (the "=" ends the last number); 0 when the
// evaluation fails.
double questionValue(const QString& question);

// An answer is right when its leading number, written with numberText,
// equals the value written with numberText; when that text has more than two
// decimals, the value rounded half up to two decimals is right as well
// (保留小数二位，以下四舍五入: 1.015 gives 1.02).
bool isRightAnswer(const QString& answer, double value);

// A decimal text rounded half up (away from zero) to `decimals` places,
// written without superfluous zeros: ("1.015", 2) gives "1.02".
QString roundedHalfUp(const QString& decimalText, int decimals);

// 100 × (right ÷ answered rounded half to even to 4 places), with numberText: 2 of 3 gives 66.67.
QString rateText(int right, int answered);

// The end of a test: every question line marked with the practice rule.
// The answer is the text after the first "=" up to the first blank (an
// answer without a digit is none): question + answer + "  √", or
// question + answer + "  ×  " + value; without an answer
// question + "  ×  " + value. A line without "=" is its own question.
struct TestScore {
    int questions = 0;
    int right = 0;
    // "共N题，答对M题，正确率R%"
    QString summary() const;
};
QString markTestLine(const QString& line, bool* right = nullptr);
TestScore markTestLines(QStringList& lines);

}  // namespace abacus
