/*
 * Checks that the pupilHistory action opens a HistoryWindow on the pupil now taking the test.
 * SetUp first sets XDG_DATA_HOME to a temporary folder, then opens the SQLite store at
 * OutboxStore's default local path. It records one ComputerTest session for 李雷 with a single item
 * marked true and saves 李雷 as the pupil. The window is then found as a child of the main window,
 * with that pupil selected and one session row.
 */
#include "drillgen_window/windowfixture.h"

#include "results/outboxstore.h"
#include "results/sqlstore.h"
#include "results/storesettings.h"
#include "results/ui/historywindow.h"
#include "support/testapplication.h"

#include <QAction>
#include <QComboBox>
#include <QTableWidget>

namespace {

using namespace results;
using testlevels::named;

class DrillgenHistory : public windowtest::DrillgenWindow {
protected:
    void SetUp() override
    {
        DrillgenWindow::SetUp();
        testsupport::settingsFolder();
        // Set before the store path is taken, so the store opened next and the history window read
        // the same data.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        auto opened = SqlStore::openSqlite(OutboxStore::defaultLocalPath());
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        SessionRecord session = SessionRecord::begin(Activity::ComputerTest, QStringLiteral("李雷"));
        session.addItem(QStringLiteral("12+34="), QStringLiteral("46"), true, 0);
        ASSERT_TRUE(opened.store->record(session));
        savePupil(QStringLiteral("李雷"));
    }

    QTemporaryDir m_data;
};

TEST_F(DrillgenHistory, TheTestMenuOpensTheHistoryOfThePupilTakingTheTest)
{
    start({named("测试一级").line()});
    // The history window does not exist until the action is triggered.
    EXPECT_EQ(m_window->findChild<HistoryWindow*>(QStringLiteral("Frmhistory")), nullptr);
    find<QAction>(QStringLiteral("pupilHistory"))->trigger();
    auto* history = m_window->findChild<HistoryWindow*>(QStringLiteral("Frmhistory"));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->findChild<QComboBox*>(QStringLiteral("Cmbpupil"))->currentText(), QStringLiteral("李雷"));
    auto* sessions = history->findChild<QTableWidget*>(QStringLiteral("Tblsessions"));
    ASSERT_EQ(sessions->rowCount(), 1);
    // Column 2 of a session row shows the activity's label; ComputerTest reads 电脑测试.
    EXPECT_EQ(sessions->item(0, 2)->text(), QStringLiteral("电脑测试"));
}

}  // namespace
