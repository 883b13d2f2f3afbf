#pragma once

#include <QString>
#include <QStringList>

namespace results {

// The kinds of export, chosen by the file name's ending (case ignored).
enum class ReportFormat { Unknown, Csv, Xlsx, Pdf };
ReportFormat reportFormat(const QString& path);

// "请选择以 .csv、.xlsx 或 .pdf 结尾的文件名。"
QString unknownReportFormatMessage(const QString& path);

// Whether the command line asks the results list for a PDF (`--results ...
// --out FILE.pdf`), which is drawn with the GUI's fonts and charts and so
// needs a QApplication.
bool wantsReportPdf(const QStringList& arguments);
// Before that QApplication: the offscreen platform when there is no display
// (and no platform was chosen), so the command works on a server too.
void useOffscreenWithoutDisplay();

}  // namespace results
