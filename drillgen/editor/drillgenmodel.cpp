#include "drillgenmodel.h"

namespace drillgen {

DrillgenModel::DrillgenModel(common::UserDialogs& dialogs, std::unique_ptr<RandomSource> random)
    : m_dialogs(dialogs), m_random(std::move(random))
{
}

bool DrillgenModel::loadLevels(const QString& path)
{
    LevelFileResult read = readLevelFile(path);
    m_levels = std::move(read.levels);
    m_levelParams = m_levels.isEmpty() ? QStringList() : splitLevelParams(m_levels.first().line);
    if (!read.ok)
        m_dialogs.inform(read.error);
    return read.ok;
}

bool DrillgenModel::chooseLevel(qsizetype index)
{
    if (index < 0 || index >= m_levels.size())
        return false;
    const QStringList params = splitLevelParams(m_levels.at(index).line);
    const LevelCheck check = checkLevel(params);
    if (!check.level) {
        m_dialogs.inform(check.error);
        return false;
    }
    // levelParams and the sheet change together: the exports read both.
    m_sheet = generateSheet(*check.level, *m_random);
    m_levelParams = params;
    return true;
}

}  // namespace drillgen
