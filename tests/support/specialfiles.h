#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Files that are no bank: a FIFO (opening it for reading waits for a writer)
// and a file just over the 16 MB limit (sparse, so it takes no room).
// Empty when it could not be made.
QString makeFifo(const QTemporaryDir& dir, const QString& name);
QString makeFileOverSixteenMegabytes(const QTemporaryDir& dir, const QString& name);

}  // namespace testsupport
