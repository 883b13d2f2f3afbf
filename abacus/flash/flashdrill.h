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

// One counted run, as the results store keeps it.
struct FlashRunRecord {
    QString question;  // "12 + 35 − 8"
    QString answer;    // what the pupil typed
    bool right = false;
    qint64 milliseconds = 0;  // from the end of the run to the answer
    QString grade;            // "五级"; empty for settings of one's own
    bool listening = false;   // 听心算 (only the voice) rather than 闪电心算
    bool exam = false;        // a run of a 检定
    QString detailJson;       // grade, lengths, terms, seconds, display, voice, numbers, ...
};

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

    static constexpr int kExamRuns = 10;
    static constexpr int kExamPassMark = 7;

    // Why the settings cannot be run (shown on the panel); empty when they can.
    QString refusal() const { return m_settings.refusal(); }
    bool start();   // a new run, from the count-in; false when the settings are refused
    // 再来一次: the last marked run's numbers once more; its answer is marked
    // but not counted again. False when there is nothing to replay or during a 检定.
    bool replay();
    bool canReplay() const { return m_phase == Phase::Marked && !m_terms.isEmpty() && !examRunning(); }
    void stop();    // abandons a run (and a 检定); it is not counted

    // 检定: kExamRuns runs at the grade of the settings, passed with
    // kExamPassMark right. False when the settings are no grade.
    bool startExam();
    bool examRunning() const { return m_examGrade >= 0; }
    QString examGrade() const;
    int examRunsDone() const { return m_examRuns; }
    int examRight() const { return m_examRight; }
    // This sitting's 检定 results, "十级 检定：8/10 通过", oldest first.
    const QStringList& examResults() const { return m_examResults; }
    // The grade offered after a passed 检定; -1 when none is.
    int offeredGrade() const { return m_offeredGrade; }
    // The result of a 检定 that ended with the run just marked; empty otherwise.
    const QString& lastExamResult() const { return m_lastExamResult; }
    // Session detail for the store: {"grade":"五级","exam":true,"passed":true}.
    QString examSessionDetailJson(bool passed) const;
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
    int heardTerm() const { return m_heardTerm; }  // listening: the term being read; -1 when none
    bool replaying() const { return m_replaying; }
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
    // A run answered and counted (never a replay).
    void runMarked(const abacus::FlashRunRecord& record);
    void examFinished(const QString& grade, int right, int runs, bool passed);

private:
    void apply(const FlashCue& cue);
    void mark(qint64 answer, const QString& typed);
    void scheduleNextCue();
    void play(const QString& fileName);
    void announceSounds();
    void beginRun();
    void countForExam(bool right);
    FlashRunRecord runRecord(const QString& answer) const;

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
    int m_heardTerm = -1;
    bool m_replaying = false;
    qint64 m_answerFromMs = 0;
    int m_examGrade = -1;  // the preset of a running 检定
    int m_examRuns = 0;
    int m_examRight = 0;
    QStringList m_examResults;
    QString m_lastExamResult;
    int m_offeredGrade = -1;
    bool m_lastRight = false;
    qint64 m_lastAnswer = 0;
    int m_answered = 0;
    int m_right = 0;
    int m_streak = 0;
};

}  // namespace abacus
