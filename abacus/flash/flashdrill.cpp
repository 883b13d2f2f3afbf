/*
 * Runs flash and listening mental-arithmetic drills as a state machine over a precomputed cue
 * timetable. start or replay fixes the terms, and beginRun plans the cues relative to m_startMs on
 * the injected clock. tick applies every due cue and arms the single-shot timer for the next one,
 * moving the phase from CountIn through Flashing to Answering. pressEnter marks a whole-number
 * answer, or starts the next run when idle or marked. Marking updates the sitting's tally, emits a
 * run record and feeds the exam count, unless the run is a replay.
 */
#include "flashdrill.h"

#include "common/numbers.h"
#include "common/paths.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <memory>

namespace abacus {
namespace {

const QString kWrongSound = QStringLiteral("错.WAV");
// At most 12 digits, well below the 19 a qint64 holds, so toLongLong cannot overflow.
constexpr int kLongestAnswer = 12;

QString soundPath(const QString& fileName)
{
    return common::installDir() + QStringLiteral("wav/") + fileName;
}

FlashDrill::Clock monotonicClock()
{
    // Shared so every copy of the returned function reads the same started timer.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

// A whole number of digits only; the answer box lets nothing else through,
// but a pasted or stray text is simply not marked.
bool readWholeNumber(const QString& text, qint64& value)
{
    // Example: " 42 " reads as 42, while "", "-5", "4a2" and a 13-digit text are refused.
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > kLongestAnswer)
        return false;
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    value = digits.toLongLong();
    return true;
}

}  // namespace

FlashDrill::FlashDrill(std::function<bool()> soundOn, QObject* parent)
    : QObject(parent),
      m_soundOn(std::move(soundOn)),
      m_clock(monotonicClock()),
      m_random(std::make_unique<SeededFlashRandom>(SeededFlashRandom::clockSeed()))
{
    // Lengths are cached per path: the first request reads the file, and later ones reuse the
    // stored value.
    auto lengths = std::make_shared<QHash<QString, qint64>>();
    m_soundLength = [lengths](const QString& fileName) {
        const QString path = soundPath(fileName);
        auto found = lengths->constFind(path);
        if (found == lengths->constEnd())
            found = lengths->insert(path, waveFileLengthMs(path));
        return *found;
    };
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FlashDrill::tick);
}

FlashDrill::~FlashDrill() = default;

void FlashDrill::setRandom(std::unique_ptr<FlashRandom> random)
{
    m_random = std::move(random);
}

void FlashDrill::setSettings(const FlashSettings& settings)
{
    m_settings = settings.clamped();
    Q_EMIT changed();
}

bool FlashDrill::start()
{
    if (!refusal().isEmpty())
        return false;
    m_terms = makeNumberRun(runShape(m_settings), *m_random);
    m_replaying = false;
    beginRun();
    return true;
}

bool FlashDrill::replay()
{
    // The terms stay as they were, so the same numbers come again.
    if (!canReplay() || !refusal().isEmpty())
        return false;
    m_replaying = true;
    beginRun();
    return true;
}

void FlashDrill::beginRun()
{
    // Cleared so a result shows only after the run that ended its exam.
    m_lastExamResult.clear();
    // Planned anew on each run, so a replay takes the present settings' timing.
    m_plan = planRun(m_terms, m_settings, [this](const QString& fileName) { return m_soundLength(fileName); });
    m_nextCue = 0;
    m_phase = Phase::CountIn;
    m_countIn = 0;
    m_shownTerm = -1;
    m_heardTerm = -1;
    m_startMs = m_clock();
    announceSounds();
    // Ticking at once applies any cue due at 0 and arms the timer for the next.
    tick();
}

bool FlashDrill::startExam()
{
    // A grade of -1 means the settings match no preset, so no exam can be graded.
    const int grade = matchingPreset(m_settings);
    if (grade < 0 || !refusal().isEmpty())
        return false;
    m_examGrade = grade;
    m_examRuns = 0;
    m_examRight = 0;
    m_offeredGrade = -1;
    return start();
}

QString FlashDrill::examGrade() const
{
    return examRunning() ? flashPresets()[m_examGrade].name : QString();
}

QString FlashDrill::examSessionDetailJson(bool passed) const
{
    QJsonObject detail;
    detail.insert(QStringLiteral("grade"), gradeName(m_settings));
    detail.insert(QStringLiteral("exam"), true);
    detail.insert(QStringLiteral("passed"), passed);
    return QString::fromUtf8(QJsonDocument(detail).toJson(QJsonDocument::Compact));
}

void FlashDrill::countForExam(bool right)
{
    if (!examRunning())
        return;
    ++m_examRuns;
    m_examRight += right ? 1 : 0;
    // Example: after the tenth run with 8 right, 8 ≥ 7 passes, and the next preset is offered if
    // there is one.
    if (m_examRuns < kExamRuns)
        return;
    const QString grade = examGrade();
    const bool passed = m_examRight >= kExamPassMark;
    m_examResults << QStringLiteral("%1 检定：%2/%3 %4")
                         .arg(grade)
                         .arg(m_examRight)
                         .arg(kExamRuns)
                         .arg(passed ? QStringLiteral("通过") : QStringLiteral("未通过"));
    m_lastExamResult = m_examResults.last();
    m_offeredGrade = passed && m_examGrade + 1 < flashPresets().size() ? m_examGrade + 1 : -1;
    const int rightCount = m_examRight;
    // The exam ends before the signal, so handlers already see examRunning false.
    m_examGrade = -1;
    Q_EMIT examFinished(grade, rightCount, kExamRuns, passed);
}

FlashRunRecord FlashDrill::runRecord(const QString& answer) const
{
    FlashRunRecord record;
    QString question;
    QJsonArray numbers;
    for (int i = 0; i < m_terms.size(); ++i) {
        const FlashTerm& term = m_terms[i];
        if (i > 0)
            question += term.subtracted ? QStringLiteral(" − ") : QStringLiteral(" + ");
        question += QString::number(term.value);
        numbers.append(term.signedValue());
    }
    record.question = question;
    record.answer = answer;
    record.right = m_lastRight;
    // Time from the Answer cue to now, never below zero.
    record.milliseconds = std::max<qint64>(0, m_clock() - m_answerFromMs);
    record.grade = gradeName(m_settings);
    record.listening = m_settings.listening();
    record.exam = examRunning();
    const auto text = [](double value) { return common::numberText(value); };
    QJsonObject detail;
    detail.insert(QStringLiteral("grade"), record.grade);
    // A fixed length reads "3", a range "2-4".
    detail.insert(QStringLiteral("digits"), m_settings.digits == m_settings.digitsMax
                                                ? QString::number(m_settings.digits)
                                                : QStringLiteral("%1-%2").arg(m_settings.digits).arg(m_settings.digitsMax));
    detail.insert(QStringLiteral("terms"), m_settings.terms);
    detail.insert(QStringLiteral("seconds"), text(m_settings.seconds));
    detail.insert(QStringLiteral("display"), displayKey(m_settings.display));
    detail.insert(QStringLiteral("voice"), m_settings.reads());
    detail.insert(QStringLiteral("gap"), text(m_settings.gap));
    detail.insert(QStringLiteral("speed"), speedKey(m_settings.speed));
    detail.insert(QStringLiteral("focus"), focusKey(m_settings.focus));
    detail.insert(QStringLiteral("exam"), record.exam);
    detail.insert(QStringLiteral("numbers"), numbers);
    record.detailJson = QString::fromUtf8(QJsonDocument(detail).toJson(QJsonDocument::Compact));
    return record;
}

void FlashDrill::announceSounds()
{
    QStringList paths;
    for (const FlashCue& cue : m_plan.cues) {
        const QString path = soundPath(cue.sound);
        // Each existing file of a Sound cue is listed once, in cue order.
        if (cue.kind == FlashCue::Kind::Sound && !paths.contains(path) && QFileInfo::exists(path))
            paths << path;
    }
    if (!paths.isEmpty())
        Q_EMIT soundsAhead(paths);
}

void FlashDrill::stop()
{
    if (m_phase == Phase::Idle || m_phase == Phase::Marked)
        return;
    m_timer.stop();
    // Moving past the last cue makes nextCueMs return -1, so a late timeout applies nothing.
    m_nextCue = m_plan.cues.size();
    m_phase = Phase::Idle;
    m_countIn = 0;
    m_shownTerm = -1;
    m_heardTerm = -1;
    m_examGrade = -1;  // a 检定 stopped half-way has no result
    Q_EMIT changed();
}

void FlashDrill::pressEnter(const QString& answer)
{
    // Before a run or after marking, Enter starts the next run, which the settings may still
    // refuse; during the count-in and flashing it does nothing.
    if (m_phase == Phase::Idle || m_phase == Phase::Marked) {
        start();
        return;
    }
    qint64 value = 0;
    if (m_phase == Phase::Answering && readWholeNumber(answer, value))
        mark(value, answer.trimmed());
}

void FlashDrill::tick()
{
    const qint64 now = m_clock() - m_startMs;
    bool termShown = false;
    // Example: with Show due at 1000 and Blank at 1300, a wake-up at 1500 shows the term and stops
    // before the blank. The zero-delay timer then blanks it on the next tick, after one changed
    // signal.
    while (m_nextCue < m_plan.cues.size() && m_plan.cues[m_nextCue].atMs <= now) {
        const FlashCue& cue = m_plan.cues[m_nextCue];
        // After a late wake-up a term is still put on the screen before it goes.
        if (termShown && cue.kind == FlashCue::Kind::Blank)
            break;
        ++m_nextCue;
        apply(cue);
        termShown = termShown || cue.kind == FlashCue::Kind::Show;
    }
    scheduleNextCue();
    Q_EMIT changed();
}

qint64 FlashDrill::nextCueMs() const
{
    if (m_nextCue >= m_plan.cues.size())
        return -1;
    return m_startMs + m_plan.cues[m_nextCue].atMs;
}

void FlashDrill::scheduleNextCue()
{
    const qint64 due = nextCueMs();
    if (due < 0) {
        m_timer.stop();
        return;
    }
    // A cue already due gets 0 and fires at once; the one-hour cap keeps the int conversion in
    // range.
    m_timer.start(int(std::clamp<qint64>(due - m_clock(), 0, 3600 * 1000)));
}

void FlashDrill::apply(const FlashCue& cue)
{
    switch (cue.kind) {
    case FlashCue::Kind::CountIn:
        m_phase = Phase::CountIn;
        m_countIn = cue.index;
        break;
    case FlashCue::Kind::Show:
        m_phase = Phase::Flashing;
        m_countIn = 0;
        m_shownTerm = cue.index;
        break;
    case FlashCue::Kind::Heard:
        m_phase = Phase::Flashing;
        m_countIn = 0;
        m_heardTerm = cue.index;
        break;
    case FlashCue::Kind::Blank: m_shownTerm = -1; break;
    // Sound cues other than the count-in play whenever their file exists.
    case FlashCue::Kind::Sound:
        // The count-in is heard with the voice or with the sound effects on.
        if (!cue.countInSound || m_settings.reads() || m_soundOn())
            play(cue.sound);
        break;
    case FlashCue::Kind::Answer:
        m_phase = Phase::Answering;
        m_shownTerm = -1;
        m_heardTerm = -1;
        // The run record's answer time counts from here.
        m_answerFromMs = m_clock();
        Q_EMIT answerFocusRequested();
        break;
    }
}

void FlashDrill::mark(qint64 answer, const QString& typed)
{
    m_lastAnswer = answer;
    m_lastRight = answer == sum();
    if (!m_lastRight && m_soundOn())
        play(kWrongSound);
    m_phase = Phase::Marked;
    if (!m_replaying) {  // a replayed run is never counted twice
        ++m_answered;
        m_right += m_lastRight ? 1 : 0;
        m_streak = m_lastRight ? m_streak + 1 : 0;
        // The record is taken before countForExam ends the exam, so the tenth run is still
        // recorded as part of it.
        Q_EMIT runMarked(runRecord(typed));
        countForExam(m_lastRight);
    }
    Q_EMIT changed();
}

void FlashDrill::play(const QString& fileName)
{
    const QString path = soundPath(fileName);
    if (QFileInfo::exists(path))
        Q_EMIT soundDue(path);
}

// Example: 2 right of 3 gives 200 over 3 to two places, "66.67".
QString FlashDrill::rateText() const
{
    if (m_answered == 0)
        return QStringLiteral("0");
    // The share to four places, as a percentage: hundredths of a percent.
    return common::ratioText(100 * qint64(m_right), m_answered, 2);
}

}  // namespace abacus
