#pragma once

#include "beadplan.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace abacus {

class Board;

// One rhyme applied in a finished step: what the statistics keep.
struct RhymeUse {
    QString rhyme;
    qint64 milliseconds = 0;  // from its step's start to its end
    bool withError = false;   // its step had an error counted against this rhyme
    int errors = 0;           // those errors, on the step's first use of the rhyme only
    friend bool operator==(const RhymeUse&, const RhymeUse&) = default;
};

// Guided bead practice: the pupil works a ＋/－ question on the board, bead by
// bead, and every click is checked against the demonstration's digit step.
// A right click moves the bead; a wrong one changes nothing, counts an error
// against a rhyme and leaves a hint.
class BeadPractice : public QObject {
    Q_OBJECT
public:
    static constexpr int kWrongClicksBeforeShowing = 3;
    static const QString kWrongSound;  // "错.WAV"

    explicit BeadPractice(Board& board, QObject* parent = nullptr);

    // Milliseconds of a steady clock; tests set their own.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // After three wrong clicks on one step the window shows the step once;
    // headless runs never do.
    void setShowsSteps(bool shows) { m_showsSteps = shows; }

    // Clears the board, places the unit rod as the demonstration does and
    // starts at the first step.
    void start(const BeadPlan& plan);
    void stop();
    bool isActive() const { return m_active; }
    bool isFinished() const { return m_active && m_step >= m_plan.steps.size(); }

    const BeadPlan& plan() const { return m_plan; }
    int stepIndex() const { return int(m_step); }
    const BeadStep* currentStep() const;
    int stepsLeft() const { return int(m_plan.steps.size() - m_step); }

    enum class Verdict { Right, Wrong, AfterEnd };
    struct Click {
        Verdict verdict = Verdict::Right;
        QString rhyme;  // a wrong click: the rhyme it counts against
    };
    // A click on bead 1..4 (lower) or 5 (upper) of a rod, by mouse or key.
    Click click(int rod, int bead);
    // Whether that click would be right (the rule without acting on it).
    bool isRightClick(int rod, int bead) const;

    int errors() const { return m_errors; }
    int wrongClicksOnStep() const { return m_wrongOnStep; }
    qint64 elapsedMilliseconds() const;
    // The last wrong click's rhyme and moves; empty until then and after each step.
    const QString& hint() const { return m_hint; }
    int hintRod() const { return m_hintRod; }

    struct Tally {
        QString rhyme;
        int uses = 0;    // how often the question's steps apply it
        int errors = 0;  // wrong clicks counted against it
    };
    // Every rhyme of the question, in the order the demonstration first applies it.
    QList<Tally> tallies() const;
    // The uses of the finished steps, in order.
    const QList<RhymeUse>& uses() const { return m_uses; }
    // Errors of the step being worked, per rhyme, in the step's rhyme order.
    QList<std::pair<QString, int>> pendingErrors() const;
    // Whether anything of the question was done (a step, or an error).
    bool hasProgress() const { return !m_uses.isEmpty() || m_errors > 0; }

Q_SIGNALS:
    void changed();
    // A wrong click on `rod`: the window flashes the rod red.
    void wrongClick(int rod);
    void finished();
    // A question left unfinished (another one started, or the practice
    // stopped) after some of it was done; its uses and errors still count.
    void abandoned();

private:
    void finishStep();
    void abandon();
    void showStepOnce();

    Board& m_board;
    std::function<qint64()> m_clock;
    QElapsedTimer m_steady;
    bool m_showsSteps = true;
    bool m_active = false;
    BeadPlan m_plan;
    qsizetype m_step = 0;
    qint64 m_startedAt = 0;
    qint64 m_stepStartedAt = 0;
    qint64 m_finishedAt = -1;
    int m_errors = 0;
    int m_wrongOnStep = 0;
    QHash<QString, int> m_errorsByRhyme;
    QHash<QString, int> m_stepErrors;
    QString m_hint;
    int m_hintRod = -1;
    QList<RhymeUse> m_uses;
};

}  // namespace abacus
