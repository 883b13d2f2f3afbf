#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace common {

// The option that ends a program right after its window's first paint: the
// yardstick of tools/bench-startup.sh.
inline QString firstPaintOption() { return QStringLiteral("--first-paint"); }

// Runs `then` once, as soon as the first paint of `window` has been handed to
// the screen. Work that the first picture does not need (loading the audio
// stack, say) starts here.
void afterFirstPaint(QWidget& window, std::function<void()> then);

// With --first-paint among the arguments: the program's event loop ends with
// status 0 right after the window's first paint.
void exitAfterFirstPaintIfAsked(QWidget& window, const QStringList& arguments);

}  // namespace common
