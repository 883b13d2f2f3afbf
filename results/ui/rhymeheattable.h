#pragma once

#include "results/rhymestats.h"

#include <QStringList>
#include <QTableWidget>

namespace results {

// The per-rhyme statistics of one pupil as a 2 × 26 heat table: the addition
// rhymes in one column, the subtraction rhymes in the other, in the order the
// program gives; each cell shows the rhyme, its uses, errors, accuracy and
// median time, coloured from red (weak) to green (mastered), grey when unseen.
class RhymeHeatTable : public QTableWidget {
    Q_OBJECT
public:
    explicit RhymeHeatTable(QWidget* parent = nullptr);

    void setRhymes(const QStringList& additionOrder, const QStringList& subtractionOrder);
    // Rows for rhymes not in the stats show as unseen.
    void showStats(const QList<RhymeStat>& stats);

    const QStringList& order() const { return m_order; }  // addition first

private:
    void fillCell(int row, int column, const RhymeStat& stat);

    QStringList m_addition;
    QStringList m_subtraction;
    QStringList m_order;
};

// The cell colour for a rhyme's standing and accuracy.
QColor rhymeHeatColour(const RhymeStat& stat);

}  // namespace results
