/*
 * Holds drillgen's level list, the current level's parameters, the generated sheet and its
 * on-screen test. loadLevels fills the list, chooseLevel makes a new sheet and restarts the test,
 * and saveTextBank writes the editor text out. Every failure is reported through the dialogs
 * object it was given, which serves a window and the console alike.
 */
#include "drillgenmodel.h"

#include "drillgen/output/textbank.h"

#include <QDir>
#include <QFileInfo>

namespace drillgen {

// Seeded mode: m_random stays null, so chooseLevel always takes the seed branch.
DrillgenModel::DrillgenModel(common::UserDialogs& dialogs, quint64 firstSeed)
    : m_dialogs(dialogs), m_nextSeed(firstSeed)
{
}

// m_nextSeed stays empty, so every sheet draws from this one source and sheetSeed stays empty.
DrillgenModel::DrillgenModel(common::UserDialogs& dialogs, std::unique_ptr<RandomSource> random)
    : m_dialogs(dialogs), m_random(std::move(random))
{
}

bool DrillgenModel::loadLevels(const QString& path)
{
    LevelFileResult read = readLevelFile(path);
    m_levels = std::move(read.levels);
    // Levels read before an error are kept. Level 0's parameters are taken without making a sheet,
    // and with no level the parameters are cleared.
    m_levelParams = m_levels.isEmpty() ? QStringList() : splitLevelParams(m_levels.first().line);
    if (!read.ok)
        m_dialogs.inform(read.error);
    return read.ok;
}

bool DrillgenModel::chooseLevel(qsizetype index)
{
    // An index out of range is refused without a message.
    if (index < 0 || index >= m_levels.size())
        return false;
    const QStringList params = splitLevelParams(m_levels.at(index).line);
    const LevelCheck check = checkLevel(params);
    if (!check.level) {
        m_dialogs.inform(check.error);
        return false;
    }
    // levelParams and the sheet change together: the exports read both.
    if (m_nextSeed) {
        // A fresh generator for each sheet, so a sheet depends only on its own seed: a first seed
        // of 42 gives sheetSeed 42, and the next sheet uses 43.
        SeededRandom random(*m_nextSeed);
        m_sheet = generateSheet(*check.level, random);
        m_sheetSeed = (*m_nextSeed)++;
    } else {
        // The shared source carries on from its previous draws, so sheets do not repeat one
        // another.
        m_sheet = generateSheet(*check.level, *m_random);
    }
    m_levelParams = params;
    // The test is restarted with the three item lists of the new sheet.
    m_test.setItems({m_sheet->addSubItems, m_sheet->mulItems, m_sheet->divItems});
    return true;
}

SheetAnswers DrillgenModel::answers() const
{
    return m_sheet ? sheetAnswers(*m_sheet, AnswerForm::Printed) : SheetAnswers{};
}

bool DrillgenModel::saveTextBank(const QString& editorText)
{
    // The first save starts in the current directory; later saves start where the previous one
    // went, even when that write failed.
    const QString folder = m_saveFolder.isEmpty() ? QDir::currentPath() : m_saveFolder;
    QString path = m_dialogs.askSaveFileName(QStringLiteral("另存为"), QStringLiteral("文本题库 (*.txt)"), folder);
    if (path.isEmpty())
        return false;
    // Covers a dialog that returned a name without a suffix, so the file always ends in .txt.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    m_saveFolder = QFileInfo(path).absolutePath();
    if (!writeTextBank(path, editorText).ok) {
        m_dialogs.inform(QStringLiteral("无法保存文件“%1”。\n请检查文件夹是否存在、磁盘是否可写。")
                             .arg(QDir::toNativeSeparators(path)),
                         QStringLiteral("提示"), common::MessageIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace drillgen
