#pragma once

#include "exampaper.h"

#include "common/platform.h"
#include "common/textfile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace drillgen {

struct Sheet;

enum class PaperKind { Document, Workbook, Pdf };

// The PDF is drawn by the GUI side; the model is handed the function.
using PdfWriter = std::function<common::TextFileResult(const QString& path, const ExamPaper& paper)>;

// "珠心算练习题.docx", "珠心算练习题(答案).xlsx", ...
QString paperFileName(PaperKind kind, bool answers);

// ".docx", ".xlsx", ".pdf".
QString paperExtension(PaperKind kind);

// The answer key beside a paper: "dir/<name>.docx" gives "dir/<name>(答案).docx".
QString answerKeyPath(const QString& paperPath);

// The name the save dialog proposes: "<level>-<yyyyMMdd>-<seed>" (without
// the seed when the sheet has none) with the format's extension;
// characters a file name cannot hold become "_", a level name longer than
// 60 characters is cut.
QString defaultPaperName(PaperKind kind, const QString& levelName, const QDate& day, std::optional<quint64> seed);

// The kind a file name asks for by its extension (.docx, .xlsx, .pdf; any case).
std::optional<PaperKind> paperKind(const QString& path);

// Writes the paper of a sheet, or its answer key, to `path`.
common::TextFileResult writePaper(PaperKind kind, const QString& path, const QString& levelName, const Sheet& sheet,
                                  bool answers, const PdfWriter& pdf, const ExportProgress& progress = {});

// The export commands of the 文件 menu: a save dialog asks where the paper
// goes (the folder used last, at first the output folder, and the name
// defaultPaperName); with 同时导出答案 its answer key goes beside it as
// answerKeyPath. Without the key, an older key of that name beside the paper
// is offered for deletion, so no key that does not match is left to be
// printed. The message lists every file written and offers to open the paper.
class SheetExports {
public:
    SheetExports(common::UserDialogs& dialogs, common::Desktop& desktop, PdfWriter pdf,
                 std::function<QDate()> today = &QDate::currentDate);

    // 同时导出答案: on from the start.
    bool withAnswers() const { return m_withAnswers; }
    void setWithAnswers(bool on) { m_withAnswers = on; }

    // Where the save dialog starts; empty: the output folder.
    QString folder() const;
    void setFolder(const QString& folder) { m_folder = folder; }

    // The path the save dialog proposes for a sheet of `levelName`.
    QString proposedPath(PaperKind kind, const QString& levelName, std::optional<quint64> seed) const;

    // A file that cannot be written is reported by its full path and never
    // announced. False when nothing was written (no sheet, Cancel, failure).
    bool exportPaper(PaperKind kind, const QStringList& levelParams, const std::optional<Sheet>& sheet,
                     std::optional<quint64> seed, const ExportProgress& progress = {});

    // The message after a successful export.
    static QString writtenMessage(const QStringList& paths);
    // The question about an answer key left beside a paper written without one.
    static QString staleKeyQuestion(const QString& paperPath, const QString& keyPath);
    // The message for an export or a print before any sheet was generated.
    static QString noSheetMessage();

private:
    QString askPaperPath(PaperKind kind, const QString& levelName, std::optional<quint64> seed);
    void offerToDeleteStaleKey(const QString& paperPath);
    void warn(const QString& text);

    common::UserDialogs& m_dialogs;
    common::Desktop& m_desktop;
    PdfWriter m_pdf;
    std::function<QDate()> m_today;
    bool m_withAnswers = true;
    QString m_folder;
};

}  // namespace drillgen
