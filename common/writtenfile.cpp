/*
 * Opens a freshly written file with the desktop's program and, when that fails, tells the user the
 * file's native-separator path instead.
 */
#include "writtenfile.h"

#include <QDir>

namespace common {

QString writtenFileNotOpenedMessage(const QString& path)
{
    return QStringLiteral("文件已保存到:\r\n%1\r\n但没有找到能打开它的程序，请到该文件夹中查看。")
        .arg(QDir::toNativeSeparators(path));
}

bool openWrittenFile(Desktop& desktop, UserDialogs& dialogs, const QString& path)
{
    if (desktop.openPath(path))
        return true;
    dialogs.inform(writtenFileNotOpenedMessage(path));
    return false;
}

}  // namespace common
