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

    // The on-screen test of the current sheet; a new sheet starts a new one.
    OnScreenTest& test() { return m_test; }
    // The exact answers of the sheet, for marking; empty lists before the first sheet.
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
    OnScreenTest m_test;
    QString m_saveFolder;  // where the save dialog starts
};

}  // namespace drillgen
