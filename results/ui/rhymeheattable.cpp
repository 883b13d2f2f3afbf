/*
 * Fills a read-only two-column table with one cell per rhyme. setRhymes fixes the rows and the
 * order of the rhymes, and must run before showStats, which reads those lists. showStats looks up
 * each rhyme in the given statistics and passes the match to fillCell. fillCell builds the cell's
 * text, tooltip and background colour.
 */
#include "rhymeheattable.h"

#include <QHeaderView>

#include <algorithm>

namespace results {

QColor rhymeHeatColour(const RhymeStat& stat)
{
    if (stat.standing == RhymeStanding::Unseen)
        return QColor(232, 232, 232);
    if (stat.standing == RhymeStanding::Mastered)
        return QColor(150, 215, 140);
    // Weak: from red at 0 % through orange to yellow at 100 %.
    const int percent = stat.accuracyPercent();
    // Integer arithmetic. At 50 % the colour is (250, 120 + 55, 100 + 20) = (250, 175, 120). At 0
    // % it is (250, 120, 100).
    return QColor(250, 120 + 110 * percent / 100, 100 + 40 * percent / 100);
}

RhymeHeatTable::RhymeHeatTable(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("Tblrhymes"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void RhymeHeatTable::setRhymes(const QStringList& additionOrder, const QStringList& subtractionOrder)
{
    m_addition = additionOrder;
    m_subtraction = subtractionOrder;
    // order() hands out this list: every addition rhyme, then every subtraction rhyme.
    m_order = additionOrder + subtractionOrder;
    setColumnCount(2);
    // The longer list sets the row count, so the shorter column's lower rows get no item at all.
    setRowCount(int(std::max(additionOrder.size(), subtractionOrder.size())));
    setHorizontalHeaderLabels({QStringLiteral("加法口诀"), QStringLiteral("减法口诀")});
    // Draws every cell from empty statistics, so the table is complete before any real statistics
    // arrive.
    showStats({});
}

void RhymeHeatTable::showStats(const QList<RhymeStat>& stats)
{
    // A linear search for each rhyme. When a rhyme appears twice in stats, the first entry wins. A
    // rhyme that is absent becomes a default RhymeStat with only its name set.
    const auto statOf = [&](const QString& rhyme) {
        const auto found =
            std::find_if(stats.begin(), stats.end(), [&](const RhymeStat& s) { return s.rhyme == rhyme; });
        if (found != stats.end())
            return *found;
        RhymeStat unseen;
        unseen.rhyme = rhyme;
        return unseen;
    };
    for (int row = 0; row < rowCount(); ++row) {
        if (row < m_addition.size())
            fillCell(row, 0, statOf(m_addition.at(row)));
        if (row < m_subtraction.size())
            fillCell(row, 1, statOf(m_subtraction.at(row)));
    }
}

void RhymeHeatTable::fillCell(int row, int column, const RhymeStat& stat)
{
    QString text = stat.rhyme;
    QString tip = stat.rhyme + QStringLiteral("：") + standingName(stat.standing);
    // Counts, accuracy and median time are added only once the rhyme was used or misdialled.
    // Otherwise the cell shows the bare name and the tooltip shows the standing.
    if (stat.uses > 0 || stat.errors > 0) {
        text += QStringLiteral("  %1次 错%2 %3% %4秒")
                    .arg(stat.uses)
                    .arg(stat.errors)
                    .arg(stat.accuracyPercent())
                    .arg(tenthsOfSecondsText(stat.medianMilliseconds));
        tip += QStringLiteral("\n用了 %1 次，其中 %2 次无错，拨错 %3 次\n用时中位数 %4 秒")
                   .arg(stat.uses)
                   .arg(stat.usesWithoutError)
                   .arg(stat.errors)
                   .arg(tenthsOfSecondsText(stat.medianMilliseconds));
        if (stat.lastSeen.isValid())
            tip += QStringLiteral("\n最近一次：") + stat.lastSeen.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }
    // A new item on every redraw. QTableWidget::setItem takes ownership and deletes the item the
    // cell held before.
    auto* item = new QTableWidgetItem(text);
    item->setBackground(rhymeHeatColour(stat));
    item->setForeground(QColor(20, 20, 60));
    item->setToolTip(tip);
    setItem(row, column, item);
}

}  // namespace results
