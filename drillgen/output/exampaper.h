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

// The paper's sizes in twentieths of a point, the document's own unit (the
// PDF divides them by 20). A4 portrait with the word processor's usual margins.
namespace papersize {
inline constexpr int kPageWidth = 11906;
inline constexpr int kPageHeight = 16838;
inline constexpr int kMarginTopBottom = 1440;  // 2.54 cm
inline constexpr int kMarginLeftRight = 1800;  // 3.17 cm
inline constexpr int kTextWidth = kPageWidth - 2 * kMarginLeftRight;
inline constexpr int kCellMargin = 108;        // 5.4 pt left and right in every cell
inline constexpr int kTitleFont = 400;         // 20 pt
inline constexpr int kBodyFont = 240;          // 12 pt
inline constexpr int kBoxIndent = 5868;        // 293.4 pt: the box stands at the right of the page
inline constexpr int kBoxColumns[] = {1000, 1600};
inline constexpr int kSectionColumns[] = {1000, 4000, 3400};
inline constexpr int kRowHeight = 400;         // 20 pt
inline constexpr int kHeaderHeight = 600;      // 30 pt
inline constexpr int kItemRightIndentChars = 3;
inline constexpr int kTextHeight = kPageHeight - 2 * kMarginTopBottom;
inline constexpr int kHeadingLine = kBodyFont * 13 / 10;  // a heading's line of body text
}  // namespace papersize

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

// Whether a multiplication or division table, with its heading and header
// row, fits on one page: then it is never split, else its header row is
// repeated on every page it runs onto.
bool tableFitsOnAPage(const PaperTable& table);

// The message for an exported file that could not be written; it names the
// file by its full path.
QString unwritableFileMessage(const QString& path);

// Progress of a long export: value out of maximum, for the progress bar.
using ExportProgress = std::function<void(int value, int maximum)>;

}  // namespace drillgen
