/*
 * Edits the question list's lines and selection; each edit of the lines raises the revision
 * through changed().
 */
#include "questionlist.h"

namespace abacus {

const QString QuestionList::kRecordCaption = QStringLiteral("使用口决和使用算法");
const QString QuestionList::kQuestionsCaption = QStringLiteral("请点击题目做题");

void QuestionList::setLines(const QStringList& lines)
{
    m_lines = lines;
    // The old selected row may not exist in the new lines.
    m_selectedRow = -1;
    changed(-1);
}

void QuestionList::replaceLine(int row, const QString& line)
{
    if (!hasRow(row))
        return;
    m_lines[row] = line;
    changed(row);
}

bool QuestionList::select(int row)
{
    if (!hasRow(row))
        return false;
    m_selectedRow = row;
    return true;
}

}  // namespace abacus
