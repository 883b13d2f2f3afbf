/*
 * Picks the export kind from a file name's ending, and prepares for drawing a PDF on a machine
 * without a display.
 */
#include "reportformat.h"

#include "common/console.h"

#include <QDir>
#include <QFileInfo>

namespace results {

ReportFormat reportFormat(const QString& path)
{
    // The suffix is the text after the last dot, so "Report.XLSX" gives Xlsx and "a.tar.csv" gives
    // Csv.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return ReportFormat::Csv;
    if (suffix == QLatin1String("xlsx"))
        return ReportFormat::Xlsx;
    if (suffix == QLatin1String("pdf"))
        return ReportFormat::Pdf;
    return ReportFormat::Unknown;
}

QString unknownReportFormatMessage(const QString& path)
{
    return QStringLiteral("无法导出“%1”：请选择以 .csv、.xlsx 或 .pdf 结尾的文件名。")
        .arg(QDir::toNativeSeparators(path));
}

bool wantsReportPdf(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--results")) &&
           reportFormat(common::optionValue(arguments, QStringLiteral("--out"))) == ReportFormat::Pdf;
}

void useOffscreenWithoutDisplay()
{
    // A QT_QPA_PLATFORM that is already set is never overridden; offscreen is chosen only when all
    // three variables are unset or empty.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace results
