#pragma once

#include <QStringList>

namespace drillgen {

// True when the command line asks for a mode without a window.
bool isHeadlessCommand(const QStringList& arguments);

// Runs a headless mode (a QCoreApplication exists); returns the exit status:
// 0, or 2 after a message on stderr.
int runHeadless(const QStringList& arguments);

}  // namespace drillgen
