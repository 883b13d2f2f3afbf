#pragma once

#include "historymodule.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace results {

// 学员 › 成绩记录 as both programs open it: the window is made from the
// history module the first time (the module is loaded then), and read again
// from the store when it is opened again.
class HistoryOpener {
public:
    // Called once on the new window, before it is first shown (extra tabs).
    using Prepare = std::function<void(HistoryView&)>;
    HistoryOpener(QWidget* parent, HistoryView::StoreSource store, common::UserDialogs& dialogs,
                  Prepare prepare = {});

    // Shows the window with `pupil`; a message box when the module cannot be loaded.
    void open(const QString& pupil);
    // The window; null until it is first opened.
    QWidget* window() const { return m_window; }

private:
    QWidget* m_parent;
    HistoryView::StoreSource m_store;
    common::UserDialogs& m_dialogs;
    Prepare m_prepare;
    QPointer<QWidget> m_window;
    HistoryView* m_view = nullptr;  // the same object as m_window
};

}  // namespace results
