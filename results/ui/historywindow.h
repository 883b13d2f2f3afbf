#pragma once

#include "historymodule.h"
#include "results/history.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace common {
class UserDialogs;
}

namespace results {

// 成绩记录: one pupil's history (line charts per activity, the flash grade,
// the sessions, each opening its items) and a class's table of the last
// week, with filters by days and activity and exports of what is shown.
// The window reads through History; it holds no rule of its own.
class HistoryWindow : public QWidget, public HistoryView {
    Q_OBJECT
public:
    // The store is asked for on every read, so the window follows a change
    // of database; nothing from `store` means it cannot be opened now.
    HistoryWindow(StoreSource store, common::UserDialogs& dialogs, QWidget* parent = nullptr);
    HistoryWindow(ResultsStore& store, common::UserDialogs& dialogs, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // Shows this pupil (the program's current one), or the first pupil when empty.
    void showPupil(const QString& pupil) override;
    void showClass(const QString& classText);
    void setFilter(const ReportFilter& filter);
    ReportFilter filter() const;
    // Reads the pupils and the shown view from the store again.
    void refresh() override;

    // A further pupil view (the per-rhyme table): `create` makes the widget
    // the first time its tab is shown, `show` fills it for the chosen pupil
    // and filter whenever those change while it is in view.
    void addPupilTab(const QString& title, TabCreator create, TabFiller show) override;
    QWidget* widget() override { return this; }

    // Writes the shown view (pupil or class) to `path` (.csv, .xlsx, .pdf);
    // empty on success, else the message.
    QString exportShown(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct ExtraTab;

    void buildFilters(QWidget* bar);
    QWidget* buildPupilView();
    QWidget* buildClassView();
    void fillPupils(const QList<Pupil>& pupils);
    void showChosenView();
    void showPupilView();
    void showClassView();
    void showExtraTab(int index);
    void openSession(int row);
    void openPupilOfClassRow(int row);
    void askExport(const QString& suffix, const QString& filter);
    void showError(const QString& message);
    QString chosenPupil() const;
    QString chosenClass() const;

    // The history over the store now in use; nothing (and a message shown) without one.
    std::optional<History> history();

    StoreSource m_store;
    common::UserDialogs& m_dialogs;
    QList<Pupil> m_pupils;
    PupilReport m_pupilReport;
    QList<ClassReport> m_classReports;
    bool m_filling = false;
    bool m_viewStale = true;  // the view has not been read since the window was made

    QComboBox* m_pupilBox = nullptr;
    QComboBox* m_classBox = nullptr;
    QDateEdit* m_fromEdit = nullptr;
    QDateEdit* m_toEdit = nullptr;
    QComboBox* m_activityBox = nullptr;
    QLabel* m_message = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_summary = nullptr;
    QChartView* m_accuracyChart = nullptr;
    QChartView* m_speedChart = nullptr;
    QChartView* m_gradeChart = nullptr;
    QTableWidget* m_sessionTable = nullptr;
    QLabel* m_classHeading = nullptr;
    QTableWidget* m_classTable = nullptr;
    QList<std::shared_ptr<ExtraTab>> m_extraTabs;
};

// Fills a table widget with a report table (read-only cells, numbers to the right).
void fillTableWidget(QTableWidget& widget, const ReportTable& table);

}  // namespace results
