#pragma once

#include <QStringList>

namespace abacus {

// True when the command line asks for a mode without a window.
bool isHeadlessCommand(const QStringList& arguments);

// Runs a headless mode (QCoreApplication already exists); returns the exit status.
int runHeadless(const QStringList& arguments);

}  // namespace abacus
