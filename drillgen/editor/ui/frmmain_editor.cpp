// The editor's commands: 计算, 字频统计, 查找, 查找替换, 保存为文本文件 and the
// help menu. The rules live in the model (editortools, textsearch); these
// handlers read the editor and show the answers.

#include "frmmain.h"

#include "common/authorinfo.h"

#include "finddialog.h"

#include "common/paths.h"
#include "drillgen/editor/editortools.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace drillgen {
namespace {

const QString kAboutText = common::aboutText(QStringLiteral("珠心算自动出题器：按等级出题、保存题库、导出试卷与上机测试。"));
using common::kMailTo;
using common::kWebSite;

// selectionStart is the lower end whichever way the selection was made, so length is never
// negative; with no selection the range is the caret, with length 0.
TextRange selectionOf(const QPlainTextEdit* editor)
{
    const QTextCursor cursor = editor->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void select(QPlainTextEdit* editor, TextRange range)
{
    QTextCursor cursor = editor->textCursor();
    // QTextCursor positions are int, while TextRange holds qsizetype.
    cursor.setPosition(int(range.start));
    cursor.setPosition(int(range.start + range.length), QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

}  // namespace

// Indexes follow the lists in frmmain.h: m_menuhelp[3] is a separator and gets no handler, and
// help items 1, 2 and 4 have no toolbar button.
void Frmmain::connectEditorCommands()
{
    connectCommand(m_menufile[1], m_tbsave, [this] { saveTextBank(); });
    connectCommand(m_menuedit[0], m_tbcalc, [this] { calculateSelection(); });
    connectCommand(m_menuedit[1], m_tbtongji, [this] { countDigits(); });
    connectCommand(m_menuedit[2], m_tbfind, [this] { openFindDialog(false); });
    connectCommand(m_menuedit[3], m_tbreplace, [this] { openFindDialog(true); });
    connectCommand(m_menuhelp[0], m_tbhelp, [this] { showHelpTopics(); });
    connectCommand(m_menuhelp[1], nullptr, [this] { openLink(kWebSite); });
    connectCommand(m_menuhelp[2], nullptr, [this] { openLink(kMailTo); });
    connectCommand(m_menuhelp[4], nullptr, [this] { showAbout(); });
}

void Frmmain::calculateSelection()
{
    // The fragment keeps line breaks as "\n" (the cursor's own text would give U+2029).
    const QString selected = m_text1->textCursor().selection().toPlainText();
    // The selection is passed as it is; with nothing selected it is an empty string.
    const ToolMessage message = drillgen::calculateSelection(selected);
    m_dialogs->inform(message.text, message.title, common::MessageIcon::Information);
}

void Frmmain::countDigits()
{
    const ToolMessage message = digitFrequency(m_text1->toPlainText());
    m_dialogs->inform(message.text, message.title, common::MessageIcon::Information);
}

void Frmmain::saveTextBank()
{
    m_model->saveTextBank(m_text1->toPlainText());
}

void Frmmain::openFindDialog(bool replace)
{
    // A second 查找 or 查找替换 while one dialog is open does nothing, not even raise it.
    if (m_findDialog)
        return;  // one Find or Replace dialog at a time
    const FindDialog::Kind kind = replace ? FindDialog::Kind::Replace : FindDialog::Kind::Find;
    // Only the first line of the selection becomes the find text, since the field holds a single
    // line; an empty selection leaves the field empty and its buttons disabled.
    m_findDialog = new FindDialog(kind, m_text1->textCursor().selection().toPlainText().section(u'\n', 0, 0), this);
    // false keeps the direction chosen in the dialog.
    connect(m_findDialog, &FindDialog::findNextRequested, this, [this] { findNext(false); });
    connect(m_findDialog, &FindDialog::replaceRequested, this, &Frmmain::replaceSelection);
    connect(m_findDialog, &FindDialog::replaceAllRequested, this, &Frmmain::replaceEverywhere);
    connect(m_findDialog, &FindDialog::helpRequested, this, [this] {
        m_dialogs->inform(FindDialog::helpMessage(), FindDialog::helpTitle(), common::MessageIcon::Information);
        // m_findDialog is set here, since the signal comes from that dialog.
        m_findDialog->activateWindow();
    });
    m_findDialog->show();
    m_findDialog->activateWindow();  // typing goes to the dialog at once
}

bool Frmmain::findNext(bool downOnly)
{
    // Needs an open dialog; this runs only from the dialog's signals.
    SearchOptions options = m_findDialog->options();
    if (downOnly)
        options.down = true;
    const std::optional<TextRange> match =
        drillgen::findNext(m_text1->toPlainText(), selectionOf(m_text1), m_findDialog->findText(), options);
    if (match)
        select(m_text1, *match);
    else
        informFromSearch(notFoundMessage());
    return bool(match);
}

void Frmmain::replaceSelection()
{
    const SearchOptions options = m_findDialog->options();
    QTextCursor cursor = m_text1->textCursor();
    // Only a selection equal to the find text (by the case option) is replaced, without a
    // whole-word test; otherwise Replace only moves to the next match, so the first press selects
    // a match and the second replaces it.
    if (cursor.hasSelection() && selectionMatches(cursor.selection().toPlainText(), m_findDialog->findText(), options)) {
        cursor.insertText(m_findDialog->replacementText());
        m_text1->setTextCursor(cursor);
    }
    // After insertText the cursor is a caret at the end of the replacement, so the search goes on
    // after it and never finds the text just inserted.
    findNext(true);
}

void Frmmain::replaceEverywhere()
{
    const ReplaceAllResult result = replaceAll(m_text1->toPlainText(), m_findDialog->findText(),
                                               m_findDialog->replacementText(), m_findDialog->options());
    // With no replacements the editor is left alone, so no edit is added to its undo history.
    if (result.count > 0)
        replaceEditorText(result.text);
    informFromSearch(replaceAllMessage(result.count));
}

void Frmmain::informFromSearch(const QString& text)
{
    m_dialogs->inform(text, searchMessageTitle(), common::MessageIcon::Information);
    // Back to the dialog, so that the next Enter searches again instead of
    // typing over the selected match in the editor.
    if (m_findDialog)
        m_findDialog->activateWindow();
}

void Frmmain::showHelpTopics()
{
    const QString chm = common::installDir() + QStringLiteral("help.chm");
    const QString readme = common::installDir() + QStringLiteral("readme.txt");
    // help.chm is preferred; readme.txt is used only when help.chm is missing, which is why the
    // not-found message names readme.txt.
    const QString help = QFileInfo::exists(chm) ? chm : readme;
    if (!QFileInfo::exists(help)) {
        m_dialogs->inform(QStringLiteral("找不到帮助文件 readme.txt。"));
        return;
    }
    // A file that exists but cannot be opened is reported by its file name only, not its full
    // path.
    if (!m_desktop->openPath(help))
        m_dialogs->inform(QStringLiteral("无法打开帮助文件 %1。").arg(QFileInfo(help).fileName()));
}

void Frmmain::openLink(const QString& link)
{
    // Used for both the web site and the mail link, so the message names both kinds of program.
    if (!m_desktop->openPath(link))
        m_dialogs->inform(QStringLiteral("无法打开 %1，请检查是否装有浏览器或邮件程序。").arg(link));
}

void Frmmain::showAbout()
{
    m_dialogs->inform(kAboutText, QStringLiteral(" 关于..."), common::MessageIcon::Information);
}

}  // namespace drillgen
