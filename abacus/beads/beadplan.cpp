/*
 * Plans a bead practice by working the question once on a private, silent board through the
 * Demonstrator and reading what it shows. Each press's effects are taken from the Presentation and
 * cut at the record lines into rhyme applications with their bead moves. The dial-in gives one
 * BeadStep per digit, and each step press that writes a rhyme line gives one BeadStep with all its
 * carries and borrows. Messages are captured, not shown, and any captured message stops the run as
 * a refusal.
 */
#include "beadplan.h"

#include "abacus/addsub/calculationrecord.h"
#include "abacus/addsub/demonstrator.h"
#include "abacus/addsub/questionlist.h"
#include "abacus/addsub/questiontext.h"
#include "abacus/addsub/rhymeengine.h"
#include "abacus/board/board.h"
#include "common/numbers.h"

#include <algorithm>
#include <memory>

namespace abacus {

const QString kOnlyAddSubMessage = QStringLiteral(" 拨珠练习只做加减题，请选择一道加法或减法题!     ");
const QString kBelowZeroMessage = QStringLiteral(" 这道题减到了零以下，算盘上不能拨珠，请换一道题!     ");

bool BeadStep::changes(int rod) const
{
    return std::any_of(applications.begin(), applications.end(),
                       [rod](const RhymeApplication& a) { return a.rod == rod; });
}

int BeadStep::target(int rod) const
{
    // after is written with rod 14 first, so rod r is character 14 - r and rod 0 is the last
    // character.
    return after.at(14 - rod).digitValue();
}

QList<int> BeadStep::changedRods() const
{
    QList<int> rods;
    for (const RhymeApplication& a : applications)
        rods << a.rod;
    return rods;
}

QString BeadStep::rhymeOn(int rod) const
{
    for (const RhymeApplication& a : applications) {
        if (a.rod == rod)
            return a.rhyme;
    }
    return {};
}

QString BeadStep::rhymeForError(int rod) const
{
    // A wrong rod that the step does touch, such as a carry or borrow rod, is blamed on its own
    // rhyme; any other rod is blamed on the rhyme of the step's rod.
    return changes(rod) ? rhymeOn(rod) : rhymeOn(this->rod);
}

QStringList BeadPlan::rhymesInOrder() const
{
    QStringList rhymes;
    for (const BeadStep& step : steps) {
        for (const RhymeApplication& a : step.applications) {
            if (!rhymes.contains(a.rhyme))
                rhymes << a.rhyme;
        }
    }
    return rhymes;
}

int BeadPlan::usesOf(const QString& rhyme) const
{
    int uses = 0;
    for (const BeadStep& step : steps)
        uses += int(std::count_if(step.applications.begin(), step.applications.end(),
                                  [&](const RhymeApplication& a) { return a.rhyme == rhyme; }));
    return uses;
}

namespace {

// The planning run's message boxes: the first one is kept, and the run stops.
class CapturedDialogs : public common::UserDialogs {
public:
    // Later messages do not replace the first, which run returns as the refusal.
    void inform(const QString& text, const QString&, common::MessageIcon) override
    {
        if (m_message.isEmpty())
            m_message = text;
    }
    QString askText(const QString&, const QString&, const QString&) override { return {}; }
    bool askOkCancel(const QString&, const QString&, common::MessageIcon) override { return false; }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> askSecret(const QString&, const QString&) override { return std::nullopt; }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// What one button press did, cut at the record lines: each rhyme line closes
// the bead moves of its rod. Separators and zero-digit lines move nothing.
struct Press {
    QList<RhymeApplication> applications;
    QList<QList<std::pair<int, int>>> moves;  // per application
};

Press readPress(const std::vector<Effect>& effects)
{
    Press press;
    QList<std::pair<int, int>> pending;
    // Bead moves collect until a record line closes them. The application goes on the rod of the
    // last collected move, because each rhyme line follows the moves of its own rod, and a carry
    // or borrow on the left rod gets a line of its own. Lines with nothing pending, such as
    // separators and zero-digit lines, are skipped.
    for (const Effect& effect : effects) {
        if (effect.kind == Effect::Kind::Bead) {
            pending.append({effect.rod, effect.digit});
        } else if (effect.kind == Effect::Kind::RecordAppended && !pending.isEmpty()) {
            // The rhyme is the first column, with its U+3000 padding and blanks removed.
            QString rhyme = effect.text.section(u'│', 0, 0);
            rhyme.remove(QChar(0x3000));
            press.applications.append({pending.constLast().first, rhyme.trimmed()});
            press.moves.append(pending);
            pending.clear();
        }
    }
    return press;
}

QString applyMoves(QString board, const QList<std::pair<int, int>>& moves)
{
    // A later move on the same rod overwrites an earlier one, so each rod ends on its last digit.
    for (const auto& [rod, digit] : moves)
        board[14 - rod] = QChar(u'0' + digit);
    return board;
}

bool onlyAddSub(const QString& question)
{
    const QString beforeEquals = question.section(u'=', 0, 0);
    return std::none_of(beforeEquals.begin(), beforeEquals.end(),
                        [](QChar c) { return c == kTimes || c == kDivide; });
}

class Planner {
public:
    Planner()
        : m_hooks{[] { return false; }, [this] { return m_result; }, [this](const QString& t) { m_result = t; },
                  [this] {
                      m_demo->resetBoard();
                      m_demo->clearOperands();
                      m_record.clear();
                  }}
    {
        m_board.setSoundOn(false);
        m_demo = std::make_unique<Demonstrator>(m_board, m_record, m_rhymes, m_questions, m_dialogs, m_hooks);
    }

    PlanOutcome run(const QString& text)
    {
        // Without "=" the question text would end inside the last operand,
        // which the demonstration would not read: 3+4 would be practised as 3+0.
        QString question = normalizeQuestionText(text);
        if (!question.contains(u'='))
            question += u'=';
        if (!onlyAddSub(question) || !m_demo->loadQuestion(question) ||
            (m_demo->operatorSign() != kPlus && m_demo->operatorSign() != kMinus))
            return refused(kOnlyAddSubMessage);
        m_plan.question = question;
        // Effects left from loading the question are dropped, so the first readPress sees only the
        // dial-in.
        m_presentation.takeAll();
        m_demo->dialIn();
        if (!m_dialogs.message().isEmpty())
            return refused(m_dialogs.message());
        m_plan.unitRod = m_board.unitRod();
        m_plan.terms << m_demo->operand(0);
        // The first number is dialled in onto the empty board and gets ＋ as its sign.
        m_plan.signs << kPlus;
        readDialIn();
        if (!stepTerm())
            return refused(m_dialogs.message());
        // Each pass takes one link of a continue chain as a new term. A pass that leaves the chain
        // unchanged while goon is still set ends the loop instead of repeating it.
        while (m_demo->buttons().goon && !m_demo->chain().isEmpty()) {
            const QString chainBefore = m_demo->chain();
            m_demo->continueCalculation();
            if (!m_dialogs.message().isEmpty())
                return refused(m_dialogs.message());
            // Effects of continuing are dropped; only the step presses of the new term are read.
            m_presentation.takeAll();
            if (m_demo->operatorSign() != kPlus && m_demo->operatorSign() != kMinus)
                return refused(kOnlyAddSubMessage);
            if (!stepTerm())
                return refused(m_dialogs.message());
            if (m_demo->chain() == chainBefore && m_demo->buttons().goon)
                break;  // nothing usable left of the chain
        }
        m_plan.result = m_board.showBoardValue();
        return {m_plan, {}};
    }

private:
    PlanOutcome refused(const QString& message)
    {
        return {std::nullopt, message.isEmpty() ? kOnlyAddSubMessage : message};
    }

    // Dial-in from the empty board: each rhyme line is one digit.
    void readDialIn()
    {
        // Starting from Board::kEmptyBoard, each application's moves give the next board, so every
        // step's before is the previous step's after. m_boardNow carries the last board into
        // stepTerm.
        const Press press = readPress(m_presentation.takeAll());
        const QString& first = m_demo->operand(0);
        QString board = Board::kEmptyBoard;
        for (int i = 0; i < press.applications.size(); ++i) {
            BeadStep step;
            step.rod = press.applications.at(i).rod;
            step.before = board;
            board = applyMoves(board, press.moves.at(i));
            step.after = board;
            step.digit = step.target(step.rod);
            step.position = positionOfRod(first, step.rod);
            step.applications = {press.applications.at(i)};
            step.beadMoves = press.moves.at(i);
            m_plan.steps.append(step);
        }
        m_boardNow = board;
    }

    int positionOfRod(const QString& operand, int rod) const
    {
        for (int i = 0; i < operand.size(); ++i) {
            if (operand.at(i) != u'.' && rodOfOperandCharacter(operand, i, m_plan.unitRod) == rod)
                return i;
        }
        return 0;
    }

    // Steps one term to its end; false when the demonstration refused.
    bool stepTerm()
    {
        // Read before this term is appended: the first number is term 0, so the second operand
        // gets 1.
        const int term = int(m_plan.terms.size());
        const bool subtract = m_demo->operatorSign() == kMinus;
        const QString second = normalizeOperand(m_demo->operand(1));
        // Compares the leading numbers of the two operands; a larger subtrahend is refused.
        if (subtract && common::leadingNumber(second) > common::leadingNumber(m_demo->operand(0))) {
            m_dialogs.inform(kBelowZeroMessage, {}, common::MessageIcon::Information);
            return false;
        }
        m_plan.terms << second;
        m_plan.signs << m_demo->operatorSign();
        // guard limits the presses to the operand's characters plus one, so a step button that
        // stays on cannot loop forever.
        for (int guard = 0; m_demo->buttons().step && guard <= second.size() + 1; ++guard) {
            m_demo->step();
            if (!m_dialogs.message().isEmpty())
                return false;
            const Press press = readPress(m_presentation.takeAll());
            if (press.applications.isEmpty())
                continue;  // a zero digit
            BeadStep step;
            step.term = term;
            step.subtract = subtract;
            // stepPos() - 1 is taken as the character just stepped; its digit is read from the
            // operand as the demonstrator holds it.
            step.position = m_demo->stepPos() - 1;
            step.digit = m_demo->operand(1).at(step.position).digitValue();
            step.rod = rodOfOperandCharacter(m_demo->operand(1), step.position, m_board.unitRod());
            step.before = m_boardNow;
            // All applications of one press, carries and borrows included, go into a single step,
            // with their moves in the order shown.
            for (const auto& moves : press.moves) {
                m_boardNow = applyMoves(m_boardNow, moves);
                step.beadMoves += moves;
            }
            step.after = m_boardNow;
            step.applications = press.applications;
            m_plan.steps.append(step);
        }
        return true;
    }

    // Must stay declared before m_board and m_record, because members are built in declaration
    // order and those two are built from it.
    Presentation m_presentation;
    Board m_board{m_presentation};
    CalculationRecord m_record{m_presentation};
    RhymeEngine m_rhymes{m_board, m_record};
    QuestionList m_questions;
    CapturedDialogs m_dialogs;
    QString m_result;
    DemoHooks m_hooks;
    std::unique_ptr<Demonstrator> m_demo;
    BeadPlan m_plan;
    QString m_boardNow = Board::kEmptyBoard;
};

}  // namespace

PlanOutcome planBeadQuestion(const QString& question)
{
    // A fresh Planner each time, so no board, record or captured message carries over between
    // questions.
    Planner planner;
    return planner.run(question);
}

}  // namespace abacus
