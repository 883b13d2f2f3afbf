#include "rhymestatstab.h"

#include "abacus/beads/rhymetable.h"
#include "results/reportdata.h"
#include "results/resultsstore.h"
#include "results/rhymestats.h"
#include "results/ui/historywindow.h"
#include "results/ui/rhymeheattable.h"

namespace abacus {

void addRhymeStatsTab(results::HistoryWindow& window, results::ResultsStore& store)
{
    const auto create = [](QWidget* parent) -> QWidget* {
        auto* table = new results::RhymeHeatTable(parent);
        table->setRhymes(additionRhymes(), subtractionRhymes());
        return table;
    };
    const auto show = [&store](QWidget* widget, const QString& pupil, const results::ReportFilter& filter) {
        results::ReportFilter beads = filter;
        beads.activity = results::Activity::BeadPractice;
        const results::SessionQuery query = beads.query(pupil);
        const auto sessions = store.sessions(query);
        const auto items = store.items(query);
        const QList<results::RhymeUseEvent> events =
            sessions && items ? results::rhymeUseEvents(*sessions, *items) : QList<results::RhymeUseEvent>{};
        static_cast<results::RhymeHeatTable*>(widget)->showStats(results::rhymeStatistics(allRhymes(), events));
    };
    window.addPupilTab(QStringLiteral("口诀统计"), create, show);
}

}  // namespace abacus
