#include "flashdrill.h"

#include "common/numbers.h"
#include "common/paths.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <memory>

namespace abacus {
namespace {

const QString kWrongSound = QStringLiteral("错.WAV");
constexpr int kLongestAnswer = 12;

QString soundPath(const QString& fileName)
{
    return common::installDir() + QStringLiteral("wav/") + fileName;
}

FlashDrill::Clock monotonicClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

// A whole number of digits only; the answer box lets nothing else through,
// but a pasted or stray text is simply not marked.
bool readWholeNumber(const QString& text, qint64& value)
{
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

void FlashDrill::start()
{
    const RunShape shape{m_settings.digits, m_settings.terms, m_settings.subtract};
    m_terms = makeNumberRun(shape, *m_random);
    m_plan = planRun(m_terms, m_settings.seconds, m_settings.voice,
                     [this](const QString& fileName) { return m_soundLength(fileName); });
    m_nextCue = 0;
    m_phase = Phase::CountIn;
    m_countIn = 0;
    m_shownTerm = -1;
    m_startMs = m_clock();
    announceSounds();
    tick();
}

void FlashDrill::announceSounds()
{
    QStringList paths;
    for (const FlashCue& cue : m_plan.cues) {
        const QString path = soundPath(cue.sound);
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
    m_nextCue = m_plan.cues.size();
    m_phase = Phase::Idle;
    m_countIn = 0;
    m_shownTerm = -1;
    Q_EMIT changed();
}

void FlashDrill::pressEnter(const QString& answer)
{
    if (m_phase == Phase::Idle || m_phase == Phase::Marked) {
        start();
        return;
    }
    qint64 value = 0;
    if (m_phase == Phase::Answering && readWholeNumber(answer, value))
        mark(value);
}

void FlashDrill::tick()
{
    const qint64 now = m_clock() - m_startMs;
    bool termShown = false;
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
    case FlashCue::Kind::Blank: m_shownTerm = -1; break;
    case FlashCue::Kind::Sound: play(cue.sound); break;
    case FlashCue::Kind::Answer:
        m_phase = Phase::Answering;
        m_shownTerm = -1;
        Q_EMIT answerFocusRequested();
        break;
    }
}

void FlashDrill::mark(qint64 answer)
{
    m_lastAnswer = answer;
    m_lastRight = answer == sum();
    ++m_answered;
    if (m_lastRight) {
        ++m_right;
        ++m_streak;
    } else {
        m_streak = 0;
        if (m_soundOn())
            play(kWrongSound);
    }
    m_phase = Phase::Marked;
    Q_EMIT changed();
}

void FlashDrill::play(const QString& fileName)
{
    const QString path = soundPath(fileName);
    if (QFileInfo::exists(path))
        Q_EMIT soundDue(path);
}

QString FlashDrill::rateText() const
{
    if (m_answered == 0)
        return QStringLiteral("0");
    return common::numberText(100 * common::roundHalfEven(double(m_right) / m_answered, 4));
}

}  // namespace abacus
