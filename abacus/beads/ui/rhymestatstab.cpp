/*
 * Registers a pupil tab in the history window that fills a rhyme heat table from bead practice
 * records.
 */
#include "rhymestatstab.h"

#include "abacus/beads/rhymetable.h"
#include "results/reportdata.h"
#include "results/resultsstore.h"
#include "results/rhymestats.h"
#include "results/ui/historymodule.h"
#include "results/ui/rhymeheattable.h"

namespace abacus {

void addRhymeStatsTab(results::HistoryView& window, std::function<results::ResultsStore*()> store)
{
    const auto create = [](QWidget* parent) -> QWidget* {
        auto* table = new results::RhymeHeatTable(parent);
        // The table is built once from the addition and subtraction rhyme lists, before any pupil
        // is shown.
        table->setRhymes(additionRhymes(), subtractionRhymes());
        return table;
    };
    // Each fill narrows the window's filter to bead practice and queries that pupil's sessions and
    // items. With no store, or when either query yields nothing, the events stay empty and the
    // statistics still cover every rhyme.
    const auto show = [store](QWidget* widget, const QString& pupil, const results::ReportFilter& filter) {
        results::ReportFilter beads = filter;
        beads.activity = results::Activity::BeadPractice;
        const results::SessionQuery query = beads.query(pupil);
        QList<results::RhymeUseEvent> events;
        if (results::ResultsStore* source = store()) {
            const auto sessions = source->sessions(query);
            const auto items = source->items(query);
            if (sessions && items)
                events = results::rhymeUseEvents(*sessions, *items);
        }
        // The cast holds because the widget passed in is the one create made.
        static_cast<results::RhymeHeatTable*>(widget)->showStats(results::rhymeStatistics(allRhymes(), events));
    };
    window.addPupilTab(QStringLiteral("口诀统计"), create, show);
}

}  // namespace abacus
