/*
 * Two standalone checks on the editor's text, each returning the text and title of a message box.
 * calculateSelection accepts only a single line, turns full-width signs and digits into ASCII,
 * drops commas and hands the rest to the evaluator. digitFrequency counts the ASCII digits and
 * lists them from rarest to most common, followed by the total and the mean per digit.
 */
#include "editortools.h"

#include "common/exactvalue.h"
#include "common/numbers.h"
#include "evaluator/compute.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace drillgen {

ToolMessage calculateSelection(const QString& selectedText)
{
    const QString title = QStringLiteral("提示");
    // U+2029 is how the editor hands over a line break inside a selection.
    for (QChar c : selectedText)
        if (c == u'\n' || c == u'\r' || c == QChar(0x2029) || c == QChar(0x2028))
            return {QStringLiteral("只能选择一行题目才可以计算!    "), title};
    // Full-width signs, brackets and digits as the evaluator reads them.
    QString expression = common::asciiArithmetic(selectedText);
    // Commas are removed so that a thousands separator reads as part of the number: "1,234" is
    // read as 1234.
    expression.remove(u',');
    const Compute::Result result = Compute::evaluateCopy(expression);
    if (!result.ok())
        return {QStringLiteral("选定的题目无法计算：%1    ").arg(Compute::failureMessage(result.failure)), title};
    return {QStringLiteral("选定表达式计算结果为：") + common::numberText(result.value) + QStringLiteral("     "),
            title};
}

ToolMessage digitFrequency(const QString& text)
{
    // Only ASCII 0–9 are counted; full-width digits in the text are not.
    std::array<qsizetype, 10> counts{};
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            ++counts[c.unicode() - u'0'];
    std::array<int, 10> digits{};
    for (int d = 0; d < 10; ++d)
        digits[d] = d;
    // The stable sort keeps equal counts in digit order: if 3 and 5 both occur twice, 3 is listed
    // before 5.
    std::stable_sort(digits.begin(), digits.end(), [&counts](int a, int b) { return counts[a] < counts[b]; });

    qsizetype total = 0;
    QString message = QStringLiteral("本次出题数字字符出现频率统计结果如下：    \r\n\r\n");
    for (int d : digits) {
        total += counts[d];
        // A digit that never occurs shows nothing after its colon ("3:  个") instead of 0.
        const QString count = counts[d] == 0 ? QString() : QString::number(counts[d]);
        message += QStringLiteral("%1: %2 个\r\n").arg(d).arg(count);
    }
    // The mean is over the ten digits: 125 digits in all gives 12.5.
    message += QStringLiteral("\r\n累计：%1 个字，平均: %2 个/字")
                   .arg(total)
                   .arg(common::numberText(double(total) / 10.0));
    return {message, QStringLiteral("数字个数统计")};
}

}  // namespace drillgen
