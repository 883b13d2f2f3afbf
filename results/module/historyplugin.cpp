// tallyon-results.so: the history window, its charts and the results
// exports, loaded by historyModule() (results/ui/historymodule.cpp) when
// 成绩记录 or an export is first used. Tests link the same class in.

#include "results/ui/historymodule.h"
#include "results/ui/historywindow.h"
#include "results/ui/reportexport.h"

#include <QObject>

namespace results {

class TallyonHistoryModule : public QObject, public HistoryModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TALLYON_HISTORY_MODULE_IID)
    Q_INTERFACES(results::HistoryModule)
public:
    HistoryView* createHistoryWindow(HistoryView::StoreSource store, common::UserDialogs& dialogs,
                                     QWidget* parent) override
    {
        return new HistoryWindow(std::move(store), dialogs, parent);
    }

    QString writeResultsFile(ResultsStore& store, const QString& pupil, const QString& path) override
    {
        return results::writeResultsFile(store, pupil, path);
    }
};

}  // namespace results

#include "historyplugin.moc"
