// 学员 › 成绩记录: the history window, made the first time it is opened.

#include "frmmain.h"

#include "abacus/beads/ui/rhymestatstab.h"
#include "results/recorder.h"
#include "results/ui/historyopener.h"

#include <QAction>
#include <QMenu>

namespace abacus {

void Frmmain::buildHistoryMenu()
{
    QAction* history = addItem(m_mepupil, QStringLiteral("pupilHistory"), QStringLiteral("成绩记录(&H)..."));
    connect(history, &QAction::triggered, this, &Frmmain::showHistory);
    // The store is asked for on every read: choosing another database makes a new one.
    const auto store = [this] { return m_recorder->store(); };
    m_history = std::make_unique<results::HistoryOpener>(
        this, store, *m_platform.dialogs, [store](results::HistoryView& window) { addRhymeStatsTab(window, store); });
}

void Frmmain::showHistory() { m_history->open(m_recorder->pupil()); }

}  // namespace abacus
