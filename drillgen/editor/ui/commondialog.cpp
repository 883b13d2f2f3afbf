/*
 * Runs the save dialog and returns the chosen file, or an empty string on cancel; the filter's
 * first "*.ext" pattern becomes the suffix added to names typed without one.
 */
#include "commondialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace drillgen {

QString CommonDialog::askSaveFileName(const QString& title, const QString& filter, const QString& defaultPath)
{
    QFileDialog dialog(parentWidget(), title, defaultPath, filter);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Example: a filter ending in "(*.txt)" captures "txt"; a filter with only "*" matches
    // nothing, and no suffix is set.
    const QRegularExpressionMatch extension = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    if (extension.hasMatch())
        dialog.setDefaultSuffix(extension.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace drillgen
