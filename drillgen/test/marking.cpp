/*
 * Marks a typed test against the sheet's answers. Typed text is first normalized into a canonical
 * decimal string, then compared with the expected answer, or checked by `common::CorrectValue`
 * when the question's arithmetic can be worked. `markTest` walks the addition/subtraction,
 * multiplication and division sections in that order, skipping empty slots. For each section it
 * counts total, answered and right items, and it collects every wrong item. `markingSummary` and
 * `itemLabel` turn the result into display text.
 */
#include "marking.h"

#include "testclock.h"

#include "common/exactvalue.h"

#include <QRegularExpression>

namespace drillgen {
namespace {

// Full-width digits become ASCII, a full-width or ideographic full stop becomes '.', and a
// full-width hyphen or minus sign becomes '-'. Commas and whitespace are then dropped, so
// "１，２３４．５" gives "1234.5".
QString normalizedCharacters(const QString& typed)
{
    QString text;
    for (QChar c : typed) {
        if (c >= QChar(0xFF10) && c <= QChar(0xFF19))
            c = QChar(c.unicode() - 0xFF10 + u'0');
        else if (c == QChar(0xFF0E) || c == QChar(0x3002))
            c = u'.';
        else if (c == QChar(0xFF0D) || c == QChar(0x2212))
            c = u'-';
        if (c == u',' || c == QChar(0xFF0C) || c.isSpace())
            continue;
        text += c;
    }
    return text;
}

}  // namespace

QString oneLineQuestion(const QString& item, TestSection section)
{
    if (section != TestSection::AddSub)
        return item;
    // An addition/subtraction item holds one number per line, and blank lines are skipped. A '+'
    // joins each later number unless it starts with '-', so "12\r\n-3\r\n5" gives "12-3+5=".
    const QStringList numbers = item.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    QString line;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const QString& number = numbers.at(i);
        line += i > 0 && !number.startsWith(u'-') ? u'+' + number : number;
    }
    return line + u'=';
}

const QStringList& answersOf(const SheetAnswers& answers, TestSection section)
{
    switch (section) {
    case TestSection::Mul: return answers.mul;
    case TestSection::Div: return answers.div;
    case TestSection::AddSub: break;
    }
    return answers.addSub;
}

std::optional<QString> normalizedAnswer(const QString& typed)
{
    // Captures the sign, the whole digits and the decimals after an optional point; the check
    // below also requires at least one digit, so "." or "-" alone is no answer.
    static const QRegularExpression number(QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch match = number.match(normalizedCharacters(typed));
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return std::nullopt;
    QString whole = match.captured(2);
    QString decimals = match.captured(3);
    // Leading zeros and trailing decimal zeros go, so "-007.50" becomes "-7.5". Minus zero loses
    // its sign, so "-0.0" equals "0", and a leading '+' is never kept.
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    QString text = decimals.isEmpty() ? whole : whole + u'.' + decimals;
    if (match.captured(1) == QStringLiteral("-") && text != QStringLiteral("0"))
        text.prepend(u'-');
    return text;
}

bool answerIsRight(const QString& typed, const QString& correct)
{
    const std::optional<QString> answer = normalizedAnswer(typed);
    const std::optional<QString> expected = normalizedAnswer(correct);
    // Text that does not parse, whether typed or expected, is never right.
    return answer && expected && *answer == *expected;
}

bool answerIsRightFor(const QString& typed, const QString& question, const QString& correct)
{
    const common::CorrectValue value = common::CorrectValue::of(common::workArithmetic(question));
    // When the question can be worked, the worked value alone decides and `correct` is not
    // consulted.
    if (!value.isWorked())
        return answerIsRight(typed, correct);
    const std::optional<QString> answer = normalizedAnswer(typed);
    return answer && value.accepts(*answer);
}

Marking markTest(const TestItems& items, const SheetAnswers& correct, const SheetAnswers& typed, qint64 seconds)
{
    Marking marking;
    marking.seconds = seconds;
    for (TestSection section : {TestSection::AddSub, TestSection::Mul, TestSection::Div}) {
        const QStringList& questions = items.of(section);
        SectionMark mark{section, 0, 0, 0};
        for (int i = 0; i < questions.size(); ++i) {
            if (questions.at(i).isEmpty())
                continue;  // an unused slot
            ++mark.total;
            const QString answer = answersOf(typed, section).value(i);
            const QString expected = answersOf(correct, section).value(i);
            // Anything left after dropping separators and whitespace counts as answered, so a lone
            // "，" is unanswered.
            const bool answered = !normalizedCharacters(answer).isEmpty();
            mark.answered += answered ? 1 : 0;
            const QString question = oneLineQuestion(questions.at(i), section);
            if (answered && answerIsRightFor(answer, question, expected)) {
                ++mark.right;
                continue;
            }
            // The item index stays counted from 0, including skipped slots, and an unanswered item
            // records an empty typed text.
            marking.wrong.append({section, i, question, answered ? answer.trimmed() : QString(), expected});
        }
        // A section without items is left out of the summary.
        if (mark.total > 0)
            marking.sections << mark;
    }
    return marking;
}

QString sectionName(TestSection section)
{
    switch (section) {
    case TestSection::Mul: return QStringLiteral("二、乘算题");
    case TestSection::Div: return QStringLiteral("三、除算题");
    case TestSection::AddSub: break;
    }
    return QStringLiteral("一、加减算");
}

QStringList markingSummary(const Marking& marking)
{
    QStringList lines;
    for (const SectionMark& mark : marking.sections)
        lines << QStringLiteral("%1：答对 %2 题（已答 %3 题，共 %4 题）")
                     .arg(sectionName(mark.section))
                     .arg(mark.right)
                     .arg(mark.answered)
                     .arg(mark.total);
    if (marking.sections.isEmpty())
        lines << QStringLiteral("本套试题没有题目。");
    lines << QStringLiteral("用时：") + TestClock::clockText(marking.seconds);
    return lines;
}

QString itemLabel(const MarkedItem& item)
{
    // The item number is shown counted from 1.
    const QString name = sectionName(item.section).mid(2, 3);  // 加减算, 乘算题 → 乘算, 除算
    return QStringLiteral("%1第%2题").arg(name.endsWith(u'题') ? name.chopped(1) : name).arg(item.item + 1);
}

}  // namespace drillgen
