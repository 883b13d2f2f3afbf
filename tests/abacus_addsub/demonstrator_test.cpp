/*
 * Drives the Demonstrator through AbacusModel with fake dialogs and desktop. The tests check how
 * questions fill the operands, operator and chain, and which buttons are enabled. They check where
 * dial-in puts the ruler, what each step leaves in the 15-rod board string, how continue works a
 * chain, and which inputs are refused with a message. They also cover auto demo, and keyboard
 * filtering with its sounds and focus moves. The fixture collects every focusRequested name and
 * drains sound effects from the presentation. demonstrateQuestion runs a whole question through
 * the buttons and stops once the passed lambda sees a message box.
 */
#include "abacus/addsub/questiontext.h"
#include "abacus/shell/abacusmodel.h"
#include "abacus/shell/demorun.h"
#include "common/paths.h"
#include "support/fakeplatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace abacus;

namespace {

struct DemoFixture : ::testing::Test {
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    AbacusModel model{dialogs, desktop};
    Demonstrator& demo = model.demonstrator();
    Board& board = model.board();
    QStringList focus;

    DemoFixture()
    {
        common::setInstallDir(QStringLiteral(INSTALL_DIR_FOR_TESTS));
        // The connection lives as long as model, a member of the fixture, so the captured this is
        // never used after the fixture is gone.
        QObject::connect(&model, &AbacusModel::focusRequested, [this](const QString& name) { focus << name; });
    }
    ~DemoFixture() override { common::setInstallDir({}); }

    void setOperands(const char* first, QChar op, const char* second)
    {
        demo.setOperand(0, QString::fromUtf8(first));
        // op must be one of the four signs in this string; its position there is the operator
        // index, and a sign not found gives -1.
        demo.chooseOperator(QStringLiteral("＋－×÷").indexOf(op));
        demo.setOperand(1, QString::fromUtf8(second));
    }
    int stepToTheEnd()
    {
        int clicks = 0;
        // The cap of 50 stops a step button that never switches off from hanging the test. The
        // click count is itself asserted.
        while (demo.buttons().step && clicks < 50) {
            demo.step();
            ++clicks;
        }
        return clicks;
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& shown : dialogs.messages) {
            // Every message box checked through this helper must carry the same title, checked as
            // a side effect.
            EXPECT_EQ(shown.title, QStringLiteral("提示"));
            texts << shown.text;
        }
        return texts;
    }
    QStringList soundsPlayed()
    {
        QStringList names;
        // takeAll empties the effect queue, so each call returns only sounds played since the last
        // one. Each sound keeps just its file name, the part after the last slash.
        for (const Effect& effect : model.presentation().takeAll())
            if (effect.kind == Effect::Kind::Sound)
                names << effect.text.section(u'/', -1);
        return names;
    }
};

}  // namespace

TEST_F(DemoFixture, LoadQuestionFillsOperandsOperatorAndChain)
{
    struct Case {
        const char* text;
        const char* first;
        QChar op;
        const char* second;
        const char* chain;
        bool goon;
    };
    // Full-width and ASCII signs are both read, and spaces are dropped. An existing answer after
    // "=" is ignored. A leading sign stays with operand 1. Links after the second operand become
    // the chain and switch continue on.
    const Case cases[] = {
        {"12＋34=", "12", kPlus, "34", "", false},
        {"12+34-5=", "12", kPlus, "34", "－5=", true},
        {"12＋34=46", "12", kPlus, "34", "", false},
        {"1 2 + 3 4 =", "12", kPlus, "34", "", false},
        {"3.5*2=", "3.5", kTimes, "2", "", false},
        {"－5＋3=", "－5", kPlus, "3", "", false},  // a leading operator belongs to the operand
        {"9/3×2=", "9", kDivide, "3", "×2=", true},
        // Not a question: fields, operator and chain stay, continue goes on.
        {"42", "old1", kMinus, "old2", "＋7=", true},
        {"12+", "12", kPlus, "old2", "＋7=", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Loading a known chained question first means that refused texts can be seen to keep its
        // fields, minus sign and "＋7=" chain.
        demo.loadQuestion(QStringLiteral("old1-old2+7="));
        demo.loadQuestion(QString::fromUtf8(c.text));
        EXPECT_EQ(demo.operand(0), QString::fromUtf8(c.first));
        EXPECT_EQ(demo.operatorSign(), c.op);
        EXPECT_EQ(demo.operand(1), QString::fromUtf8(c.second));
        // The chain is only compared when continue is on or no chain is expected.
        if (c.goon || QString::fromUtf8(c.chain).isEmpty()) {
            EXPECT_EQ(demo.chain(), QString::fromUtf8(c.chain));
        }
        EXPECT_EQ(demo.buttons().goon, c.goon);
    }
    EXPECT_EQ(focus.constLast(), QStringLiteral("Cmdjishu"));
}

TEST_F(DemoFixture, ButtonsFollowTheEventTable)
{
    using B = DemoButtons;
    // First field dial-in, last field continue. At start all four are on.
    EXPECT_EQ(demo.buttons(), (B{true, true, true, true}));  // as the window starts
    demo.loadQuestion(QStringLiteral("12+3="));
    EXPECT_EQ(demo.buttons(), (B{true, true, true, false}));
    demo.dialIn();
    EXPECT_EQ(demo.buttons(), (B{false, true, true, false}));
    // The second operand has one digit, so a single step finishes and every button goes off until
    // an operand changes.
    demo.step();  // 3 is one character: the calculation is done
    EXPECT_EQ(demo.buttons(), (B{false, false, false, false}));
    demo.setOperand(1, QStringLiteral("4"));  // any operand change
    EXPECT_EQ(demo.buttons(), (B{true, true, true, false}));

    // In test mode only dial-in stays enabled, and pressing it changes nothing.
    model.setTestMode(true);
    demo.setOperand(1, QStringLiteral("5"));
    EXPECT_EQ(demo.buttons(), (B{true, false, false, false}));
    demo.dialIn();  // does nothing in test mode
    EXPECT_TRUE(demo.buttons().dialIn);
}

TEST_F(DemoFixture, DialInAndStepsOfTwelvePointFivePlusThreePointTwoFive)
{
    setOperands("12.5", kPlus, "3.25");
    // 12.5 and 3.25 need two decimal rods, so the unit rod is rod 2, counted from the right: 1 on
    // rod 3, 2 on rod 2, 5 on rod 1.
    demo.dialIn();
    EXPECT_EQ(board.unitRod(), 2);
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000001250"));
    EXPECT_EQ(model.resultText(), QString());  // dial-in does not fill the result box
    // One step per digit of 3.25, so three steps, each ending with a separator line in the record.
    EXPECT_EQ(stepToTheEnd(), 3);
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000001575"));
    EXPECT_EQ(model.resultText(), QStringLiteral("15.75"));
    EXPECT_EQ(model.record().lines().count(CalculationRecord::kSeparator), 3);
}

TEST_F(DemoFixture, DialInPlacesTheRulerForTheDecimals)
{
    struct Case {
        const char* first;
        const char* second;
        int unitRodBefore;
        int unitRodAfter;
        const char* board;
    };
    // Dial-in sets the unit rod by the operands' decimals. For 1.234 it moves from 2 to 3.
    // Integers pull a unit rod on 5 back to 0, while one on 1 stays. For 1.50, one decimal fits a
    // unit rod on 2, which therefore stays.
    const Case cases[] = {
        {"1.234", "5", 2, 3, "000000000001234"},
        {"12", "34", 5, 0, "000000000000012"},  // integers: the ruler comes back right
        {"12", "34", 1, 1, "000000000000120"},  // a unit rod on 0..2 stays
        {"007", "1.50", 2, 2, "000000000000700"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        model.clearBoard();
        board.moveUnitRodTo(c.unitRodBefore);
        setOperands(c.first, kPlus, c.second);
        demo.dialIn();
        EXPECT_EQ(board.unitRod(), c.unitRodAfter);
        EXPECT_EQ(board.boardString(), QString::fromUtf8(c.board));
    }
    EXPECT_EQ(demo.operand(0), QStringLiteral("7"));  // both fields normalized
    EXPECT_EQ(demo.operand(1), QStringLiteral("1.5"));
}

TEST_F(DemoFixture, EmptySecondOperandStepsOneZeroDigit)
{
    // An empty second operand becomes "0" at dial-in. Its one step is recorded as a skipped zero
    // rod, and the result stays 5.
    setOperands("5", kPlus, "");
    demo.dialIn();
    EXPECT_EQ(demo.operand(1), QStringLiteral("0"));
    EXPECT_EQ(stepToTheEnd(), 1);
    EXPECT_TRUE(model.record().lines().constLast().startsWith(QStringLiteral("零档跳过")));
    EXPECT_EQ(model.resultText(), QStringLiteral("5"));
}

TEST_F(DemoFixture, SubtrahendLargerThanMinuendChangesNothing)
{
    // 8 from 5 is worked in one step that moves no bead and shows no message, so 5 remains.
    setOperands("5", kMinus, "8");
    demo.dialIn();
    EXPECT_EQ(stepToTheEnd(), 1);
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000000500"));
    EXPECT_EQ(model.resultText(), QStringLiteral("5"));
    EXPECT_TRUE(messages().isEmpty());
}

// The minuend dialled in and then taken off by hand: nothing to subtract from.
TEST_F(DemoFixture, SubtractionOnAnEmptyBoardAsksForTheMinuend)
{
    setOperands("5", kMinus, "3");
    demo.dialIn();
    // The beads and the record are reset by hand after dial-in. The step is refused with a
    // message, and the position and record stay untouched.
    board.resetBeads();
    model.record().clear();
    demo.step();
    EXPECT_EQ(messages(), QStringList{QStringLiteral(" 请先拨入被减数!     ")});
    EXPECT_EQ(focus.constLast(), QStringLiteral("Cmdjishu"));
    EXPECT_EQ(demo.stepPos(), 0);
    EXPECT_TRUE(model.record().isEmpty());
}

TEST_F(DemoFixture, ZeroMinuendOnTheEmptyBoardIsWorked)
{
    for (const char* question : {"0-0=", "0.0-0=", "5-5-0="}) {
        SCOPED_TRACE(question);
        model.clearBoard();
        dialogs.messages.clear();
        // The returned value is false when the run stopped; otherwise it holds the record text.
        // The stop test is any message box.
        const auto record = demonstrateQuestion(model, QString::fromUtf8(question), [this] { return !dialogs.messages.isEmpty(); });
        ASSERT_TRUE(record);
        EXPECT_TRUE(record->endsWith(QStringLiteral("计算结果为: 0")));
    }
}

// A minuend dialled in and used up part-way leaves an empty board: the
// remaining digits of the subtrahend are still worked, to 0.
TEST_F(DemoFixture, MinuendUsedUpPartWayIsWorkedToZero)
{
    struct Case {
        const char* question;
        int steps;
    };
    // The step count equals the subtrahend's digit count: 12.5 has three digits, while 0 has one.
    // Each step ends on an empty board without a message.
    const Case cases[] = {{"10-10=", 2}, {"100-100=", 3}, {"12.5-12.5=", 3}, {"30-30=", 2}, {"0-0=", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        model.clearBoard();
        dialogs.messages.clear();
        demo.loadQuestion(QString::fromUtf8(c.question));
        demo.dialIn();
        EXPECT_EQ(stepToTheEnd(), c.steps);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
        EXPECT_TRUE(board.isEmpty());
        EXPECT_EQ(model.resultText(), QStringLiteral("0"));
        EXPECT_FALSE(demo.buttons().step);
    }
}

// Continue runs the operand-change rule even when both operand texts stay as
// they were, so the next link of the chain is worked.
TEST_F(DemoFixture, ChainsWhoseContinueKeepsTheOperandTexts)
{
    struct Case {
        const char* question;
        const char* result;
    };
    // In 69*1-1=, the first link gives 69 and continue then sets operands 69 and 1. These texts
    // are the same as before, so only the explicit rule re-enables step for the "-1" link.
    const Case cases[] = {
        {"69*1-1=", "68"}, {"3*1*1=", "3"},   {"18÷1-1=", "17"},  {"47.3*1+1=", "48.3"},
        {"5+0+0=", "5"},   {"3-7-7=", "3"},   {"6*1*1*1=", "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        model.clearBoard();
        dialogs.messages.clear();
        const auto record = demonstrateQuestion(model, QString::fromUtf8(c.question), [this] { return !dialogs.messages.isEmpty(); });
        ASSERT_TRUE(record) << messages().join(u'|').toStdString();
        EXPECT_EQ(model.resultText(), QString::fromUtf8(c.result));
        EXPECT_TRUE(record->endsWith(QStringLiteral("计算结果为: ") + QString::fromUtf8(c.result)));
        EXPECT_FALSE(model.record().isEmpty());
    }
    // The buttons after such a continue: step and auto demo on again.
    model.clearBoard();
    demo.loadQuestion(QStringLiteral("69*1-1="));
    demo.dialIn();
    stepToTheEnd();
    demo.continueCalculation();
    // After such a continue: dial-in off, step and the third button on, continue off.
    EXPECT_EQ(demo.buttons(), (DemoButtons{false, true, true, false}));
}

TEST_F(DemoFixture, ContinueWithoutChainAppliesTheSameOperandAgain)
{
    demo.loadQuestion(QStringLiteral("12＋34="));
    demo.dialIn();
    stepToTheEnd();
    ASSERT_EQ(model.resultText(), QStringLiteral("46"));
    // Without a chain, continue makes the result, 46, operand 1 and keeps 34. 46 stays on the
    // board at unit rod 2, so dial-in stays off, continue stays on, and stepping gives 46 + 34 =
    // 80.
    demo.continueCalculation();
    EXPECT_EQ(demo.operand(0), QStringLiteral("46"));
    EXPECT_EQ(demo.operand(1), QStringLiteral("34"));
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000004600"));
    // 46 already stands on the board: no second dial-in of it.
    EXPECT_EQ(demo.buttons(), (DemoButtons{false, true, true, true}));
    stepToTheEnd();
    EXPECT_EQ(model.resultText(), QStringLiteral("80"));
}

TEST_F(DemoFixture, ContinueWorksThroughTheChain)
{
    demo.loadQuestion(QStringLiteral("12+34-5="));
    demo.dialIn();
    stepToTheEnd();
    demo.continueCalculation();
    EXPECT_EQ(demo.operatorSign(), kMinus);
    EXPECT_EQ(demo.operand(0), QStringLiteral("46"));
    EXPECT_EQ(demo.operand(1), QStringLiteral("5"));
    EXPECT_FALSE(demo.buttons().goon);
    stepToTheEnd();
    EXPECT_EQ(model.resultText(), QStringLiteral("41"));
}

TEST_F(DemoFixture, ContinueAfterSubtractingTooMuchSwitchesItselfOff)
{
    setOperands("5", kMinus, "3");
    demo.dialIn();
    // Continue would subtract 3 again from 2, which it refuses by switching continue off instead.
    stepToTheEnd();  // 2
    demo.continueCalculation();
    EXPECT_EQ(demo.operand(0), QStringLiteral("2"));
    EXPECT_FALSE(demo.buttons().goon);  // 3 > 2
}

TEST_F(DemoFixture, ContinueOnALaterQuestionOfTheListIsRefused)
{
    // Continue on a question other than the list's first is refused: the record stays empty and
    // the fields are kept.
    model.questions().setLines({QStringLiteral("1＋1="), QStringLiteral("12＋34=")});
    model.questionClicked(1);
    demo.dialIn();
    stepToTheEnd();
    demo.continueCalculation();
    EXPECT_FALSE(demo.buttons().goon);
    EXPECT_TRUE(model.record().isEmpty());
    EXPECT_EQ(demo.operand(0), QStringLiteral("12"));  // the fields stay
}

TEST_F(DemoFixture, DigitsThatWouldLeaveTheBoardAreRefused)
{
    struct Case {
        const char* question;
        QString message;
        const char* boardAfter;
    };
    const QString dialInRefused = QStringLiteral("你输入了该方式不支持的数字，建议你选择其它除法方式!     ");
    // 16 digits, or 13 integer digits plus a decimal, are refused at dial-in and cleared. A
    // 14-digit second operand is refused at step. 13 nines fill rods 2 to 14, so adding 1 would
    // carry past the top. 0.125 needs three decimal rods, but the 46 on the board holds the unit
    // rod at 2.
    const Case cases[] = {
        // The dial-in check: the operand is removed again by clear board.
        {"1234567890123456+1=", dialInRefused, "000000000000000"},
        {"1234567890123.4+1=", dialInRefused, "000000000000000"},
        // A step is refused before it moves a bead: the board stays.
        {"1+12345678901234=", Demonstrator::kDigitOffBoard, "000000000000100"},
        {"9999999999999+1=", Demonstrator::kResultOffBoard, "999999999999900"},
        // The result stays on the board, so continue cannot move the ruler.
        {"12+34+0.125=", Demonstrator::kContinueOperandOffBoard, "000000000004600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        model.clearBoard();
        dialogs.messages.clear();
        const auto text = demonstrateQuestion(model, QString::fromUtf8(c.question),
                                              [this] { return !dialogs.messages.isEmpty(); });
        EXPECT_FALSE(text);
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(board.boardString(), QString::fromUtf8(c.boardAfter));
    }
}

TEST_F(DemoFixture, RefusedStepLeavesEverythingAsItWas)
{
    setOperands("9999999999999", kPlus, "1");
    demo.dialIn();
    const QStringList recordBefore = model.record().lines();
    // The first auto-demo tick meets the refused step. Auto demo must stop, with the record and
    // the step position unchanged.
    demo.toggleAutoDemo();
    demo.autoDemoTick();
    EXPECT_EQ(messages(), QStringList{Demonstrator::kResultOffBoard});
    EXPECT_FALSE(demo.autoDemoRunning());  // no tick behind the message box
    EXPECT_EQ(model.record().lines(), recordBefore);
    EXPECT_EQ(demo.stepPos(), 0);
}

TEST_F(DemoFixture, AutoDemoStepsUntilTheCalculationIsDone)
{
    setOperands("105", kPlus, "2.5");
    demo.dialIn();
    demo.toggleAutoDemo();
    EXPECT_TRUE(demo.autoDemoRunning());
    // At most ten ticks; two digits plus the decimal of 2.5 are expected to finish well before.
    for (int tick = 0; tick < 10 && demo.autoDemoRunning(); ++tick)
        demo.autoDemoTick();
    EXPECT_FALSE(demo.autoDemoRunning());
    EXPECT_EQ(model.resultText(), QStringLiteral("107.5"));
}

TEST_F(DemoFixture, WholeRunsThroughTheButtons)
{
    // 999999999999 has twelve nines, so the carry gives 13 integer digits on rods 2 to 14, which
    // just fits.
    const std::pair<const char*, const char*> cases[] = {
        {"105+2=", "107"}, {"12+34-5=", "41"}, {"1000-1=", "999"}, {"0.5+0.25-0.12=", "0.63"},
        {"999999999999+1=", "1000000000000"},
    };
    for (const auto& [question, result] : cases) {
        SCOPED_TRACE(question);
        model.clearBoard();
        const auto text = demonstrateQuestion(model, QString::fromUtf8(question), [this] { return !dialogs.messages.isEmpty(); });
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->endsWith(QStringLiteral("计算结果为: ") + QString::fromUtf8(result)));
    }
}

TEST_F(DemoFixture, ChainWithoutUsableOperandEndsTheRun)
{
    // A trailing operator with no operand ends the run successfully. An operand such as "3a" stops
    // it with a message.
    for (const char* question : {"12+34+=", "12+34+"}) {
        SCOPED_TRACE(question);
        model.clearBoard();
        EXPECT_TRUE(demonstrateQuestion(model, QString::fromUtf8(question), [this] { return !dialogs.messages.isEmpty(); }));
    }
    // An operand that is no number stops the run with a message.
    model.clearBoard();
    EXPECT_FALSE(demonstrateQuestion(model, QStringLiteral("12+3a+4="), [this] { return !dialogs.messages.isEmpty(); }));
    EXPECT_EQ(messages(), QStringList{Demonstrator::kSecondOperandNotNumber});
}

TEST_F(DemoFixture, TypedKeysAreFilteredWithSounds)
{
    // Operator index 1 is minus. "+" typed in the first field switches the operator, moves focus
    // to the second field and is not inserted. "*" in the second field and a letter are rejected.
    // Digits, the point and backspace are accepted, and only the operator, the digit and the point
    // play a sound.
    demo.chooseOperator(1);
    model.presentation().takeAll();
    focus.clear();
    EXPECT_FALSE(demo.typeInOperand(0, u'+'));
    EXPECT_EQ(demo.operatorSign(), kPlus);
    EXPECT_EQ(focus, QStringList{QStringLiteral("Txtss_1")});
    EXPECT_FALSE(demo.typeInOperand(1, u'*'));
    EXPECT_EQ(demo.operatorSign(), kPlus);
    EXPECT_FALSE(demo.typeInOperand(0, u'a'));
    EXPECT_TRUE(demo.typeInOperand(0, u'7'));
    EXPECT_TRUE(demo.typeInOperand(1, u'.'));
    EXPECT_TRUE(demo.typeInOperand(1, u'\b'));
    EXPECT_EQ(soundsPlayed(), QStringList({QStringLiteral("加.wav"), QStringLiteral("7.wav"), QStringLiteral("点.wav")}));

    // A full field of 16 characters rejects a new character unless the call's third argument, a
    // selection being replaced, frees room.
    demo.setOperand(0, QString(16, u'1'));
    EXPECT_FALSE(demo.typeInOperand(0, u'2'));     // 16 characters at most
    EXPECT_TRUE(demo.typeInOperand(0, u'2', 3));   // replacing a selection

    // Shows the question list, so the test can check that a typed key switches back to the record.
    model.toggleListArea();
    ASSERT_TRUE(model.questions().isShown());
    demo.typeInOperand(0, u'x');  // any key brings the record back
    EXPECT_FALSE(model.questions().isShown());
}

TEST_F(DemoFixture, EnterMovesTheFocusOn)
{
    // Enter moves the focus from the first field to the second, then to the dial-in button. Once
    // dial-in is disabled, or in test mode, Enter moves nothing.
    demo.typeInOperand(0, u'\r');
    demo.typeInOperand(1, u'\r');
    EXPECT_EQ(focus, QStringList({QStringLiteral("Txtss_1"), QStringLiteral("Cmdjishu")}));
    focus.clear();
    demo.dialIn();
    focus.clear();
    demo.typeInOperand(1, u'\r');  // dial-in disabled: the focus stays
    model.setTestMode(true);
    demo.typeInOperand(0, u'\r');
    EXPECT_TRUE(focus.isEmpty());
}

TEST_F(DemoFixture, BorrowBeyondTheBoardIsRefused)
{
    // Beads set by hand after the fields: the board holds less than the fields say.
    setOperands("9", kMinus, "5");
    // The fields say 9 − 5, but the board holds only the 1 set by hand on the unit rod. The borrow
    // would go past the board, so the step is refused, and the board and the record stay as they
    // were.
    board.toggleBead(2, 1);
    demo.step();
    EXPECT_EQ(messages(), QStringList{Demonstrator::kBoardTooSmall});
    EXPECT_EQ(board.boardString(), QStringLiteral("000000000000100"));
    EXPECT_TRUE(model.record().isEmpty());
}
