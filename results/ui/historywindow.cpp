/*
 * Implements the history window: a filter bar, a pupil tab with three charts and a session table,
 * a class tab with a weekly table, and any extra pupil tabs added later. Every filter or tab
 * change funnels into showChosenView, which reads the store again through history() and redraws
 * only the current tab; m_filling suppresses that while several widgets are set together. The last
 * pupil report and class reports read are kept, so double-clicks and exports act on what is shown.
 * Store errors appear in a red label above the tabs, not in a dialog.
 */
#include "historywindow.h"

#include "historycharts.h"
#include "reportexport.h"
#include "results/sessioncsv.h"

#include "common/platform.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace results {
namespace {

// The session uuid is stored on the first cell of each session row under this role, because the
// uuid column itself is hidden.
constexpr int kUuidRole = Qt::UserRole + 1;
const QString kSessionUuidHeader = QStringLiteral("编号");
const QString kPupilHeader = QStringLiteral("学员");

QChartView* chartView(const QString& name, QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(260, 220);
    return view;
}

// The view shows `chart` from now on; the one it showed before goes.
void replaceChart(QChartView* view, QChart* chart)
{
    // The view takes the new chart and releases the old one, so the old chart is deleted here;
    // otherwise each redraw would leave the earlier charts behind.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

QTableWidget* tableWidget(const QString& name, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// A session's items in a window of their own.
void showSessionItems(QWidget* parent, const QString& title, const QList<ItemRecord>& items)
{
    // The dialog is modeless and deletes itself when closed, so several sessions can be open side
    // by side without anything to clean up.
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("Frmsessionitems"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    QTableWidget* table = tableWidget(QStringLiteral("Tblitems"), dialog);
    fillTableWidget(*table, itemTable(items));
    layout->addWidget(table);
    auto* close = new QPushButton(QStringLiteral("关闭"), dialog);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    dialog->resize(560, 480);
    dialog->show();
}

// A file name that says what the export holds: 成绩记录-王小明-2026-12-13.csv.
QString defaultExportPath(const QString& what, const QString& suffix)
{
    QString name = QStringLiteral("成绩记录-") + what + u'-' + QDate::currentDate().toString(Qt::ISODate) + suffix;
    // Characters not allowed in file names on common systems are turned into underscores, since a
    // pupil or class name may contain them.
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

}  // namespace

// The page is the tab placed in m_tabs at once; the widget stays null until create is first called
// for that page.
struct HistoryWindow::ExtraTab {
    TabCreator create;
    TabFiller show;
    QWidget* page = nullptr;
    QWidget* widget = nullptr;
};

// Wraps a fixed store in a source that always returns it; the store must outlive the window.
HistoryWindow::HistoryWindow(ResultsStore& store, common::UserDialogs& dialogs, QWidget* parent)
    : HistoryWindow([&store] { return &store; }, dialogs, parent)
{
}

HistoryWindow::HistoryWindow(StoreSource store, common::UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(std::move(store)), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Frmhistory"));
    setWindowTitle(QStringLiteral("成绩记录"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QWidget(this);
    buildFilters(bar);
    layout->addWidget(bar);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Lblmessage"));
    m_message->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_message->setWordWrap(true);
    m_message->hide();
    layout->addWidget(m_message);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("Tabhistory"));
    m_tabs->addTab(buildPupilView(), QStringLiteral("学员"));
    m_tabs->addTab(buildClassView(), QStringLiteral("班级"));
    layout->addWidget(m_tabs, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { showChosenView(); });
    resize(1120, 780);
    // The view is read when it is first shown or chosen, not twice.
    auto history = this->history();
    if (!history)
        return;
    if (const auto pupils = history->pupils())
        fillPupils(*pupils);
    else
        showError(history->lastError());
}

std::optional<History> HistoryWindow::history()
{
    // The source is called on every read, so a store that can be opened again later is picked up
    // without rebuilding the window.
    ResultsStore* store = m_store ? m_store() : nullptr;
    if (!store) {
        showError(QStringLiteral("成绩数据库无法打开，没有可显示的成绩。"));
        return std::nullopt;
    }
    return History(*store);
}

void HistoryWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A view marked stale is read now that the window is visible; showChosenView clears the mark.
    if (m_viewStale)
        showChosenView();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::buildFilters(QWidget* bar)
{
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto label = [bar, row](const QString& text) { row->addWidget(new QLabel(text, bar)); };
    label(QStringLiteral("学员"));
    m_pupilBox = new QComboBox(bar);
    m_pupilBox->setObjectName(QStringLiteral("Cmbpupil"));
    m_pupilBox->setMinimumContentsLength(8);
    row->addWidget(m_pupilBox);
    label(QStringLiteral("班级"));
    m_classBox = new QComboBox(bar);
    m_classBox->setObjectName(QStringLiteral("Cmbclass"));
    m_classBox->setMinimumContentsLength(8);
    row->addWidget(m_classBox);
    label(QStringLiteral("从"));
    // The default span is exactly one year ending today, with today's date as the end.
    m_fromEdit = new QDateEdit(QDate::currentDate().addYears(-1).addDays(1), bar);
    m_fromEdit->setObjectName(QStringLiteral("Datefrom"));
    label(QStringLiteral("到"));
    m_toEdit = new QDateEdit(QDate::currentDate(), bar);
    m_toEdit->setObjectName(QStringLiteral("Dateto"));
    for (QDateEdit* edit : {m_fromEdit, m_toEdit}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // A change to either date redraws the current tab; a start later than the end is refused
        // in showChosenView.
        connect(edit, &QDateEdit::dateChanged, this, [this] { showChosenView(); });
    }
    // The start date edit is inserted before the label just added, so the row reads label, start,
    // label, end even though both edits are made after the labels.
    row->insertWidget(row->count() - 1, m_fromEdit);
    row->addWidget(m_toEdit);
    label(QStringLiteral("项目"));
    m_activityBox = new QComboBox(bar);
    m_activityBox->setObjectName(QStringLiteral("Cmbactivity"));
    // -1 stands for all activities; the other items carry the activity's integer value, which
    // filter() turns back into an Activity.
    m_activityBox->addItem(QStringLiteral("全部项目"), -1);
    for (const Activity activity : kAllActivities)
        m_activityBox->addItem(activityName(activity), int(activity));
    row->addWidget(m_activityBox);
    row->addStretch(1);

    auto* refreshButton = new QPushButton(QStringLiteral("刷新"), bar);
    refreshButton->setObjectName(QStringLiteral("Cmdrefresh"));
    refreshButton->setShortcut(QKeySequence::Refresh);
    connect(refreshButton, &QPushButton::clicked, this, &HistoryWindow::refresh);
    row->addWidget(refreshButton);
    auto* exportButton = new QPushButton(QStringLiteral("导出"), bar);
    exportButton->setObjectName(QStringLiteral("Cmdexport"));
    auto* menu = new QMenu(exportButton);
    const struct {
        QString name, text, suffix, filter;
    } exports[] = {
        {QStringLiteral("menuexportcsv"), QStringLiteral("导出为CSV文件(&C)..."), QStringLiteral(".csv"),
         QStringLiteral("CSV 文件 (*.csv)")},
        {QStringLiteral("menuexportxlsx"), QStringLiteral("导出为EXCEL文件(&E)..."), QStringLiteral(".xlsx"),
         QStringLiteral("Excel 工作簿 (*.xlsx)")},
        {QStringLiteral("menuexportpdf"), QStringLiteral("导出为PDF文件(&P)..."), QStringLiteral(".pdf"),
         QStringLiteral("PDF 文件 (*.pdf)")},
    };
    for (const auto& item : exports) {
        QAction* action = menu->addAction(item.text);
        action->setObjectName(item.name);
        connect(action, &QAction::triggered, this,
                [this, suffix = item.suffix, filter = item.filter] { askExport(suffix, filter); });
    }
    exportButton->setMenu(menu);
    row->addWidget(exportButton);

    connect(m_pupilBox, &QComboBox::currentIndexChanged, this, [this] {
        // m_tabs is checked because these boxes are built before the tab widget exists; switching
        // tabs here redraws through currentChanged, so only one read happens.
        if (m_tabs && m_tabs->currentIndex() == 1)
            m_tabs->setCurrentIndex(0);  // choosing a pupil shows that pupil
        else
            showChosenView();
    });
    connect(m_classBox, &QComboBox::currentIndexChanged, this, [this] {
        // Choosing a class switches to the class tab, whose change signal does the redraw; if that
        // tab is already shown, the redraw is asked for directly.
        if (m_tabs && m_tabs->currentIndex() != 1)
            m_tabs->setCurrentIndex(1);
        else
            showChosenView();
    });
    connect(m_activityBox, &QComboBox::currentIndexChanged, this, [this] { showChosenView(); });
}

QWidget* HistoryWindow::buildPupilView()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Tabpupil"));
    auto* layout = new QVBoxLayout(page);
    m_summary = new QLabel(page);
    m_summary->setObjectName(QStringLiteral("Lblsummary"));
    layout->addWidget(m_summary);
    auto* splitter = new QSplitter(Qt::Vertical, page);
    auto* charts = new QWidget(splitter);
    auto* chartRow = new QHBoxLayout(charts);
    chartRow->setContentsMargins(0, 0, 0, 0);
    m_accuracyChart = chartView(QStringLiteral("Chtaccuracy"), charts);
    m_speedChart = chartView(QStringLiteral("Chtspeed"), charts);
    m_gradeChart = chartView(QStringLiteral("Chtgrade"), charts);
    chartRow->addWidget(m_accuracyChart);
    chartRow->addWidget(m_speedChart);
    chartRow->addWidget(m_gradeChart);
    splitter->addWidget(charts);
    auto* sessions = new QWidget(splitter);
    auto* sessionLayout = new QVBoxLayout(sessions);
    sessionLayout->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(QStringLiteral("每次练习或测试一行，双击一行查看每道题。"), sessions);
    sessionLayout->addWidget(hint);
    m_sessionTable = tableWidget(QStringLiteral("Tblsessions"), sessions);
    // Only the row matters; openSession maps it to the session at the same index in m_pupilReport.
    connect(m_sessionTable, &QTableWidget::cellDoubleClicked, this, [this](int row) { openSession(row); });
    sessionLayout->addWidget(m_sessionTable);
    splitter->addWidget(sessions);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    return page;
}

QWidget* HistoryWindow::buildClassView()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Tabclass"));
    auto* layout = new QVBoxLayout(page);
    m_classHeading = new QLabel(page);
    m_classHeading->setObjectName(QStringLiteral("Lblclass"));
    layout->addWidget(m_classHeading);
    m_classTable = tableWidget(QStringLiteral("Tblclass"), page);
    m_classTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(m_classTable, &QTableWidget::cellDoubleClicked, this, [this](int row) { openPupilOfClassRow(row); });
    layout->addWidget(m_classTable, 1);
    return page;
}

void HistoryWindow::showPupil(const QString& pupil)
{
    // m_filling stops the box and tab changes below from each redrawing; a single showChosenView
    // follows. A pupil not in the box leaves the current choice as it is.
    m_filling = true;
    const int index = m_pupilBox->findData(pupil);
    if (index >= 0)
        m_pupilBox->setCurrentIndex(index);
    m_tabs->setCurrentIndex(0);
    m_filling = false;
    showChosenView();
}

void HistoryWindow::showClass(const QString& classText)
{
    m_filling = true;
    const int index = m_classBox->findData(classText);
    if (index >= 0)
        m_classBox->setCurrentIndex(index);
    m_tabs->setCurrentIndex(1);
    m_filling = false;
    showChosenView();
}

void HistoryWindow::setFilter(const ReportFilter& filter)
{
    m_filling = true;
    // An unset start maps to the edit's minimum date, which filter() reads back as no start; an
    // unset end maps to today.
    m_fromEdit->setDate(filter.from.isValid() ? filter.from : m_fromEdit->minimumDate());
    m_toEdit->setDate(filter.to.isValid() ? filter.to : QDate::currentDate());
    // findData gives -1 for an activity not in the box, and max(0, …) then falls back to all
    // activities.
    m_activityBox->setCurrentIndex(std::max(0, m_activityBox->findData(filter.activity ? int(*filter.activity) : -1)));
    m_filling = false;
    showChosenView();
}

ReportFilter HistoryWindow::filter() const
{
    ReportFilter filter{m_fromEdit->date(), m_toEdit->date(), std::nullopt};
    // The minimum date stands for no lower bound, so the report includes sessions of any age.
    if (m_fromEdit->date() == m_fromEdit->minimumDate())
        filter.from = QDate();
    const int activity = m_activityBox->currentData().toInt();
    if (activity >= 0)
        filter.activity = Activity(activity);
    return filter;
}

void HistoryWindow::refresh()
{
    auto history = this->history();
    if (!history)
        return;
    const auto pupils = history->pupils();
    if (!pupils) {
        showError(history->lastError());
        return;
    }
    fillPupils(*pupils);
    showChosenView();
}

void HistoryWindow::fillPupils(const QList<Pupil>& pupils)
{
    m_filling = true;
    // The current pupil and class are remembered before the boxes are cleared, then chosen again
    // by their data; if they are gone, the first entry is chosen instead.
    const QString pupil = chosenPupil(), classText = chosenClass();
    m_pupils = pupils;
    m_pupilBox->clear();
    for (const Pupil& p : pupils) {
        // The name is both the text and the data, so showPupil and openPupilOfClassRow can find a
        // pupil by name; the class title becomes the tooltip.
        m_pupilBox->addItem(p.name, p.name);
        m_pupilBox->setItemData(m_pupilBox->count() - 1, classTitle(p.classText), Qt::ToolTipRole);
    }
    m_classBox->clear();
    for (const QString& text : classTexts(pupils))
        m_classBox->addItem(classTitle(text), text);
    m_pupilBox->setCurrentIndex(std::max(0, m_pupilBox->findData(pupil)));
    m_classBox->setCurrentIndex(std::max(0, m_classBox->findData(classText)));
    m_filling = false;
}

QString HistoryWindow::chosenPupil() const
{
    return m_pupilBox->currentData().toString();
}

QString HistoryWindow::chosenClass() const
{
    return m_classBox->currentData().toString();
}

void HistoryWindow::showChosenView()
{
    // Nothing is drawn while widgets are being filled together, or before the tabs exist during
    // construction.
    if (m_filling || !m_tabs)
        return;
    if (m_fromEdit->date() > m_toEdit->date()) {
        showError(QStringLiteral("开始日期晚于结束日期，请重新选择日期。"));
        return;
    }
    m_message->hide();
    m_viewStale = false;
    const int tab = m_tabs->currentIndex();
    // Tab 0 is the pupil view, tab 1 the class view, and tab 2 onward are the extra tabs in the
    // order addPupilTab added them.
    if (tab == 1)
        showClassView();
    else if (tab >= 2)
        showExtraTab(tab - 2);
    else
        showPupilView();
}

void HistoryWindow::showPupilView()
{
    if (m_pupilBox->count() == 0) {
        m_summary->setText(QStringLiteral("还没有学员。请先在“学员名单”中添加学员。"));
        // With no pupils, an empty report is kept, so the charts below show their no-records title
        // and the session table is emptied.
        m_pupilReport = PupilReport{};
    } else {
        auto history = this->history();
        if (!history)
            return;
        const auto report = history->pupilReport(chosenPupil(), filter());
        if (!report) {
            showError(history->lastError());
            return;
        }
        m_pupilReport = *report;
        m_summary->setText(m_pupilReport.pupil + QStringLiteral("：") + summaryText(m_pupilReport.sessions));
    }
    const QList<ActivityDays> days = dailyTotals(m_pupilReport.sessions);
    replaceChart(m_accuracyChart, dailyChart(days, DailyMeasure::Accuracy));
    replaceChart(m_speedChart, dailyChart(days, DailyMeasure::SecondsPerQuestion));
    const QList<GradeDay> grades = flashGradeDays(m_pupilReport.sessions, m_pupilReport.flashItems);
    replaceChart(m_gradeChart, gradeChart(grades));
    // The grade chart is hidden for pupils with no grade days, leaving more room for the other two
    // charts.
    m_gradeChart->setVisible(!grades.isEmpty());
    const ReportTable table = sessionTable(m_pupilReport.sessions);
    fillTableWidget(*m_sessionTable, table);
    // The pupil column repeats the chosen pupil and the uuid column is internal, so both are
    // hidden rather than removed.
    m_sessionTable->setColumnHidden(int(table.headers.indexOf(kPupilHeader)), true);
    const int uuidColumn = int(table.headers.indexOf(kSessionUuidHeader));
    m_sessionTable->setColumnHidden(uuidColumn, true);
    // Row i of the table is taken to be session i of the report, so the uuid set here and the row
    // used in openSession both rely on sessionTable keeping the sessions' order.
    for (int row = 0; row < m_sessionTable->rowCount(); ++row)
        m_sessionTable->item(row, 0)->setData(kUuidRole, m_pupilReport.sessions.at(row).uuid);
    m_sessionTable->scrollToBottom();
}

void HistoryWindow::showClassView()
{
    if (m_classBox->count() == 0) {
        m_classHeading->setText(QStringLiteral("还没有学员。"));
        m_classReports.clear();
        // An empty class list still gets the table headers, with no rows.
        fillTableWidget(*m_classTable, classReportTable({}));
        return;
    }
    auto history = this->history();
    if (!history)
        return;
    const auto reports = history->classReports({chosenClass()}, filter());
    if (!reports) {
        showError(history->lastError());
        return;
    }
    m_classReports = *reports;
    // Only one class was asked for, so the first report is the chosen class.
    const ClassReport& report = m_classReports.first();
    // The week runs from weekEnd minus six days to weekEnd inclusive, which makes seven days.
    m_classHeading->setText(classTitle(report.classText) + QStringLiteral("：近7天 ") +
                            report.weekEnd.addDays(-6).toString(Qt::ISODate) + QStringLiteral(" 至 ") +
                            report.weekEnd.toString(Qt::ISODate) +
                            QStringLiteral("；趋势与前7天的正确率相比。双击一行查看该学员。"));
    fillTableWidget(*m_classTable, classReportTableOf(report));
    // Up in green, down in red, as teachers mark them.
    const int trend = m_classTable->columnCount() - 1;
    for (int row = 0; row < m_classTable->rowCount(); ++row) {
        QTableWidgetItem* arrow = m_classTable->item(row, trend);
        arrow->setTextAlignment(Qt::AlignCenter);
        if (arrow->text() == trendArrow(Trend::Up))
            arrow->setForeground(QColor(0x1E, 0x8E, 0x3E));
        else if (arrow->text() == trendArrow(Trend::Down))
            arrow->setForeground(QColor(0xC0, 0x39, 0x2B));
    }
}

void HistoryWindow::addPupilTab(const QString& title, TabCreator create, TabFiller show)
{
    // The tab is held by a shared pointer so the entry can live in m_extraTabs; its page is a
    // child of the window and is owned by Qt.
    auto tab = std::make_shared<ExtraTab>();
    tab->create = std::move(create);
    tab->show = std::move(show);
    tab->page = new QWidget(this);
    new QVBoxLayout(tab->page);
    m_extraTabs << tab;
    m_tabs->addTab(tab->page, title);
}

void HistoryWindow::showExtraTab(int index)
{
    if (index < 0 || index >= m_extraTabs.size())
        return;
    ExtraTab& tab = *m_extraTabs.at(index);
    if (!tab.widget) {
        // The widget is made only the first time the tab is shown; after that only show is called,
        // with the current pupil and filter.
        tab.widget = tab.create(tab.page);
        tab.page->layout()->addWidget(tab.widget);
    }
    tab.show(tab.widget, chosenPupil(), filter());
}

void HistoryWindow::openSession(int row)
{
    QTableWidgetItem* first = m_sessionTable->item(row, 0);
    // A missing item or a row past the kept report leaves the double-click without effect.
    if (!first || row >= m_pupilReport.sessions.size())
        return;
    const SessionRecord& session = m_pupilReport.sessions.at(row);
    auto history = this->history();
    if (!history)
        return;
    // The items are read by the uuid stored on the row, while the title uses the kept session
    // record for the same row.
    const auto items = history->items(first->data(kUuidRole).toString());
    if (!items) {
        showError(history->lastError());
        return;
    }
    showSessionItems(this,
                     session.pupil + QStringLiteral(" — ") + activityName(session.activity) + u' ' +
                         startText(session.started).replace(u'T', u' '),
                     *items);
}

void HistoryWindow::openPupilOfClassRow(int row)
{
    QTableWidgetItem* name = m_classTable->item(row, 0);
    // The first column holds the pupil's name, which is also the pupil box's data, so showPupil
    // can select it.
    if (name)
        showPupil(name->text());
}

QString HistoryWindow::exportShown(const QString& path)
{
    // The class tab exports the class reports last read; every other tab, extra tabs included,
    // exports the last pupil report.
    if (m_tabs->currentIndex() == 1)
        return exportClassReports(path, m_classReports);
    return exportPupilReport(path, m_pupilReport);
}

void HistoryWindow::askExport(const QString& suffix, const QString& filter)
{
    const QString what = m_tabs->currentIndex() == 1 ? classTitle(chosenClass()) : chosenPupil();
    QString path = m_dialogs.askSaveFileName(QStringLiteral("导出成绩"), filter, defaultExportPath(what, suffix));
    if (path.isEmpty())
        return;
    // A name typed without an extension gets the suffix of the chosen format, so exportShown can
    // tell the format from the path.
    if (QFileInfo(path).suffix().isEmpty())
        path += suffix;
    const QString failure = exportShown(path);
    if (failure.isEmpty())
        m_dialogs.inform(QStringLiteral("成绩已导出到：\n") + QDir::toNativeSeparators(path));
    else
        m_dialogs.inform(failure, common::defaultMessageTitle(), common::MessageIcon::Warning);
}

void HistoryWindow::showError(const QString& message)
{
    m_message->setText(message);
    m_message->show();
}

void fillTableWidget(QTableWidget& widget, const ReportTable& table)
{
    // clear() removes headers and items alike, so a table with fewer columns than before leaves
    // nothing stale behind.
    widget.clear();
    widget.setColumnCount(int(table.headers.size()));
    widget.setHorizontalHeaderLabels(table.headers);
    widget.setRowCount(int(table.rows.size()));
    for (int row = 0; row < table.rows.size(); ++row) {
        const QList<ReportCell>& cells = table.rows.at(row);
        for (int column = 0; column < cells.size(); ++column) {
            const ReportCell& cell = cells.at(column);
            auto* item = new QTableWidgetItem(
                cell.kind == ReportCell::Kind::DateTime ? QString(cell.text).replace(u'T', u' ') : cell.text);
            // All kinds other than text and date-time are right-aligned so that numbers line up;
            // cells missing from a short row stay empty.
            if (cell.kind != ReportCell::Kind::Text && cell.kind != ReportCell::Kind::DateTime)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            widget.setItem(row, column, item);
        }
    }
}

}  // namespace results
