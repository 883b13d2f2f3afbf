/*
 * Turns the model's signals into session records for the recorder. Practice answers and flash or
 * listening runs are gathered into open sessions held in optionals, and each is written and
 * forgotten when its run, sitting or exam ends. A bead question is written at once when it
 * finishes or is abandoned. A test is found by checking test mode on every state change and
 * waiting for the question lines to come back marked. Nothing is gathered or written while the
 * recorder has no pupil, and finish(), also run by the destructor, writes any practice or ordinary
 * flash session still open.
 */
#include "lessonrecording.h"

#include "abacusmodel.h"

#include "abacus/beads/beadrecord.h"
#include "abacus/questions/marking.h"
#include "abacus/questions/testsession.h"

#include <algorithm>

namespace abacus {

LessonRecording::LessonRecording(AbacusModel& model, results::Recorder& recorder, QObject* parent)
    : QObject(parent), m_model(model), m_recorder(recorder)
{
    // The test is followed through stateChanged alone: watchTestMode compares test mode with what
    // it last saw.
    connect(&model, &AbacusModel::stateChanged, this, &LessonRecording::watchTestMode);
    connect(&model.beads(), &BeadPractice::finished, this, &LessonRecording::beadQuestionEnded);
    // A finished and an abandoned bead question are recorded alike, from the bead practice's state
    // as it stands.
    connect(&model.beads(), &BeadPractice::abandoned, this, &LessonRecording::beadQuestionEnded);
    connect(&model.practice(), &MentalPractice::answerMarked, this, &LessonRecording::practiceAnswered);
    connect(&model.practice(), &MentalPractice::runEnded, this, &LessonRecording::practiceEnded);
    connect(&model.flash(), &FlashDrill::runMarked, this, &LessonRecording::flashRunMarked);
    // Only `passed` is kept; the exam's detail is asked of the flash drill when it is recorded.
    connect(&model.flash(), &FlashDrill::examFinished, this,
            [this](const QString&, int, int, bool passed) { flashExamFinished(passed); });
}

// An exam under way is not written here, only practice and the ordinary flash sitting.
LessonRecording::~LessonRecording() { finish(); }

void LessonRecording::finish()
{
    practiceEnded();
    flashSittingEnded();
}

void LessonRecording::flashRunMarked(const FlashRunRecord& run)
{
    if (m_recorder.pupil().isEmpty())
        return;
    const results::Activity activity = run.listening ? results::Activity::Listening : results::Activity::Flash;
    std::optional<results::SessionRecord>& session = run.exam ? m_exam : m_flash;
    // The first run of an exam starts a new exam session, replacing one whose runs never reached
    // flashExamFinished.
    const bool examStarts = run.exam && m_model.flash().examRunsDone() == 0;  // a 检定 left half-way is dropped
    // A plain run of the other kind (flash after listening, or the reverse) closes the sitting's
    // session first, so each session holds one kind; exam runs never close it.
    if (!run.exam && session && session->activity != activity)
        flashSittingEnded();
    if (!session || examStarts) {
        session = results::SessionRecord::begin(activity, m_recorder.pupil());
        // The start is moved back by the first run's length, so a 4000 ms run makes the session
        // begin 4 s before it was recorded.
        session->started = session->started.addMSecs(-run.milliseconds);
    }
    session->addItem(run.question, run.answer, run.right, run.milliseconds, run.detailJson);
    session->milliseconds += run.milliseconds;
    // Each plain run overwrites the detail, so the session keeps the grade of its latest run.
    if (!run.exam)
        session->detail = QStringLiteral("{\"grade\":\"%1\"}").arg(run.grade);
}

void LessonRecording::flashExamFinished(bool passed)
{
    // With no exam gathered, for example because there was no pupil, a finished exam records
    // nothing.
    if (!m_exam)
        return;
    results::SessionRecord session = std::move(*m_exam);
    m_exam.reset();
    session.detail = m_model.flash().examSessionDetailJson(passed);
    m_recorder.record(session);
}

void LessonRecording::flashSittingEnded()
{
    recordAndForget(m_flash);
}

void LessonRecording::practiceAnswered(const QString& question, const QString& answer, bool right,
                                       qint64 milliseconds)
{
    if (m_recorder.pupil().isEmpty())
        return;
    if (!m_practice) {
        m_practice = results::SessionRecord::begin(results::Activity::Practice, m_recorder.pupil());
        m_practice->started = m_practice->started.addMSecs(-milliseconds);
    }
    m_practice->addItem(question, answer, right, milliseconds);
    m_practice->milliseconds += milliseconds;
}

void LessonRecording::beadQuestionEnded()
{
    if (!m_recorder.pupil().isEmpty())
        m_recorder.record(beadSession(m_recorder.pupil(), m_model.beads()));
}

void LessonRecording::practiceEnded()
{
    recordAndForget(m_practice);
}

void LessonRecording::recordAndForget(std::optional<results::SessionRecord>& session)
{
    if (!session)
        return;
    results::SessionRecord ended = std::move(*session);
    session.reset();
    m_recorder.record(ended);
}

// A test ends with the password when the list comes back marked: each
// question line then ends in its mark ("  √", or "  ×  " and the value).
// The marks come after the switch itself, so the change that switched the
// test off and the one after it are looked at.
void LessonRecording::watchTestMode()
{
    const bool on = m_model.testMode();
    if (on != m_testOn) {
        m_testOn = on;
        // Switching off leaves two changes to inspect, this one and the next; switching on leaves
        // none.
        m_endChecks = on ? 0 : 2;
        if (on) {
            m_testStarted = QDateTime::currentDateTimeUtc();
            // The lines at the start are kept so that a list already carrying marks, and unchanged
            // since, is not taken for a marked test.
            m_linesAtStart = m_model.questions().lines();
        }
    }
    if (on || m_endChecks == 0)
        return;
    --m_endChecks;
    const QStringList lines = m_model.questions().lines();
    const bool marked = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return isQuestionLine(line) && (line.endsWith(QStringLiteral("  √")) || line.contains(QStringLiteral("  ×  ")));
    });
    // If neither of the two changes shows new marks, the count runs out and the test ends
    // unrecorded.
    if (!marked || lines == m_linesAtStart)  // switched off without marking
        return;
    // Once the marks are seen no further change is inspected, so a test is recorded at most once.
    m_endChecks = 0;
    if (m_recorder.pupil().isEmpty())
        return;
    const QDateTime ended = QDateTime::currentDateTimeUtc();
    // Without a recorded start the session gets a duration of zero.
    const QDateTime started = m_testStarted.isValid() ? m_testStarted : ended;
    m_recorder.record(testSession(lines, started, started.msecsTo(ended)));
}

}  // namespace abacus
