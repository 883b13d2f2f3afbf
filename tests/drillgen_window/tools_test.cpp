// The editor's commands in the window, from the menu and from the toolbar:
// 计算, 字频统计, find and replace through their dialogs, saving, help.

#include "windowfixture.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "drillgen/editor/ui/finddialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>

using namespace drillgen;
using testlevels::named;
using windowtest::DrillgenWindow;

namespace {

// Fixture with one level loaded but no sheet chosen; m_text is the editor Text1.
class EditorCommands : public DrillgenWindow {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, since start and find need what it sets up.
        DrillgenWindow::SetUp();
        start({named("测试一级").line()});
        m_text = find<QPlainTextEdit>("Text1");
    }

    void setText(const QString& text, int selectionStart = 0, int selectionLength = 0)
    {
        m_text->setPlainText(text);
        select(selectionStart, selectionLength);
    }

    // The anchor goes to start and the position to start+length, and the copied cursor is set back
    // so the editor shows the selection.
    void select(int start, int length)
    {
        QTextCursor cursor = m_text->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
    }

    // Qt's selectedText gives U+2029 for line breaks inside the selection.
    QString selected() const { return m_text->textCursor().selectedText(); }
    int selectionStart() const { return m_text->textCursor().selectionStart(); }

    // Empty when no message has been shown.
    QString lastMessage() const { return m_dialogs->messages.isEmpty() ? QString() : m_dialogs->messages.last().text; }
    QString lastTitle() const { return m_dialogs->messages.isEmpty() ? QString() : m_dialogs->messages.last().title; }

    // nullptr when no dialog of that object name exists.
    FindDialog* dialog(const char* name) { return m_window->findChild<FindDialog*>(name); }

    void setSearch(FindDialog* dialog, const QString& findText, bool wholeWord = false, bool matchCase = false)
    {
        dialog->findChild<QLineEdit*>("findText")->setText(findText);
        dialog->findChild<QCheckBox*>("wholeWord")->setChecked(wholeWord);
        dialog->findChild<QCheckBox*>("matchCase")->setChecked(matchCase);
    }

    void press(FindDialog* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

    QPlainTextEdit* m_text = nullptr;
};

TEST_F(EditorCommands, CalculateShowsTheSelectedItemsValueFromMenuAndToolbar)
{
    // Selects "12×34=", which gives 408.
    setText("12×34=\n\n1,234÷2=\n\n", 0, 6);
    find<QAction>("menuedit_0")->trigger();
    EXPECT_EQ(lastMessage(), QStringLiteral("选定表达式计算结果为：408     "));
    EXPECT_EQ(lastTitle(), QStringLiteral("提示"));
    // Offset 8 is just past "12×34=\n\n", and eight characters select "1,234÷2=", which gives 617,
    // so the comma is accepted as a digit group mark.
    select(8, 8);
    find<QToolButton>("tbcalc")->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("选定表达式计算结果为：617     "));
    // Ten characters run past the first line, so the command refuses.
    select(0, 10);
    find<QToolButton>("tbcalc")->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("只能选择一行题目才可以计算!    "));
    select(0, 5);
    // "12×34" becomes "5÷0", so the first line reads "5÷0=".
    m_text->textCursor().insertText("5÷0");
    select(0, 4);
    find<QAction>("menuedit_0")->trigger();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("选定的题目无法计算")));
}

TEST_F(EditorCommands, DigitFrequencyCountsTheWholeEditorText)
{
    setText("11+2=\n\n");
    find<QToolButton>("tbtongji")->click();
    EXPECT_EQ(lastTitle(), QStringLiteral("数字个数统计"));
    // The lines end in CRLF; digits 1 and 2 occur three times in all.
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("2: 1 个\r\n1: 2 个\r\n\r\n累计：3 个字，平均: 0.3 个/字")));
    find<QAction>("menuedit_1")->trigger();
    // The menu item shows the same statistics as a second message.
    EXPECT_EQ(m_dialogs->messages.size(), 2);
}

TEST_F(EditorCommands, OneFindOrReplaceDialogAtATime)
{
    setText("12+34=", 0, 2);
    find<QAction>("menuedit_3")->trigger();
    FindDialog* replace = dialog("ReplaceDialog");
    ASSERT_NE(replace, nullptr);
    EXPECT_FALSE(replace->isModal());
    // The replace dialog is seeded with the editor's selection.
    EXPECT_EQ(replace->findChild<QLineEdit*>("findText")->text(), QStringLiteral("12"));  // the selection
    find<QToolButton>("tbfind")->click();
    find<QAction>("menuedit_2")->trigger();
    // While the replace dialog is open, neither the find button nor the find menu item opens a
    // find dialog.
    EXPECT_EQ(dialog("FindDialog"), nullptr);
    replace->close();
    // The closed dialog is gone only after deferred deletions run, which is why findChild returns
    // nullptr below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog("ReplaceDialog"), nullptr);
    find<QToolButton>("tbfind")->click();
    EXPECT_NE(dialog("FindDialog"), nullptr);
}

TEST_F(EditorCommands, FindNextDownUpWholeWordAndCase)
{
    setText("512+12-123=\n\nAb+ab+12=");
    find<QToolButton>("tbfind")->click();
    FindDialog* finder = dialog("FindDialog");
    ASSERT_NE(finder, nullptr);
    setSearch(finder, "12", true);
    press(finder, "findNext");
    // Whole word skips the "12" inside "512"; the next match skips "123" and is at 19 in the
    // second item.
    EXPECT_EQ(selectionStart(), 4);
    press(finder, "findNext");
    EXPECT_EQ(selectionStart(), 19);
    press(finder, "findNext");
    EXPECT_EQ(lastMessage(), QStringLiteral("没有找到."));
    EXPECT_EQ(lastTitle(), QStringLiteral("查找/替换"));
    // When nothing more is found, the last match stays selected.
    EXPECT_EQ(selectionStart(), 19);  // the match stays selected

    finder->findChild<QRadioButton*>("up")->setChecked(true);
    press(finder, "findNext");
    // Searching up from 19 finds 4 again.
    EXPECT_EQ(selectionStart(), 4);
    setSearch(finder, "ab", false, true);
    // The caret is put at the end of the text, so the upward search starts there.
    select(m_text->toPlainText().size(), 0);
    press(finder, "findNext");
    // Match case finds the lowercase "ab" at 16 and skips "Ab" at 13.
    EXPECT_EQ(selectionStart(), 16);
    EXPECT_EQ(selected(), QStringLiteral("ab"));
    setSearch(finder, "ab");
    press(finder, "findNext");
    // Without match case the upward search goes on from 16 to "Ab".
    EXPECT_EQ(selected(), QStringLiteral("Ab"));

    press(finder, "help");
    EXPECT_EQ(lastMessage(), QStringLiteral("找不到指定的帮助文件,请添加."));
    EXPECT_EQ(lastTitle(), QStringLiteral("查找帮助!!!!"));
}

TEST_F(EditorCommands, ReplaceReplacesAMatchingSelectionThenFindsTheNext)
{
    setText("5+15+25=");
    find<QAction>("menuedit_3")->trigger();
    FindDialog* replacer = dialog("ReplaceDialog");
    ASSERT_NE(replacer, nullptr);
    setSearch(replacer, "5");
    replacer->findChild<QLineEdit*>("replaceText")->setText("6");
    // With no selection the first press only selects the "5" at 0.
    press(replacer, "replace");  // nothing selected: only finds the first
    EXPECT_EQ(m_text->toPlainText(), QStringLiteral("5+15+25="));
    EXPECT_EQ(selectionStart(), 0);
    // The selection matches, so it is replaced, and the next "5", at offset 3 in "6+15", is
    // selected.
    press(replacer, "replace");
    EXPECT_EQ(m_text->toPlainText(), QStringLiteral("6+15+25="));
    EXPECT_EQ(selectionStart(), 3);
    press(replacer, "replaceAll");
    EXPECT_EQ(m_text->toPlainText(), QStringLiteral("6+16+26="));
    // Replace all counts the two remaining matches.
    EXPECT_EQ(lastMessage(), QStringLiteral("文档查找结束. 2 处替换完成."));
    press(replacer, "replaceAll");
    EXPECT_EQ(lastMessage(), QStringLiteral("没有找到."));
    m_text->undo();
    // One undo brings back both replacements made by replace all.
    EXPECT_EQ(m_text->toPlainText(), QStringLiteral("6+15+25="));  // replace all is one undo step
}

TEST_F(EditorCommands, ReplaceAllWholeWordAndMatchCase)
{
    setText("12+123+12=\n\nAB+ab=");
    find<QToolButton>("tbreplace")->click();
    FindDialog* replacer = dialog("ReplaceDialog");
    ASSERT_NE(replacer, nullptr);
    setSearch(replacer, "12", true);
    replacer->findChild<QLineEdit*>("replaceText")->setText("21");
    press(replacer, "replaceAll");
    // Whole word leaves "123" alone.
    EXPECT_EQ(m_text->toPlainText(), QStringLiteral("21+123+21=\n\nAB+ab="));
    setSearch(replacer, "ab", false, true);
    replacer->findChild<QLineEdit*>("replaceText")->setText("x");
    press(replacer, "replaceAll");
    // Match case replaces only the lowercase "ab".
    EXPECT_EQ(m_text->toPlainText(), QStringLiteral("21+123+21=\n\nAB+x="));
    EXPECT_EQ(lastMessage(), QStringLiteral("文档查找结束. 1 处替换完成."));
}

TEST_F(EditorCommands, FindButtonsNeedAFindText)
{
    find<QToolButton>("tbreplace")->click();
    FindDialog* replacer = dialog("ReplaceDialog");
    ASSERT_NE(replacer, nullptr);
    // With an empty find text every search button is disabled.
    setSearch(replacer, "");
    for (const char* name : {"findNext", "replace", "replaceAll"})
        EXPECT_FALSE(replacer->findChild<QPushButton*>(name)->isEnabled()) << name;
    setSearch(replacer, "1");
    EXPECT_TRUE(replacer->findChild<QPushButton*>("replaceAll")->isEnabled());
}

TEST_F(EditorCommands, SaveWritesTheTextBankFromMenuAndToolbar)
{
    // Chooses the first level so there is a sheet to save.
    find<QAction>("menutiku_0")->trigger();
    const QString path = m_dir.filePath(QStringLiteral("卷.txt"));
    // Queued as the file name the save dialog gives back.
    m_dialogs->saveFileNames << path;
    find<QToolButton>("tbsave")->click();
    const common::TextFileResult bank = common::readTextFile(path);
    ASSERT_TRUE(bank.ok);
    EXPECT_EQ(common::splitLines(bank.text).size(), 31);  // 30 items and the final empty line
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // On disk the lines end in CRLF, even though the editor holds LF.
    EXPECT_TRUE(file.readAll().endsWith("=\r\n\r\n"));

    // A folder that does not exist makes the save fail with a message naming it.
    m_dialogs->saveFileNames << m_dir.filePath(QStringLiteral("无此文件夹/卷.txt"));
    find<QAction>("menufile_1")->trigger();
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("无此文件夹")));
}

TEST_F(EditorCommands, HelpOpensTheHelpTextAndAboutShowsTheVersion)
{
    // Points at the build's install folder and is reset at once, so later tests do not see it.
    common::setInstallDir(QStringLiteral(INSTALL_DIR_FOR_TESTS));
    find<QToolButton>("tbhelp")->click();
    find<QAction>("menuhelp_0")->trigger();
    common::setInstallDir({});
    // One open from the toolbar and one from the menu.
    ASSERT_EQ(m_desktop->opened.size(), 2);
    EXPECT_TRUE(m_desktop->opened[0].endsWith(QStringLiteral("/readme.txt")));
    find<QAction>("menuhelp_1")->trigger();
    find<QAction>("menuhelp_2")->trigger();
    // Index 2 is the web page and index 3 is the mail link.
    EXPECT_TRUE(m_desktop->opened[3].startsWith(QStringLiteral("mailto:")));
    EXPECT_TRUE(m_dialogs->messages.isEmpty());
    // Makes the fake desktop report that opening failed.
    m_desktop->succeed = false;
    find<QAction>("menuhelp_1")->trigger();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("无法打开")));
    find<QAction>("menuhelp_4")->trigger();
    EXPECT_EQ(lastTitle(), QStringLiteral(" 关于..."));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("    Tallyon V3.02")));
}

TEST_F(EditorCommands, HelpWithoutAHelpFileSaysSo)
{
    // An empty temporary folder, so no help file is found.
    common::setInstallDir(m_dir.path());
    find<QAction>("menuhelp_0")->trigger();
    common::setInstallDir({});
    EXPECT_TRUE(m_desktop->opened.isEmpty());
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("readme.txt")));
}

}  // namespace
