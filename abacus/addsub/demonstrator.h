#pragma once

#include "abacus/addsub/calculationrecord.h"
#include "abacus/addsub/questionlist.h"
#include "abacus/addsub/rhymeengine.h"
#include "abacus/board/board.h"
#include "common/platform.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

namespace abacus {

// The enabled state of the four demonstration buttons.
struct DemoButtons {
    bool dialIn = true;    // Cmdjishu
    bool step = true;      // Cmdstep
    bool autoDemo = true;  // Cmdauto
    bool goon = true;      // Cmdgoon
    friend bool operator==(const DemoButtons&, const DemoButtons&) = default;
};

// The multiplication and division demonstrator plugs in here: for "×" and
// "÷" dial-in and step are handed to it. It reads the operands and counters
// from the Demonstrator and ends a calculation with setStepEnabled(false).
class MulDivDemonstrator {
public:
    virtual ~MulDivDemonstrator() = default;
    // False when the chosen method starts from an empty board
    // ("×" with 空盘掉尾移档定位法): the dial-in button then stays disabled.
    virtual bool hasDialIn(QChar op) const = 0;
    virtual void dialIn(QChar op) = 0;
    virtual void step(QChar op) = 0;
    // Clear board and continue: the next operation starts from scratch.
    virtual void resetCounters() = 0;
};

// What the demonstrator needs from the rest of the window.
struct DemoHooks {
    std::function<bool()> testMode;
    std::function<QString()> resultText;
    std::function<void(const QString&)> setResultText;
    std::function<void()> clearBoard;
};

// The operand area (two operand fields, the operator button, the continue
// chain) and the four buttons that demonstrate a calculation on the board:
// dial-in, step, auto demo and continue.
class Demonstrator : public QObject {
    Q_OBJECT
public:
    static constexpr int kAutoDemoIntervalMs = 1500;
    static constexpr int kMaxTypedLength = 16;
    static const QString kNotSupportedMessage;  // the operand does not fit: another method may take it
    static const QString kMinuendMissing;        // " 请先拨入被减数!     "
    static const QString kDigitOffBoard;         // a step's digit would stand off the board
    static const QString kResultOffBoard;        // a carry would leave the board
    static const QString kBoardTooSmall;         // a borrow would leave the board
    static const QString kContinueOperandOffBoard;
    static const QString kFirstOperandNotNumber;   // dial-in: the first field holds no number
    static const QString kSecondOperandNotNumber;  // step: the second field holds no number

    Demonstrator(Board& board, CalculationRecord& record, RhymeEngine& rhymes, QuestionList& questions,
                 common::UserDialogs& dialogs, DemoHooks hooks, QObject* parent = nullptr);

    // --- Operand area ---
    const QString& operand(int field) const { return m_operands.at(field); }
    // Sets an operand field's text; a change runs the buttons' change rule.
    void setOperand(int field, const QString& text);
    QChar operatorSign() const { return m_operator; }
    // The operator menu `mejjcc`, item 0..3.
    void chooseOperator(int index);
    // A key typed in operand field 0 or 1; true when the character enters
    // the field. `selectedLength` characters are replaced by it.
    bool typeInOperand(int field, QChar key, int selectedLength = 0);
    // Fills operands, operator and continue chain from a question text;
    // true when an operator was found after the first operand.
    bool loadQuestion(const QString& text);
    const QString& chain() const { return m_chain; }

    // --- Buttons and counters ---
    const DemoButtons& buttons() const { return m_buttons; }
    void setStepEnabled(bool enabled);
    // The test mode greys out 逐步计算 and 自动演示 (and stops the auto
    // demo); its end gives them back.
    void setDemoButtonsEnabled(bool enabled);
    int stepPos() const { return m_stepPos; }
    int workPos() const { return m_workPos; }
    void setWorkPos(int pos) { m_workPos = pos; }

    void dialIn();                // Cmdjishu
    void step();                  // Cmdstep, and each tick of the auto demo
    void toggleAutoDemo();        // Cmdauto
    void autoDemoTick();          // Timer1
    void continueCalculation();   // Cmdgoon
    bool autoDemoRunning() const { return m_timer.isActive(); }
    void setAutoDemoInterval(int ms) { m_timer.setInterval(ms); }

    // Clear board: every bead home, cursor and unit rod back on rod 2.
    void resetBoard();
    // Clear board: both operand fields emptied, counters back to 0.
    void clearOperands();

    void setMulDiv(MulDivDemonstrator* mulDiv);
    // A message box (title "提示"); the auto demo stops first, so that no
    // tick runs another step behind it.
    void refuse(const QString& message);
    // The multiplication method changed between one with a dial-in and the
    // empty-board one: with "×" the dial-in button follows at once.
    void multiplicationMethodChanged();

Q_SIGNALS:
    void stateChanged();
    // The window gives the keyboard focus to the control of this objectName.
    void focusRequested(const QString& objectName);

private:
    bool isMulDiv(QChar op) const;
    bool dialInAllowedByMethod() const;
    bool dialInPending() const;
    void onOperandChanged();
    bool dialInOperand();
    bool dialInDigit(int rod, int digit);
    void stepAddOrSubtract(bool subtract);
    bool refuseStepDigit(int rod, int digit, bool subtract);
    bool refuseContinuedOperand(QChar op, const QString& second);
    bool continueWithChain();
    bool continueRefusedByQuestion();
    bool continueWithSameOperand();
    bool boardShows(const QString& number) const;
    bool redialFirstOperand();
    void showBoardValue();

    Board& m_board;
    CalculationRecord& m_record;
    RhymeEngine& m_rhymes;
    QuestionList& m_questions;
    common::UserDialogs& m_dialogs;
    DemoHooks m_hooks;
    MulDivDemonstrator* m_mulDiv = nullptr;

    std::array<QString, 2> m_operands;
    QChar m_operator = QChar(0xFF0B);
    QString m_chain;
    DemoButtons m_buttons;
    int m_stepPos = 0;
    int m_workPos = 0;
    QTimer m_timer;
};

}  // namespace abacus
