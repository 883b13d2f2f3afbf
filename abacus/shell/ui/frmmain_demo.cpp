// The demonstrator part of the main window: the 出题 frame (operand fields,
// operator button, result box), the four demonstration buttons, the record
// and question lists of Frame(1) with their pop-up menu, and the Edit menu.

#include "frmmain.h"

#include "common/ui/panelshadow.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>

namespace abacus {
namespace {

// Forwards the events of the watched widgets to one function.
class EventHook : public QObject {
public:
    EventHook(QObject* parent, std::function<bool(QObject*, QEvent*)> hook)
        : QObject(parent), m_hook(std::move(hook))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return m_hook(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_hook;
};

bool isRightPress(QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

// The menus' keys (Ctrl+C, Ctrl+V, Ctrl+D of the Edit menu, Ctrl+A and Ctrl+K
// of the method menus...) belong to the menus, also inside an operand field,
// whose own bindings would otherwise take them.
bool isMenuKey(const QWidget* window, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    const QKeySequence pressed(key->modifiers() | key->key());
    const QList<QAction*> actions = window->findChildren<QAction*>();
    return std::any_of(actions.begin(), actions.end(),
                       [&](const QAction* action) { return action->isEnabled() && action->shortcut() == pressed; });
}

}  // namespace

void Frmmain::connectDemonstrator()
{
    Demonstrator& demo = m_model->demonstrator();
    for (int i = 0; i < 2; ++i) {
        connect(m_txtss[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
            m_model->demonstrator().setOperand(i, text);
        });
    }
    connect(m_txtjg, &QLineEdit::textEdited, this, [this](const QString& text) { m_model->typeResult(text); });
    connect(m_cmdjjcc, &QPushButton::clicked, this,
            [this] { m_mejjcc->popup(m_cmdjjcc->mapToGlobal(QPoint(0, m_cmdjjcc->height()))); });
    for (int k = 0; k < m_menujjcc.size(); ++k)
        connect(m_menujjcc[k], &QAction::triggered, this, [this, k] { m_model->demonstrator().chooseOperator(k); });

    for (int i = 0; i < m_mecheng.size(); ++i)
        connect(m_mecheng[i], &QAction::triggered, this, [this, i] { m_model->selectMultiplicationMethod(i); });
    for (int i = 0; i < m_mechu.size(); ++i)
        connect(m_mechu[i], &QAction::triggered, this, [this, i] { m_model->selectDivisionMethod(i); });

    connect(m_cmdjishu, &QPushButton::clicked, &demo, &Demonstrator::dialIn);
    connect(m_cmdstep, &QPushButton::clicked, &demo, &Demonstrator::step);
    connect(m_cmdauto, &QPushButton::clicked, &demo, &Demonstrator::toggleAutoDemo);
    connect(m_cmdgoon, &QPushButton::clicked, &demo, &Demonstrator::continueCalculation);

    connect(m_listaq, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_model->questionClicked(m_listaq->row(item)); });
    connect(m_listaq, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != m_model->questions().selectedRow())
            m_model->questionClicked(row);
    });

    connect(m_menuedit[0], &QAction::triggered, this, [this] {
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->setText(m_model->copyText());
    });
    connect(m_menuedit[1], &QAction::triggered, this,
            [this] { m_model->paste(QGuiApplication::clipboard()->text()); });
    connect(m_menuedit[2], &QAction::triggered, this, [this] { m_model->exportRecord(); });
    connect(m_menuinout[2], &QAction::triggered, this, [this] { m_model->exportRecord(); });

    connect(m_model.get(), &AbacusModel::focusRequested, this, [this](const QString& name) {
        if (auto* widget = findChild<QWidget*>(name))
            widget->setFocus();
    });

    auto* hook = new EventHook(this, [this](QObject* watched, QEvent* event) {
        return demonstratorEvent(watched, event);
    });
    for (QObject* watched : std::initializer_list<QObject*>{m_txtss[0], m_txtss[1], m_txtjg, m_frame1,
                                                            m_listls->viewport(), m_listaq->viewport()})
        watched->installEventFilter(hook);
    m_demoEventHook = hook;
}

bool Frmmain::demonstratorEvent(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched != m_txtss[i])
            continue;
        if (isMenuKey(this, event))
            return true;  // left unaccepted: the menu's shortcut runs
        if (event->type() == QEvent::KeyPress)
            return !operandKeyEnters(i, static_cast<QKeyEvent*>(event));
    }
    // Ctrl+C in the result box is 编辑 › 复制: both copy the whole box.
    if (watched == m_txtjg && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return true;  // left unaccepted: the menu's shortcut runs
    // An answer is typed into what the box shows once the board has caught up.
    if (watched == m_txtjg && event->type() == QEvent::KeyPress) {
        actOnBoard();
        return false;
    }
    if (watched == m_frame1 && event->type() == QEvent::MouseButtonPress) {
        m_model->toggleListArea();
        return true;
    }
    if (watched == m_listls->viewport() && isRightPress(event)) {
        popUpInOut(m_model->recordMenu());
        return true;
    }
    if (watched == m_listaq->viewport() && isRightPress(event)) {
        popUpInOut(m_model->questionMenu());
        return true;
    }
    return false;
}

// Characters go through the model's filter; keys without a character
// (arrows, Home, Delete) and Ctrl combinations stay the field's own.
bool Frmmain::operandKeyEnters(int field, QKeyEvent* key)
{
    const QString text = key->text();
    if (text.size() != 1 || (key->modifiers() & Qt::ControlModifier))
        return true;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Control && c != u'\r' && c != u'\b')
        return true;
    return m_model->demonstrator().typeInOperand(field, c, int(m_txtss[field]->selectedText().size()));
}

void Frmmain::popUpInOut(const AbacusModel::InOutMenu& menu)
{
    if (!menu.opens)
        return;
    m_menuinout[0]->setEnabled(menu.importBank);
    m_menuinout[1]->setEnabled(menu.exportBank);
    m_menuinout[2]->setEnabled(menu.exportRecord);
    m_meinout->popup(QCursor::pos());
}

// Operands, operator, buttons and lists as the model has them. The record
// and the result box follow the effect queue, in step with the beads.
void Frmmain::refreshDemonstrator()
{
    const Demonstrator& demo = m_model->demonstrator();
    for (int i = 0; i < 2; ++i) {
        if (m_txtss[i]->text() != demo.operand(i)) {
            const QSignalBlocker blocker(m_txtss[i]);
            m_txtss[i]->setText(demo.operand(i));
        }
    }
    m_cmdjjcc->setText(demo.operatorSign());
    m_cmdjishu->setEnabled(demo.buttons().dialIn);
    m_cmdstep->setEnabled(demo.buttons().step);
    m_cmdauto->setEnabled(demo.buttons().autoDemo);
    m_cmdgoon->setEnabled(demo.buttons().goon);
    for (int i = 0; i < m_mecheng.size(); ++i)
        m_mecheng[i]->setChecked(m_model->multiplicationMethod() == i);
    for (int i = 0; i < m_mechu.size(); ++i)
        m_mechu[i]->setChecked(m_model->divisionMethod() == i);

    const QuestionList& questions = m_model->questions();
    if (m_frame1->title() != questions.frameCaption()) {
        m_frame1->setTitle(questions.frameCaption());
        // The title stands above the box: its shadow is part of the panel's.
        if (auto* shadow = common::PanelShadow::of(m_frame1))
            shadow->outlineChanged();
    }
    m_listaq->setVisible(questions.isShown());
    m_listls->setVisible(!questions.isShown());
    const QSignalBlocker blocker(m_listaq);
    // A bank may hold hundreds of thousands of lines: only a change is drawn.
    if (questions.revision() != m_shownQuestionsRevision) {
        const int replaced = questions.lastReplacedRow();
        if (questions.revision() == m_shownQuestionsRevision + 1 && replaced >= 0 &&
            m_listaq->count() == questions.lines().size()) {
            m_listaq->item(replaced)->setText(questions.lines().at(replaced));
        } else {
            m_listaq->clear();
            m_listaq->addItems(questions.lines());
        }
        m_shownQuestionsRevision = questions.revision();
    }
    if (m_listaq->currentRow() != questions.selectedRow())
        m_listaq->setCurrentRow(questions.selectedRow());
}

}  // namespace abacus
