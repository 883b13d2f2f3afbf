#pragma once

#include <QList>
#include <QString>

class QSettings;

namespace abacus {

// What a flash or listening run is set to on the panel.
struct FlashSettings {
    static constexpr int kMinDigits = 1, kMaxDigits = 5;
    static constexpr int kMinTerms = 2, kMaxTerms = 30;
    static constexpr double kMinSeconds = 0.5, kMaxSeconds = 60;

    enum class Display { Digits, Beads };  // large numerals, or 珠像 on a small abacus

    int digits = 1;
    int terms = 4;
    double seconds = 4;  // for all the terms together
    bool subtract = false;
    Display display = Display::Digits;
    bool voice = false;  // 听心算: every term read aloud

    // Every value inside its range (seconds to a tenth).
    FlashSettings clamped() const;
    friend bool operator==(const FlashSettings&, const FlashSettings&) = default;
};

// The grade presets of the drop-down: they fill digits, terms and seconds.
struct FlashPreset {
    QString name;
    int digits;
    int terms;
    double seconds;
};
const QList<FlashPreset>& flashPresets();
// The preset whose three values these are; -1 when none is.
int matchingPreset(const FlashSettings& settings);
FlashSettings withPreset(FlashSettings settings, int presetIndex);

// Kept in the settings group with the program's other values; a missing or
// unreadable key gives the first-start value, one out of range is brought
// into it.
FlashSettings readFlashSettings(QSettings& store);
void writeFlashSettings(QSettings& store, const FlashSettings& settings);

}  // namespace abacus
