#pragma once

#include <QStringList>

namespace abacus {

// --test-status: whether a locked test is running for this user, read from
// its recovery file (also while the test runs in a window).
bool isTestStatusCommand(const QStringList& arguments);
int runTestStatus();

}  // namespace abacus
