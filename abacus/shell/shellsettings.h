#pragma once

#include <QString>

class QSettings;

namespace abacus {

// The three values kept between runs (group "setting"): "nyd", "spz", "skin".
struct StoredSettings {
    int questionDigits = 4;  // "nyd"
    bool rodsShown = true;   // "spz", "True" or "False"
    QString skin;            // "skin", a file name under skin/
    friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

// A missing key gives its default; a text that does not convert leaves the
// value the program had before (`before`).
StoredSettings readSettings(QSettings& store, const StoredSettings& before);
void writeSettings(QSettings& store, const StoredSettings& settings);

// The settings before any are read: "nyd" not converting leaves 0, the other
// two their first-start values.
StoredSettings designSettings();

}  // namespace abacus
