// The 工具 menu of the main window, item by item, through the real menu
// actions, fields and clipboard.

#include "abacus/shell/ui/frmmain.h"
#include "abacus/questions/testmode.h"
#include "abacus/tools/arithmetictools.h"
#include "common/paths.h"
#include "common/ui/qtplatform.h"
#include "support/fakeplatform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

QTemporaryDir& configFolder()
{
    // A function-local static, so the temporary folder is made on first use and lives until the
    // program exits.
    static QTemporaryDir folder;
    return folder;
}
// Evaluated during static initialisation, before any test runs, so XDG_CONFIG_HOME sends every
// settings file to the temporary folder. SetUp asserts that qputenv succeeded.
const bool kConfigSet = qputenv("XDG_CONFIG_HOME", configFolder().path().toLocal8Bit());

QApplication& application()
{
    static int argc = 1;
    static char name[] = "test_abacus_window_tools";
    static char* argv[] = {name, nullptr};
    // Made once and never deleted, so the application outlives every window. argc and argv are
    // static because QApplication keeps references to them.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Each test gets a window on fake dialogs and a fake desktop. Tests read what these record:
// prompts, default answers offered, messages, calculator starts, and programs started or opened.
struct ToolMenu : ::testing::Test {
    QTemporaryDir install;
    testsupport::FakeDialogs* dialogs = nullptr;
    testsupport::FakeDesktop* desktop = nullptr;
    std::unique_ptr<Frmmain> window;

    void SetUp() override
    {
        application();
        ASSERT_TRUE(kConfigSet);
        common::setInstallDir(install.path() + u'/');
        testsupport::Fakes fakes;
        window = std::make_unique<Frmmain>(testsupport::fakePlatform<Frmmain::Platform>(fakes));
        dialogs = fakes.dialogs;
        desktop = fakes.desktop;
        window->startUp({});
        window->show();
        QApplication::processEvents();
        // Clearing the clipboard after start-up lets each clipboard check see only what the test's
        // tool put there.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        window.reset();
        // Clears the install folder so the next test does not point at a deleted temporary
        // directory.
        common::setInstallDir({});
    }

    // Looks up menutool_n. A missing action would be dereferenced as null.
    void trigger(int item) { window->findChild<QAction*>(QStringLiteral("menutool_%1").arg(item))->trigger(); }
    QLineEdit* field(const QString& name) { return window->findChild<QLineEdit*>(name); }
    void typeOperands(const QString& first, const QString& second)
    {
        QTest::keyClicks(field(QStringLiteral("Txtss_0")), first);
        QTest::keyClicks(field(QStringLiteral("Txtss_1")), second);
    }
    // Returns the text of the last message shown, or an empty string when none was shown.
    QString lastMessage() const { return dialogs->messages.isEmpty() ? QString() : dialogs->messages.last().text; }
};

}  // namespace

TEST_F(ToolMenu, AmountOfTheWorkedResultIsOfferedAndCopied)
{
    typeOperands(QStringLiteral("1200"), QStringLiteral("34.5"));
    window->findChild<QPushButton*>(QStringLiteral("Cmdjishu"))->click();
    // Steps the demonstrator until its step button turns off. The result field then holds the
    // finished sum, 1200 + 34.5 = 1234.5.
    while (window->model().demonstrator().buttons().step)
        window->model().demonstrator().step();
    // The fake answers the prompt with this text. askDefaults records the default the tool
    // offered, which must be this same amount in words.
    dialogs->textAnswers = {QStringLiteral("壹仟贰佰叁拾肆元伍角整")};
    trigger(5);
    EXPECT_EQ(field(QStringLiteral("txtjg"))->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(dialogs->askDefaults, QStringList{QStringLiteral("壹仟贰佰叁拾肆元伍角整")});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("壹仟贰佰叁拾肆元伍角整"));
}

TEST_F(ToolMenu, AmountOfAnEmptyResultBoxExplainsWhereItReads)
{
    trigger(5);
    EXPECT_EQ(lastMessage(), ArithmeticTools::kEmptyResultBox);
    EXPECT_TRUE(dialogs->prompts.isEmpty());
}

TEST_F(ToolMenu, PairToolsReadTheOperandFields)
{
    typeOperands(QStringLiteral("12"), QStringLiteral("18"));
    trigger(7);
    // 12 and 18 give least common multiple 36 and greatest common factor 6. The message keeps its
    // trailing spaces.
    EXPECT_EQ(lastMessage(), QStringLiteral("12与18两数的最小公倍数是:36    "));
    trigger(8);
    EXPECT_EQ(lastMessage(), QStringLiteral("12与18两数的最大公因数是:6    "));

    // 2.5 is not an integer, so the tool refuses. Focus moves to the first operand field even
    // though the second had it.
    field(QStringLiteral("Txtss_1"))->setText(QStringLiteral("2.5"));
    field(QStringLiteral("Txtss_1"))->setFocus();
    trigger(7);
    EXPECT_EQ(lastMessage(), ArithmeticTools::kIntegersWanted);
    EXPECT_EQ(window->focusWidget(), field(QStringLiteral("Txtss_0")));
}

TEST_F(ToolMenu, FactorisationGoesToTheClipboard)
{
    dialogs->textAnswers = {QStringLiteral("360")};
    trigger(6);
    // 360 = 2×2×2×3×3×5, written with a space before each factor and no space after the × signs.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 360= 2× 2× 2× 3× 3× 5"));
    EXPECT_EQ(dialogs->messages.last().title, QStringLiteral("分解自然数"));
}

TEST_F(ToolMenu, EveryComputingToolIsRefusedDuringTheTest)
{
    dialogs->textAnswers = {QStringLiteral("1+2")};
    // Before the test starts, the expression tool and the calculator both work. This gives the
    // baseline of one prompt and one calculator start.
    trigger(4);
    EXPECT_EQ(lastMessage(), QStringLiteral("    表达式：1+2 的计算结果是: 3      "));
    trigger(3);
    EXPECT_EQ(desktop->calculatorStarts, 1);

    // drillgen, operands, a result and a record line are all set up so that each refused tool
    // would otherwise have something to act on.
    QFile program(install.filePath(QStringLiteral("drillgen")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    typeOperands(QStringLiteral("12"), QStringLiteral("18"));
    window->model().setResultText(QStringLiteral("12"));
    window->model().record().append(QStringLiteral("a line"));
    window->model().setTestMode(true);
    dialogs->messages.clear();
    // Two answers are queued in case any prompt appeared. None may be taken, as the prompt count
    // below shows.
    dialogs->textAnswers = {QStringLiteral("1+2"), QStringLiteral("10")};
    // 珠心算出题器, 计算器, 表达式计算, 小写金额转大写, 分解自然数, 最小公倍数,
    // 最大公因数, the flash panel; then 导出计算过程 from 编辑 and from 出入.
    for (int item : {1, 3, 4, 5, 6, 7, 8, 10})
        trigger(item);
    window->findChild<QAction*>(QStringLiteral("menuedit_2"))->trigger();
    auto* exportFromPopup = window->findChild<QAction*>(QStringLiteral("menuinout_2"));
    exportFromPopup->setEnabled(true);  // as the popup over a record shows it
    exportFromPopup->trigger();
    // Eight menu items plus the two export actions give ten refusals.
    ASSERT_EQ(dialogs->messages.size(), 10);
    for (const auto& shown : dialogs->messages)
        EXPECT_EQ(shown.text, TestMode::kToolRefusal);
    EXPECT_EQ(dialogs->prompts.size(), 1);  // only the expression before the test
    EXPECT_EQ(desktop->calculatorStarts, 1);
    EXPECT_TRUE(desktop->started.isEmpty());
    EXPECT_TRUE(desktop->opened.isEmpty());
    const QWidget* flash = window->findChild<QWidget*>(QStringLiteral("Picflash"));
    EXPECT_TRUE(!flash || !flash->isVisible());  // made on first showing: not even made
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("menutool_10"))->isChecked());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(ToolMenu, AFlashPanelInViewClosesWhenATestStarts)
{
    trigger(10);
    ASSERT_TRUE(window->findChild<QWidget*>(QStringLiteral("Picflash"))->isVisible());
    window->model().setTestMode(true);
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("Picflash"))->isVisible());
    EXPECT_FALSE(window->findChild<QAction*>(QStringLiteral("menutool_10"))->isChecked());
}

TEST_F(ToolMenu, DrillgenBesideTheProgramIsStarted)
{
    trigger(1);
    EXPECT_TRUE(desktop->started.isEmpty());
    QFile program(install.filePath(QStringLiteral("drillgen")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    trigger(1);
    EXPECT_EQ(desktop->started, QStringList{install.path() + QStringLiteral("/drillgen")});
}

// The expression prompt is one long line of text: it wraps, and the dialog
// stays much narrower than the line would be.
TEST_F(ToolMenu, LongPromptsWrapInsideTheWindowWidth)
{
    common::QtUserDialogs qtDialogs(window.get());
    int dialogWidth = 0;
    int lineWidth = 0;
    bool wraps = false;
    // A zero delay makes this run inside the modal dialog's own event loop. It measures the dialog
    // and then rejects it, so askText returns an empty string.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialogWidth = dialog->width();
        const QLabel* label = dialog->findChild<QLabel*>();
        wraps = label->wordWrap();
        lineWidth = label->fontMetrics().horizontalAdvance(ArithmeticTools::kExpressionPrompt);
        EXPECT_EQ(dialog->textValue(), ArithmeticTools::kExpressionDefault);
        dialog->reject();
    });
    const QString answer = qtDialogs.askText(ArithmeticTools::kExpressionPrompt, ArithmeticTools::kExpressionTitle,
                                             ArithmeticTools::kExpressionDefault);
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_TRUE(wraps);
    EXPECT_GT(dialogWidth, 0);
    // The dialog must stay narrower than two-thirds of the prompt's width on one line.
    EXPECT_LT(dialogWidth, lineWidth * 2 / 3);
}
