/*
 * Shows the store's pupils in a two-column table and changes them through the store, reading the
 * whole list again after each change. Every store result passes through check, which warns with
 * the store's last error when it fails. reload rebuilds the rows with the table's signals blocked,
 * so refilling is not taken for an edit, and reselects a given name. Rename and removal are
 * announced by signals only after the store has changed; in Choose mode every way of accepting
 * runs through choose, which records the selected name.
 */
#include "pupillistdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace results {
namespace {

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With autoDefault off, none of the side buttons becomes the default button that Enter would
    // press.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

PupilListDialog::PupilListDialog(ResultsStore& store, common::UserDialogs& dialogs, Mode mode,
                                 const QString& current, QWidget* parent)
    : QDialog(parent), m_store(store), m_dialogs(dialogs), m_mode(mode)
{
    setObjectName(mode == Mode::Choose ? QStringLiteral("choosePupil") : QStringLiteral("pupilList"));
    setWindowTitle(mode == Mode::Choose ? QStringLiteral("选择学员") : QStringLiteral("学员名单"));
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("pupilTable"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("姓名"), QStringLiteral("班级或小组")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The class is edited in place; the name through 改名.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::SelectedClicked);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(0, 160);
    m_table->setMinimumSize(360, 280);

    auto* side = new QVBoxLayout;
    QPushButton* add = button(QStringLiteral("addPupil"), QStringLiteral("添加(&A)..."), this);
    QPushButton* rename = button(QStringLiteral("renamePupil"), QStringLiteral("改名(&R)..."), this);
    QPushButton* group = button(QStringLiteral("pupilClass"), QStringLiteral("班级(&C)..."), this);
    QPushButton* remove = button(QStringLiteral("removePupil"), QStringLiteral("删除(&D)..."), this);
    for (QPushButton* b : {add, rename, group, remove})
        side->addWidget(b);
    side->addStretch();
    connect(add, &QPushButton::clicked, this, &PupilListDialog::addPupil);
    connect(rename, &QPushButton::clicked, this, &PupilListDialog::renamePupil);
    connect(group, &QPushButton::clicked, this, &PupilListDialog::changeClass);
    connect(remove, &QPushButton::clicked, this, &PupilListDialog::removePupil);
    // itemChanged also fires for cells set by code; reload blocks the table's signals, so only
    // edits made by the user reach classEdited.
    connect(m_table, &QTableWidget::itemChanged, this, &PupilListDialog::classEdited);

    auto* buttons = new QDialogButtonBox(this);
    if (mode == Mode::Choose) {
        m_choose = buttons->addButton(QStringLiteral("选择(&S)"), QDialogButtonBox::AcceptRole);
        m_choose->setObjectName(QStringLiteral("choose"));
        buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancel"));
        // Only a double-click on the name chooses; on the class column it starts an edit through
        // the edit triggers above.
        connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
            if (column == 0)
                choose();
        });
        // Accepting goes to choose, not straight to accept(), so the dialog cannot close without a
        // chosen name.
        connect(buttons, &QDialogButtonBox::accepted, this, &PupilListDialog::choose);
    } else {
        buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("close"));
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(m_table, 1);
    row->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Selects the current pupil, or the first row when that name is not in the list.
    reload(current);
}

QString PupilListDialog::removalQuestion(const QString& name, int sessions)
{
    // For example, 0 results gives the short question, and 3 gives the one warning that 3 results
    // go too.
    if (sessions == 0)
        return QStringLiteral("删除学员“%1”吗？这位学员还没有成绩记录。").arg(name);
    return QStringLiteral("删除学员“%1”吗？\n这位学员的 %2 次成绩记录也会一起删除，不能恢复。").arg(name).arg(sessions);
}

bool PupilListDialog::check(bool ok)
{
    if (!ok)
        m_dialogs.inform(m_store.lastError(), QStringLiteral("学员名单"), common::MessageIcon::Warning);
    // Returns ok unchanged, so store calls can be wrapped inside conditions.
    return ok;
}

bool PupilListDialog::reload(const QString& select)
{
    const auto pupils = m_store.pupils();
    // When the read fails the table keeps its old rows.
    if (!check(pupils.has_value()))
        return false;
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(int(pupils->size()));
    for (int row = 0; row < pupils->size(); ++row) {
        auto* name = new QTableWidgetItem(pupils->at(row).name);
        // The name cell is read-only; a new name must go through renamePupil, which changes the
        // store and emits pupilRenamed.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(row, 0, name);
        m_table->setItem(row, 1, new QTableWidgetItem(pupils->at(row).classText));
        if (pupils->at(row).name == select)
            m_table->selectRow(row);
    }
    // Falls back to the first row when `select` is empty or not found, so a non-empty list always
    // has a selection.
    if (m_table->selectedItems().isEmpty() && m_table->rowCount() > 0)
        m_table->selectRow(0);
    return true;
}

QString PupilListDialog::selectedName() const
{
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    // A selected row gives items of both columns; the name is always read from column 0 of the
    // first one's row.
    return selected.isEmpty() ? QString() : m_table->item(selected.first()->row(), 0)->text();
}

void PupilListDialog::addPupil()
{
    const QString name = m_dialogs.askText(QStringLiteral("学员姓名:"), QStringLiteral("添加学员"), QString());
    // A blank name stops here, before the class is asked for.
    if (name.trimmed().isEmpty())
        return;
    // Pupils are mostly added class by class: the selected pupil's class is offered.
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    // The selected pupil's class is the suggested answer.
    const QString usual = selected.isEmpty() ? QString() : m_table->item(selected.first()->row(), 1)->text();
    const QString group = m_dialogs.askText(QStringLiteral("班级或小组 (可以不填，以后双击班级一栏可改):"),
                                            QStringLiteral("添加学员"), usual);
    // On failure check warns and the list stays as it was; on success the new pupil is selected.
    if (check(m_store.addPupil({name, group})))
        reload(name);
}

void PupilListDialog::renamePupil()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    const QString newName = m_dialogs.askText(QStringLiteral("“%1”的新姓名:").arg(name), QStringLiteral("学员改名"), name);
    // A blank or unchanged name changes nothing.
    if (newName.trimmed().isEmpty() || newName == name)
        return;
    if (!check(m_store.renamePupil(name, newName)))
        return;
    reload(newName);
    // Emitted after the store and the list have changed, so receivers see the new name in both.
    Q_EMIT pupilRenamed(name, newName);
}

void PupilListDialog::changeClass()
{
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (!selected.isEmpty())
        m_table->editItem(m_table->item(selected.first()->row(), 1));
}

void PupilListDialog::classEdited(QTableWidgetItem* item)
{
    if (item->column() != 1)
        return;
    const QString name = m_table->item(item->row(), 0)->text();
    // The class is saved trimmed, and the list is reloaded even when saving fails, so the cell
    // shows the store's value again instead of the refused text.
    check(m_store.setPupilClass(name, item->text().trimmed()));
    reload(name);
}

void PupilListDialog::removePupil()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // The count is read first so the question can state how many results go with the pupil.
    const auto sessions = m_store.sessionCount(name);
    if (!check(sessions.has_value()))
        return;
    if (!m_dialogs.askOkCancel(removalQuestion(name, *sessions), QStringLiteral("删除学员"),
                               common::MessageIcon::Warning))
        return;
    if (!check(m_store.removePupil(name)))
        return;
    // No name to keep, so the first remaining row is selected.
    reload({});
    Q_EMIT pupilRemoved(name);
}

void PupilListDialog::choose()
{
    m_chosen = selectedName();
    // Empty when nothing is selected, as with an empty list.
    if (m_chosen.isEmpty()) {
        m_dialogs.inform(QStringLiteral("请先添加学员，再选择。"), QStringLiteral("选择学员"));
        return;
    }
    accept();
}

}  // namespace results
