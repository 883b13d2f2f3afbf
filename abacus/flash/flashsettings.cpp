/*
 * Keeps, checks and names the settings of a flash run. readFlashSettings reads text values from
 * the "setting" group of a QSettings store, falls back to a default-constructed FlashSettings for
 * each missing or unreadable key, and finishes with clamped(); writeFlashSettings stores every
 * value as text and syncs. A fixed table gives each RhymeFocus its label, command-line key and
 * record method names. A preset ladder supplies digits, terms and seconds, and refusal() explains
 * which settings cannot start a run.
 */
#include "flashsettings.h"

#include "abacus/shell/settingtext.h"

#include <QSettings>

#include <algorithm>
#include <cmath>

namespace abacus {
namespace {

// Every key below is read and written inside this group.
const QString kGroup = QStringLiteral("setting");
const QString kDigitsKey = QStringLiteral("flashDigits");
const QString kDigitsMaxKey = QStringLiteral("flashDigitsMax");
const QString kTermsKey = QStringLiteral("flashTerms");
const QString kSecondsKey = QStringLiteral("flashSeconds");
const QString kSubtractKey = QStringLiteral("flashSubtract");
const QString kBeadsKey = QStringLiteral("flashBeads");
const QString kListenKey = QStringLiteral("flashListen");
const QString kVoiceKey = QStringLiteral("flashVoice");
const QString kGapKey = QStringLiteral("flashGap");
const QString kSpeedKey = QStringLiteral("flashSpeed");
const QString kFocusKey = QStringLiteral("flashFocus");

bool readBool(const QSettings& store, const QString& key, bool fallback)
{
    return readSettingBool(store.value(key).toString(), fallback);
}

double readNumber(const QSettings& store, const QString& key, double fallback)
{
    bool ok = false;
    // Read as trimmed text, so a missing, empty, non-numeric or infinite value all give the
    // fallback.
    const double value = store.value(key).toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : fallback;
}

double toTenths(double value, double fallback)
{
    // Rounds to one decimal: 4.26 becomes 4.3; a non-finite value gives the rounded fallback
    // instead.
    return std::round(std::isfinite(value) ? value * 10 : fallback * 10) / 10;
}

struct FocusNames {
    RhymeFocus focus;
    const char16_t* label;
    const char* key;
    QStringList methods;
};

const QList<FocusNames>& focusNames()
{
    // The rows must stay in the enum's order, since namesOf indexes this list by the enum's
    // integer value.
    static const QList<FocusNames> names = {
        {RhymeFocus::None, u"不限", "none", {}},
        {RhymeFocus::Direct, u"直加减", "direct", {QStringLiteral("直加"), QStringLiteral("直减")}},
        {RhymeFocus::Five, u"满五", "five", {QStringLiteral("满五加")}},
        {RhymeFocus::Ten, u"进十", "ten", {QStringLiteral("进十加")}},
        {RhymeFocus::FiveTen, u"破五进十", "fiveten", {QStringLiteral("破五进十加")}},
        {RhymeFocus::BreakFive, u"破五减", "breakfive", {QStringLiteral("破五减")}},
        {RhymeFocus::Borrow, u"退十", "borrow", {QStringLiteral("退位减")}},
        {RhymeFocus::BorrowFive, u"退十补五", "borrowfive", {QStringLiteral("退十补五减")}},
    };
    return names;
}

const FocusNames& namesOf(RhymeFocus focus)
{
    return focusNames().at(int(focus));
}

}  // namespace

QStringList focusMethods(RhymeFocus focus)
{
    return namesOf(focus).methods;
}

bool focusOnSubtraction(RhymeFocus focus)
{
    // Direct counts for both subtraction and addition.
    return focus == RhymeFocus::Direct || focus == RhymeFocus::BreakFive || focus == RhymeFocus::Borrow ||
           focus == RhymeFocus::BorrowFive;
}

bool focusOnAddition(RhymeFocus focus)
{
    return focus == RhymeFocus::Direct || focus == RhymeFocus::Five || focus == RhymeFocus::Ten ||
           focus == RhymeFocus::FiveTen;
}

QString focusLabel(RhymeFocus focus)
{
    return QString::fromUtf16(namesOf(focus).label);
}

QString focusKey(RhymeFocus focus)
{
    return QString::fromLatin1(namesOf(focus).key);
}

std::optional<RhymeFocus> focusFromKey(const QString& key)
{
    // An exact, case-sensitive match; an unknown key gives nullopt, which readFlashSettings turns
    // into the default focus.
    for (const FocusNames& names : focusNames())
        if (key == QLatin1String(names.key))
            return names.focus;
    return std::nullopt;
}

QString displayKey(FlashSettings::Display display)
{
    switch (display) {
    case FlashSettings::Display::Digits: return QStringLiteral("digits");
    case FlashSettings::Display::Beads: return QStringLiteral("beads");
    // Listen leaves the switch and reaches the final return.
    case FlashSettings::Display::Listen: break;
    }
    return QStringLiteral("listen");
}

QString speedKey(FlashSettings::Speed speed)
{
    switch (speed) {
    case FlashSettings::Speed::Slow: return QStringLiteral("slow");
    case FlashSettings::Speed::Mid: return QStringLiteral("mid");
    case FlashSettings::Speed::Fast: break;
    }
    return QStringLiteral("fast");
}

QString speedFolder(FlashSettings::Speed speed)
{
    return speed == FlashSettings::Speed::Mid ? QString() : speedKey(speed) + u'/';
}

FlashSettings FlashSettings::clamped() const
{
    FlashSettings result = *this;
    result.digits = std::clamp(digits, kMinDigits, kMaxDigits);
    result.digitsMax = std::clamp(digitsMax, kMinDigits, kMaxDigits);
    // Clamped after digits so a stored 3 with a maximum of 1 becomes 3 to 3.
    result.digitsMax = std::max(result.digits, result.digitsMax);  // a range never runs backwards
    result.terms = std::clamp(terms, kMinTerms, kMaxTerms);
    // Order matters: rounding to tenths comes before clamping, so 0.44 becomes 0.4 and is then
    // raised to 0.5; a non-finite value starts from the fallback.
    result.seconds = std::clamp(toTenths(seconds, kMinSeconds), kMinSeconds, kMaxSeconds);
    // A non-finite gap falls back to 0.4 before the clamp.
    result.gap = std::clamp(toTenths(gap, 0.4), kMinGap, kMaxGap);
    return result;
}

double FlashSettings::shortestSeconds(int terms)
{
    // Each number is shown for three quarters of its share, and the time ends
    // with the last one's disappearance: a share is 4T / (4n - 1), shown 3T / (4n - 1).
    const int tenths = (4 * terms - 1 + 2) / 3;
    return std::max(kMinSeconds, tenths / 10.0);
}

QString FlashSettings::refusal() const
{
    // Listening runs have no shown time, so they skip this check.
    if (!listening() && seconds < shortestSeconds(terms))
        return QStringLiteral("每个数至少要显示 0.1 秒：%1 个数至少需要 %2 秒。")
            .arg(terms)
            .arg(QString::number(shortestSeconds(terms), 'f', 1));
    // Only the subtraction-only foci reach here. subtractedCount is terms / 3, so with subtraction
    // on but only 2 terms it is 0 and the message asks for 3 numbers; with subtraction off it asks
    // for mixed mode.
    if (focus != RhymeFocus::None && !focusOnAddition(focus) && subtractedCount() == 0)
        return subtract ? QStringLiteral("“%1”练的是减数，至少要 3 个数才有减数。").arg(focusLabel(focus))
                        : QStringLiteral("“%1”练的是减数，请勾选“加减混合”。").arg(focusLabel(focus));
    return {};
}

// How the ladder was set: 十级 … 一级 and 初段 as the program has always had
// them; 二段 … 十段 are 3-digit runs that each take one more step than the
// grade before (more numbers, or the same numbers in less time) from 初段's
// 10 numbers in 8 s to 十段's 15 numbers in 3 s.
const QList<FlashPreset>& flashPresets()
{
    static const QList<FlashPreset> presets = {
        {QStringLiteral("十级"), 1, 4, 4},   {QStringLiteral("九级"), 1, 5, 5},    {QStringLiteral("八级"), 1, 7, 7},
        {QStringLiteral("七级"), 1, 10, 10}, {QStringLiteral("六级"), 2, 4, 4},    {QStringLiteral("五级"), 2, 5, 5},
        {QStringLiteral("四级"), 2, 7, 7},   {QStringLiteral("三级"), 2, 10, 10},  {QStringLiteral("二级"), 2, 15, 10},
        {QStringLiteral("一级"), 3, 5, 5},   {QStringLiteral("初段"), 3, 10, 8},   {QStringLiteral("二段"), 3, 12, 8},
        {QStringLiteral("三段"), 3, 15, 8},  {QStringLiteral("四段"), 3, 15, 7},   {QStringLiteral("五段"), 3, 15, 6},
        {QStringLiteral("六段"), 3, 15, 5},  {QStringLiteral("七段"), 3, 15, 4.5}, {QStringLiteral("八段"), 3, 15, 4},
        {QStringLiteral("九段"), 3, 15, 3.5}, {QStringLiteral("十段"), 3, 15, 3},
    };
    return presets;
}

int matchingPreset(const FlashSettings& settings)
{
    const QList<FlashPreset>& presets = flashPresets();
    for (int i = 0; i < presets.size(); ++i) {
        const FlashPreset& p = presets[i];
        // A preset matches only when the range is a single length equal to its digits, and the
        // seconds are exactly equal.
        if (p.digits == settings.digits && p.digits == settings.digitsMax && p.terms == settings.terms &&
            p.seconds == settings.seconds)
            return i;
    }
    return -1;
}

FlashSettings withPreset(FlashSettings settings, int presetIndex)
{
    // An out-of-range index leaves the settings unchanged.
    if (presetIndex < 0 || presetIndex >= flashPresets().size())
        return settings;
    const FlashPreset& preset = flashPresets()[presetIndex];
    settings.digits = preset.digits;
    settings.digitsMax = preset.digits;
    settings.terms = preset.terms;
    settings.seconds = preset.seconds;
    return settings;
}

QString gradeName(const FlashSettings& settings)
{
    const int preset = matchingPreset(settings);
    return preset < 0 ? QString() : flashPresets()[preset].name;
}

FlashSettings readFlashSettings(QSettings& store)
{
    // A default-constructed value supplies the first-start fallbacks.
    const FlashSettings first;
    FlashSettings settings;
    store.beginGroup(kGroup);
    const auto whole = [&store](const QString& key, int fallback) {
        // Clamping before the int conversion keeps huge stored numbers from overflowing; a
        // fractional value is truncated, so "3.7" gives 3.
        return int(std::clamp(readNumber(store, key, fallback), -1e6, 1e6));
    };
    settings.digits = whole(kDigitsKey, first.digits);
    // A missing maximum falls back to the digits just read, not to the default.
    settings.digitsMax = whole(kDigitsMaxKey, settings.digits);
    settings.terms = whole(kTermsKey, first.terms);
    settings.seconds = readNumber(store, kSecondsKey, first.seconds);
    settings.subtract = readBool(store, kSubtractKey, first.subtract);
    // Listen wins when both display flags are stored true; with neither, the default Digits stays.
    if (readBool(store, kListenKey, false))
        settings.display = FlashSettings::Display::Listen;
    else if (readBool(store, kBeadsKey, false))
        settings.display = FlashSettings::Display::Beads;
    settings.voice = readBool(store, kVoiceKey, first.voice);
    settings.gap = readNumber(store, kGapKey, first.gap);
    const QString speed = store.value(kSpeedKey).toString().trimmed();
    // Unrecognized speed text keeps the default Mid.
    for (const auto s : kAllSpeeds)
        if (speed == speedKey(s))
            settings.speed = s;
    settings.focus = focusFromKey(store.value(kFocusKey).toString().trimmed()).value_or(first.focus);
    store.endGroup();
    // Out-of-range values read from the store are brought into range here.
    return settings.clamped();
}

void writeFlashSettings(QSettings& store, const FlashSettings& settings)
{
    store.beginGroup(kGroup);
    store.setValue(kDigitsKey, QString::number(settings.digits));
    store.setValue(kDigitsMaxKey, QString::number(settings.digitsMax));
    store.setValue(kTermsKey, QString::number(settings.terms));
    store.setValue(kSecondsKey, QString::number(settings.seconds));
    store.setValue(kSubtractKey, settingBoolText(settings.subtract));
    // The display is kept as two flags, which readFlashSettings decodes with listen checked first.
    store.setValue(kBeadsKey, settingBoolText(settings.display == FlashSettings::Display::Beads));
    store.setValue(kListenKey, settingBoolText(settings.listening()));
    store.setValue(kVoiceKey, settingBoolText(settings.voice));
    store.setValue(kGapKey, QString::number(settings.gap));
    store.setValue(kSpeedKey, speedKey(settings.speed));
    store.setValue(kFocusKey, focusKey(settings.focus));
    store.endGroup();
    // Flushes at once so the values are on disk before the next read.
    store.sync();
}

}  // namespace abacus
