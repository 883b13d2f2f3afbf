#pragma once

#include "common/textfile.h"

#include <QString>

#include <functional>

namespace drillgen {

// Writes a file as a whole: `write` fills a new file beside `path` (it gets
// that file's path and says whether all went well), which is then renamed
// over `path`. So an old file is replaced only by a complete new one, and a
// failure leaves no temporary file behind; it comes back with a message
// naming `path`. Unlike QSaveFile the data is not forced to the disk first:
// a class set of forty papers would otherwise spend most of its time waiting
// for the disk.
common::TextFileResult replaceFile(const QString& path, const std::function<bool(const QString& temporary)>& write);

}  // namespace drillgen
