/*
 * Replaces a file as a whole by writing a temporary file in the target's folder and renaming it
 * over the target. Keeping both in one folder keeps the rename on one file system.
 */
#include "replacefile.h"

#include "exampaper.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace drillgen {

common::TextFileResult replaceFile(const QString& path, const std::function<bool(const QString& temporary)>& write)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral("-XXXXXX"));
    // A directory at `path`, or a temporary file that cannot be created, gives the same message
    // naming `path`.
    if (target.isDir() || !temporary.open())
        return {false, {}, unwritableFileMessage(path)};
    // Closed so that `write` can open the file by its name; the QTemporaryFile object still owns
    // the name and removes it when it goes out of scope on failure.
    temporary.close();
    // The new file gets the old one's permissions, else the usual ones.
    const QFileDevice::Permissions usual = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                           QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (!write(temporary.fileName()) ||
        !QFile::setPermissions(temporary.fileName(), target.exists() ? target.permissions() : usual) ||
        std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return {false, {}, unwritableFileMessage(path)};  // the temporary file goes with `temporary`
    // The file now lives at `path`, so auto-removal is turned off.
    temporary.setAutoRemove(false);
    return {true, {}, {}};
}

}  // namespace drillgen
