/*
 * Opens the history window, creating it from the history module on first use and reusing it
 * afterwards. If the window has been destroyed, the QPointer becomes null and the next open
 * creates a fresh one.
 */
#include "historyopener.h"

#include "common/platform.h"

namespace results {

HistoryOpener::HistoryOpener(QWidget* parent, HistoryView::StoreSource store, common::UserDialogs& dialogs,
                             Prepare prepare)
    : m_parent(parent), m_store(std::move(store)), m_dialogs(dialogs), m_prepare(std::move(prepare))
{
}

void HistoryOpener::open(const QString& pupil)
{
    // The view is refreshed only when the window already exists; a new window has just read the
    // store in its constructor.
    if (m_window) {
        m_view->refresh();  // what was recorded since it was last open
    } else {
        QString error;
        HistoryModule* module = historyModule(&error);
        if (!module) {
            m_dialogs.inform(error, QStringLiteral("成绩记录"), common::MessageIcon::Warning);
            return;
        }
        m_view = module->createHistoryWindow(m_store, m_dialogs, m_parent);
        m_window = m_view->widget();
        // prepare runs once, right after creation, so extra tabs exist before the first showPupil
        // picks the view.
        if (m_prepare)
            m_prepare(*m_view);
    }
    m_view->showPupil(pupil);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

}  // namespace results
