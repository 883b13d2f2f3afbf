#pragma once

#include <QString>
#include <QStringList>

namespace abacus {

// The question list `ListAQ`, and which of the two lists of the lower-left
// frame `Frame(1)` is in view: the question list or the calculation record.
class QuestionList {
public:
    static const QString kRecordCaption;     // "使用口决和使用算法"
    static const QString kQuestionsCaption;  // "请点击题目做题"

    const QStringList& lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    void setLines(const QStringList& lines);
    void append(const QString& line)
    {
        m_lines.append(line);
        changed(-1);
    }
    void replaceLine(int row, const QString& line);

    // Every change of the lines counts up, so that a view of a long list
    // redraws only when and where it changed: the row of the last change
    // when it replaced one line, else -1.
    quint64 revision() const { return m_revision; }
    int lastReplacedRow() const { return m_lastReplacedRow; }

    int selectedRow() const { return m_selectedRow; }  // -1: none
    bool hasRow(int row) const { return row >= 0 && row < m_lines.size(); }
    // Selecting a row that does not exist leaves the selection as it was.
    bool select(int row);
    QString selectedLine() const { return hasRow(m_selectedRow) ? m_lines.at(m_selectedRow) : QString(); }

    bool isShown() const { return m_shown; }
    void showQuestions() { m_shown = true; }
    void showRecord() { m_shown = false; }
    QString frameCaption() const { return m_shown ? kQuestionsCaption : kRecordCaption; }

private:
    void changed(int replacedRow)
    {
        ++m_revision;
        m_lastReplacedRow = replacedRow;
    }

    QStringList m_lines;
    quint64 m_revision = 0;
    int m_lastReplacedRow = -1;
    int m_selectedRow = -1;
    bool m_shown = false;
};

}  // namespace abacus
