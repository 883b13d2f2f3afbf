#pragma once

#include "common/platform.h"
#include "drillgen/generator/levelfile.h"
#include "drillgen/generator/random.h"
#include "drillgen/generator/sheet.h"
#include "drillgen/test/onscreentest.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

namespace drillgen {

// The state of drillgen's main window: the levels of the level file, the
// selected level (levelParams) and the sheet generated for it. The window
// and the headless mode drive it alike.
class DrillgenModel {
public:
    // Each sheet from a seed of its own: the first from `firstSeed`, each
    // further one from the next number, so `drillgen --seed` makes any of
    // them again (and the exports name the file after it).
    DrillgenModel(common::UserDialogs& dialogs, quint64 firstSeed);
    // Every sheet from one source of draws (scripted draws in tests); the
    // sheets then have no seed.
    DrillgenModel(common::UserDialogs& dialogs, std::unique_ptr<RandomSource> random);

    // Start-up: reads the level file and selects level 0. A file that is
    // missing, unreadable or holds no level is reported and leaves no level.
    bool loadLevels(const QString& path);
    const QList<LevelEntry>& levels() const { return m_levels; }

    // Choosing level `index` of the menu or the drop-down: a new sheet for it.
    // A level that generation cannot finish is refused with a message naming
    // the field; the previous level and sheet then stay.
    bool chooseLevel(qsizetype index);

    const QStringList& levelParams() const { return m_levelParams; }
    const std::optional<Sheet>& sheet() const { return m_sheet; }
    // The seed the sheet was made from; nothing without one.
    std::optional<quint64> sheetSeed() const { return m_sheetSeed; }

    // The on-screen test of the current sheet; a new sheet starts a new one.
    OnScreenTest& test() { return m_test; }
    // The exact answers of the sheet as printed, for marking and the 成绩
    // dialog; empty lists before the first sheet.
    SheetAnswers answers() const;

    // 保存为文本文件: asks for a file name ("另存为", *.txt; ".txt" is added
    // to a name without an extension) and writes the editor text as a text
    // question bank. Cancel writes nothing; a file that cannot be written is
    // reported by name. True when a file was written.
    bool saveTextBank(const QString& editorText);

private:
    common::UserDialogs& m_dialogs;
    std::unique_ptr<RandomSource> m_random;
    QList<LevelEntry> m_levels;
    QStringList m_levelParams;
    std::optional<Sheet> m_sheet;
    std::optional<quint64> m_nextSeed;
    std::optional<quint64> m_sheetSeed;
    OnScreenTest m_test;
    QString m_saveFolder;  // where the save dialog starts
};

}  // namespace drillgen
