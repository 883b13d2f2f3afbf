// The 学员 menu: the pupil working now (in the window title), the pupil list,
// and 设置 › 成绩数据库. What the pupil does is recorded by LessonRecording.

#include "frmmain.h"

#include "abacus/shell/lessonrecording.h"
#include "results/recorder.h"
#include "results/storesettings.h"
#include "results/ui/pupilactions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace abacus {
namespace {

// Base window title; showPupilInTitle adds the current pupil's name after it.
const QString kTitle = QStringLiteral("Tallyon V3.02");

}  // namespace

void Frmmain::buildPupilMenu()
{
    // The recorder is made first: LessonRecording takes it here, and buildHistoryMenu and the
    // title update use m_recorder. Its messages appear in a dialog titled 成绩记录.
    m_recorder = std::make_unique<results::Recorder>(
        [this](const QString& message) { m_platform.dialogs->inform(message, QStringLiteral("成绩记录")); });
    m_lessons = std::make_unique<LessonRecording>(*m_model, *m_recorder);
    connect(m_recorder.get(), &results::Recorder::pupilChanged, this, &Frmmain::showPupilInTitle);

    m_mepupil = new QMenu(QStringLiteral("学员(&P)"), this);
    m_mepupil->setObjectName(QStringLiteral("mepupil"));
    // Placed just before 帮助, so 学员 sits to its left on the bar.
    menuBar()->insertMenu(m_mehelp->menuAction(), m_mepupil);
    QAction* choose = addItem(m_mepupil, QStringLiteral("choosePupil"), QStringLiteral("选择学员(&S)..."));
    QAction* list = addItem(m_mepupil, QStringLiteral("pupilList"), QStringLiteral("学员名单(&L)..."));
    connect(choose, &QAction::triggered, this, &Frmmain::choosePupil);
    // Opened only for viewing; 选择学员 opens the same list with choosing on.
    connect(list, &QAction::triggered, this, [this] { showPupilList(false); });

    m_meview->addSeparator();
    // Appended to 设置 but not to m_menuview, so the indices other files use there are unchanged.
    QAction* database = addItem(m_meview, QStringLiteral("resultsDatabase"), QStringLiteral("成绩数据库(&B)..."));
    connect(database, &QAction::triggered, this, &Frmmain::chooseResultsDatabase);
}

void Frmmain::restorePupil()
{
    m_recorder->restorePupil();
    // When a server address is saved, the store is asked for on a zero-delay timer, so connecting
    // runs on a later pass of the event loop rather than inside start-up.
    if (!results::savedServerAddress().isEmpty())
        QTimer::singleShot(0, this, [this] { m_recorder->store(); });
}

void Frmmain::showPupilInTitle()
{
    const QString& pupil = m_recorder->pupil();
    // With no pupil the title is the base alone; otherwise the pupil's name follows it after a
    // dash.
    setWindowTitle(pupil.isEmpty() ? kTitle : kTitle + QStringLiteral(" — ") + pupil);
}

void Frmmain::choosePupil()
{
    // The results of a test belong to the pupil who started it.
    if (m_model->testMode()) {
        // The shared test-mode refusal text is shown, and the list is not opened.
        m_platform.dialogs->inform(TestMode::kToolRefusal);
        return;
    }
    showPupilList(true);
}

void Frmmain::showPupilList(bool choosing)
{
    results::showPupilList(*m_recorder, *m_platform.dialogs, choosing, this);
}

// buildHistoryMenu asks the recorder for its store on every read, so the history window follows
// the database chosen here.
void Frmmain::chooseResultsDatabase() { results::chooseDatabase(*m_recorder, *m_platform.dialogs, this); }

}  // namespace abacus
