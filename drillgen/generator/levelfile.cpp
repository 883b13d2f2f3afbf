#include "levelfile.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <QFileInfo>

namespace drillgen {
namespace {
// A level line is a few hundred bytes; a file of megabytes is not a level file.
constexpr qint64 kMaxLevelFileBytes = 4 * 1024 * 1024;
}  // namespace

QList<LevelEntry> parseLevels(const QString& text)
{
    QList<LevelEntry> levels;
    for (const QString& rawLine : common::splitLines(text)) {
        const QString line = rawLine.trimmed();
        if (!line.isEmpty())
            levels.append({line, line.left(4)});
    }
    return levels;
}

LevelFileResult readLevelFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // The same checks as every text file the user names: a FIFO, a device or
    // a folder is refused before it is opened.
    const common::TextFileResult read = common::readTextFile(path, kMaxLevelFileBytes);
    switch (read.failure) {
    case common::ReadFailure::None: break;
    case common::ReadFailure::Missing:
        return {false,
                {},
                QStringLiteral("找不到等级标准文件“%1”，无法出题。\n请把它放到文件夹 %2 中。")
                    .arg(name, QFileInfo(path).absolutePath())};
    case common::ReadFailure::NotRegularFile:
    case common::ReadFailure::NotText:
        return {false, {}, QStringLiteral("“%1”不是等级标准文件，没有读取，无法出题。").arg(name)};
    case common::ReadFailure::TooLarge:
        return {
            false, {}, QStringLiteral("等级标准文件“%1”太大（超过 4 MB），不像是等级标准文件，没有读取。").arg(name)};
    case common::ReadFailure::Unreadable:
        return {false, {}, QStringLiteral("无法读取等级标准文件“%1”，无法出题。").arg(name)};
    }
    QList<LevelEntry> levels = parseLevels(read.text);
    if (levels.isEmpty())
        return {false, {}, QStringLiteral("等级标准文件“%1”里没有任何等级，无法出题。").arg(name)};
    return {true, levels, {}};
}

QString levelFilePath()
{
    return common::installDir() + QStringLiteral("等级标准.ini");
}

QStringList splitLevelParams(const QString& line)
{
    return line.split(u',');
}

}  // namespace drillgen
