#pragma once

#include <QStringList>

namespace abacus {

// `abacus --screenshot FILE [--simple] [--skin NAME]`: the real window,
// offscreen, laid out and painted, saved as PNG. No sound; settings are
// neither read nor written.
bool isScreenshotCommand(const QStringList& arguments);
int runScreenshot(int& argc, char** argv, const QStringList& arguments);

}  // namespace abacus
