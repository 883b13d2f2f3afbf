#pragma once

namespace common {

// fontconfig reads its configuration and its font caches the first time a
// font is asked for: about a fifth of a bare Qt window's start. A program
// starts that reading on a thread of its own as it begins (an EarlyFontSetup
// in main, before the QApplication), and its window waits for it
// (waitForEarlyFontSetup) right before it first lays out text, having built
// what needs no font in the meantime.
class EarlyFontSetup {
public:
    EarlyFontSetup();
    ~EarlyFontSetup();  // waits for the reading
    EarlyFontSetup(const EarlyFontSetup&) = delete;
    EarlyFontSetup& operator=(const EarlyFontSetup&) = delete;
};

// Returns once the reading an EarlyFontSetup started is done; at once when
// none was started (tests, headless runs) or it is done already. A font
// asked for before that would make fontconfig read everything a second time.
void waitForEarlyFontSetup();

}  // namespace common
