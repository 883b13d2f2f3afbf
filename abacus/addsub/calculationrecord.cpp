#include "calculationrecord.h"

namespace abacus {

const QString CalculationRecord::kSeparator = QStringLiteral("────────┼──────────┼────────────");

void CalculationRecord::append(const QString& line)
{
    m_lines.append(line);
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
    return text + QString(width - text.size(), QChar(0x3000));
}

QString CalculationRecord::boardColumn(const QString& boardString)
{
    QString column = boardString;
    column.replace(u'0', u' ');
    return column;
}

QString CalculationRecord::formatLine(const QString& rhyme, const QString& method, const QString& boardString)
{
    return fit(rhyme, 8) + u'│' + fit(method, 10) + u'│' + boardColumn(boardString);
}

}  // namespace abacus
