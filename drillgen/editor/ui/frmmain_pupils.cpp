// The pupil taking the on-screen test (chosen from the same list as in
// abacus, shown in the title) and the results store of 测试 › 成绩数据库.

#include "frmmain.h"

#include "drillgen/test/onscreentest.h"
#include "drillgen/test/screentestsession.h"
#include "results/recorder.h"
#include "results/ui/historyopener.h"
#include "results/ui/pupilactions.h"

#include <QAction>
#include <QMenu>

namespace drillgen {
namespace {

const QString kTitle = QStringLiteral("Tallyon之自动出题器 V3.02");

}  // namespace

void Frmmain::createPupilItems()
{
    m_recorder = std::make_unique<results::Recorder>(
        [this](const QString& message) { m_dialogs->inform(message, QStringLiteral("成绩记录")); });
    connect(m_recorder.get(), &results::Recorder::pupilChanged, this, &Frmmain::showPupilInTitle);
    m_mntest->addSeparator();
    QAction* choose = m_mntest->addAction(QStringLiteral("选择学员(&X)..."));
    choose->setObjectName(QStringLiteral("choosePupil"));
    QAction* history = m_mntest->addAction(QStringLiteral("成绩记录(&R)..."));
    history->setObjectName(QStringLiteral("pupilHistory"));
    connect(history, &QAction::triggered, this, &Frmmain::showHistory);
    // The store is asked for on every read: choosing another database makes a new one.
    m_history = std::make_unique<results::HistoryOpener>(this, [this] { return m_recorder->store(); }, *m_dialogs);
    QAction* database = m_mntest->addAction(QStringLiteral("成绩数据库(&D)..."));
    database->setObjectName(QStringLiteral("resultsDatabase"));
    connect(choose, &QAction::triggered, this, [this] { choosePupil(); });
    connect(database, &QAction::triggered, this, &Frmmain::chooseResultsDatabase);
}

void Frmmain::showHistory() { m_history->open(m_recorder->pupil()); }

void Frmmain::restorePupil() { m_recorder->restorePupil(); }

void Frmmain::showPupilInTitle()
{
    const QString& pupil = m_recorder->pupil();
    setWindowTitle(pupil.isEmpty() ? kTitle : kTitle + QStringLiteral(" — ") + pupil);
}

bool Frmmain::choosePupil()
{
    // A pupil does not change in the middle of a test.
    return !m_model->test().testing() && results::showPupilList(*m_recorder, *m_dialogs, true, this);
}

void Frmmain::chooseResultsDatabase() { results::chooseDatabase(*m_recorder, *m_dialogs, this); }

void Frmmain::recordTest(const Marking& marking)
{
    const OnScreenTest& test = m_model->test();
    const TestItems& items = test.pager().items();
    const SheetAnswers typed{test.answers(TestSection::AddSub), test.answers(TestSection::Mul),
                             test.answers(TestSection::Div)};
    m_recorder->record(
        screenTestSession(items, typed, m_model->answers(), marking, m_model->levelParams(), m_model->sheetSeed()));
}

}  // namespace drillgen
