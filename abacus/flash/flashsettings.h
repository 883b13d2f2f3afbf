#pragma once

#include <QList>
#include <QString>

#include <optional>

class QSettings;

namespace abacus {

// The rhyme kinds a run can be made to practise: the numbers are drawn so
// that adding (or taking away) them on the running total needs that kind of
// rhyme on at least one rod.
enum class RhymeFocus { None, Direct, Five, Ten, FiveTen, BreakFive, Borrow, BorrowFive };

// The calculation record's method names for a focus: 直加 and 直减 for Direct,
// one name for the others ("满五加", "退位减", ...); none for None.
QStringList focusMethods(RhymeFocus focus);
bool focusOnSubtraction(RhymeFocus focus);  // only a subtracted number can carry it
bool focusOnAddition(RhymeFocus focus);
QString focusLabel(RhymeFocus focus);  // as the panel lists it: 直加减, 满五, ...
QString focusKey(RhymeFocus focus);    // as the command line names it: direct, five, ...
std::optional<RhymeFocus> focusFromKey(const QString& key);
inline constexpr RhymeFocus kAllFoci[] = {RhymeFocus::None,    RhymeFocus::Direct,    RhymeFocus::Five,
                                         RhymeFocus::Ten,     RhymeFocus::FiveTen,   RhymeFocus::BreakFive,
                                         RhymeFocus::Borrow,  RhymeFocus::BorrowFive};

// What a flash or listening run is set to on the panel.
struct FlashSettings {
    static constexpr int kMinDigits = 1, kMaxDigits = 5;
    static constexpr int kMinTerms = 2, kMaxTerms = 30;
    static constexpr double kMinSeconds = 0.5, kMaxSeconds = 60;
    static constexpr double kMinGap = 0.1, kMaxGap = 2;
    static constexpr int kShortestShowMs = 100;  // a number is on the card at least this long

    // Large numerals, 珠像 on a small abacus, or nothing but the voice (只听).
    enum class Display { Digits, Beads, Listen };
    enum class Speed { Slow, Mid, Fast };  // the voice's reading speed

    int digits = 1;     // each number has digits .. digitsMax digits
    int digitsMax = 1;
    int terms = 4;
    double seconds = 4;  // from the first number's appearance to the last one's disappearance
    bool subtract = false;
    Display display = Display::Digits;
    bool voice = false;  // every number read aloud (always so when only listening)
    double gap = 0.4;    // listening: the pause after each reading, in seconds
    Speed speed = Speed::Mid;
    RhymeFocus focus = RhymeFocus::None;

    bool listening() const { return display == Display::Listen; }
    bool reads() const { return voice || listening(); }
    // The number of subtracted numbers of a run: a third, never the first.
    int subtractedCount() const { return subtract ? terms / 3 : 0; }

    // Every value inside its range (seconds and gap to a tenth); the longest
    // length at least the shortest.
    FlashSettings clamped() const;
    // Why a run cannot start with these settings (a sentence for the user);
    // empty when it can.
    QString refusal() const;
    // The shortest time in tenths of a second that shows each of `terms`
    // numbers at least kShortestShowMs.
    static double shortestSeconds(int terms);
    friend bool operator==(const FlashSettings&, const FlashSettings&) = default;
};

inline constexpr FlashSettings::Speed kAllSpeeds[] = {FlashSettings::Speed::Slow, FlashSettings::Speed::Mid,
                                                     FlashSettings::Speed::Fast};

QString displayKey(FlashSettings::Display display);  // digits, beads, listen
QString speedKey(FlashSettings::Speed speed);        // slow, mid, fast
// The folder under wav/ of a reading speed: "slow/", "" or "fast/".
QString speedFolder(FlashSettings::Speed speed);

// The grade ladder: each preset fills digits, terms and seconds.
struct FlashPreset {
    QString name;
    int digits;
    int terms;
    double seconds;
};
const QList<FlashPreset>& flashPresets();
// The preset whose values these are; -1 when none is.
int matchingPreset(const FlashSettings& settings);
FlashSettings withPreset(FlashSettings settings, int presetIndex);
// The grade's name, empty for settings of one's own.
QString gradeName(const FlashSettings& settings);

// Kept in the settings group with the program's other values; a missing or
// unreadable key gives the first-start value, one out of range is brought
// into it.
FlashSettings readFlashSettings(QSettings& store);
void writeFlashSettings(QSettings& store, const FlashSettings& settings);

}  // namespace abacus
