// 学员 › 成绩记录: the history window, made the first time it is opened.

#include "frmmain.h"

#include "abacus/beads/ui/rhymestatstab.h"
#include "results/recorder.h"
#include "results/ui/historywindow.h"

#include <QAction>
#include <QMenu>

namespace abacus {

void Frmmain::buildHistoryMenu()
{
    QAction* history = addItem(m_mepupil, QStringLiteral("pupilHistory"), QStringLiteral("成绩记录(&H)..."));
    connect(history, &QAction::triggered, this, &Frmmain::showHistory);
    m_history.setMaker([this] { return makeHistoryWindow(); });
}

results::HistoryWindow* Frmmain::makeHistoryWindow()
{
    // The store is asked for on every read: choosing another database makes a new one.
    auto* window = new results::HistoryWindow([this] { return m_recorder->store(); }, *m_platform.dialogs, this);
    addRhymeStatsTab(*window, [this] { return m_recorder->store(); });
    return window;
}

void Frmmain::showHistory()
{
    const bool made = m_history.created() != nullptr;
    results::HistoryWindow* window = m_history.get();
    if (made)
        window->refresh();  // what was recorded since it was last open
    window->showPupil(m_recorder->pupil());
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace abacus
