#include "reportformat.h"

#include <QDir>
#include <QFileInfo>

namespace results {

ReportFormat reportFormat(const QString& path)
{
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
    const qsizetype out = arguments.indexOf(QStringLiteral("--out"));
    return arguments.contains(QStringLiteral("--results")) && out >= 0 && out + 1 < arguments.size() &&
           reportFormat(arguments.at(out + 1)) == ReportFormat::Pdf;
}

void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace results
