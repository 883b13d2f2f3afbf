/*
 * Marks answered question lines. A line is split at its first "=" into question and answer,
 * questionValue works out the question's correct value, and the answer is compared with that value
 * through CorrectValue. markAnsweredLine marks one line, markTestLine and markTestLines wrap it
 * for one line or a whole test, and TestScore counts the results. Practice reuses questionValue,
 * isRightAnswer and roundingNote.
 */
#include "marking.h"

#include "abacus/addsub/questiontext.h"
#include "common/numbers.h"
#include "evaluator/compute.h"

#include <algorithm>

namespace abacus {
namespace {

const QString kCannotBeWorked = QStringLiteral("  ?  无法计算");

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

// Without "=" the whole line is the question and there is no answer. Otherwise the answer stops at
// the first blank, so "12+3=15  √" gives "12+3=" and "15".
AnsweredLine splitAnsweredLine(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {line + u'=', {}};
    const QString rest = line.mid(equals + 1);
    const qsizetype blank = rest.indexOf(u' ');
    return {line.left(equals + 1), blank < 0 ? rest : rest.left(blank)};
}

// The evaluator's value, exactly as it shows it (15 significant digits).
common::CorrectValue evaluatedValue(const QString& question)
{
    QString expression = normalizeQuestionText(question);
    // The evaluator takes ASCII operators, so the full-width signs of the question text are
    // swapped for them first.
    expression.replace(kPlus, u'+').replace(kMinus, u'-').replace(kTimes, u'*').replace(kDivide, u'/');
    const Compute::Result result = Compute::evaluate(expression);
    if (!result.ok())
        return {};
    // The evaluator's double is turned into an exact decimal from its plain text; a value with no
    // such text counts as not worked.
    const std::optional<common::ExactValue> exact =
        common::ExactValue::decimal(common::plainNumberText(result.value));
    if (!exact)
        return {};
    return common::CorrectValue(*exact, common::numberText(result.value));
}

}  // namespace

bool isQuestionLine(const QString& line) { return !line.isEmpty() && isAsciiDigit(line.at(0)); }

QString questionPart(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.left(equals + 1);
}

common::CorrectValue questionValue(const QString& question)
{
    // Exact working comes first; only a question it reports as using other operators falls back to
    // the evaluator.
    const common::WorkedArithmetic worked = common::workArithmetic(question);
    if (worked.outcome == common::WorkedArithmetic::Outcome::OtherOperators)
        return evaluatedValue(question);
    return common::CorrectValue::of(worked);
}

bool isRightAnswer(const QString& answer, const common::CorrectValue& value) { return value.accepts(answer); }

QString roundingNote(const common::CorrectValue& value)
{
    if (!value.isWorked() || value.value().terminatesWithin(2))
        return {};
    return QStringLiteral("（按四舍五入保留两位小数：%1）").arg(value.value().roundedText(2));
}

QString rateText(int right, int answered)
{
    if (answered <= 0)
        return QStringLiteral("0");
    // The share to four places, as a percentage: hundredths of a percent.
    return common::ratioText(100 * qint64(right), answered, 2);
}

QString TestScore::summary() const
{
    QString text =
        QStringLiteral("共%1题，答对%2题，正确率%3%").arg(questions).arg(right).arg(rateText(right, questions));
    if (cannotBeWorked > 0)
        text += QStringLiteral("，另有%1题无法计算").arg(cannotBeWorked);
    return text;
}

MarkedLine markAnsweredLine(const QString& line)
{
    const AnsweredLine answered = splitAnsweredLine(line);
    MarkedLine marked;
    marked.question = answered.question;
    // An answer without any digit counts as no answer, so a workable question is marked wrong and
    // the line shows no answer.
    marked.answer = hasDigit(answered.answer) ? answered.answer : QString();
    const common::CorrectValue value = questionValue(answered.question);
    if (!value.isWorked()) {
        marked.mark = Mark::CannotBeWorked;
        marked.line = marked.question + marked.answer + kCannotBeWorked;
        return marked;
    }
    marked.correct = value.shownText();
    if (!marked.answer.isEmpty() && value.accepts(marked.answer)) {
        marked.mark = Mark::Right;
        marked.line = marked.question + marked.answer + QStringLiteral("  √");
    } else {
        marked.mark = Mark::Wrong;
        marked.line = marked.question + marked.answer + QStringLiteral("  ×  ") + marked.correct;
    }
    return marked;
}

QString markTestLine(const QString& line, bool* right)
{
    const MarkedLine marked = markAnsweredLine(line);
    if (right)
        *right = marked.mark == Mark::Right;
    return marked.line;
}

TestScore markTestLines(QStringList& lines)
{
    TestScore score;
    // Lines that are not question lines stay as they are. A line that cannot be worked is
    // rewritten but counted only in cannotBeWorked, so it does not lower the rate.
    for (QString& line : lines) {
        if (!isQuestionLine(line))
            continue;
        const MarkedLine marked = markAnsweredLine(line);
        line = marked.line;
        if (marked.mark == Mark::CannotBeWorked) {
            ++score.cannotBeWorked;
            continue;
        }
        ++score.questions;
        score.right += marked.mark == Mark::Right ? 1 : 0;
    }
    return score;
}

}  // namespace abacus
