#include "marking.h"

#include "abacus/addsub/questiontext.h"
#include "common/numbers.h"
#include "evaluator/compute.h"

#include <algorithm>

namespace abacus {
namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isAsciiDigit);
}

// The question of a line marked at the end of a test, and its answer.
struct AnsweredLine {
    QString question;
    QString answer;
};

AnsweredLine splitAnsweredLine(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {line + u'=', {}};
    const QString rest = line.mid(equals + 1);
    const qsizetype blank = rest.indexOf(u' ');
    return {line.left(equals + 1), blank < 0 ? rest : rest.left(blank)};
}

// A magnitude written plainly, with its sign unless it is 0.
QString signedText(bool negative, const QString& magnitude)
{
    const QString plain = normalizeOperand(magnitude);
    return negative && plain != QStringLiteral("0") ? u'-' + plain : plain;
}

int decimalsOf(const QString& text)
{
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

}  // namespace

bool isQuestionLine(const QString& line) { return !line.isEmpty() && isAsciiDigit(line.at(0)); }

QString questionPart(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.left(equals + 1);
}

double questionValue(const QString& question)
{
    QString expression = normalizeQuestionText(question);
    expression.replace(kPlus, u'+').replace(kMinus, u'-').replace(kTimes, u'*').replace(kDivide, u'/');
    const Compute::Result result = Compute::evaluate(expression);
    return result.ok() ? result.value : 0.0;
}

QString roundedHalfUp(const QString& decimalText, int decimals)
{
    const bool negative = decimalText.startsWith(u'-');
    const QString magnitude = negative ? decimalText.mid(1) : decimalText;
    const qsizetype point = magnitude.indexOf(u'.');
    if (point < 0 || magnitude.size() - point - 1 <= decimals)
        return signedText(negative, magnitude);
    // The kept digits as one whole number, plus one when the next digit is 5 or more.
    QString kept = magnitude.left(point) + magnitude.mid(point + 1, decimals);
    const bool up = magnitude.at(point + 1 + decimals).digitValue() >= 5;
    for (qsizetype i = kept.size() - 1; up && i >= 0; --i) {
        if (kept.at(i) != u'9') {
            kept[i] = QChar(kept.at(i).unicode() + 1);
            break;
        }
        kept[i] = u'0';
        if (i == 0)
            kept.prepend(u'1');
    }
    return signedText(negative, kept.left(kept.size() - decimals) + u'.' + kept.right(decimals));
}

bool isRightAnswer(const QString& answer, double value)
{
    const QString given = common::numberText(common::leadingNumber(answer));
    const QString expected = common::numberText(value);
    if (given == expected)
        return true;
    const QString decimal = expected.contains(u'E') ? common::plainNumberText(value) : expected;
    return decimalsOf(decimal) > 2 && given == roundedHalfUp(decimal, 2);
}

QString rateText(int right, int answered)
{
    if (answered <= 0)
        return QStringLiteral("0");
    return common::numberText(100 * common::roundHalfEven(double(right) / answered, 4));
}

QString TestScore::summary() const
{
    return QStringLiteral("共%1题，答对%2题，正确率%3%").arg(questions).arg(right).arg(rateText(right, questions));
}

QString markTestLine(const QString& line, bool* right)
{
    const AnsweredLine answered = splitAnsweredLine(line);
    const double value = questionValue(answered.question);
    const bool isRight = hasDigit(answered.answer) && isRightAnswer(answered.answer, value);
    if (right)
        *right = isRight;
    if (isRight)
        return answered.question + answered.answer + QStringLiteral("  √");
    const QString answer = hasDigit(answered.answer) ? answered.answer : QString();
    return answered.question + answer + QStringLiteral("  ×  ") + common::numberText(value);
}

TestScore markTestLines(QStringList& lines)
{
    TestScore score;
    for (QString& line : lines) {
        if (!isQuestionLine(line))
            continue;
        bool right = false;
        line = markTestLine(line, &right);
        ++score.questions;
        score.right += right ? 1 : 0;
    }
    return score;
}

}  // namespace abacus
