#pragma once

#include "flashplan.h"
#include "flashsettings.h"
#include "numberrun.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace abacus {

// Flash and listening mental arithmetic (闪电心算 / 听心算): a count-in, then
// the terms of a run one after another on a fixed timetable, then the pupil's
// answer is marked against the exact sum. Holds the panel's settings and the
// tally of this sitting. Time comes from one monotonic clock; a precise
// single-shot timer wakes the drill for the next cue.
class FlashDrill : public QObject {
    Q_OBJECT
public:
    enum class Phase { Idle, CountIn, Flashing, Answering, Marked };
    using Clock = std::function<qint64()>;  // milliseconds, never going back

    // `soundOn` tells whether 使用音效 is ticked (for 错.WAV; the voice has its own switch).
    explicit FlashDrill(std::function<bool()> soundOn, QObject* parent = nullptr);
    ~FlashDrill() override;

    // For tests: another clock, random source or sound lengths.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setRandom(std::unique_ptr<FlashRandom> random);
    void setSoundLength(SoundLength length) { m_soundLength = std::move(length); }

    const FlashSettings& settings() const { return m_settings; }
    // Brought into range; takes effect with the next run.
    void setSettings(const FlashSettings& settings);
    void choosePreset(int index) { setSettings(withPreset(m_settings, index)); }

    void start();  // a new run, from the count-in
    void stop();   // abandons a run; it is not counted
    // Enter in the answer box: marks an answer that is a whole number; after
    // the marking (or before any run) it starts the next run.
    void pressEnter(const QString& answer);
    // The timer's handler: applies every cue that is due by now.
    void tick();
    // The clock time of the next cue; -1 when none is waiting.
    qint64 nextCueMs() const;
    bool running() const { return m_phase == Phase::CountIn || m_phase == Phase::Flashing; }

    Phase phase() const { return m_phase; }
    int countIn() const { return m_countIn; }
    int shownTerm() const { return m_shownTerm; }  // -1 while blank
    const QList<FlashTerm>& terms() const { return m_terms; }
    qint64 sum() const { return runSum(m_terms); }
    const FlashPlan& plan() const { return m_plan; }
    qint64 startedAtMs() const { return m_startMs; }
    // The last marked answer.
    bool lastAnswerRight() const { return m_lastRight; }
    qint64 lastAnswer() const { return m_lastAnswer; }

    // This sitting: runs answered, right answers, right answers in a row, and
    // the rate in percent ("66.67").
    int answered() const { return m_answered; }
    int right() const { return m_right; }
    int streak() const { return m_streak; }
    QString rateText() const;

Q_SIGNALS:
    void changed();
    void soundDue(const QString& path);  // a file of wav/ that exists, to be played now
    // At the start of a run: the files its voice will play, to be loaded in
    // time for the first term.
    void soundsAhead(const QStringList& paths);
    void answerFocusRequested();

private:
    void apply(const FlashCue& cue);
    void mark(qint64 answer);
    void scheduleNextCue();
    void play(const QString& fileName);
    void announceSounds();

    std::function<bool()> m_soundOn;
    Clock m_clock;
    std::unique_ptr<FlashRandom> m_random;
    SoundLength m_soundLength;
    QTimer m_timer;
    FlashSettings m_settings;

    Phase m_phase = Phase::Idle;
    QList<FlashTerm> m_terms;
    FlashPlan m_plan;
    qsizetype m_nextCue = 0;
    qint64 m_startMs = 0;
    int m_countIn = 0;
    int m_shownTerm = -1;
    bool m_lastRight = false;
    qint64 m_lastAnswer = 0;
    int m_answered = 0;
    int m_right = 0;
    int m_streak = 0;
};

}  // namespace abacus
