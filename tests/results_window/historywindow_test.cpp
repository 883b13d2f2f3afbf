#include "results/reportfiles.h"
#include "results/sqlstore.h"
#include "results/ui/historywindow.h"

#include "packagereader.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace results {
namespace {

class HistoryWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::testApplication<QApplication>();
        auto opened = SqlStore::openSqlite(m_folder.filePath(u"results.sqlite"_qs));
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        m_store = std::move(opened.store);
        ASSERT_TRUE(m_store->addPupil({u"王小明"_qs, u"三年级一班"_qs}));
        ASSERT_TRUE(m_store->addPupil({u"李, \"红\""_qs, u"三年级一班"_qs}));
    }

    // A practice of three questions, two right, as the practice panel records one.
    void recordPractice(const QString& pupil, const QDateTime& started)
    {
        SessionRecord session = SessionRecord::begin(Activity::Practice, pupil);
        session.started = started;
        session.addItem(u"12+34="_qs, u"46"_qs, true, 4000);
        session.addItem(u"56-7="_qs, u"48"_qs, false, 6000);
        session.addItem(u"8×9="_qs, u"72"_qs, true, 2000);
        session.milliseconds = 12000;
        ASSERT_TRUE(m_store->record(session)) << m_store->lastError().toStdString();
    }

    // A flash 检定 of two runs at 八级, both right.
    void recordFlash(const QString& pupil, const QDateTime& started)
    {
        SessionRecord session = SessionRecord::begin(Activity::Flash, pupil);
        session.started = started;
        session.detail = uR"({"grade":"八级","exam":true,"passed":true})"_qs;
        session.addItem(u"3+5+2+7+1+4+6"_qs, u"28"_qs, true, 7000, uR"({"grade":"八级"})"_qs);
        session.addItem(u"9+1+8+2+7+3+5"_qs, u"35"_qs, true, 7000, uR"({"grade":"八级"})"_qs);
        session.milliseconds = 20000;
        ASSERT_TRUE(m_store->record(session)) << m_store->lastError().toStdString();
    }

    template <typename T> T* child(QWidget& window, const QString& name)
    {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SqlStore> m_store;
    testsupport::FakeDialogs m_dialogs;
};

TEST_F(HistoryWindowTest, PupilViewShowsTheSessionsTheChartsAndASessionsItems)
{
    const QDateTime yesterday = QDateTime(QDate::currentDate().addDays(-1), QTime(9, 30));
    recordPractice(u"王小明"_qs, yesterday);
    recordFlash(u"王小明"_qs, yesterday.addSecs(3600));
    recordPractice(u"王小明"_qs, QDateTime::currentDateTime().addSecs(-60));
    recordPractice(u"李, \"红\""_qs, yesterday);

    HistoryWindow window(*m_store, m_dialogs);
    window.showPupil(u"王小明"_qs);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto* sessions = child<QTableWidget>(window, u"Tblsessions"_qs);
    ASSERT_EQ(sessions->rowCount(), 3);
    EXPECT_EQ(sessions->item(0, 2)->text(), u"练习"_qs);
    EXPECT_EQ(sessions->item(0, 5)->text(), u"66.7%"_qs);
    EXPECT_EQ(sessions->item(1, 2)->text(), u"闪电心算"_qs);
    EXPECT_EQ(sessions->item(1, 5)->text(), u"100.0%"_qs);
    EXPECT_EQ(child<QLabel>(window, u"Lblsummary"_qs)->text(),
              u"王小明：共 3 次，8 题，答对 6 题，正确率 75.0%，每题平均 5.5 秒"_qs);

    // One line per activity, two days of practice.
    QChart* accuracy = child<QChartView>(window, u"Chtaccuracy"_qs)->chart();
    ASSERT_EQ(accuracy->series().size(), 2);
    EXPECT_EQ(accuracy->series().at(0)->name(), u"练习"_qs);
    EXPECT_EQ(child<QChartView>(window, u"Chtspeed"_qs)->chart()->series().size(), 2);
    auto* grade = child<QChartView>(window, u"Chtgrade"_qs);
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(grade->chart()->series().size(), 2);

    // Only the practice: no grade chart, two rows.
    auto* activity = child<QComboBox>(window, u"Cmbactivity"_qs);
    activity->setCurrentIndex(activity->findText(u"练习"_qs));
    EXPECT_EQ(sessions->rowCount(), 2);
    EXPECT_FALSE(grade->isVisible());
    activity->setCurrentIndex(0);

    // The days: from today only.
    child<QDateEdit>(window, u"Datefrom"_qs)->setDate(QDate::currentDate());
    EXPECT_EQ(sessions->rowCount(), 1);
    child<QDateEdit>(window, u"Datefrom"_qs)->setDate(QDate::currentDate().addDays(2));
    EXPECT_TRUE(child<QLabel>(window, u"Lblmessage"_qs)->isVisible());  // from after to
    child<QDateEdit>(window, u"Datefrom"_qs)->setDate(QDate::currentDate().addYears(-1));
    EXPECT_FALSE(child<QLabel>(window, u"Lblmessage"_qs)->isVisible());
    ASSERT_EQ(sessions->rowCount(), 3);

    // A double click opens the session's items.
    Q_EMIT sessions->cellDoubleClicked(0, 0);
    auto* items = window.findChild<QDialog*>(u"Frmsessionitems"_qs);
    ASSERT_NE(items, nullptr);
    auto* itemTable = items->findChild<QTableWidget*>(u"Tblitems"_qs);
    ASSERT_EQ(itemTable->rowCount(), 3);
    EXPECT_EQ(itemTable->item(1, 1)->text(), u"56-7="_qs);
    EXPECT_EQ(itemTable->item(1, 2)->text(), u"48"_qs);
    EXPECT_EQ(itemTable->item(1, 3)->text(), u"✗"_qs);
    EXPECT_EQ(itemTable->item(1, 4)->text(), u"6.0"_qs);
    items->close();
}

TEST_F(HistoryWindowTest, ClassViewListsEveryPupilAndOpensOne)
{
    recordPractice(u"李, \"红\""_qs, QDateTime::currentDateTime().addSecs(-60));
    ASSERT_TRUE(m_store->addPupil({u"张三"_qs, u"三年级二班"_qs}));
    HistoryWindow window(*m_store, m_dialogs);
    window.showClass(u"三年级一班"_qs);
    auto* table = child<QTableWidget>(window, u"Tblclass"_qs);
    ASSERT_EQ(table->rowCount(), 2);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(u'|');
    }
    EXPECT_TRUE(rows.contains(u"李, \"红\"|练习|1|3|2|66.7%|"_qs)) << rows.join(u'\n').toStdString();
    EXPECT_TRUE(rows.contains(u"王小明|—|0|0|0|—|"_qs)) << rows.join(u'\n').toStdString();

    auto* classes = child<QComboBox>(window, u"Cmbclass"_qs);
    EXPECT_EQ(classes->count(), 2);
    classes->setCurrentIndex(classes->findText(u"三年级二班"_qs));
    EXPECT_EQ(table->rowCount(), 1);

    classes->setCurrentIndex(classes->findText(u"三年级一班"_qs));
    const int row = table->findItems(u"李, \"红\""_qs, Qt::MatchExactly).first()->row();
    Q_EMIT table->cellDoubleClicked(row, 0);
    EXPECT_EQ(child<QTabWidget>(window, u"Tabhistory"_qs)->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(window, u"Cmbpupil"_qs)->currentText(), u"李, \"红\""_qs);
    EXPECT_EQ(child<QTableWidget>(window, u"Tblsessions"_qs)->rowCount(), 1);
}

TEST_F(HistoryWindowTest, ExportsWhatIsShownAsCsvWorkbookAndPdf)
{
    recordPractice(u"王小明"_qs, QDateTime::currentDateTime().addDays(-2));
    recordFlash(u"王小明"_qs, QDateTime::currentDateTime().addSecs(-60));
    HistoryWindow window(*m_store, m_dialogs);
    window.showPupil(u"王小明"_qs);
    const QString csv = m_folder.filePath(u"王小明.csv"_qs), xlsx = m_folder.filePath(u"王小明"_qs),
                  pdf = m_folder.filePath(u"王小明.pdf"_qs), classPdf = m_folder.filePath(u"一班.pdf"_qs);
    m_dialogs.saveFileNames = QStringList{csv, xlsx, pdf};
    for (const QString& name : {u"menuexportcsv"_qs, u"menuexportxlsx"_qs, u"menuexportpdf"_qs})
        child<QAction>(window, name)->trigger();
    ASSERT_EQ(m_dialogs.messages.size(), 3);
    EXPECT_TRUE(m_dialogs.messages.at(1).text.contains(xlsx + u".xlsx"_qs));  // the ending added
    EXPECT_TRUE(m_dialogs.saveRequests.at(0).defaultPath.endsWith(u".csv"_qs));

    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csvFile.readAll().mid(3)).split(u"\r\n"_qs);
    EXPECT_EQ(lines.at(0), u"每天"_qs);
    EXPECT_EQ(lines.at(1), u"项目,日期,次数,题数,答对,正确率,每题秒"_qs);
    EXPECT_TRUE(lines.at(2).startsWith(u"练习,"_qs + QDate::currentDate().addDays(-2).toString(Qt::ISODate) +
                                       u",1,3,2,66.7%,4.0"_qs));
    EXPECT_TRUE(lines.contains(u"每次"_qs));

    const auto package = packagetest::readPackage(xlsx + u".xlsx"_qs);
    EXPECT_TRUE(package.contains(u"xl/worksheets/sheet2.xml"_qs));

    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdfFile.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF-"));
    const QRegularExpressionMatch pages = QRegularExpression(u"/Count (\\d+)"_qs).match(QString::fromLatin1(pdfBytes));
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_EQ(pages.captured(1), u"2"_qs);                                    // the charts, then the tables
    EXPECT_TRUE(pdfBytes.contains("/MediaBox [0 0 595.000000 842.000000]"));  // A4

    // The class view exports the class table; a name without a known ending is refused.
    window.showClass(u"三年级一班"_qs);
    EXPECT_TRUE(window.exportShown(classPdf).isEmpty());
    EXPECT_TRUE(QFile::exists(classPdf));
    EXPECT_FALSE(window.exportShown(m_folder.filePath(u"x.doc"_qs)).isEmpty());
    EXPECT_FALSE(QFile::exists(m_folder.filePath(u"x.doc"_qs)));
}

}  // namespace
}  // namespace results
