#pragma once

#include "results/history.h"

#include <QString>
#include <QtPlugin>

#include <functional>

class QWidget;

namespace common {
class UserDialogs;
}

namespace results {

class ResultsStore;

// The history window as the programs drive it (HistoryWindow is the one kind).
class HistoryView {
public:
    // The store is asked for on every read; nothing means it cannot be opened now.
    using StoreSource = std::function<ResultsStore*()>;
    // A further pupil view: `create` makes the widget the first time its tab
    // is shown, `show` fills it for the chosen pupil and filter.
    using TabCreator = std::function<QWidget*(QWidget* parent)>;
    using TabFiller = std::function<void(QWidget* widget, const QString& pupil, const ReportFilter& filter)>;

    virtual QWidget* widget() = 0;
    // Shows this pupil, or the first pupil when empty.
    virtual void showPupil(const QString& pupil) = 0;
    // Reads the pupils and the shown view from the store again.
    virtual void refresh() = 0;
    virtual void addPupilTab(const QString& title, TabCreator create, TabFiller show) = 0;

protected:
    ~HistoryView() = default;  // the widget owns the view: it goes with its Qt parent
};

// The history window, its charts and the .xlsx/.pdf exports behind a plugin
// boundary. They bring Qt Charts, OpenGL and libxlsxwriter into the process;
// linked into the programs they would all be loaded and relocated before the
// first window. The module tallyon-results.so beside the programs links
// them, and historyModule() loads it the first time one of them is used.
class HistoryModule {
public:
    virtual ~HistoryModule() = default;
    // The window (hidden) as a child window of `parent`.
    virtual HistoryView* createHistoryWindow(HistoryView::StoreSource store, common::UserDialogs& dialogs,
                                             QWidget* parent) = 0;
    // The results list as a .csv, .xlsx or .pdf file: one pupil's (with
    // `pupil`) or everyone's. Empty on success, else the message. PDF needs
    // a QApplication.
    virtual QString writeResultsFile(ResultsStore& store, const QString& pupil, const QString& path) = 0;
};

// The module beside the program (or one linked in, as tests do); nothing,
// and the message for the user in `error`, when it is missing or broken.
HistoryModule* historyModule(QString* error);
// The module at `path` (tests).
HistoryModule* historyModuleAt(const QString& path, QString* error);

}  // namespace results

#define TALLYON_HISTORY_MODULE_IID "org.tallyon.HistoryModule/1.0"
Q_DECLARE_INTERFACE(results::HistoryModule, TALLYON_HISTORY_MODULE_IID)
