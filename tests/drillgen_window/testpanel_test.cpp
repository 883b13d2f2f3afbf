// The on-screen test in the window: Pictest in the editor's place, page
// turning from menu, toolbar, mouse and Enter, the clock, handing in.

#include "windowfixture.h"

#include "drillgen/test/onscreentest.h"
#include "drillgen/test/ui/markingdialog.h"
#include "drillgen/test/ui/pictest.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace drillgen;
using testlevels::named;
using testlevels::TestLevel;
using windowtest::DrillgenWindow;

namespace {

class TestPanel : public DrillgenWindow {
protected:
    // Starts the window with this one level, shows it so that isVisible checks mean something, and
    // triggers the first level item so a generated sheet is in the editor before the test begins.
    void startWith(const TestLevel& level)
    {
        start({level.line()});
        // isVisible is false for every widget of a window that was never shown, so panelShown
        // would fail without this.
        m_window->show();
        find<QAction>("menutiku_0")->trigger();
    }
    // The panel is made when the first test starts.
    bool panelMade() { return m_window->findChild<Pictest*>("Pictest") != nullptr; }
    Pictest* panel() { return find<Pictest>("Pictest"); }

    QString title() { return find<QLabel>("Labbt_1")->text(); }
    // True only when the panel has taken the editor's place: Pictest visible and the editor Text1
    // hidden.
    bool panelShown() { return panel()->isVisible() && !find<QPlainTextEdit>("Text1")->isVisible(); }
    // The status bar clock as shown, in the form "00:00:01".
    QString clock() { return find<QLabel>("StatusBar_3")->text(); }
    // The model's on-screen test, the state that the widgets are checked against.
    OnScreenTest& test() { return m_window->model().test(); }

    // Hands in from the toolbar and gives what the 成绩 dialog said.
    QString handIn(QStringList* wrongRows = nullptr)
    {
        // Holds "title|summary"; stays empty if no MarkingDialog comes up.
        QString summary;
        // The click below opens a modal dialog and does not return until it closes, so this
        // zero-time timer is queued first and runs inside that dialog's event loop to read it and
        // close it.
        QTimer::singleShot(0, [&] {
            auto* result = qobject_cast<MarkingDialog*>(QApplication::activeModalWidget());
            if (!result)
                return;
            summary = result->windowTitle() + u'|' + result->findChild<QLabel*>("summary")->text();
            // Each wrong row becomes "item|given answer|correct answer" from columns 1 to 3;
            // column 0 is not read.
            if (auto* table = result->findChild<QTableWidget*>("wrongItems"); table && wrongRows)
                for (int row = 0; row < table->rowCount(); ++row)
                    *wrongRows << table->item(row, 1)->text() + u'|' + table->item(row, 2)->text() + u'|' +
                                      table->item(row, 3)->text();
            // Accepting ends the dialog's loop, so the click below can return.
            result->accept();
        });
        // Blocks until the queued lambda has accepted the result dialog.
        find<QToolButton>("tbjiao")->click();
        return summary;
    }
};

TEST_F(TestPanel, HandingInMarksTheSheetKeepsItReadOnlyInViewAndOnlyAFreshStartTakesItAgain)
{
    startWith(named("测试一级"));
    // Generating a sheet alone does not make the panel.
    EXPECT_FALSE(panelMade());
    find<QAction>("menutest_0")->trigger();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(test().clock().running());
    EXPECT_EQ(title(), QStringLiteral("一、加减算(1)"));
    EXPECT_EQ(find<QLabel>("Labbt_0")->text(), QStringLiteral("珠心算练习"));
    EXPECT_EQ(m_window->focusWidget(), find<QLineEdit>("Txtda_0"));
    const SheetAnswers key = m_window->model().answers();
    // The first box gets the right answer and the second gets "1", which the tooltip check below
    // treats as wrong.
    QTest::keyClicks(find<QLineEdit>("Txtda_0"), key.addSub[0]);
    QTest::keyClicks(find<QLineEdit>("Txtda_1"), "1");
    // The clock is ticked by hand, so the shown time is exactly one second whatever the real time
    // is.
    test().clock().tick();
    EXPECT_EQ(clock(), QStringLiteral("00:00:01"));

    const QString result = handIn();
    // One right out of two answered, with ten add-sub items in all on this level.
    EXPECT_TRUE(result.startsWith(QStringLiteral("成绩|一、加减算：答对 1 题（已答 2 题，共 10 题）")));
    EXPECT_TRUE(result.contains(QStringLiteral("用时：00:00:01")));
    EXPECT_FALSE(test().clock().running());
    // The answers stay in view with their marks, and cannot change.
    EXPECT_TRUE(panelShown());
    auto* right = find<QLineEdit>("Txtda_0");
    auto* wrong = find<QLineEdit>("Txtda_1");
    EXPECT_TRUE(right->isReadOnly());
    EXPECT_TRUE(wrong->isReadOnly());
    // Typing into a read-only box changes neither the widget nor the model's answer.
    QTest::keyClicks(wrong, "9");
    EXPECT_EQ(wrong->text(), QStringLiteral("1"));
    EXPECT_EQ(test().answer(1), QStringLiteral("1"));
    EXPECT_EQ(wrong->toolTip(), QStringLiteral("错误，正确答案: ") + key.addSub[1]);
    EXPECT_EQ(right->toolTip(), QStringLiteral("正确"));
    EXPECT_NE(right->palette().color(QPalette::Base), wrong->palette().color(QPalette::Base));

    // 开考 again asks; Cancel keeps the marked sheet.
    find<QToolButton>("tbtest")->click();
    // No OK/Cancel answer is queued yet, so the question is answered with Cancel and the marked
    // sheet stays.
    ASSERT_FALSE(m_dialogs->messages.isEmpty());
    EXPECT_EQ(m_dialogs->messages.last().text, QStringLiteral("重新开考将清空本卷的答案，确定吗？"));
    EXPECT_TRUE(test().marked());
    EXPECT_EQ(wrong->text(), QStringLiteral("1"));
    // OK starts afresh: answers emptied, clock from 0.
    m_dialogs->okCancelAnswers = {true};
    find<QToolButton>("tbtest")->click();
    EXPECT_TRUE(test().testing());
    EXPECT_EQ(clock(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(test().clock().running());
    EXPECT_EQ(wrong->text(), QString());
    EXPECT_FALSE(wrong->isReadOnly());
    EXPECT_EQ(wrong->toolTip(), QString());
    // Marks this fresh test, so the 交卷 clicks below act on a marked sheet.
    handIn();

    // 交卷 on the marked sheet goes back to the editor, and again to the sheet.
    find<QToolButton>("tbjiao")->click();
    // On a marked sheet 交卷 only toggles between the editor and the panel.
    EXPECT_FALSE(panel()->isVisible());
    find<QToolButton>("tbjiao")->click();
    EXPECT_TRUE(panelShown());
}

TEST_F(TestPanel, DuringTheTestTheListedCommandsAreGreyedAndRefused)
{
    startWith(named("测试一级"));
    // Menu actions that must be greyed during the test.
    const QStringList locked = {"menufile_0", "menufile_1", "menufile_2", "menufile_3", "menupdf",   "menuyulan",
                                "menuedit_0", "menuedit_1", "menuedit_2", "menuedit_3"};
    const QStringList lockedButtons = {"tbnew", "tbsave", "tbword", "tbexcel", "tbcalc", "tbtongji", "tbfind",
                                       "tbreplace"};
    // Checks that every listed action and button has the expected enabled state and names any that
    // do not.
    const auto enabled = [&](bool expected) {
        for (const QString& name : locked)
            EXPECT_EQ(find<QAction>(name)->isEnabled(), expected) << name.toStdString();
        for (const QString& name : lockedButtons)
            EXPECT_EQ(find<QToolButton>(name)->isEnabled(), expected) << name.toStdString();
    };
    enabled(true);
    find<QToolButton>("tbtest")->click();
    enabled(false);
    // Handing in and the next page stay usable during the test.
    EXPECT_TRUE(find<QAction>("menutest_1")->isEnabled());
    EXPECT_TRUE(find<QAction>("menutest_4")->isEnabled());

    // Reached another way, each is refused and changes nothing.
    test().clock().tick();
    // Snapshot of the editor, to show the refused commands leave it unchanged.
    const QString sheetText = find<QPlainTextEdit>("Text1")->toPlainText();
    // Cleared so that the count below holds only the refusals.
    m_dialogs->messages.clear();
    find<QAction>("tbti1")->trigger();  // a level from the drop-down
    find<QAction>("menutiku_0")->trigger();
    // Each action is forced back on and fired, so the refusal comes from the command itself and
    // not from the grey state.
    for (const char* name : {"menuedit_0", "menuedit_1", "menuedit_2", "menuedit_3", "menufile_1", "menufile_2"}) {
        QAction* item = find<QAction>(name);
        item->setEnabled(true);  // as a shortcut or a script would reach it
        item->trigger();
    }
    // Eight refusals: tbti1, menutiku_0 and the six forced actions.
    EXPECT_EQ(m_dialogs->messages.size(), 8);
    for (const auto& shown : m_dialogs->messages)
        EXPECT_EQ(shown.text, QStringLiteral("    正在测试，不能使用此功能!    "));
    EXPECT_TRUE(m_dialogs->saveRequests.isEmpty());
    EXPECT_EQ(find<QPlainTextEdit>("Text1")->toPlainText(), sheetText);
    EXPECT_TRUE(panelShown());
    // Still one second, so no refusal restarts the clock.
    EXPECT_EQ(clock(), QStringLiteral("00:00:01"));

    handIn();
    // After handing in, every locked command is enabled again.
    enabled(true);
}

TEST_F(TestPanel, ClosingDuringTheTestAsks)
{
    startWith(named("测试一级"));
    find<QToolButton>("tbtest")->click();
    // With no queued answer the question gets Cancel, so the window stays open and the test goes
    // on.
    EXPECT_FALSE(m_window->close());  // Cancel keeps the test
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_EQ(m_dialogs->messages[0].text, QStringLiteral("正在测试，确定退出吗？未交卷的答案不会保存。"));
    EXPECT_TRUE(test().testing());
    m_dialogs->okCancelAnswers = {true};
    EXPECT_TRUE(m_window->close());
}

TEST_F(TestPanel, HandingInWhenNoTestRunsShowsNoResult)
{
    startWith(named("测试一级"));
    bool dialogShown = false;
    // Catches any modal dialog and closes it, so the test cannot hang if one appears.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    // 交卷 while no test is running.
    find<QAction>("menutest_1")->trigger();
    // Runs the queued timer; with no modal up, the flag stays false.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogShown);
}

TEST_F(TestPanel, PagesTurnFromMenuAndToolbarEvenWhileThePanelIsHidden)
{
    TestLevel level = named("测试一级");
    // Eleven multiplication items and three division items, so that multiplication needs a second
    // page.
    level.mul.count = 11;
    level.mul.slots << "2.2";
    level.mul.whole = 9;
    level.div.count = 3;
    level.div.whole = 3;
    startWith(level);
    // Turned before the panel exists, the page is the one a first test shows.
    find<QToolButton>("tbdown")->click();
    // Turning a page does not make the panel.
    EXPECT_FALSE(panelMade());
    find<QToolButton>("tbtest")->click();
    EXPECT_EQ(title(), QStringLiteral("一、加减算(2)"));
    handIn();
    find<QToolButton>("tbjiao")->click();  // from the marked sheet back to the editor
    find<QToolButton>("tbup")->click();
    EXPECT_EQ(title(), QStringLiteral("一、加减算(1)"));
    find<QToolButton>("tbdown")->click();
    EXPECT_EQ(title(), QStringLiteral("一、加减算(2)"));
    // Page 2 starts with the sixth item, index 5, so the add-sub pages hold five items each. The
    // text is compared with CRLF changed to LF.
    EXPECT_EQ(find<QLabel>("Labtitle_0")->text(), QStringLiteral("(六)"));
    EXPECT_EQ(find<QLabel>("Labti_0")->text(),
              QString(m_window->model().sheet()->addSubItems[5]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    find<QAction>("menutest_4")->trigger();
    EXPECT_EQ(title(), QStringLiteral("二、乘算题(1)"));
    find<QAction>("menutest_4")->trigger();
    // The eleventh multiplication item sits alone on page 2, so only its label shows and the
    // add-sub item label is hidden.
    EXPECT_EQ(title(), QStringLiteral("二、乘算题(2)"));
    EXPECT_TRUE(find<QLabel>("Labcc_0")->isVisibleTo(panel()));
    EXPECT_FALSE(find<QLabel>("Labcc_1")->isVisibleTo(panel()));
    EXPECT_EQ(find<QLabel>("Labcc_0")->text(), QStringLiteral("十一"));
    EXPECT_FALSE(find<QLabel>("Labti_0")->isVisibleTo(panel()));
    find<QToolButton>("tbdown")->click();
    // Three division items fit on one page, so the title has no page number.
    EXPECT_EQ(title(), QStringLiteral("三、除算题"));  // division paged by its own count
    EXPECT_EQ(find<QLabel>("Labchch_2")->text(), m_window->model().sheet()->divItems[2]);
    find<QToolButton>("tbdown")->click();
    // Down on the last page stays put.
    EXPECT_EQ(title(), QStringLiteral("三、除算题"));
    find<QToolButton>("tbup")->click();
    // Up from multiplication page 2 reaches page 1 through the menu as well.
    find<QAction>("menutest_3")->trigger();
    EXPECT_EQ(title(), QStringLiteral("二、乘算题(1)"));
    // All of these turns happened with the panel hidden behind the editor.
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(TestPanel, EnterMovesOnAndTheLastBoxSaysAllDone)
{
    TestLevel level = named("测试一级");
    // Five add-sub items, two multiplication items and no division, so Enter on the fifth box must
    // change section.
    level.items = 5;
    level.mul.count = 2;
    level.mul.whole = 2;
    level.div.count = 0;
    startWith(level);
    find<QToolButton>("tbtest")->click();
    QLineEdit* first = find<QLineEdit>("Txtda_0");
    QTest::keyClicks(first, "12");
    // Return moves focus to the next answer box.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(m_window->focusWidget(), find<QLineEdit>("Txtda_1"));
    // Enter on the last add-sub box turns to the multiplication page and focuses its first box.
    QTest::keyClick(find<QLineEdit>("Txtda_4"), Qt::Key_Enter);
    EXPECT_EQ(title(), QStringLiteral("二、乘算题"));
    EXPECT_EQ(m_window->focusWidget(), find<QLineEdit>("Txtcc_0"));
    // Only two multiplication items, so the third box is hidden.
    EXPECT_FALSE(find<QLineEdit>("Txtcc_2")->isVisibleTo(panel()));
    // Return on the last box of the last section shows the all-done notice once and stays on the
    // page.
    QTest::keyClick(find<QLineEdit>("Txtcc_1"), Qt::Key_Return);
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_EQ(m_dialogs->messages[0].text, QStringLiteral("    本组练习题已经全部做完!    "));
    EXPECT_EQ(m_dialogs->messages[0].title, QStringLiteral("提示"));
    EXPECT_EQ(title(), QStringLiteral("二、乘算题"));

    find<QToolButton>("tbup")->click();
    EXPECT_EQ(find<QLineEdit>("Txtda_0")->text(), QStringLiteral("12"));  // the answer stays with its item
}

TEST_F(TestPanel, MouseOnTheBackgroundTurnsPages)
{
    startWith(named("测试一级"));
    find<QToolButton>("tbtest")->click();
    // A right click on the panel background turns forward.
    QTest::mouseClick(panel(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(title(), QStringLiteral("一、加减算(2)"));
    // A middle click also turns forward, here from add-sub page 2 to multiplication.
    QTest::mouseClick(panel(), Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_EQ(title(), QStringLiteral("二、乘算题"));
    // A left click turns back.
    QTest::mouseClick(panel(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(title(), QStringLiteral("一、加减算(2)"));
}

TEST_F(TestPanel, BeforeAnySheetTheEmptyPanelShows)
{
    // Starts without choosing a level, so no sheet exists when the test starts.
    start({named("测试一级").line()});
    m_window->show();
    find<QToolButton>("tbtest")->click();
    EXPECT_EQ(title(), QStringLiteral("一、加减算(1)"));
    // The item numbers are shown even with no items.
    EXPECT_EQ(find<QLabel>("Labtitle_4")->text(), QStringLiteral("(五)"));
    find<QToolButton>("tbdown")->click();
    EXPECT_EQ(title(), QStringLiteral("一、加减算(1)"));
    // Return on the last box of an empty sheet shows no notice.
    QTest::keyClick(find<QLineEdit>("Txtda_4"), Qt::Key_Return);
    EXPECT_TRUE(m_dialogs->messages.isEmpty());
}

TEST_F(TestPanel, MarkingListsWrongAndEmptyItemsWithTheCorrectAnswers)
{
    TestLevel level = named("测试一级");
    // Five add-sub items and one multiplication item, with no division.
    level.items = 5;
    level.mul.count = 1;
    level.mul.whole = 1;
    level.div.count = 0;
    startWith(level);
    find<QToolButton>("tbtest")->click();
    const SheetAnswers key = m_window->model().answers();
    ASSERT_EQ(key.addSub.size(), 5);
    QTest::keyClicks(find<QLineEdit>("Txtda_0"), key.addSub[0]);
    QTest::keyClicks(find<QLineEdit>("Txtda_1"), "1");
    QStringList wrong;
    const QString result = handIn(&wrong);
    EXPECT_TRUE(result.contains(QStringLiteral("一、加减算：答对 1 题（已答 2 题，共 5 题）")));
    EXPECT_TRUE(result.contains(QStringLiteral("二、乘算题：答对 0 题（已答 0 题，共 1 题）")));
    // Five rows: the wrong item 2, the unanswered items 3 to 5, and the unanswered multiplication
    // item.
    ASSERT_EQ(wrong.size(), 5);
    EXPECT_TRUE(wrong[0].endsWith(QStringLiteral("|1|") + key.addSub[1]));
    // An empty box is listed with "（未答）" as its answer.
    EXPECT_TRUE(wrong[1].endsWith(QStringLiteral("|（未答）|") + key.addSub[2]));
    // The multiplication row comes last, led by its item text.
    EXPECT_TRUE(wrong[4].startsWith(m_window->model().sheet()->mulItems[0] + u'|'));
}

}  // namespace

namespace {

TEST_F(TestPanel, ColumnsOfTwentyRowsKeepTheirAnswerBoxesOnThePanel)
{
    TestLevel level = named("测试一级");
    level.rows = 20;
    // Twenty rows, each given 3 digits.
    level.rowDigits = std::vector<int>(20, 3);
    startWith(level);
    find<QToolButton>("tbtest")->click();
    QLineEdit* box = find<QLineEdit>("Txtda_0");
    EXPECT_TRUE(box->isVisible());
    // The answer box must still lie within the panel below a tall column.
    EXPECT_LE(box->geometry().bottom(), panel()->height());
    // 19 line breaks mean all 20 rows are in the label.
    EXPECT_EQ(find<QLabel>("Labti_0")->text().count(u'\n'), 19);
}

}  // namespace
