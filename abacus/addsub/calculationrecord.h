#pragma once

#include "abacus/board/presentation.h"

#include <QString>
#include <QStringList>

namespace abacus {

// The calculation record (the list `Listls`): one line per rod touched,
// step blocks separated by kSeparator. Appending selects the new last line.
class CalculationRecord {
public:
    static const QString kSeparator;  // "────────┼──────────┼────────────"

    explicit CalculationRecord(Presentation& presentation) : m_presentation(presentation) {}

    void append(const QString& line);
    void clear();

    const QStringList& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    int selectedRow() const { return m_selectedRow; }  // -1: none
    void setSelectedRow(int row) { m_selectedRow = (row >= 0 && row < m_lines.size()) ? row : -1; }

    // `text` padded with U+3000 (or cut) to `width` characters.
    static QString fit(const QString& text, int width);
    // The board string with every "0" shown as an ASCII blank.
    static QString boardColumn(const QString& boardString);
    // rhyme (8) │ method (10) │ board column.
    static QString formatLine(const QString& rhyme, const QString& method, const QString& boardString);

    // The record as "计算过程.txt" holds it (CR LF line ends, without the final
    // one): heading with the question, the table, the result line. A trailing
    // separator is left out. Empty when the record or the result is empty.
    QString exportText(const QString& first, QChar op, const QString& second, const QString& result) const;

private:
    Presentation& m_presentation;
    QStringList m_lines;
    int m_selectedRow = -1;
};

}  // namespace abacus
