/*
 * Drives the main window's pupil-history action against a real store file kept in a temporary data
 * folder. SetUp records one practice for the pupil before the window exists. The history window is
 * built only on the first trigger and then shows that session. The test records a second practice
 * and triggers the action again, checking that the same window is reused and its table read again.
 */
#include "abacus/shell/ui/frmmain.h"
#include "results/outboxstore.h"
#include "results/sqlstore.h"
#include "results/storesettings.h"
#include "results/ui/historywindow.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace results;

class HistoryMenu : public testing::Test {
protected:
    void SetUp() override
    {
        testsupport::testApplication<QApplication>();
        testsupport::settingsFolder();
        // Pointing XDG_DATA_HOME at the temporary folder before recordPractice runs keeps the
        // store that OutboxStore::defaultLocalPath opens out of the real user data.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        recordPractice(u"王小明"_qs);
        savePupil(u"王小明"_qs);
    }

    // A practice of two questions, one right, in the program's own store file.
    void recordPractice(const QString& pupil)
    {
        auto opened = SqlStore::openSqlite(OutboxStore::defaultLocalPath());
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        SessionRecord session = SessionRecord::begin(Activity::Practice, pupil);
        session.addItem(u"1+2="_qs, u"3"_qs, true, 3000);
        session.addItem(u"2+2="_qs, u"5"_qs, false, 5000);
        // The session total is the sum of the two item times, 3000 + 5000.
        session.milliseconds = 8000;
        ASSERT_TRUE(opened.store->record(session)) << opened.store->lastError().toStdString();
    }

    QTemporaryDir m_data;
};

TEST_F(HistoryMenu, OpensTheCurrentPupilsHistoryMadeOnFirstUseAndReadAgainWhenReopened)
{
    testsupport::Fakes fakes;
    abacus::Frmmain window(testsupport::fakePlatform<abacus::Frmmain::Platform>(fakes));
    window.startUp({});
    EXPECT_EQ(window.findChild<HistoryWindow*>(u"Frmhistory"_qs), nullptr);  // not made at start-up

    QAction* open = window.findChild<QAction*>(u"pupilHistory"_qs);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), u"成绩记录(&H)..."_qs);
    open->trigger();
    auto* history = window.findChild<HistoryWindow*>(u"Frmhistory"_qs);
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    EXPECT_EQ(history->findChild<QComboBox*>(u"Cmbpupil"_qs)->currentText(), u"王小明"_qs);
    auto* sessions = history->findChild<QTableWidget*>(u"Tblsessions"_qs);
    ASSERT_EQ(sessions->rowCount(), 1);
    // Column 5 holds the score: one right answer of two gives 50.0%.
    EXPECT_EQ(sessions->item(0, 5)->text(), u"50.0%"_qs);

    history->close();
    recordPractice(u"王小明"_qs);
    open->trigger();
    EXPECT_EQ(window.findChild<HistoryWindow*>(u"Frmhistory"_qs), history);  // the same window, read again
    // The table pointer taken on the first open now counts two rows, so reopening refilled that
    // table rather than building a new window.
    EXPECT_EQ(sessions->rowCount(), 2);
}

}  // namespace
