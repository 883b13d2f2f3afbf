#pragma once

#include <QStringList>

namespace drillgen {

bool isScreenshotCommand(const QStringList& arguments);

// drillgen --screenshot FILE [--level N] [--seed S] [--levels FILE]
// [--test [--page P]]: builds the real window, chooses level N (from the
// menu, as a click would) with a generator of seed S, with --test starts the
// on-screen test (turned to page P) and saves the window as a PNG. Without a display it
// draws offscreen. Returns the exit status.
int runScreenshot(int& argc, char** argv, const QStringList& arguments);

}  // namespace drillgen
