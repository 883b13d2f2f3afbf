/*
 * Runs one guided practice of a BeadPlan on the shared Board. start resets the board and every
 * counter. Each click is tested by isRightClick against the current step's target digits, and a
 * right click toggles the bead and calls finishStep once every changed rod matches. Wrong clicks
 * leave the board alone, count an error against a rhyme, set a hint, and on the third miss of a
 * step queue the step's moves on the board's presentation. finishStep turns per-step errors into
 * RhymeUse records, and all times are read through m_clock.
 */
#include "beadpractice.h"

#include "beadhint.h"

#include "abacus/board/board.h"

#include <algorithm>

namespace abacus {
namespace {

// How long the shown step stays on the board before the beads go back, as
// bead moves of 30 ms that change nothing.
constexpr int kHoldMoves = 20;

}  // namespace

const QString BeadPractice::kWrongSound = QStringLiteral("错.WAV");

BeadPractice::BeadPractice(Board& board, QObject* parent) : QObject(parent), m_board(board)
{
    m_steady.start();
    // Every timestamp is read through m_clock, so a replacement from setClock should be in place
    // before start, or start and finish times mix two time bases.
    m_clock = [this] { return m_steady.elapsed(); };
}

void BeadPractice::start(const BeadPlan& plan)
{
    // abandon runs before the fields are reset, so it still sees the old question's progress when
    // deciding to emit abandoned.
    abandon();
    m_plan = plan;
    m_active = true;
    m_step = 0;
    m_errors = 0;
    m_wrongOnStep = 0;
    m_errorsByRhyme.clear();
    m_stepErrors.clear();
    m_hint.clear();
    m_hintRod = -1;
    m_uses.clear();
    m_finishedAt = -1;
    m_board.resetBeads();
    m_board.moveUnitRodTo(plan.unitRod);
    m_board.setCursorRod(plan.steps.isEmpty() ? plan.unitRod : plan.steps.constFirst().rod);
    m_startedAt = m_stepStartedAt = m_clock();
    // A plan with no steps counts as finished at once: isFinished is true and elapsedMilliseconds
    // returns 0.
    if (plan.steps.isEmpty())
        m_finishedAt = m_startedAt;
    Q_EMIT changed();
}

void BeadPractice::stop()
{
    abandon();
    m_active = false;
    Q_EMIT changed();
}

void BeadPractice::abandon()
{
    // A question stopped before any finished step or error emits nothing.
    if (m_active && !isFinished() && hasProgress())
        Q_EMIT abandoned();
}

QList<std::pair<QString, int>> BeadPractice::pendingErrors() const
{
    QList<std::pair<QString, int>> errors;
    if (const BeadStep* step = currentStep()) {
        // Follows the step's application order and lists a rhyme applied twice only once, with its
        // nonzero count.
        for (const RhymeApplication& application : step->applications) {
            const int count = m_stepErrors.value(application.rhyme);
            if (count > 0 && std::none_of(errors.begin(), errors.end(),
                                          [&](const auto& e) { return e.first == application.rhyme; }))
                errors.append({application.rhyme, count});
        }
    }
    return errors;
}

const BeadStep* BeadPractice::currentStep() const
{
    return m_active && m_step < m_plan.steps.size() ? &m_plan.steps.at(m_step) : nullptr;
}

qint64 BeadPractice::elapsedMilliseconds() const
{
    // Before any start, or after stop of an unfinished question, this is 0; a finished question
    // keeps its frozen time even after stop.
    if (!m_active && m_finishedAt < 0)
        return 0;
    return (m_finishedAt >= 0 ? m_finishedAt : m_clock()) - m_startedAt;
}

bool BeadPractice::isRightClick(int rod, int bead) const
{
    const BeadStep* step = currentStep();
    if (!step || !step->changes(rod) || bead < 1 || bead > 5)
        return false;
    const int digit = m_board.digit(rod);
    const int target = step->target(rod);
    if (digit == target)
        return false;
    // Right exactly when the digit and the target lie on different sides of five: digit 3 with
    // target 7 makes bead 5 right, digit 6 with target 8 does not.
    if (bead == 5)
        return (digit >= 5) != (target >= 5);
    // A lower bead: the new count lies between the present one and the target's.
    const int now = digit % 5;
    const int wanted = target % 5;
    const int after = Board::digitAfterToggle(digit, bead) % 5;
    return now != wanted && std::min(now, wanted) <= after && after <= std::max(now, wanted);
}

BeadPractice::Click BeadPractice::click(int rod, int bead)
{
    const BeadStep* step = currentStep();
    if (!step)
        return {Verdict::AfterEnd, {}};
    if (isRightClick(rod, bead)) {
        m_board.toggleBead(rod, bead);
        const QList<int> rods = step->changedRods();
        // The step ends only when every rod it changes shows its target, so carry and borrow rods
        // need their clicks too.
        if (std::all_of(rods.begin(), rods.end(), [&](int r) { return m_board.digit(r) == step->target(r); }))
            finishStep();
        Q_EMIT changed();
        return {Verdict::Right, {}};
    }
    const QString rhyme = step->rhymeForError(rod);
    ++m_errors;
    ++m_wrongOnStep;
    ++m_errorsByRhyme[rhyme];
    ++m_stepErrors[rhyme];
    // Points the hint at the same rod whose rhyme the error was counted against.
    m_hintRod = step->changes(rod) ? rod : step->rod;
    m_hint = rhymeHint(rhyme, m_hintRod, Board::captionsForUnitRod(m_board.unitRod()));
    m_board.playSound(kWrongSound);
    Q_EMIT wrongClick(rod);
    // The == comparison shows the step only on the third miss, not on later ones; finishStep
    // resets the count for the next step.
    if (m_wrongOnStep == kWrongClicksBeforeShowing && m_showsSteps)
        showStepOnce();
    Q_EMIT changed();
    return {Verdict::Wrong, rhyme};
}

void BeadPractice::finishStep()
{
    const BeadStep& step = m_plan.steps.at(m_step);
    const qint64 now = m_clock();
    QStringList counted;
    // Each application becomes one RhymeUse timed over the whole step; a rhyme applied twice gets
    // its errors on the first entry only, e.g. 2 errors give entries with 2 and 0, both flagged
    // withError.
    for (const RhymeApplication& application : step.applications) {
        const int errors = m_stepErrors.value(application.rhyme);
        const bool first = !counted.contains(application.rhyme);
        counted << application.rhyme;
        m_uses.append({application.rhyme, now - m_stepStartedAt, errors > 0, first ? errors : 0});
    }
    m_stepErrors.clear();
    m_wrongOnStep = 0;
    m_hint.clear();
    m_hintRod = -1;
    m_stepStartedAt = now;
    ++m_step;
    // From here on currentStep returns nullptr, so later clicks get AfterEnd and the frozen finish
    // time stops the clock.
    if (m_step >= m_plan.steps.size()) {
        m_finishedAt = now;
        Q_EMIT finished();
    }
}

// The demonstration's moves of this step from its start, then the board as
// the pupil left it: shown only, the board string does not change.
void BeadPractice::showStepOnce()
{
    const BeadStep& step = m_plan.steps.at(m_step);
    Presentation& presentation = m_board.presentation();
    for (int rod : step.changedRods())
        presentation.append({Effect::Kind::Bead, rod, step.before.at(Board::kRods - 1 - rod).digitValue()});
    for (const auto& [rod, digit] : step.beadMoves)
        presentation.append({Effect::Kind::Bead, rod, digit});
    // The last move is repeated kHoldMoves times; constLast needs the step to have at least one
    // bead move.
    const auto& last = step.beadMoves.constLast();
    for (int i = 0; i < kHoldMoves; ++i)
        presentation.append({Effect::Kind::Bead, last.first, last.second});
    // Each changed rod is then shown at the pupil's own digit, which the board still holds.
    for (int rod : step.changedRods())
        presentation.append({Effect::Kind::Bead, rod, m_board.digit(rod)});
}

QList<BeadPractice::Tally> BeadPractice::tallies() const
{
    QList<Tally> tallies;
    // Errors come from the whole question's counters, so a rhyme without any error reads 0.
    for (const QString& rhyme : m_plan.rhymesInOrder())
        tallies.append({rhyme, m_plan.usesOf(rhyme), m_errorsByRhyme.value(rhyme)});
    return tallies;
}

}  // namespace abacus
