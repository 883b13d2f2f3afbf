#pragma once

#include "common/platform.h"

#include <QString>

namespace common {

// Opens a file the program has just written (an export, a record) with the
// desktop's program for it. When that fails, for instance on a desktop
// without a text viewer, one message tells where the file was written, so the
// user is never left without a word. True when the file was opened.
bool openWrittenFile(Desktop& desktop, UserDialogs& dialogs, const QString& path);

// That message: "文件已保存到:" and the path, with a hint to look in the folder.
QString writtenFileNotOpenedMessage(const QString& path);

}  // namespace common
