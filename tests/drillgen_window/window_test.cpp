// drillgen's window through its widgets: the level menu, the toolbar
// drop-down and the editor Text1.

#include "windowfixture.h"

#include "common/paths.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFontDatabase>
#include <QLabel>
#include <QProgressBar>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace drillgen;
using testlevels::named;
using testlevels::TestLevel;
using windowtest::DrillgenWindow;

TEST_F(DrillgenWindow, LevelsFillTheMenuAndTheDropDown)
{
    // The empty line between the two levels gives no menu entry.
    Frmmain& window = start({named("普通三级").line(), "", named("初级").line()});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tallyon之自动出题器 V3.02"));
    EXPECT_EQ(find<QMenu>("mnfile")->title(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(find<QAction>("menufile_0")->text(), QStringLiteral("新建试题(&N)"));
    // The new-sheet menu item opens the level submenu.
    EXPECT_EQ(find<QAction>("menufile_0")->menu(), find<QMenu>("menutiku"));
    EXPECT_EQ(texts(find<QMenu>("menutiku")), (QStringList{"普通三级", "初级,1"}));
    QToolButton* tbnew = find<QToolButton>("tbnew");
    EXPECT_EQ(tbnew->text(), QStringLiteral("新建"));
    EXPECT_EQ(tbnew->toolTip(), QStringLiteral("新建试题"));
    EXPECT_EQ(texts(tbnew->menu()), (QStringList{"普通三级", "初级,1"}));
    EXPECT_EQ(find<QAction>("menutiku_1")->text(), QStringLiteral("初级,1"));
    EXPECT_EQ(find<QAction>("tbti1")->text(), QStringLiteral("普通三级"));
    EXPECT_EQ(find<QAction>("tbti2")->text(), QStringLiteral("初级,1"));
    // The first level's fields become the current parameters.
    EXPECT_EQ(window.model().levelParams(), named("普通三级").fields());
    EXPECT_TRUE(editorText().isEmpty());
    EXPECT_TRUE(m_dialogs->messages.isEmpty());
}

TEST_F(DrillgenWindow, ChoosingALevelPutsANewSheetIntoTheEditor)
{
    Frmmain& window = start({named("测试一级").line(), named("测试二级").line()});
    find<QAction>("menutiku_0")->trigger();
    const QString first = editorText();
    QString expected = window.model().sheet()->editorText;
    // The editor holds the model's sheet text with CRLF changed to LF, one "=\n\n" for each of the
    // 30 items.
    EXPECT_EQ(first, expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(first.count(QStringLiteral("=\n\n")), 30);

    find<QAction>("menutiku_0")->trigger();
    // Choosing the same level again generates a different sheet.
    EXPECT_NE(editorText(), first);

    find<QAction>("tbti2")->trigger();
    EXPECT_EQ(window.model().levelParams(), named("测试二级").fields());
    expected = window.model().sheet()->editorText;
    EXPECT_EQ(editorText(), expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_F(DrillgenWindow, TheNewButtonItselfEmptiesTheEditor)
{
    start({named("测试一级").line()});
    find<QAction>("menutiku_0")->trigger();
    ASSERT_FALSE(editorText().isEmpty());
    QToolButton* tbnew = find<QToolButton>("tbnew");
    // Clicking near the left edge presses the button itself, not an item from its menu.
    QTest::mouseClick(tbnew, Qt::LeftButton, {}, QPoint(8, tbnew->height() / 2));
    EXPECT_TRUE(editorText().isEmpty());
}

TEST_F(DrillgenWindow, ARefusedLevelShowsWhyAndKeepsTheSheet)
{
    TestLevel broken = named("坏的等级");
    // Twenty-one division items is above the allowed range, so the level is refused.
    broken.div.count = 21;
    start({named("测试一级").line(), broken.line()});
    find<QAction>("menutiku_0")->trigger();
    const QString sheet = editorText();
    find<QAction>("menutiku_1")->trigger();
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(m_dialogs->messages[0].text.contains(QStringLiteral("字段50（除算题数）应在 0 到 20 之间")));
    // The earlier sheet stays in the editor.
    EXPECT_EQ(editorText(), sheet);
}

TEST_F(DrillgenWindow, NoLevelFileSaysSoAndOffersNoLevel)
{
    // No level lines at all.
    start({});
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(m_dialogs->messages[0].text.contains(QStringLiteral("找不到等级标准文件")));
    EXPECT_EQ(texts(find<QMenu>("menutiku")), QStringList{"无(disabled)"});
    EXPECT_EQ(texts(find<QToolButton>("tbnew")->menu()), QStringList{"无(disabled)"});
    // No level actions are made; the menus hold one disabled placeholder.
    EXPECT_EQ(m_window->findChild<QAction*>("menutiku_0"), nullptr);
    QToolButton* tbnew = find<QToolButton>("tbnew");
    QTest::mouseClick(tbnew, Qt::LeftButton, {}, QPoint(8, tbnew->height() / 2));
    EXPECT_TRUE(editorText().isEmpty());
}

TEST_F(DrillgenWindow, ACaptionIsShownAsItIs)
{
    start({named("A&B级").line()});
    QAction* level = find<QAction>("menutiku_0");
    // The '&' stays in the caption as it is.
    EXPECT_EQ(level->iconText(), QStringLiteral("A&B级"));
}

TEST_F(DrillgenWindow, TheNumeralFontIsRegisteredFromTheInstallFolder)
{
    // The font is registered only while the window starts, so the install folder is reset right
    // after.
    common::setInstallDir(QStringLiteral(INSTALL_DIR_FOR_TESTS));  // the build's install folder
    start({named("测试一级").line()});
    common::setInstallDir({});
    EXPECT_EQ(m_window->numeralFontFamily(), QStringLiteral("CNumFont"));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("CNumFont")));
}

TEST_F(DrillgenWindow, MenusHoldEveryItemInDesignOrder)
{
    start({named("测试一级").line()});
    // Each entry becomes "caption|object name", with "-" for separators, some of which have no
    // name.
    const auto captions = [this](const QString& menu) {
        QStringList list;
        for (const QAction* action : find<QMenu>(menu)->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text()) + u'|' + action->objectName();
        return list;
    };
    EXPECT_EQ(captions("mnfile"),
              (QStringList{"新建试题(&N)|menufile_0", "保存为文本文件(&T)...|menufile_1", "导出为WORD文件(&W)|menufile_2",
                           "导出为EXCEL文件(&E)|menufile_3", "导出为PDF文件(&P)|menupdf", "打印预览(&V)...|menuyulan",
                           "-|", "同时导出答案(&K)|menudaan", "-|menufile_4", "退出(&Q)|menufile_5"}));
    EXPECT_EQ(captions("mnedit"), (QStringList{"计算(&C)|menuedit_0", "字频统计(&T)...|menuedit_1",
                                               "查找(&F)..|menuedit_2", "查找替换(&R)...|menuedit_3"}));
    EXPECT_EQ(captions("mntest"), (QStringList{"开始(&S)|menutest_0", "交卷(&J)|menutest_1", "-|menutest_2",
                                               "上一页(&P)|menutest_3", "下一页(&N)|menutest_4", "-|",
                                               "选择学员(&X)...|choosePupil", "成绩记录(&R)...|pupilHistory",
                                               "成绩数据库(&D)...|resultsDatabase"}));
    EXPECT_EQ(captions("mnhelp"), (QStringList{"帮助主题(&M)|menuhelp_0", "访问作者网站(&W)|menuhelp_1",
                                               "写信给作者(&E)|menuhelp_2", "-|menuhelp_3", "关于(&A)...|menuhelp_4"}));
    QStringList titles;
    for (const QAction* action : m_window->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"文件(&F)", "编辑(&E)", "测试(&T)", "帮助(&H)"}));
}

TEST_F(DrillgenWindow, ToolbarHasSixteenButtonsWithKeysCaptionsAndTooltips)
{
    start({named("测试一级").line()});
    const QStringList expected = {
        "tbnew|新建|新建试题",         "tbsave|保存|保存为Tallyon支持的文本题库", "tbword|WORD|导出为WORD格式",
        "tbexcel|EXCEL|导出为EXCEL格式", "tbfg1||",                           "tbcalc|计算|计算选定行表达式的结果",
        "tbtongji|统计|统计本套试题数字出现频率", "tbfind|查找|查找试题中的数字", "tbreplace|替换|替换试题中的数字",
        "tbfg2||",                     "tbtest|开考|进入考试模式",             "tbjiao|交卷|退出考试模式",
        "tbup|上页|翻到上一页试题",     "tbdown|下页|翻到下一页试题",           "tbfg3||",
        "tbhelp|帮助|本软件帮助文件"};
    QStringList buttons;
    QToolBar* toolbar = find<QToolBar>("Toolbar1");
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator()) {
            // Separators give "name||", so the three separators fill three of the sixteen entries.
            buttons << action->objectName() + QStringLiteral("||");
            continue;
        }
        // Every entry that is not a separator must be a QToolButton.
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        buttons << button->objectName() + u'|' + button->text() + u'|' + button->toolTip();
    }
    EXPECT_EQ(buttons, expected);
}

TEST_F(DrillgenWindow, StatusBarShowsDateTimeAndTheTestClock)
{
    start({named("测试一级").line()});
    EXPECT_EQ(find<QLabel>("StatusBar_1")->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(find<QLabel>("StatusBar_3")->text(), QStringLiteral("00:00:00"));
    QProgressBar* pbar = find<QProgressBar>("PBar");
    // The progress bar starts hidden at 100×17.
    EXPECT_FALSE(pbar->isVisibleTo(m_window.get()));
    EXPECT_EQ(pbar->size(), QSize(100, 17));
    EXPECT_EQ(m_window->size(), QSize(818, 565));
    // The window has neither a maximize nor a minimize button.
    EXPECT_FALSE(m_window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(m_window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(DrillgenWindow, WhatTheNewButtonOrANewSheetReplacedComesBackWithUndo)
{
    start({named("测试一级").line()});
    QPlainTextEdit* text = find<QPlainTextEdit>("Text1");
    text->setPlainText(QStringLiteral("老师自己写的题 1+2="));
    find<QAction>("menutiku_0")->trigger();
    // Undo after a new sheet brings back the teacher's own text.
    text->undo();
    EXPECT_EQ(editorText(), QStringLiteral("老师自己写的题 1+2="));
    QToolButton* tbnew = find<QToolButton>("tbnew");
    QTest::mouseClick(tbnew, Qt::LeftButton, {}, QPoint(8, tbnew->height() / 2));
    EXPECT_TRUE(editorText().isEmpty());
    // Emptying with the new button can also be undone.
    text->undo();
    EXPECT_EQ(editorText(), QStringLiteral("老师自己写的题 1+2="));
}
