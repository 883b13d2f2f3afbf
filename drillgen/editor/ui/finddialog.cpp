/*
 * Builds the Find and Replace dialogs in code: a field for the find text (and, for Replace, one
 * for the replacement), whole-word and match-case boxes, a direction group only in Find, and a
 * column of buttons. The buttons only emit signals; the owner reads findText, replacementText and
 * options when a signal fires. The buttons that need something to search for are kept in
 * m_needText and are enabled only while the find field holds text. The dialog is modeless and
 * deletes itself when it closes.
 */
#include "finddialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace drillgen {
namespace {

constexpr int kMaxSearchText = 259;

QLineEdit* searchField(const QString& name, const QString& text, QWidget* parent)
{
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    // Caps both fields at kMaxSearchText characters; QLineEdit truncates a longer initial text to
    // that length.
    field->setMaxLength(kMaxSearchText);
    field->setMinimumWidth(220);
    return field;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(name);
    // With auto-default off, Enter never goes to whichever button has focus; only the default
    // button, 查找下一个, answers it.
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

// Every widget is parented to the dialog and is deleted with it; m_replacement and m_up stay null
// in the kind that lacks them, which replacementText and options check for.
FindDialog::FindDialog(Kind kind, const QString& findText, QWidget* owner) : QDialog(owner), m_kind(kind)
{
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    setWindowTitle(replace ? QStringLiteral("替换") : QStringLiteral("查找"));
    setModal(false);
    // Closing deletes the dialog, which clears the QPointer that Frmmain holds to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* fields = new QGridLayout;
    m_find = searchField(QStringLiteral("findText"), findText, this);
    auto* findLabel = new QLabel(QStringLiteral("查找内容(&N):"), this);
    // The buddy makes Alt+N put focus in the field the label names.
    findLabel->setBuddy(m_find);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_find, 0, 1);
    if (replace) {
        m_replacement = searchField(QStringLiteral("replaceText"), QString(), this);
        auto* replaceLabel = new QLabel(QStringLiteral("替换为(&P):"), this);
        replaceLabel->setBuddy(m_replacement);
        fields->addWidget(replaceLabel, 1, 0);
        fields->addWidget(m_replacement, 1, 1);
    }

    m_wholeWord = new QCheckBox(QStringLiteral("全字匹配(&W)"), this);
    m_wholeWord->setObjectName(QStringLiteral("wholeWord"));
    m_matchCase = new QCheckBox(QStringLiteral("区分大小写(&C)"), this);
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    auto* options = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    options->addLayout(checks);
    if (!replace) {
        auto* direction = new QGroupBox(QStringLiteral("方向"), this);
        m_up = new QRadioButton(QStringLiteral("向上(&U)"), direction);
        m_up->setObjectName(QStringLiteral("up"));
        auto* down = new QRadioButton(QStringLiteral("向下(&D)"), direction);
        down->setObjectName(QStringLiteral("down"));
        // Find starts out searching down, like Replace.
        down->setChecked(true);
        auto* directionLayout = new QHBoxLayout(direction);
        directionLayout->addWidget(m_up);
        directionLayout->addWidget(down);
        options->addWidget(direction);
    }

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);
    left->addStretch();

    auto* buttons = new QVBoxLayout;
    QPushButton* findNext = button(QStringLiteral("findNext"), QStringLiteral("查找下一个(&F)"), this);
    // Enter in either field presses 查找下一个.
    findNext->setDefault(true);
    buttons->addWidget(findNext);
    m_needText << findNext;
    connect(findNext, &QPushButton::clicked, this, &FindDialog::findNextRequested);
    if (replace) {
        QPushButton* replaceOne = button(QStringLiteral("replace"), QStringLiteral("替换(&R)"), this);
        QPushButton* all = button(QStringLiteral("replaceAll"), QStringLiteral("全部替换(&A)"), this);
        buttons->addWidget(replaceOne);
        buttons->addWidget(all);
        m_needText << replaceOne << all;
        connect(replaceOne, &QPushButton::clicked, this, &FindDialog::replaceRequested);
        connect(all, &QPushButton::clicked, this, &FindDialog::replaceAllRequested);
    }
    QPushButton* cancel = button(QStringLiteral("cancel"), QStringLiteral("取消"), this);
    QPushButton* help = button(QStringLiteral("help"), QStringLiteral("帮助(&H)"), this);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();
    // Cancel closes the dialog, and WA_DeleteOnClose then deletes it.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(help, &QPushButton::clicked, this, &FindDialog::helpRequested);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    // The dialog keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_find, &QLineEdit::textChanged, this, &FindDialog::updateButtons);
    // Called once here for the initial text: opened with an empty find text, the buttons start
    // disabled.
    updateButtons();
    // Selecting all lets the first keystroke replace the text taken from the editor.
    m_find->selectAll();
    m_find->setFocus();
}

QString FindDialog::findText() const
{
    return m_find->text();
}

QString FindDialog::replacementText() const
{
    // The Find dialog has no replacement field and gives an empty string.
    return m_replacement ? m_replacement->text() : QString();
}

SearchOptions FindDialog::options() const
{
    // Built in field order matchCase, wholeWord, down; down is true unless the Up button exists
    // and is checked, so Replace always searches down.
    return {m_matchCase->isChecked(), m_wholeWord->isChecked(), !(m_up && m_up->isChecked())};
}

void FindDialog::updateButtons()
{
    // As the desktop's own Find dialog: nothing to search for, nothing to press.
    for (QPushButton* pushButton : m_needText)
        pushButton->setEnabled(!m_find->text().isEmpty());
}

}  // namespace drillgen
