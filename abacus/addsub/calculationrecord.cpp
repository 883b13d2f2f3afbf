/*
 * Keeps the lines of the calculation record, moves the selection to each newly appended line, and
 * reports every append and clear to the presentation as an effect. The static helpers build one
 * table row from fixed-width rhyme and method columns plus the board string. exportText wraps the
 * stored lines in a heading, borders and a result line.
 */
#include "calculationrecord.h"

namespace abacus {

const QString CalculationRecord::kSeparator = QStringLiteral("────────┼──────────┼────────────");

void CalculationRecord::append(const QString& line)
{
    m_lines.append(line);
    // The list holds at least one line here, so the selection is never -1 after an append.
    m_selectedRow = int(m_lines.size()) - 1;
    m_presentation.append({Effect::Kind::RecordAppended, 0, 0, line});
}

void CalculationRecord::clear()
{
    m_lines.clear();
    m_selectedRow = -1;
    m_presentation.append({Effect::Kind::RecordCleared});
}

QString CalculationRecord::fit(const QString& text, int width)
{
    if (text.size() >= width)
        return text.left(width);
    // For example, a 5-character rhyme with width 8 gets three U+3000 spaces, and a 9-character
    // rhyme is cut to 8.
    return text + QString(width - text.size(), QChar(0x3000));
}

QString CalculationRecord::boardColumn(const QString& boardString)
{
    QString column = boardString;
    // "00120" becomes "  12 ", so rods at zero read as blank.
    column.replace(u'0', u' ');
    return column;
}

QString CalculationRecord::formatLine(const QString& rhyme, const QString& method, const QString& boardString)
{
    return fit(rhyme, 8) + u'│' + fit(method, 10) + u'│' + boardColumn(boardString);
}

QString CalculationRecord::exportText(const QString& first, QChar op, const QString& second,
                                      const QString& result) const
{
    if (m_lines.isEmpty() || result.isEmpty())
        return {};
    const QString crlf = QStringLiteral("\r\n");
    QString text = crlf + crlf;
    text += QString(8, u' ') + first + u' ' + op + u' ' + second + QStringLiteral(" 的珠算计算过程和使用口诀如下:") + crlf;
    text += QStringLiteral("────────┬──────────┬────────────") + crlf;
    text += QStringLiteral("口诀　　　　　　│算法　　　　　　　　│算盘显示") + crlf;
    text += kSeparator + crlf;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // Only the final line is checked: a separator left by the last step is dropped so that the
        // bottom border follows the last content row.
        const bool trailingSeparator = i == m_lines.size() - 1 && m_lines.at(i).contains(u'┼');
        if (!trailingSeparator)
            text += m_lines.at(i) + crlf;
    }
    text += QStringLiteral("────────┴──────────┴────────────") + crlf;
    text += QString(17, u' ') + QStringLiteral("计算结果为: ") + result;
    return text;
}

}  // namespace abacus
