/*
 * Turns a generated sheet into the ExamPaper that the document, workbook and PDF writers lay out.
 * The answers are computed once, in printed form. The first fifteen addition/subtraction items are
 * grouped into blocks of kPaperColumns columns, each titled with a Chinese numeral. Multiplication
 * and division items become numbered table rows, and a table without rows is dropped. The fixed
 * labels, the page-fit test and the write-failure message shared by the exporters are also defined
 * here.
 */
#include "exampaper.h"

#include "common/chinesenumeral.h"
#include "drillgen/generator/answers.h"
#include "drillgen/generator/sheet.h"

#include <QDir>
#include <QFileInfo>

namespace drillgen {
namespace {

// Numbers count only the rows kept, so items {"a", "", "b"} give "1" and "2". The answer is taken
// at the item's own index i, so it stays paired after a skip, and it is empty when the answer list
// is shorter.
QList<PaperRow> tableRows(const QStringList& items, const QStringList& answers, bool withAnswers)
{
    QList<PaperRow> rows;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).isEmpty())  // the empty entries of unused slots are no items
            continue;
        rows.append({QString::number(rows.size() + 1), items.at(i), withAnswers ? answers.value(i) : QString()});
    }
    return rows;
}

}  // namespace

QString unwritableFileMessage(const QString& path)
{
    return QStringLiteral("无法保存文件“%1”。\n请检查文件夹是否存在、磁盘是否可写。")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// With kHeadingLine = 240 × 13 / 10 = 312 and kTextHeight = 16838 − 2880 = 13958, 312 + 600 + 32 ×
// 400 = 13712 fits, while 33 rows (14112) do not.
bool tableFitsOnAPage(const PaperTable& table)
{
    using namespace papersize;
    return kHeadingLine + kHeaderHeight + table.rows.size() * kRowHeight <= kTextHeight;
}

QString paperNameLabel() { return QStringLiteral("姓名"); }
QString paperScoreLabel() { return QStringLiteral("得分"); }
QStringList paperTableHeader() { return {QStringLiteral("序号"), QStringLiteral("题目"), QStringLiteral("答案")}; }

ExamPaper examPaper(const QString& levelName, const Sheet& sheet, bool withAnswers)
{
    const SheetAnswers answers = sheetAnswers(sheet, AnswerForm::Printed);
    ExamPaper paper;
    paper.title = QStringLiteral("珠心算(") + levelName + QStringLiteral(")练习题");
    paper.addSubHeading = QStringLiteral("一、加减算（限时10分钟)：");
    paper.answers = withAnswers;

    // Items past fifteen are left off the paper. i % 5 == 0 opens a new block, so twelve items
    // give blocks of 5, 5 and 2 columns.
    const qsizetype items = qMin<qsizetype>(sheet.addSubItems.size(), kPaperBlocks * kPaperColumns);
    for (qsizetype i = 0; i < items; ++i) {
        if (i % kPaperColumns == 0)
            paper.blocks.append(PaperBlock());
        // i = 0 gives the title "(一)", and the item text's CR LF breaks become the column's
        // numbers from top to bottom.
        paper.blocks.last().append({u'(' + common::chineseNumeral(int(i + 1)) + u')',
                                    sheet.addSubItems.at(i).split(QStringLiteral("\r\n")),
                                    withAnswers ? answers.addSub.value(i) : QString()});
    }

    const PaperTable mul{QStringLiteral("二、乘算，保留小数二位，以下四舍五入（限时5分钟)："),
                         tableRows(sheet.mulItems, answers.mul, withAnswers)};
    const PaperTable div{QStringLiteral("三、除算，保留小数二位，以下四舍五入（限时5分钟)："),
                         tableRows(sheet.divItems, answers.div, withAnswers)};
    // Multiplication comes before division, and either table is left out when it has no rows.
    for (const PaperTable& table : {mul, div})
        if (!table.rows.isEmpty())
            paper.tables.append(table);
    return paper;
}

}  // namespace drillgen
