// The demonstrator through the real window: typing operands, the buttons,
// the record list and result box following the beads, the question list.

#include "abacus/board/ui/effectplayer.h"
#include "abacus/shell/ui/frmmain.h"
#include "common/paths.h"
#include "support/fakeplatform.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

// A function-local static: the folder is created on first use and lasts until the program exits.
QTemporaryDir& configFolder()
{
    static QTemporaryDir folder;
    return folder;
}
// Evaluated during static initialization, before any test runs, so XDG_CONFIG_HOME points at the
// temporary folder before the application or any settings object exists. All tests in this file
// share that one folder. SetUp asserts the result, so a failed qputenv fails every test.
const bool kConfigSet = qputenv("XDG_CONFIG_HOME", configFolder().path().toLocal8Bit());

// argc and argv are static because QApplication keeps references to them for its whole life; the
// application is made once and shared by all tests in this file.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_abacus_window_demo";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // Qt's globals outlive no static
    Q_UNUSED(app);
}

// Each test gets a fresh window on fake platform services with its own temporary install folder.
// The window is shown at zoom 1.5 and the pending events are processed, so layout is done before
// the first check.
struct DemoWindow : ::testing::Test {
    QTemporaryDir install;
    std::unique_ptr<Frmmain> window;
    // Fake message boxes: messages collects any message the window raises, and the tests expect it
    // to stay empty.
    testsupport::FakeDialogs* dialogs = nullptr;
    // Fake desktop service: opened collects each path the window asks to open.
    testsupport::FakeDesktop* desktop = nullptr;

    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(kConfigSet);
        common::setInstallDir(install.path() + u'/');
        testsupport::Fakes fakes;
        window = std::make_unique<Frmmain>(testsupport::fakePlatform<Frmmain::Platform>(fakes));
        dialogs = fakes.dialogs;
        desktop = fakes.desktop;
        window->setZoom(1.5);  // as --screenshot draws it
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window is destroyed first, while the install folder is still set.
        window.reset();
        common::setInstallDir({});
    }

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(QString::fromUtf8(name)); }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(QString::fromUtf8(button)), Qt::LeftButton); }
    // Waits up to ten seconds for the effect player to stop. A timeout is a fatal failure, but it
    // returns only from this helper; the test itself goes on.
    void playOut() { ASSERT_TRUE(QTest::qWaitFor([this] { return !window->player().isPlaying(); }, 10000)); }
    QAction* action(const QString& name) const { return find<QAction>(name); }
    QString result() const { return field("txtjg")->text(); }
    // Scans the fifteen rod captions Lab_0 to Lab_14 and returns, as text, the index of the one
    // captioned 个位. It returns an empty string if none is, so the tests compare it with strings
    // such as "2".
    QString unitCaption() const
    {
        for (int rod = 0; rod < 15; ++rod)
            if (find<QLabel>(QStringLiteral("Lab_%1").arg(rod))->text() == QStringLiteral("个位"))
                return QString::number(rod);
        return {};
    }
    // Operands typed, an operator from the popup menu.
    void type(const char* first, int operatorItem, const char* second)
    {
        field("Txtss_0")->clear();
        field("Txtss_1")->clear();
        QTest::keyClicks(field("Txtss_0"), QString::fromUtf8(first));
        action(QStringLiteral("menujjcc_%1").arg(operatorItem))->trigger();
        QTest::keyClicks(field("Txtss_1"), QString::fromUtf8(second));
    }
    void clearBoard()
    {
        click("Cmdnew");
        playOut();
    }
    // Clicks Cmdstep while it is enabled, waiting out each animation, and returns how many clicks
    // it took. The cap of 60 ends the loop even if the button never turns off.
    int stepToTheEnd()
    {
        int clicks = 0;
        for (; clicks < 60 && find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled(); ++clicks) {
            click("Cmdstep");
            playOut();
        }
        return clicks;
    }
    // With TALLYON_SCREENSHOT_DIR set, the window is saved there as NAME.png
    // for a person to look at.
    void screenshot(const char* name)
    {
        const QString folder = qEnvironmentVariable("TALLYON_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(folder + u'/' + QString::fromUtf8(name) + QStringLiteral(".png"), "PNG"));
    }
    QStringList recordLines() const
    {
        QStringList lines;
        auto* list = find<QListWidget>(QStringLiteral("Listls"));
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }
};

}  // namespace

TEST_F(DemoWindow, TypedOperandsAreDialledInAndSteppedBeadByBead)
{
    QTest::keyClicks(field("Txtss_0"), QStringLiteral("1a2.5"));  // "a" is dropped
    QTest::keyClicks(field("Txtss_1"), QStringLiteral("3.25"));
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("12.5"));

    // With the units on rod 2, dialling in 12.5 puts 1 on rod 3, 2 on rod 2 and 5 on rod 1. That
    // is why Labs_3 reads 1.
    click("Cmdjishu");
    playOut();
    EXPECT_EQ(recordLines().size(), 3);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labs_3"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdjishu"))->isEnabled());

    click("Cmdstep");
    // The record follows the beads: nothing of the step shows before its turn.
    EXPECT_EQ(recordLines().size(), 3);
    playOut();
    // Three steps in all finish 12.5 + 3.25 = 15.75, after which both Cmdstep and Cmdauto are off.
    click("Cmdstep");
    click("Cmdstep");
    playOut();
    EXPECT_EQ(field("txtjg")->text(), QStringLiteral("15.75"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdauto"))->isEnabled());
    auto* record = find<QListWidget>(QStringLiteral("Listls"));
    EXPECT_EQ(record->currentRow(), record->count() - 1);  // the newest line selected
    EXPECT_TRUE(recordLines().constLast().startsWith(QStringLiteral("五上五")));
}

TEST_F(DemoWindow, OperatorKeyInTheFirstFieldChoosesTheOperator)
{
    // The minus key is not kept in the field; it sets the operator button to the full-width minus
    // instead.
    QTest::keyClicks(field("Txtss_0"), QStringLiteral("5-"));
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("5"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Cmdjjcc"))->text(), QStringLiteral("－"));
}

TEST_F(DemoWindow, ClickingAQuestionLoadsItAndShowsTheRecord)
{
    window->model().questions().setLines({QStringLiteral("7＋8="), QStringLiteral("9－4=")});
    auto* frame = find<QGroupBox>(QStringLiteral("Frame_1"));
    EXPECT_EQ(frame->toolTip(), QStringLiteral("点击查看题目还是计算记录"));
    // A click inside the group box switches it from the record to the question list and changes
    // its title.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(5, 5));
    auto* questions = find<QListWidget>(QStringLiteral("ListAQ"));
    ASSERT_TRUE(questions->isVisible());
    EXPECT_EQ(frame->title(), QStringLiteral("请点击题目做题"));

    // Clicking the centre of row 1 loads 9－4= into the fields and the operator button, hides the
    // list and restores the title.
    QTest::mouseClick(questions->viewport(), Qt::LeftButton, {},
                      questions->visualItemRect(questions->item(1)).center());
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("9"));
    EXPECT_EQ(field("Txtss_1")->text(), QStringLiteral("4"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Cmdjjcc"))->text(), QStringLiteral("－"));
    EXPECT_FALSE(questions->isVisible());
    EXPECT_EQ(frame->title(), QStringLiteral("使用口决和使用算法"));
}

TEST_F(DemoWindow, MethodMenusTickOneItemEachAndMoveTheRuler)
{
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        bool tickedAtStart;
    };
    const Item items[] = {
        {"mecheng_0", "破头挨位公式定位法(&P)", "Ctrl+P", false}, {"mecheng_1", "破头挨位固定个位法(&G)", "Ctrl+A", false},
        {"mecheng_2", "空盘掉尾移档定位法(&K)", "Ctrl+K", true},  {"mechu_0", "算后公式定位法(&H)", "Ctrl+H", true},
        {"mechu_1", "算前移档定位法(&Q)", "Ctrl+Q", false},       {"mechu_2", "固定个位定位法(&G)", "Ctrl+G", false},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* menuItem = action(QString::fromUtf8(item.name));
        EXPECT_EQ(menuItem->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(menuItem->shortcut(), QKeySequence(QString::fromUtf8(item.shortcut)));
        EXPECT_EQ(menuItem->isChecked(), item.tickedAtStart);
    }
    // At start the ticked methods leave the 个位 caption on rod 2.
    EXPECT_EQ(unitCaption(), QStringLiteral("2"));

    // Each click: the ticked item of its menu, the ruler's move.
    struct Click {
        const char* name;
        const char* unitRod;
    };
    // The ruler follows the item clicked last, not the other menu's tick. mecheng_2 after mechu_1
    // moves it from 7 back to 2, although division stays on its rod-7 method until mechu_0 is
    // clicked.
    const Click clicks[] = {{"mecheng_1", "7"}, {"mecheng_0", "7"}, {"mecheng_2", "2"},
                            {"mechu_2", "7"},   {"mechu_1", "7"},   {"mecheng_2", "2"}, {"mechu_0", "2"}};
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.name);
        action(QString::fromUtf8(c.name))->trigger();
        playOut();
        EXPECT_TRUE(action(QString::fromUtf8(c.name))->isChecked());
        EXPECT_EQ(unitCaption(), QString::fromUtf8(c.unitRod));
    }
    // The model's method numbers match the suffix of the last ticked item in each menu: mecheng_2
    // and mechu_0.
    EXPECT_EQ(window->model().multiplicationMethod(), 2);
    EXPECT_EQ(window->model().divisionMethod(), 0);
    EXPECT_FALSE(action(QStringLiteral("mecheng_0"))->isChecked());
    EXPECT_FALSE(action(QStringLiteral("mechu_1"))->isChecked());

    // × with the empty-board method has nothing to dial in.
    type("7", 2, "8");
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdjishu"))->isEnabled());
    // Switching to mecheng_0 gives 7 × 8 something to dial in, so Cmdjishu comes on.
    action(QStringLiteral("mecheng_0"))->trigger();
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdjishu"))->isEnabled());

    // The menus' keys work inside an operand field too (Ctrl+A would select
    // the field's text, Ctrl+K delete the rest of its line).
    window->activateWindow();
    // Shortcuts reach the menu only while the window is active, so the test waits for that before
    // pressing keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    field("Txtss_0")->setFocus();
    QTest::keyClick(field("Txtss_0"), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(action(QStringLiteral("mecheng_1"))->isChecked());
    // The text stays 7: the key went to the menu item, not to the line edit.
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("7"));
    QTest::keyClick(field("Txtss_0"), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(action(QStringLiteral("mecheng_2"))->isChecked());
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("7"));
}

TEST_F(DemoWindow, AdditionAndSubtractionCasesThroughTheButtons)
{
    type("12.5", 0, "3.25");
    click("Cmdjishu");
    playOut();
    click("Cmdstep");
    playOut();
    screenshot("addsub-12.5+3.25-step1");
    // Together with the step above, three steps finish the sum, as in the earlier test of the same
    // operands.
    EXPECT_EQ(stepToTheEnd(), 2);
    EXPECT_EQ(result(), QStringLiteral("15.75"));
    screenshot("addsub-12.5+3.25-done");

    clearBoard();
    type("5", 1, "8");
    click("Cmdjishu");
    playOut();
    EXPECT_EQ(stepToTheEnd(), 1);  // nothing subtracted, the button off
    EXPECT_EQ(result(), QStringLiteral("5"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labs_2"))->text(), QStringLiteral("5"));
    screenshot("addsub-5-8");

    clearBoard();
    // An empty second operand is set to 0 when dialled in, and its single step is recorded as a
    // skipped zero rod.
    type("7", 0, "");
    click("Cmdjishu");
    playOut();
    EXPECT_EQ(field("Txtss_1")->text(), QStringLiteral("0"));
    EXPECT_EQ(stepToTheEnd(), 1);
    EXPECT_TRUE(recordLines().constLast().startsWith(QStringLiteral("零档跳过")));

    clearBoard();
    type("12", 0, "34");
    click("Cmdjishu");
    stepToTheEnd();
    // Continuing moves the result 46 into the first field and keeps 34, so stepping again gives 46
    // + 34 = 80.
    click("Cmdgoon");
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("46"));
    EXPECT_EQ(field("Txtss_1")->text(), QStringLiteral("34"));
    stepToTheEnd();
    EXPECT_EQ(result(), QStringLiteral("80"));
    screenshot("addsub-continue-12+34");

    // The chain from the clipboard, worked by the auto demo.
    clearBoard();
    QApplication::clipboard()->setText(QStringLiteral("12+34-5="));
    // Pastes the chain 12+34-5= from the clipboard; only its first link, 12, lands in the first
    // field.
    action(QStringLiteral("menuedit_1"))->trigger();
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("12"));
    click("Cmdjishu");
    playOut();
    // A 5 ms interval keeps the auto demo short. It runs only the first link, 12 + 34 = 46.
    window->model().demonstrator().setAutoDemoInterval(5);
    click("Cmdauto");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->model().demonstrator().autoDemoRunning(); }, 10000));
    playOut();
    EXPECT_EQ(result(), QStringLiteral("46"));
    // Continuing loads the next link, − 5, and turns Cmdgoon off as the chain has no more links;
    // stepping then gives 46 − 5 = 41.
    click("Cmdgoon");
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Cmdjjcc"))->text(), QStringLiteral("－"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdgoon"))->isEnabled());
    stepToTheEnd();
    EXPECT_EQ(result(), QStringLiteral("41"));
    screenshot("addsub-chain-12+34-5");

    // Saves the record to a file and opens it through the fake desktop. The file must end in CRLF
    // and its last line is compared as raw bytes.
    action(QStringLiteral("menuedit_2"))->trigger();
    ASSERT_EQ(desktop->opened.size(), 1);
    QFile file(desktop->opened.constFirst());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith(QByteArray("\r\n")));
    EXPECT_TRUE(bytes.endsWith(QByteArray("\xbc\xc6\xcb\xe3\xbd\xe1\xb9\xfb\xce\xaa: 41\r\n")));  // GBK
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(DemoWindow, EveryMultiplicationAndDivisionMethodStepByStepAndByAutoDemo)
{
    // The auto demo interval is kept short so the auto-demo cases finish inside their wait.
    window->model().demonstrator().setAutoDemoInterval(5);
    struct Case {
        const char* menuItem;
        const char* first;
        int operatorItem;
        const char* second;
        const char* result;
        bool autoDemo;
        const char* unitRod;  // where the method put the "个位" caption
    };
    // The three division methods all give 156 ÷ 12 = 13 and differ only in the units rod: 2, 5 or
    // 7. 100 ÷ 37 and 60 ÷ 23 check the decimal results as displayed.
    const Case cases[] = {
        {"mecheng_0", "12", 2, "34", "408", false, "11"},  {"mecheng_1", "12", 2, "3.4", "40.8", true, "7"},
        {"mecheng_2", "1.2", 2, "3.4", "4.08", false, "4"}, {"mecheng_2", "105", 2, "3", "315", true, "2"},
        {"mechu_0", "156", 3, "12", "13", false, "2"},      {"mechu_1", "156", 3, "12", "13", true, "5"},
        {"mechu_2", "156", 3, "12", "13", false, "7"},      {"mechu_0", "100", 3, "37", "2.7027027027", true, "2"},
        {"mechu_0", "60", 3, "23", "2.60869565217", false, "2"},
    };
    for (const Case& c : cases) {
        // Builds a name such as mecheng_0-12x34, used for the trace and the screenshot files.
        const std::string name = std::string(c.menuItem) + '-' + c.first + (c.operatorItem == 2 ? "x" : "div") + c.second;
        SCOPED_TRACE(name);
        clearBoard();
        action(QString::fromUtf8(c.menuItem))->trigger();
        type(c.first, c.operatorItem, c.second);
        // Cmdjishu stays off under the empty-board multiplication method, so it is clicked only
        // when enabled.
        if (find<QPushButton>(QStringLiteral("Cmdjishu"))->isEnabled())
            click("Cmdjishu");
        playOut();
        if (c.autoDemo) {
            click("Cmdauto");
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->model().demonstrator().autoDemoRunning(); }, 20000));
            playOut();
        } else {
            click("Cmdstep");
            playOut();
            screenshot((name + "-step1").c_str());
            stepToTheEnd();
        }
        EXPECT_TRUE(dialogs->messages.isEmpty());
        EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
        EXPECT_EQ(result(), QString::fromUtf8(c.result));
        EXPECT_EQ(unitCaption(), QString::fromUtf8(c.unitRod));
        screenshot((name + "-done").c_str());
    }
}

// 自动演示 (or 逐步计算) on typed operands without 拨入基数: the first operand
// is dialled in first, with its record lines, then the steps run. A board set
// by hand stays the first operand, as before.
TEST_F(DemoWindow, AutoDemoOnTypedOperandsDialsInFirst)
{
    struct Case {
        const char* divisionMethod;
        const char* first;
        int operatorItem;
        const char* second;
        const char* result;
    };
    const Case cases[] = {
        {"mechu_0", "128", 0, "79", "207"},
        {"mechu_0", "10", 1, "10", "0"},
        {"mechu_0", "156", 3, "12", "13"},
        {"mechu_1", "3.7", 3, "3.7", "1"},
    };
    window->model().demonstrator().setAutoDemoInterval(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.operatorItem) + " " + c.second);
        clearBoard();
        action(QString::fromUtf8(c.divisionMethod))->trigger();
        type(c.first, c.operatorItem, c.second);
        // No 拨入基数 click: the auto demo has to dial in the first operand itself. The cases include
        // 10 − 10 = 0 and 3.7 ÷ 3.7 = 1.
        click("Cmdauto");
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->model().demonstrator().autoDemoRunning(); }, 20000));
        playOut();
        EXPECT_TRUE(dialogs->messages.isEmpty());
        EXPECT_EQ(result(), QString::fromUtf8(c.result));
        EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdjishu"))->isEnabled());
        EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
        screenshot((std::string("auto-") + c.first + "-" + std::to_string(c.operatorItem) + "-" + c.second).c_str());
    }
    // The dial-in's lines come first: 128 ＋ 79 starts with 一上一 on rod 4.
    clearBoard();
    type("128", 0, "79");
    click("Cmdstep");
    playOut();
    auto* record = find<QListWidget>(QStringLiteral("Listls"));
    ASSERT_GT(record->count(), 3);
    EXPECT_TRUE(record->item(0)->text().startsWith(QStringLiteral("一上一")));
    // Worked: with units on rod 2, 128 reads 12800 in the board string. The first step adds the
    // tens digit 7 of 79, giving 19800.
    EXPECT_EQ(window->model().board().boardString(), QStringLiteral("000000000019800"));  // 128 + 70

    // Beads set by hand are the first operand: 5 by hand, then ＋ 4.
    clearBoard();
    type("3", 0, "4");
    window->model().clickBead(15);  // the upper bead of rod 2
    ASSERT_FALSE(window->model().board().isEmpty());
    const QString byHand = window->model().board().boardString();
    click("Cmdstep");
    playOut();
    // Read as an integer, the board string has two decimal rods to the right of the units. Adding
    // 4 therefore adds 400 to its value: a hand-set 5 reads 500 and becomes 900.
    EXPECT_EQ(window->model().board().boardString().toLongLong(), byHand.toLongLong() + 400);
}

// 清盘, loading a question and 继续计算 stop a running auto demo; the cleared
// fields take typing again and 自动演示 is on again.
TEST_F(DemoWindow, ClearBoardStopsTheAutoDemo)
{
    type("128", 0, "79");
    // A 200 ms interval makes sure the demo is still running when the board is cleared.
    window->model().demonstrator().setAutoDemoInterval(200);
    click("Cmdauto");
    ASSERT_TRUE(window->model().demonstrator().autoDemoRunning());
    clearBoard();
    EXPECT_FALSE(window->model().demonstrator().autoDemoRunning());
    // Waits longer than one interval so that a tick still pending after the stop would show up as
    // a message.
    QTest::qWait(300);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdauto"))->isEnabled());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
    QTest::keyClicks(field("Txtss_0"), QStringLiteral("25"));
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("25"));

    // Clear board on fields that were empty already still turns 自动演示 on.
    clearBoard();
    click("Cmdstep");  // on empty fields: refused, and 自动演示 goes off
    ASSERT_FALSE(find<QPushButton>(QStringLiteral("Cmdauto"))->isEnabled());
    // Drops the refusal message so it does not linger in the fake's list.
    dialogs->messages.clear();
    clearBoard();
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdauto"))->isEnabled());

    // Loading a question and continue stop it too.
    type("12", 0, "34");
    click("Cmdauto");
    QApplication::clipboard()->setText(QStringLiteral("12+34-5="));
    // Loading a question from the clipboard while the demo runs stops it.
    action(QStringLiteral("menuedit_1"))->trigger();
    EXPECT_FALSE(window->model().demonstrator().autoDemoRunning());
    click("Cmdauto");
    // Asserted because the stop-on-continue check below needs a live Cmdgoon.
    ASSERT_TRUE(find<QPushButton>(QStringLiteral("Cmdgoon"))->isEnabled());
    click("Cmdgoon");
    EXPECT_FALSE(window->model().demonstrator().autoDemoRunning());
}

// All three columns of the record (rhyme, method, board) are in view at the
// designed size and at every zoom, without scrolling sideways.
TEST_F(DemoWindow, TheRecordFitsItsFontWhenItsFirstLinesArrive)
{
    // Shown and sized while the record is empty; at this size the first lines
    // would fit even in the list's unfitted font.
    window->resize(window->width() * 2, window->height() * 2);
    QApplication::processEvents();
    // Doubling the window's size raises the zoom to about 2, so the zoom follows the window size.
    ASSERT_NEAR(window->zoom(), 2.0, 0.3);
    auto* record = find<QListWidget>(QStringLiteral("Listls"));
    ASSERT_EQ(record->count(), 0);
    type("128", 0, "79");
    click("Cmdstep");  // a few lines: no scroll bar comes to resize the list
    playOut();
    ASSERT_GT(record->count(), 0);
    EXPECT_EQ(record->font().family(), QStringLiteral("Noto Sans Mono CJK SC"));
    // At zoom 2 this is the same floor as 9 × zoom in the tests below.
    EXPECT_GE(record->font().pixelSize(), 18);
    const QFontMetrics metrics(record->font());
    // Each line measured in the list's own font must fit the viewport's width, so no column is cut
    // off.
    for (int row = 0; row < record->count(); ++row)
        ASSERT_LE(metrics.horizontalAdvance(record->item(row)->text()), record->viewport()->width());
}

// With each installed skin too: a skin's item padding and scroll bars take
// room from the lines.
TEST_F(DemoWindow, RecordShowsItsThreeColumnsInEverySkin)
{
    type("100", 3, "37");  // division lines: the widest kind
    click("Cmdjishu");
    stepToTheEnd();
    auto* record = find<QListWidget>(QStringLiteral("Listls"));
    ASSERT_GT(record->count(), 10);
    // The skins are read from the source install tree, not the temporary install folder; exactly
    // three are expected.
    const QStringList skins = QDir(QStringLiteral(INSTALL_SOURCE_DIR "/skin")).entryList({QStringLiteral("*.she")});
    ASSERT_EQ(skins.size(), 3);
    for (const QString& skin : skins) {
        QFile sheet(QStringLiteral(INSTALL_SOURCE_DIR "/skin/") + skin);
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        // Applied to the whole application, so each skin's padding and scroll bars change the room
        // left for the lines.
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        for (double zoom : {1.0, 1.1, 1.25, 1.5, 0.8, 0.9}) {
            SCOPED_TRACE(skin.toStdString() + " at zoom " + std::to_string(zoom));
            window->setZoom(zoom);
            QApplication::processEvents();
            // int() truncates the floor: at zoom 1.1 it is 9.9, so 9 pixels; at 0.8 it is 7.2, so
            // 7.
            EXPECT_GE(record->font().pixelSize(), int(9 * zoom)) << "still readable";
            EXPECT_FALSE(record->horizontalScrollBar()->isVisible());
            EXPECT_LE(record->horizontalScrollBar()->maximum(), 0);
        }
    }
    // The style sheet is cleared because the application is shared by every test in this file.
    qApp->setStyleSheet(QString());
}

TEST_F(DemoWindow, RecordShowsItsThreeColumnsAtEveryZoom)
{
    // Two calculations fill the record with both division and addition lines, more than twenty in
    // all.
    type("100", 3, "37");  // division lines: the widest kind
    click("Cmdjishu");
    stepToTheEnd();
    type("128", 0, "79");
    click("Cmdjishu");
    stepToTheEnd();
    auto* record = find<QListWidget>(QStringLiteral("Listls"));
    ASSERT_GT(record->count(), 20);
    for (double zoom : {1.0, 1.25, 1.5, 2.0, 0.8}) {
        SCOPED_TRACE(zoom);
        window->setZoom(zoom);
        QApplication::processEvents();
        const QFontMetrics metrics(record->font());
        EXPECT_GE(record->font().pixelSize(), int(9 * zoom)) << "still readable";
        for (int row = 0; row < record->count(); ++row)
            ASSERT_LE(metrics.horizontalAdvance(record->item(row)->text()), record->viewport()->width())
                << record->item(row)->text().toStdString();
        EXPECT_FALSE(record->horizontalScrollBar()->isVisible());
    }
}
