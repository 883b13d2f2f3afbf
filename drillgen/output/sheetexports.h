#pragma once

#include "exampaper.h"

#include "common/platform.h"
#include "common/textfile.h"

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

// The kind a file name asks for by its extension (.docx, .xlsx, .pdf; any case).
std::optional<PaperKind> paperKind(const QString& path);

// Writes the paper of a sheet, or its answer key, to `path`.
common::TextFileResult writePaper(PaperKind kind, const QString& path, const QString& levelName, const Sheet& sheet,
                                  bool answers, const PdfWriter& pdf, const ExportProgress& progress = {});

// The export commands of the 文件 menu: the paper (and, with 同时导出答案, its
// answer key) written into the output folder, then offered or shown.
class SheetExports {
public:
    SheetExports(common::UserDialogs& dialogs, common::Desktop& desktop, PdfWriter pdf);

    // 同时导出答案: on from the start.
    bool withAnswers() const { return m_withAnswers; }
    void setWithAnswers(bool on) { m_withAnswers = on; }

    // 导出为WORD文件 and 导出为PDF文件 end with the message that offers to
    // open the paper; 导出为EXCEL文件 opens the workbook at once. A file that
    // cannot be written is reported by name and never announced. False when
    // nothing was written.
    bool exportPaper(PaperKind kind, const QStringList& levelParams, const std::optional<Sheet>& sheet,
                     const ExportProgress& progress = {});

    // The message after a successful document export.
    static QString writtenMessage(const QStringList& paths);
    // The message for an export or a print before any sheet was generated.
    static QString noSheetMessage();

private:
    void open(const QString& path);

    common::UserDialogs& m_dialogs;
    common::Desktop& m_desktop;
    PdfWriter m_pdf;
    bool m_withAnswers = true;
};

}  // namespace drillgen
