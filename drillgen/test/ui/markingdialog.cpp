/*
 * Shows the marking of a handed-in test. At the top is a label built from the markingSummary
 * lines. Under it comes praise when no item is wrong or empty, otherwise a read-only table of
 * those items, and last an OK button that accepts the dialog.
 */
#include "markingdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace drillgen {
namespace {

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment, const QColor& colour = {})
{
    // The flags leave out ItemIsEditable, so cells can be selected but not edited; an invalid
    // default colour keeps the table's own text colour.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (colour.isValid())
        item->setForeground(colour);
    return item;
}

QTableWidget* wrongItemTable(const QList<MarkedItem>& wrong, QWidget* parent)
{
    // One row per wrong or empty item and four columns: label, question, typed answer, correct
    // answer.
    auto* table = new QTableWidget(int(wrong.size()), 4, parent);
    table->setObjectName(QStringLiteral("wrongItems"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("题号"), QStringLiteral("题目"), QStringLiteral("你的答案"), QStringLiteral("正确答案")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QColor red(0xc0, 0, 0);
    for (int row = 0; row < wrong.size(); ++row) {
        const MarkedItem& item = wrong.at(row);
        table->setItem(row, 0, cell(itemLabel(item), Qt::AlignLeft));
        table->setItem(row, 1, cell(item.question, Qt::AlignRight));
        // An empty answer shows a grey centred placeholder, and a wrong one shows in red.
        table->setItem(row, 2, item.typed.isEmpty() ? cell(QStringLiteral("（未答）"), Qt::AlignCenter, Qt::gray)
                                                    : cell(item.typed, Qt::AlignRight, red));
        table->setItem(row, 3, cell(item.correct, Qt::AlignRight));
    }
    // Every column is first sized to its contents, then the question column is set to take the
    // spare width; the second call overrides the first for column 1 only.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return table;
}

}  // namespace

MarkingDialog::MarkingDialog(const Marking& marking, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MarkingDialog"));
    setWindowTitle(QStringLiteral("成绩"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    auto* summary = new QLabel(markingSummary(marking).join(u'\n'), this);
    summary->setObjectName(QStringLiteral("summary"));
    QFont larger = summary->font();
    // The summary is drawn 1.15 times the default point size.
    larger.setPointSizeF(larger.pointSizeF() * 1.15);
    summary->setFont(larger);
    layout->addWidget(summary);
    if (marking.wrong.isEmpty()) {
        auto* praise = new QLabel(QStringLiteral("全部答对，真棒！"), this);
        praise->setObjectName(QStringLiteral("allRight"));
        praise->setStyleSheet(QStringLiteral("color: #007000;"));
        layout->addWidget(praise);
    } else {
        layout->addWidget(new QLabel(QStringLiteral("做错和没做的题："), this));
        layout->addWidget(wrongItemTable(marking.wrong, this));
        // Only the dialog with the table is enlarged; the praise-only one keeps its natural size.
        resize(760, 500);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace drillgen
