#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace drillgen {

// One grade level of the level file 等级标准.ini.
struct LevelEntry {
    QString line;     // the trimmed line (the menu item's tag)
    QString caption;  // its first four characters (menu and drop-down text)
};

// Levels of a level file's text: one per line that is not empty once trimmed,
// in file order. Lines end at CR LF, CR or LF.
QList<LevelEntry> parseLevels(const QString& text);

struct LevelFileResult {
    bool ok = false;
    QList<LevelEntry> levels;
    QString error;  // a Chinese message when !ok (missing, unreadable, no level)
};

// Reads a level file (GBK or UTF-8).
LevelFileResult readLevelFile(const QString& path);

// The shipped level file: installDir() + "等级标准.ini".
QString levelFilePath();

// levelParams of a level: its trimmed line split at every ",".
QStringList splitLevelParams(const QString& line);

}  // namespace drillgen
