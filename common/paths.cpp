/*
 * Resolves the program's install folder and the folder where user-facing output is written. Every
 * returned folder ends in "/". installDir prefers the folder set by setInstallDir, then the Qt
 * application folder, then the folder of /proc/self/exe. outputDir falls back from the install
 * folder to documents, then home.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace common {
namespace {

QString& overriddenInstallDir()
{
    // A function-local static, shared by all calls; empty means no override is set.
    static QString folder;
    return folder;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

}  // namespace

QString installDir()
{
    if (!overriddenInstallDir().isEmpty())
        return overriddenInstallDir();
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    // Used before a QCoreApplication exists; reads the folder of the running executable through
    // the /proc link.
    return withSlash(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
}

void setInstallDir(const QString& folder)
{
    // An empty folder clears the override.
    overriddenInstallDir() = folder.isEmpty() ? QString() : withSlash(folder);
}

QString outputDir()
{
    const QString install = installDir();
    const QFileInfo info(install);
    if (info.isDir() && info.isWritable())
        return install;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    // The documents folder is created when it does not exist yet.
    QDir().mkpath(documents);
    return withSlash(documents);
}

QString outputPath(const QString& fileName)
{
    return outputDir() + fileName;
}

}  // namespace common
