// Multiplication and division through the model's buttons: dispatch,
// button states, continue, and the record as the export writes it.
#include "abacus/addsub/questiontext.h"
#include "abacus/shell/abacusmodel.h"
#include "abacus/shell/demorun.h"
#include "common/paths.h"
#include "support/fakeplatform.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

struct MulDivModel : ::testing::Test {
    QTemporaryDir installDir;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    AbacusModel model{dialogs, desktop};
    Demonstrator& demo = model.demonstrator();

    MulDivModel() { common::setInstallDir(installDir.path()); }
    ~MulDivModel() override { common::setInstallDir({}); }

    QString demonstrate(const QString& question, int mulMethod = 2, int divMethod = 0)
    {
        model.selectMultiplicationMethod(mulMethod);
        model.selectDivisionMethod(divMethod);
        const auto text = demonstrateQuestion(model, question, [this] { return !dialogs.messages.isEmpty(); });
        return text.value_or(QStringLiteral("<message>"));
    }
};

}  // namespace

TEST_F(MulDivModel, DialInButtonFollowsTheMultiplicationMethod)
{
    model.selectMultiplicationMethod(MulDivMethods::kEmptyBoard);
    demo.loadQuestion(QStringLiteral("12×34="));
    EXPECT_FALSE(demo.buttons().dialIn);
    model.selectMultiplicationMethod(MulDivMethods::kHeadFormula);
    demo.loadQuestion(QStringLiteral("12×3="));
    EXPECT_TRUE(demo.buttons().dialIn);
    demo.loadQuestion(QStringLiteral("156÷12="));
    EXPECT_TRUE(demo.buttons().dialIn);
}

TEST_F(MulDivModel, StepsEndWithTheResultAndTheStepButtonOff)
{
    struct Case {
        const char* question;
        int mulMethod, divMethod;
        const char* result;
    };
    const Case cases[] = {
        {"12×34=", 2, 0, "408"}, {"12×34=", 0, 0, "408"}, {"12×34=", 1, 0, "408"}, {"1.2*3.4=", 2, 0, "4.08"},
        {"156÷12=", 2, 0, "13"}, {"156÷12=", 2, 1, "13"}, {"156/12=", 2, 2, "13"},   {"100÷37=", 2, 0, "2.7027027027"},
    };
    for (const Case& c : cases) {
        model.clearBoard();
        const QString record = demonstrate(QString::fromUtf8(c.question), c.mulMethod, c.divMethod);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.question;
        EXPECT_EQ(model.resultText(), QString::fromUtf8(c.result)) << c.question << ' ' << c.mulMethod << c.divMethod;
        EXPECT_TRUE(record.endsWith(QStringLiteral("计算结果为: ") + QString::fromUtf8(c.result))) << c.question;
        EXPECT_FALSE(demo.buttons().step) << c.question;
    }
}

// Continue starts the next multiplication from scratch: the empty-board
// method sets itself up again for the new operands.
TEST_F(MulDivModel, ChainsContinueWithFreshCounters)
{
    const QString record = demonstrate(QStringLiteral("12×34×2="));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(model.resultText(), QStringLiteral("816"));
    EXPECT_EQ(demo.operand(0), QStringLiteral("408"));
    EXPECT_TRUE(record.contains(QStringLiteral("积可能是:4 位   │公式定位法P=3+1-3-1 │个位标记向前移0 档")));

    model.clearBoard();
    demonstrate(QStringLiteral("156÷12÷4="), 0, 1);
    EXPECT_EQ(model.resultText(), QStringLiteral("3.25"));
}

TEST_F(MulDivModel, RefusalsReachTheUser)
{
    demonstrate(QStringLiteral("156÷0="));
    EXPECT_EQ(dialogs.messages.value(0).text, MulDivMethods::kDivisorZeroMessage);
    EXPECT_EQ(dialogs.messages.value(0).title, QStringLiteral("提示"));
    EXPECT_TRUE(model.board().isEmpty());

    dialogs.messages.clear();
    model.clearBoard();
    demonstrate(QStringLiteral("12345×6789="), MulDivMethods::kHeadFixedUnit);
    EXPECT_EQ(dialogs.messages.value(0).text, Demonstrator::kNotSupportedMessage);
    EXPECT_TRUE(model.board().isEmpty());
    EXPECT_TRUE(model.record().isEmpty());
}

// ＋ and － go on from the board. After a division the board does not show
// the quotient as a number (the formula method leaves it at the left end, an
// uneven division its remainder beside it), so continue dials the result in
// anew; after a multiplication the product is the board's value and stays.
TEST_F(MulDivModel, AdditionOrSubtractionAfterADivisionStartsFromTheQuotient)
{
    struct Case {
        const char* question;
        int divMethod;
        const char* result;
    };
    const Case cases[] = {
        {"7÷2+1=", 0, "4.5"},       {"7÷2-1=", 0, "2.5"},  {"7÷2+1=", 1, "4.5"},  {"7÷2+1=", 2, "4.5"},
        {"100÷37+1=", 0, "3.7027027027"}, {"100÷37+1=", 1, "3.7"}, {"100÷37+1=", 2, "3.7027"},
        {"1÷3+0.001=", 2, "0.33433"},
        {"7÷2+0.125=", 0, "3.625"},  // the dial-in places the ruler for the new decimals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.question) + " method " + std::to_string(c.divMethod));
        model.clearBoard();
        dialogs.messages.clear();
        demonstrate(QString::fromUtf8(c.question), 2, c.divMethod);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(model.resultText(), QString::fromUtf8(c.result));
        EXPECT_EQ(model.board().showBoardValue(), QString::fromUtf8(c.result));
    }

    model.clearBoard();
    demonstrate(QStringLiteral("1.5×2+3="), MulDivMethods::kHeadFormula);
    EXPECT_EQ(model.resultText(), QStringLiteral("6"));
    EXPECT_EQ(model.board().unitRod(), 13);  // the product stayed where the formula placed it
}

// A message of the multiplication or division steps stops the auto demo, so
// that no tick runs another step (and another message) behind the box.
// A tick on typed operands dials in first; a message of that dial-in (or of
// the step) stops the auto demo, so no tick stacks another one behind it.
TEST_F(MulDivModel, MessagesStopTheAutoDemo)
{
    struct Case {
        const char* question;
        const char* second;  // typed over the loaded second operand
    };
    for (const Case c : {Case{"156÷12=", "0"}, Case{"12×34=", "3..4"}}) {
        SCOPED_TRACE(c.question);
        model.clearBoard();
        dialogs.messages.clear();
        model.selectMultiplicationMethod(MulDivMethods::kHeadFormula);
        demo.loadQuestion(QString::fromUtf8(c.question));  // no dial-in
        demo.setOperand(1, QString::fromUtf8(c.second));
        demo.toggleAutoDemo();
        demo.autoDemoTick();
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_FALSE(demo.autoDemoRunning());
    }
}
