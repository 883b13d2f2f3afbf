#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace drillgen {

struct Sheet;

// The printed exam paper of a sheet, as the document and the PDF lay it out:
// a title, the name/score box, the addition/subtraction grid in blocks of
// five columns, and numbered tables of the multiplication and division items
// with an answer column. With answers it is the teacher's key.

inline constexpr int kPaperColumns = 5;      // columns of the addition/subtraction grid
inline constexpr int kPaperBlocks = 3;       // at most fifteen items on the paper
inline constexpr int kRowsPerBlock = 3;      // title row, item row, answer row

// One addition/subtraction item in its column.
struct PaperColumn {
    QString title;        // "(一)"
    QStringList numbers;  // top to bottom, "-" before a subtracted number
    QString answer;       // empty on the pupil's paper
};

// Five columns (fewer only in the last block of a sheet whose items are not a
// multiple of five); the grid gives it three rows.
using PaperBlock = QList<PaperColumn>;

// A numbered row of the multiplication or division table.
struct PaperRow {
    QString number;  // "1", "2", ...
    QString item;    // "1,234×56="
    QString answer;
};

struct PaperTable {
    QString heading;
    QList<PaperRow> rows;
};

struct ExamPaper {
    QString title;  // "珠心算(" + level name + ")练习题"
    QString addSubHeading;
    QList<PaperBlock> blocks;
    QList<PaperTable> tables;  // multiplication, division; a section without items has none
    bool answers = false;
};

// The paper's fixed texts.
QString paperNameLabel();                  // "姓名"
QString paperScoreLabel();                 // "得分"
QStringList paperTableHeader();            // "序号", "题目", "答案"

// The paper of a sheet: the first fifteen addition/subtraction items, every
// multiplication and division item; the answers filled in when asked for.
ExamPaper examPaper(const QString& levelName, const Sheet& sheet, bool withAnswers);

// The message for an exported file that could not be written.
QString unwritableFileMessage(const QString& path);

// Progress of a long export: value out of maximum, for the progress bar.
using ExportProgress = std::function<void(int value, int maximum)>;

}  // namespace drillgen
