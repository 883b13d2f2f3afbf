/*
 * Creates special files in a given temporary folder for tests, returning each file's path, or an
 * empty string when it could not be made.
 */
#include "specialfiles.h"

#include <QFile>

#include <sys/stat.h>

namespace testsupport {

QString makeFifo(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

QString makeFileOverSixteenMegabytes(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // Resizing the empty file to 16777217 bytes, one past 16 MiB, extends it without writing any
    // data.
    return file.open(QIODevice::WriteOnly) && file.resize(16 * 1024 * 1024 + 1) ? path : QString();
}

}  // namespace testsupport
