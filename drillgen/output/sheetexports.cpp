#include "sheetexports.h"

#include "docxpackage.h"
#include "workbook.h"

#include "common/paths.h"
#include "common/writtenfile.h"
#include "drillgen/generator/sheet.h"

#include <QDir>

namespace drillgen {
namespace {

QString extension(PaperKind kind)
{
    switch (kind) {
    case PaperKind::Document:
        return QStringLiteral(".docx");
    case PaperKind::Workbook:
        return QStringLiteral(".xlsx");
    case PaperKind::Pdf:
        break;
    }
    return QStringLiteral(".pdf");
}

}  // namespace

QString paperFileName(PaperKind kind, bool answers)
{
    return QStringLiteral("珠心算练习题") + (answers ? QStringLiteral("(答案)") : QString()) + extension(kind);
}

std::optional<PaperKind> paperKind(const QString& path)
{
    for (PaperKind kind : {PaperKind::Document, PaperKind::Workbook, PaperKind::Pdf})
        if (path.endsWith(extension(kind), Qt::CaseInsensitive))
            return kind;
    return std::nullopt;
}

common::TextFileResult writePaper(PaperKind kind, const QString& path, const QString& levelName, const Sheet& sheet,
                                  bool answers, const PdfWriter& pdf, const ExportProgress& progress)
{
    switch (kind) {
    case PaperKind::Document:
        return writeDocx(path, examPaper(levelName, sheet, answers), progress);
    case PaperKind::Workbook:
        return writeWorkbook(path, {levelName, sheet, answers}, progress);
    case PaperKind::Pdf:
        break;
    }
    if (!pdf)
        return {false, {}, unwritableFileMessage(path)};
    return pdf(path, examPaper(levelName, sheet, answers));
}

SheetExports::SheetExports(common::UserDialogs& dialogs, common::Desktop& desktop, PdfWriter pdf)
    : m_dialogs(dialogs), m_desktop(desktop), m_pdf(std::move(pdf))
{
}

bool SheetExports::exportPaper(PaperKind kind, const QStringList& levelParams, const std::optional<Sheet>& sheet,
                               const ExportProgress& progress)
{
    if (!sheet) {
        m_dialogs.inform(noSheetMessage());
        return false;
    }
    QStringList written;
    for (bool answers : {false, true}) {
        if (answers && !m_withAnswers)
            break;
        const QString path = common::outputPath(paperFileName(kind, answers));
        const common::TextFileResult result = writePaper(kind, path, levelParams.value(0), *sheet, answers, m_pdf, progress);
        if (!result.ok) {
            m_dialogs.inform(result.error, common::defaultMessageTitle(), common::MessageIcon::Warning);
            break;
        }
        written << path;
    }
    if (written.isEmpty())
        return false;
    if (kind == PaperKind::Workbook || m_dialogs.askOkCancel(writtenMessage(written), common::defaultMessageTitle(),
                                                             common::MessageIcon::Information))
        open(written.first());
    return true;
}

QString SheetExports::writtenMessage(const QStringList& paths)
{
    QString message = QStringLiteral("本次生成的珠心算练习题已经成功导出到:\r\n");
    for (const QString& path : paths)
        message += QDir::toNativeSeparators(path) + QStringLiteral("      \r\n");
    return message + QStringLiteral("是否立即打开查看，请确认......      ");
}

QString SheetExports::noSheetMessage()
{
    return QStringLiteral("还没有试题，请先从“新建试题”中选择一个等级。");
}

void SheetExports::open(const QString& path)
{
    common::openWrittenFile(m_desktop, m_dialogs, path);
}

}  // namespace drillgen
