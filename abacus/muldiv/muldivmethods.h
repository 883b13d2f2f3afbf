#pragma once

#include "abacus/addsub/calculationrecord.h"
#include "abacus/addsub/demonstrator.h"
#include "abacus/addsub/rhymeengine.h"
#include "abacus/board/board.h"

#include <QString>

#include <initializer_list>
#include <optional>

namespace abacus {

// What the multiplication and division demonstrator needs from the window
// beyond the board and the record.
class MulDivHost {
public:
    virtual ~MulDivHost() = default;
    // The operand fields Txtss(0) and Txtss(1). Setting a field to a text it
    // does not already hold runs its change handler.
    virtual QString operandText(int field) const = 0;
    virtual void setOperandText(int field, const QString& text) = 0;
    // A message box, title "提示", information icon.
    virtual void inform(const QString& text) = 0;
    virtual void focusDialIn() = 0;
    // 清盘; it calls MulDivMethods::resetCounters too.
    virtual void clearBoard() = 0;
    virtual void setResultText(const QString& text) = 0;
    // The end of an operation (the step command disables the auto demo itself).
    virtual void disableStep() = 0;
};

// Multiplication and division on the abacus, one product or one quotient
// digit per step, with the placement (定位) of the chosen method: the menus
// 乘算方法 (`mecheng`) and 除算方法 (`mechu`), the dial-in of multiplicand and
// dividend, and the steps. The dial-in and step commands hand "×" and "÷"
// over to it.
class MulDivMethods : public MulDivDemonstrator {
public:
    // Indices of `mecheng`.
    static constexpr int kHeadFormula = 0;     // 破头挨位公式定位法
    static constexpr int kHeadFixedUnit = 1;   // 破头挨位固定个位法
    static constexpr int kEmptyBoard = 2;      // 空盘掉尾移档定位法
    // Indices of `mechu`.
    static constexpr int kDivideFormula = 0;   // 算后公式定位法
    static constexpr int kDivideShift = 1;     // 算前移档定位法
    static constexpr int kDivideFixedUnit = 2; // 固定个位定位法

    static const QString kMultiplicandMissingMessage;
    static const QString kDividendMissingMessage;
    static const QString kDivisorZeroMessage;
    static const QString kDivisorTooLongMessage;
    static const QString kBoardChangedMessage;
    static const QString kEstimateLabel;           // "(估商)　　　　"
    static const QString kHeadPlusOneEstimateLabel; // "(除首加1估商) "

    MulDivMethods(Board& board, CalculationRecord& record, RhymeEngine& rhymes, MulDivHost& host);

    // The ticked items; mecheng(2) and mechu(0) at start.
    int multiplicationMethod() const { return m_multiplicationMethod; }
    int divisionMethod() const { return m_divisionMethod; }
    void selectMultiplicationMethod(int index);
    void selectDivisionMethod(int index);
    // The empty-board method has nothing to dial in.
    bool multiplicationDialsIn() const { return m_multiplicationMethod != kEmptyBoard; }

    // The commands' dispatch for "×" and "÷".
    bool hasDialIn(QChar op) const override;
    void dialIn(QChar op) override;
    void step(QChar op) override;

    // The dial-in command for "×" (head-breaking methods) and "÷".
    void dialInMultiplicand();
    void dialInDividend();
    // The step command for "×" (by method) and "÷".
    void stepMultiply();
    void stepHeadMultiply();
    void stepEmptyBoardMultiply();
    void stepDivide();

    // x × y with its units on `rod`; the rhyme names x first.
    void addProduct(int rod, int x, int y);
    // q × divisor from the partial dividend whose last digit is on `rod`.
    void subtractProduct(int rod, qint64 divisor, int q);

    // Clear board and continue start the next operation from scratch.
    void resetCounters() override;

    const QString& digitsA() const { return m_digitsA; }
    const QString& digitsB() const { return m_digitsB; }
    int workPos() const { return m_workPos; }
    int stepPos() const { return m_stepPos; }

private:
    // What the counters and digits belong to: the steps of one operation
    // never work on what another one set up.
    enum class Work { None, HeadMultiply, EmptyBoardMultiply, Divide };

    QString operand(int field) const { return m_host.operandText(field); }
    bool operandsAreNumbers();
    bool normalizeOperands();
    void refuse(const QString& message);
    void appendSeparator();
    bool boardTakes(std::initializer_list<qint64> changes);

    std::optional<int> placeByFormula(int pa, int pb);
    std::optional<int> placeByFixedUnitRod(int pa, int pb);
    bool setUpEmptyBoard();

    bool divisorIsUsable();
    void dialInByFormula();
    void dialInByShiftingFirst();
    void dialInByFixedUnitRod();
    bool dialIn(const QString& digits, int firstRod);
    bool quotientFitsBoard(const QString& digits, int firstRod, int quotientUnitRod) const;

    QString divisionRhymeLine(qint64 partial, int q) const;
    QString quotientSoFar() const;
    void endDivision();

    Board& m_board;
    CalculationRecord& m_record;
    RhymeEngine& m_rhymes;
    MulDivHost& m_host;
    int m_multiplicationMethod = kEmptyBoard;
    int m_divisionMethod = kDivideFormula;
    QString m_digitsA;
    QString m_digitsB;
    int m_workPos = 0;
    int m_stepPos = 0;
    Work m_work = Work::None;
};

}  // namespace abacus
