/*
 * Derives the names and paths of exported papers and runs the export command. formatOf's table
 * maps each PaperKind to its extension and dialog texts, and paperKind maps an extension back.
 * answerKeyPath and defaultPaperName build file names from a paper path or from the level, date
 * and seed. writePaper dispatches on the kind, handing PDFs to the injected writer. SheetExports
 * keeps the last folder and the answers switch: exportPaper asks for a path, which records the
 * folder, writes the paper and then its key, offers to delete a stale key, and finally offers to
 * open the paper.
 */
#include "sheetexports.h"

#include "docxpackage.h"
#include "workbook.h"

#include "common/paths.h"
#include "common/writtenfile.h"
#include "drillgen/generator/sheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace drillgen {
namespace {

// What the save dialog and the file name say of each kind, in PaperKind's order.
struct PaperFormat {
    QString extension;
    QString saveTitle;
    QString filter;
};

// The table is indexed by the enum's value, so its rows must stay in PaperKind's order: Document,
// Workbook, Pdf.
const PaperFormat& formatOf(PaperKind kind)
{
    static const PaperFormat formats[] = {
        {QStringLiteral(".docx"), QStringLiteral("导出为WORD文件"), QStringLiteral("WORD文档 (*.docx)")},
        {QStringLiteral(".xlsx"), QStringLiteral("导出为EXCEL文件"), QStringLiteral("EXCEL工作簿 (*.xlsx)")},
        {QStringLiteral(".pdf"), QStringLiteral("导出为PDF文件"), QStringLiteral("PDF文件 (*.pdf)")},
    };
    return formats[int(kind)];
}

// A level name as part of a file name: no folder separators, no characters
// other systems refuse, no control characters, and short enough that the
// key's name, date and seed included, stays within a file name's 255 bytes.
QString fileNamePart(const QString& text)
{
    constexpr int kMostCharacters = 60;
    // left() counts UTF-16 units; trimming again removes a space left at the cut.
    QString part = text.trimmed().left(kMostCharacters).trimmed();
    // A cut between the two halves of a surrogate pair would leave half a character, so the lone
    // high surrogate is dropped.
    if (!part.isEmpty() && part.back().isHighSurrogate())
        part.chop(1);
    // "A/B" becomes "A_B"; a name that is empty after trimming falls back to the fixed default
    // name.
    for (QChar& c : part)
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            c = u'_';
    return part.isEmpty() ? QStringLiteral("珠心算练习题") : part;
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

QString paperExtension(PaperKind kind)
{
    return formatOf(kind).extension;
}

QString paperFileName(PaperKind kind, bool answers)
{
    return QStringLiteral("珠心算练习题") + (answers ? QStringLiteral("(答案)") : QString()) + paperExtension(kind);
}

std::optional<PaperKind> paperKind(const QString& path)
{
    // The match ignores case, so "Paper.DOCX" gives Document, while "x.doc" matches no kind.
    for (PaperKind kind : {PaperKind::Document, PaperKind::Workbook, PaperKind::Pdf})
        if (path.endsWith(paperExtension(kind), Qt::CaseInsensitive))
            return kind;
    return std::nullopt;
}

QString answerKeyPath(const QString& paperPath)
{
    const QFileInfo paper(paperPath);
    const QString suffix = paper.suffix();
    // QFileInfo::suffix is the part after the last dot: "dir/week.1.docx" gives the name "week.1"
    // and the key "week.1(答案).docx", and "dir/paper" gives "dir/paper(答案)".
    const QString name = suffix.isEmpty() ? paper.fileName() : paper.fileName().chopped(suffix.size() + 1);
    const QString key = name + QStringLiteral("(答案)") + (suffix.isEmpty() ? QString() : u'.' + suffix);
    // The folder part is kept exactly as the caller wrote it by cutting only the file name off the
    // original string.
    return paperPath.chopped(paper.fileName().size()) + key;
}

QString defaultPaperName(PaperKind kind, const QString& levelName, const QDate& day, std::optional<quint64> seed)
{
    // Level "L", seed 42 and a date give "L-<yyyyMMdd>-42" plus the extension; without a seed the
    // last part is absent.
    QString name = fileNamePart(levelName) + u'-' + day.toString(QStringLiteral("yyyyMMdd"));
    if (seed)
        name += u'-' + QString::number(*seed);
    return name + paperExtension(kind);
}

common::TextFileResult writePaper(PaperKind kind, const QString& path, const QString& levelName, const Sheet& sheet,
                                  bool answers, const PdfWriter& pdf, const ExportProgress& progress)
{
    // Document and Workbook return from the switch; Pdf falls through to the injected writer, and
    // without one it is reported like any unwritable file.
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

SheetExports::SheetExports(common::UserDialogs& dialogs, common::Desktop& desktop, PdfWriter pdf,
                           std::function<QDate()> today)
    : m_dialogs(dialogs), m_desktop(desktop), m_pdf(std::move(pdf)), m_today(std::move(today))
{
}

QString SheetExports::folder() const
{
    // The remembered folder is used only while it still exists as a directory, else the output
    // folder.
    if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir())
        return m_folder;
    return common::outputDir();
}

QString SheetExports::proposedPath(PaperKind kind, const QString& levelName, std::optional<quint64> seed) const
{
    return QDir(folder()).filePath(defaultPaperName(kind, levelName, m_today(), seed));
}

QString SheetExports::askPaperPath(PaperKind kind, const QString& levelName, std::optional<quint64> seed)
{
    QString path = m_dialogs.askSaveFileName(formatOf(kind).saveTitle, formatOf(kind).filter,
                                             proposedPath(kind, levelName, seed));
    if (path.isEmpty())
        return {};
    // A name with another extension, or none, gets the kind's extension appended: "paper.txt"
    // becomes "paper.txt.docx". "paper.PDF" is kept as it is for Pdf.
    if (paperKind(path) != kind)
        path += paperExtension(kind);
    // The folder is remembered only after a dialog that was not cancelled.
    m_folder = QFileInfo(path).absolutePath();
    return path;
}

bool SheetExports::exportPaper(PaperKind kind, const QStringList& levelParams, const std::optional<Sheet>& sheet,
                               std::optional<quint64> seed, const ExportProgress& progress)
{
    if (!sheet) {
        m_dialogs.inform(noSheetMessage());
        return false;
    }
    // The level name is field 0 of levelParams; value(0) gives an empty string for an empty list,
    // and fileNamePart then proposes its default name.
    const QString path = askPaperPath(kind, levelParams.value(0), seed);
    if (path.isEmpty())
        return false;
    QStringList written;
    // The paper is written first and the key second. A failure warns and stops: if the paper fails
    // nothing is written, and if the key fails the paper stays and is still listed.
    for (bool answers : {false, true}) {
        if (answers && !m_withAnswers)
            break;
        const QString target = answers ? answerKeyPath(path) : path;
        const common::TextFileResult result =
            writePaper(kind, target, levelParams.value(0), *sheet, answers, m_pdf, progress);
        if (!result.ok) {
            warn(result.error);
            break;
        }
        written << target;
    }
    if (written.isEmpty())
        return false;
    // Only without keys is an old key offered for deletion; with keys on, the key file was just
    // rewritten.
    if (!m_withAnswers)
        offerToDeleteStaleKey(path);
    // Only the paper, never the key, is offered for opening.
    if (m_dialogs.askOkCancel(writtenMessage(written), common::defaultMessageTitle(), common::MessageIcon::Information))
        common::openWrittenFile(m_desktop, m_dialogs, path);
    return true;
}

void SheetExports::offerToDeleteStaleKey(const QString& paperPath)
{
    const QString key = answerKeyPath(paperPath);
    // Nothing is asked when no regular file exists at the key's path.
    if (!QFileInfo(key).isFile() ||
        !m_dialogs.askOkCancel(staleKeyQuestion(paperPath, key), common::defaultMessageTitle(),
                               common::MessageIcon::Question))
        return;
    if (!QFile::remove(key))
        warn(QStringLiteral("无法删除文件“%1”。\n请检查文件是否正被别的程序打开、文件夹是否可写。").arg(nativePath(key)));
}

void SheetExports::warn(const QString& text)
{
    m_dialogs.inform(text, common::defaultMessageTitle(), common::MessageIcon::Warning);
}

QString SheetExports::writtenMessage(const QStringList& paths)
{
    QString message = QStringLiteral("本次生成的珠心算练习题已经成功导出到:\r\n");
    // Each path ends with spaces before the CR LF, as part of the message text.
    for (const QString& path : paths)
        message += nativePath(path) + QStringLiteral("      \r\n");
    return message + QStringLiteral("是否立即打开查看，请确认......      ");
}

QString SheetExports::staleKeyQuestion(const QString& paperPath, const QString& keyPath)
{
    return QStringLiteral("试卷“%1”已导出，没有导出答案。\r\n"
                          "它旁边还有一份答案“%2”，可能属于以前的试卷，与这份试卷不符。\r\n"
                          "是否删除这份答案？")
        .arg(QFileInfo(paperPath).fileName(), nativePath(keyPath));
}

QString SheetExports::noSheetMessage()
{
    return QStringLiteral("还没有试题，请先从“新建试题”中选择一个等级。");
}

}  // namespace drillgen
