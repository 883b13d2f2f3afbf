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
    void append(const QString& line) { m_lines.append(line); }
    void replaceLine(int row, const QString& line);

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
    QStringList m_lines;
    int m_selectedRow = -1;
    bool m_shown = false;
};

}  // namespace abacus
