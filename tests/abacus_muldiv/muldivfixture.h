/*
 * Gives the multiplication and division tests a real board, record and rhyme engine wired into
 * MulDivMethods, with FakeHost standing in for the window. FakeHost keeps what the methods write
 * and counts focus requests. multiply and divide replay the button sequence. Every board clear
 * goes through host.onClearBoard, which the constructor sets to reset the board, ruler, record,
 * fields, result and counters together. The static helpers build expected record lines with
 * CalculationRecord's own formatting, so tests compare exact text.
 */
#pragma once

#include "abacus/addsub/calculationrecord.h"
#include "abacus/addsub/rhymeengine.h"
#include "abacus/board/board.h"
#include "abacus/muldiv/muldivmethods.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>

// The two printers let gtest show QString values in failures and let `<< c.question` style
// messages stream them; sitting in Qt's namespace lets argument-dependent lookup find them beside
// QString.
QT_BEGIN_NAMESPACE
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text << '"'; }
QT_END_NAMESPACE

namespace muldivtest {

using abacus::Board;
using abacus::CalculationRecord;
using abacus::MulDivMethods;

// The window as the demonstrator sees it: two operand fields, the result
// box, the step and auto-demo buttons, and the messages shown.
struct FakeHost : abacus::MulDivHost {
    // std::array::at throws std::out_of_range for any field other than 0 or 1.
    QString operandText(int field) const override { return fields.at(field); }
    void setOperandText(int field, const QString& text) override { fields.at(field) = text; }
    // Messages pile up until a test clears them; multiply and divide stop stepping as soon as one
    // is present.
    void inform(const QString& text) override { messages << text; }
    void focusDialIn() override { ++dialInFocused; }
    // Throws std::bad_function_call if onClearBoard was never set; the fixture constructor always
    // sets it.
    void clearBoard() override { onClearBoard(); }
    void setResultText(const QString& text) override { result = text; }
    // Nothing in the fake sets this back to true, so tests that run several cases reset it by
    // hand.
    void disableStep() override { stepEnabled = false; }

    std::array<QString, 2> fields;
    QString result;
    bool stepEnabled = true;
    QStringList messages;
    int dialInFocused = 0;
    std::function<void()> onClearBoard;
};

struct MulDivFixture : ::testing::Test {
    // Members are built in declaration order: presentation before the board and record that take
    // it, and methods last, after every object it is handed.
    abacus::Presentation presentation;
    Board board{presentation};
    CalculationRecord record{presentation};
    abacus::RhymeEngine rhymes{board, record};
    FakeHost host;
    MulDivMethods methods{board, record, rhymes, host};

    MulDivFixture()
    {
        presentation.setRecording(false);
        // Captures this, so the lambda is only valid while the fixture lives; host.fields = {}
        // empties both operand fields.
        host.onClearBoard = [this] {
            board.resetBeads();
            board.moveUnitRodTo(Board::kDefaultUnitRod);
            record.clear();
            host.fields = {};
            host.result.clear();
            // Without this, counters from one case would carry into the next calculation run on
            // the same fixture.
            methods.resetCounters();
        };
    }

    void setOperands(const QString& first, const QString& second) { host.fields = {first, second}; }

    // What the buttons do: dial-in where the method has one, then step until
    // the step button disables itself (bounded, so a fault cannot hang the test).
    void multiply(const QString& a, const QString& b, int method)
    {
        // The method is selected first because selecting it can move the ruler before the operands
        // are read.
        methods.selectMultiplicationMethod(method);
        setOperands(a, b);
        if (methods.multiplicationDialsIn())
            methods.dialInMultiplicand();
        // Stepping ends on whichever comes first: 400 steps, the step button turning off, or any
        // message such as a refusal.
        for (int i = 0; i < 400 && host.stepEnabled && host.messages.isEmpty(); ++i)
            methods.stepMultiply();
    }

    void divide(const QString& a, const QString& b, int method)
    {
        methods.selectDivisionMethod(method);
        setOperands(a, b);
        // Unlike multiply, division always dials in before stepping.
        methods.dialInDividend();
        for (int i = 0; i < 400 && host.stepEnabled && host.messages.isEmpty(); ++i)
            methods.stepDivide();
    }

    const QStringList& lines() const { return record.lines(); }

    // Board strings are written as 15 digits, rod 14 first.
    static QString rhymeLine(const char* rhyme, const char* method, const char* boardString)
    {
        // Expected lines go through formatLine, so the column layout matches the real record
        // without hard-coded spacing.
        return CalculationRecord::formatLine(QString::fromUtf8(rhyme), QString::fromUtf8(method),
                                             QString::fromLatin1(boardString));
    }
    static QString zeroLine(const char* boardString)
    {
        // A zero line is the fixed zero-digit text plus the board column, with no rhyme or method
        // column.
        return abacus::RhymeEngine::kZeroDigitText + CalculationRecord::boardColumn(QString::fromLatin1(boardString));
    }
    static QString column(const char* boardString)
    {
        return CalculationRecord::boardColumn(QString::fromLatin1(boardString));
    }
    static QString separator() { return CalculationRecord::kSeparator; }
};

}  // namespace muldivtest
