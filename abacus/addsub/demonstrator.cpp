#include "demonstrator.h"

#include "questiontext.h"

#include "common/numbers.h"

namespace abacus {
namespace {

const QString kSecondField = QStringLiteral("Txtss_1");
const QString kDialInButton = QStringLiteral("Cmdjishu");
const QString kStepButton = QStringLiteral("Cmdstep");

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
double valueOf(const QString& text) { return common::leadingNumber(text); }

}  // namespace

const QString Demonstrator::kNotSupportedMessage =
    QStringLiteral("你输入了该方式不支持的数字，建议你选择其它除法方式!     ");
const QString Demonstrator::kMinuendMissing = QStringLiteral(" 请先拨入被减数!     ");
const QString Demonstrator::kDigitOffBoard = QStringLiteral(" 这一位数超出了算盘的档位，不能计算!     ");
const QString Demonstrator::kResultOffBoard = QStringLiteral(" 计算结果超出了算盘的十五档，不能计算!     ");
const QString Demonstrator::kBoardTooSmall = QStringLiteral(" 算盘上的数不够减，不能计算!     ");
const QString Demonstrator::kContinueOperandOffBoard =
    QStringLiteral(" 第二个数的数位超出了算盘的档位，不能继续计算!     ");
const QString Demonstrator::kFirstOperandNotNumber = QStringLiteral(" 第一个数不是正确的数字，请重新输入!     ");
const QString Demonstrator::kSecondOperandNotNumber = QStringLiteral(" 第二个数不是正确的数字，请重新输入!     ");

Demonstrator::Demonstrator(Board& board, CalculationRecord& record, RhymeEngine& rhymes, QuestionList& questions,
                           common::UserDialogs& dialogs, DemoHooks hooks, QObject* parent)
    : QObject(parent),
      m_board(board),
      m_record(record),
      m_rhymes(rhymes),
      m_questions(questions),
      m_dialogs(dialogs),
      m_hooks(std::move(hooks))
{
    m_timer.setInterval(kAutoDemoIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &Demonstrator::autoDemoTick);
}

void Demonstrator::setMulDiv(MulDivDemonstrator* mulDiv)
{
    m_mulDiv = mulDiv;
    m_buttons.dialIn = dialInAllowedByMethod();
    Q_EMIT stateChanged();
}

void Demonstrator::multiplicationMethodChanged()
{
    if (m_operator != kTimes)
        return;
    m_buttons.dialIn = dialInAllowedByMethod();
    Q_EMIT stateChanged();
}

// --- Operand area ---

void Demonstrator::setOperand(int field, const QString& text)
{
    if (m_operands.at(field) == text)
        return;
    m_operands.at(field) = text;
    onOperandChanged();
}

bool Demonstrator::isMulDiv(QChar op) const { return m_mulDiv && (op == kTimes || op == kDivide); }

bool Demonstrator::dialInAllowedByMethod() const
{
    return !(m_operator == kTimes && m_mulDiv && !m_mulDiv->hasDialIn(kTimes));
}

void Demonstrator::onOperandChanged()
{
    m_buttons.dialIn = dialInAllowedByMethod();
    m_buttons.step = !m_hooks.testMode();
    m_buttons.autoDemo = !m_hooks.testMode();
    Q_EMIT stateChanged();
}

void Demonstrator::chooseOperator(int index)
{
    static const QChar kMenu[] = {kPlus, kMinus, kTimes, kDivide};
    if (index < 0 || index > 3)
        return;
    m_operator = kMenu[index];
    m_board.playSound(operatorSound(m_operator));
    m_buttons.dialIn = dialInAllowedByMethod();
    Q_EMIT stateChanged();
    Q_EMIT focusRequested(kSecondField);
}

bool Demonstrator::typeInOperand(int field, QChar key, int selectedLength)
{
    bool enters = false;
    if (key == u'\r') {
        if (!m_hooks.testMode()) {
            if (field == 0)
                Q_EMIT focusRequested(kSecondField);
            else if (m_buttons.dialIn)
                Q_EMIT focusRequested(kDialInButton);
        }
    } else if (const QChar op = operatorFromAscii(key); op != key) {
        // Operator keys never enter a field; in field 0 they choose the operator.
        if (field == 0 && op != m_operator) {
            m_operator = op;
            m_board.playSound(operatorSound(m_operator));
            Q_EMIT focusRequested(kSecondField);
        }
    } else if (key == u'\b') {
        enters = true;
    } else if (isDigit(key) || key == u'.') {
        enters = m_operands.at(field).size() - selectedLength < kMaxTypedLength;
        if (enters)
            m_board.playSound(key == u'.' ? QStringLiteral("点.wav") : QString(key) + QStringLiteral(".wav"));
    }
    m_questions.showRecord();
    Q_EMIT stateChanged();
    return enters;
}

bool Demonstrator::loadQuestion(const QString& text)
{
    m_timer.stop();  // a running demo would step into the new question
    const QuestionParts parts = parseQuestion(text);
    if (parts.op) {
        m_operator = *parts.op;
        setOperand(0, *parts.first);
    }
    if (parts.second)
        setOperand(1, *parts.second);
    m_buttons.dialIn = dialInAllowedByMethod();
    if (m_buttons.dialIn)
        Q_EMIT focusRequested(kDialInButton);
    if (parts.chain)
        m_chain = *parts.chain;  // without a second operand the chain stays
    m_buttons.goon = !parts.endsAfterSecond;
    Q_EMIT stateChanged();
    return parts.op.has_value();
}

// --- Buttons ---

void Demonstrator::setStepEnabled(bool enabled)
{
    m_buttons.step = enabled;
    Q_EMIT stateChanged();
}

void Demonstrator::setDemoButtonsEnabled(bool enabled)
{
    m_buttons.step = enabled;
    m_buttons.autoDemo = enabled;
    if (!enabled)
        m_timer.stop();
    Q_EMIT stateChanged();
}

void Demonstrator::dialIn()
{
    if (m_hooks.testMode())
        return;
    if (m_operator == kPlus || m_operator == kMinus)
        dialInOperand();
    else if (isMulDiv(m_operator) && m_mulDiv->hasDialIn(m_operator))
        m_mulDiv->dialIn(m_operator);
    m_buttons.dialIn = false;
    if (m_buttons.step && !m_hooks.testMode())
        Q_EMIT focusRequested(kStepButton);
    Q_EMIT stateChanged();
}

// A step on typed operands without 拨入基数 would work on the empty board
// (128＋79 would show 79): the first operand is dialled in first, as the
// button does. A board set by hand is the user's own first operand.
bool Demonstrator::dialInPending() const
{
    return m_buttons.dialIn && dialInAllowedByMethod() && m_board.isEmpty() && isOperandNumber(operand(0)) &&
           !isZeroOperand(operand(0)) && (m_operator == kPlus || m_operator == kMinus || isMulDiv(m_operator));
}

bool Demonstrator::dialInOperand()
{
    // A text that is no number would otherwise be dialled as nothing, or
    // read as part of itself, and the result would look right while it is not.
    if (!isOperandNumber(operand(0))) {
        refuse(kFirstOperandNotNumber);
        return false;
    }
    if (!isOperandNumberOrEmpty(operand(1))) {
        refuse(kSecondOperandNotNumber);
        return false;
    }
    setOperand(0, normalizeOperand(operand(0)));
    setOperand(1, normalizeOperand(operand(1)));
    const QString& first = operand(0);
    const int decimals = std::max(fractionDigits(first), fractionDigits(operand(1)));
    // The ruler moves so that every decimal of either operand has a rod;
    // with integers a unit rod on 0..2 stays where the user put it.
    int unitRod = m_board.unitRod();
    if (unitRod < decimals || unitRod > Board::kDefaultUnitRod) {
        m_board.moveUnitRodTo(decimals);
        unitRod = decimals;
    }
    const int integerDigits = fractionDigits(first) > 0 ? int(first.size()) - fractionDigits(first) - 1
                                                        : int(first.size());
    for (int i = 0; i < first.size(); ++i) {
        if (first.at(i) == u'.')
            continue;
        const bool fraction = i > integerDigits;
        const int highestRod = unitRod + integerDigits + (fraction ? 1 : 0) - 1;
        if (highestRod > Board::kRods - 1) {
            refuse(kNotSupportedMessage);
            m_hooks.clearBoard();
            return false;
        }
        if (!dialInDigit(rodOfOperandCharacter(first, i, unitRod), first.at(i).digitValue()))
            return false;
    }
    m_stepPos = 0;
    return true;
}

bool Demonstrator::dialInDigit(int rod, int digit)
{
    // On a board that already holds a number a carry could leave the board.
    if (!m_rhymes.canAddDigit(rod, digit)) {
        refuse(kResultOffBoard);
        m_hooks.clearBoard();
        return false;
    }
    m_rhymes.addDigit(rod, digit);
    return true;
}

void Demonstrator::step()
{
    if (m_hooks.testMode())
        return;
    if (dialInPending()) {
        dialIn();
        if (m_board.isEmpty())
            return;  // refused: the message has been shown
    }
    if (m_operator == kPlus || m_operator == kMinus)
        stepAddOrSubtract(m_operator == kMinus);
    else if (isMulDiv(m_operator))
        m_mulDiv->step(m_operator);
    m_buttons.autoDemo = false;
    if (!m_record.isEmpty())
        m_record.setSelectedRow(int(m_record.lines().size()) - 1);
    Q_EMIT stateChanged();
}

void Demonstrator::stepAddOrSubtract(bool subtract)
{
    if (!isOperandNumber(operand(1))) {
        refuse(kSecondOperandNotNumber);
        return;
    }
    // An empty board before the first step is a minuend not dialled in, unless
    // the minuend is 0; after a step it is a minuend used up (10－10).
    if (subtract && m_board.isEmpty() && m_stepPos == 0 && !isZeroOperand(operand(0))) {
        refuse(kMinuendMissing);
        Q_EMIT focusRequested(kDialInButton);
        return;
    }
    setOperand(1, normalizeOperand(operand(1)));
    const QString& second = operand(1);
    const int length = int(second.size());
    int next = m_stepPos;
    bool putsDigit = false;
    if (m_stepPos < length) {
        ++next;
        // A subtrahend larger than the minuend is walked through without a move.
        putsDigit = !(subtract && valueOf(second) > valueOf(operand(0)));
        if (putsDigit && fractionDigits(second) > 0 && next == length - fractionDigits(second))
            ++next;
    }
    const int rod = putsDigit ? rodOfOperandCharacter(second, next - 1, m_board.unitRod()) : 0;
    const int digit = putsDigit ? second.at(next - 1).digitValue() : 0;
    if (putsDigit && refuseStepDigit(rod, digit, subtract))
        return;
    if (!m_record.isEmpty() && !m_record.lines().constLast().startsWith(u'─'))
        m_record.append(CalculationRecord::kSeparator);
    m_stepPos = next;
    if (putsDigit)
        subtract ? m_rhymes.subtractDigit(rod, digit) : m_rhymes.addDigit(rod, digit);
    showBoardValue();
    // ">=": an operand shortened by hand in mid-demonstration still ends it.
    if (m_stepPos >= length)
        m_buttons.step = false;
}

// No digit is ever lost: a digit that would stand, carry or borrow off the
// board stops the step before anything moves.
bool Demonstrator::refuseStepDigit(int rod, int digit, bool subtract)
{
    if (rod < 0 || rod > Board::kRods - 1) {
        refuse(kDigitOffBoard);
        return true;
    }
    if (subtract ? m_rhymes.canSubtractDigit(rod, digit) : m_rhymes.canAddDigit(rod, digit))
        return false;
    refuse(subtract ? kBoardTooSmall : kResultOffBoard);
    return true;
}

// The auto demo stops first, so that no tick runs behind the message box.
void Demonstrator::refuse(const QString& message)
{
    m_timer.stop();
    m_dialogs.inform(message, common::defaultMessageTitle(), common::MessageIcon::Information);
}

void Demonstrator::showBoardValue() { m_hooks.setResultText(m_board.showBoardValue()); }

void Demonstrator::toggleAutoDemo()
{
    if (m_timer.isActive())
        m_timer.stop();
    else
        m_timer.start();
    Q_EMIT stateChanged();
}

void Demonstrator::autoDemoTick()
{
    if (m_buttons.step)
        step();
    else
        m_timer.stop();
    Q_EMIT stateChanged();
}

// --- Continue ---

void Demonstrator::continueCalculation()
{
    m_timer.stop();
    if (!m_chain.isEmpty()) {
        if (!continueWithChain())
            return;
    } else if (continueRefusedByQuestion() || !continueWithSameOperand()) {
        return;
    }
    // The operand-change rule runs even when both texts stayed as they were
    // (69×1 continued with －1): the next calculation starts either way.
    onOperandChanged();
    if (m_operator == kTimes || m_operator == kDivide) {
        resetBoard();
    } else {
        if (!boardShows(operand(0)) && !redialFirstOperand())
            return;  // refused: the board was cleared
        m_buttons.dialIn = false;  // the first operand stands on the board: a dial-in would add it twice
    }
    m_stepPos = 0;
    m_workPos = 0;
    if (m_mulDiv)
        m_mulDiv->resetCounters();
    Q_EMIT stateChanged();
}

// "＋" and "－" go on from the result on the board. After a division the
// board does not show it as a number: under 算后公式定位法 the quotient stands
// at the left end, apart from the unit rod, and an uneven division leaves its
// remainder beside the quotient.
bool Demonstrator::boardShows(const QString& number) const
{
    return !isOperandNumber(number) || normalizeOperand(number) == m_board.showBoardValue();
}

// The board is cleared and the result dialled in as a dial-in would, with
// its record lines, so that the steps work on exactly the first operand.
bool Demonstrator::redialFirstOperand()
{
    resetBoard();
    if (!m_record.isEmpty() && !m_record.lines().constLast().startsWith(u'─'))
        m_record.append(CalculationRecord::kSeparator);
    return dialInOperand();
}

// For "＋" and "－" the result stays on the board as the new first operand,
// so the ruler cannot move for the new second operand: one that would have
// digits off the board is refused before anything changes.
bool Demonstrator::refuseContinuedOperand(QChar op, const QString& second)
{
    // A result the board does not show is dialled in anew, the ruler placed for both operands.
    if ((op != kPlus && op != kMinus) || !boardShows(m_hooks.resultText()))
        return false;
    if (!isOperandNumber(second) || operandFitsBoard(normalizeOperand(second), m_board.unitRod()))
        return false;
    refuse(kContinueOperandOffBoard);
    return true;
}

bool Demonstrator::continueWithChain()
{
    const ChainLink link = *nextChainLink(m_chain);
    if (!isOperator(link.op) || !link.operand) {
        // Nothing usable is left of the chain: pressing again would change
        // nothing, so the button goes off.
        m_chain.clear();
        m_buttons.goon = false;
        Q_EMIT stateChanged();
        return false;
    }
    if (refuseContinuedOperand(link.op, *link.operand))
        return false;
    m_operator = link.op;
    setOperand(0, m_hooks.resultText());
    setOperand(1, *link.operand);
    m_hooks.setResultText({});
    m_buttons.goon = !link.last;
    if (!link.last)
        m_chain = link.rest;
    return true;
}

// Continuing a later question of the list that is still on the operands is
// refused, and its record emptied.
bool Demonstrator::continueRefusedByQuestion()
{
    if (m_questions.isEmpty() || m_questions.selectedRow() < 1)
        return false;
    const QString line = m_questions.selectedLine();
    if (!line.contains(operand(0)) || !line.contains(operand(1)))
        return false;
    m_buttons.goon = false;
    m_record.clear();
    Q_EMIT stateChanged();
    return true;
}

bool Demonstrator::continueWithSameOperand()
{
    if (refuseContinuedOperand(m_operator, operand(1)))
        return false;
    QString result = m_hooks.resultText();
    if (result.startsWith(u'.'))
        result.prepend(u'0');
    setOperand(0, result);
    m_hooks.setResultText({});
    m_buttons.goon = !(m_operator == kMinus && valueOf(operand(1)) > valueOf(operand(0)));
    return true;
}

// --- Clear board ---

void Demonstrator::resetBoard()
{
    m_board.resetBeads();
    m_board.moveUnitRodTo(Board::kDefaultUnitRod);
    m_board.setCursorRod(Board::kDefaultUnitRod);
}

void Demonstrator::clearOperands()
{
    m_timer.stop();  // a tick would step on the empty fields
    setOperand(0, {});
    setOperand(1, {});
    onOperandChanged();  // also when the fields were empty already
    m_hooks.setResultText({});
    m_stepPos = 0;
    m_workPos = 0;
    if (m_mulDiv)
        m_mulDiv->resetCounters();
    Q_EMIT stateChanged();
}

}  // namespace abacus
