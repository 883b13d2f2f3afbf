#include "results/sqlstore.h"
#include "results/ui/historymodule.h"
#include "results/ui/historyopener.h"

#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace results {
namespace {

class HistoryModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::testApplication<QApplication>();
        auto opened = SqlStore::openSqlite(m_folder.filePath(u"results.sqlite"_qs));
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        m_store = std::move(opened.store);
        SessionRecord session = SessionRecord::begin(Activity::Practice, u"王小明"_qs);
        session.addItem(u"1+2="_qs, u"3"_qs, true, 3000);
        session.milliseconds = 3000;
        ASSERT_TRUE(m_store->record(session)) << m_store->lastError().toStdString();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SqlStore> m_store;
    testsupport::FakeDialogs m_dialogs;
};

TEST_F(HistoryModuleTest, TheBuiltModuleMakesTheWindowWithItsChartsAndWritesTheExports)
{
    QString error;
    HistoryModule* module = historyModuleAt(QStringLiteral(HISTORY_MODULE_PATH), &error);
    ASSERT_NE(module, nullptr) << error.toStdString();

    QWidget parent;
    HistoryView* view = module->createHistoryWindow([this] { return m_store.get(); }, m_dialogs, &parent);
    QWidget* window = view->widget();
    EXPECT_EQ(window->objectName(), u"Frmhistory"_qs);
    EXPECT_EQ(window->parentWidget(), &parent);
    bool filled = false;
    view->addPupilTab(u"口诀统计"_qs, [](QWidget* p) { return new QWidget(p); },
                      [&](QWidget*, const QString&, const ReportFilter&) { filled = true; });
    view->showPupil(u"王小明"_qs);
    window->show();
    EXPECT_EQ(window->findChild<QComboBox*>(u"Cmbpupil"_qs)->currentText(), u"王小明"_qs);
    EXPECT_EQ(window->findChild<QTableWidget*>(u"Tblsessions"_qs)->rowCount(), 1);
    int charts = 0;
    for (const QWidget* child : window->findChildren<QWidget*>())
        charts += child->inherits("QChartView");
    EXPECT_EQ(charts, 3);
    EXPECT_FALSE(filled);  // the extra tab is filled when it is shown

    const struct {
        const char* name;
        QByteArray start;
    } files[] = {{"成绩.csv", "\xEF\xBB\xBF"}, {"成绩.xlsx", "PK"}, {"成绩.pdf", "%PDF"}};
    for (const auto& file : files) {
        const QString path = m_folder.filePath(QString::fromUtf8(file.name));
        EXPECT_EQ(module->writeResultsFile(*m_store, u"王小明"_qs, path), QString()) << file.name;
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.name;
        EXPECT_TRUE(written.readAll().startsWith(file.start)) << file.name;
    }
}

TEST_F(HistoryModuleTest, AMissingOrForeignModuleIsReportedAndLoadsNothing)
{
    const QString junk = m_folder.filePath(u"tallyon-results.so"_qs);
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {m_folder.filePath(u"missing.so"_qs), "没有找到它"},
        {junk, "无法载入"},
        {QStringLiteral(SOUND_PLUGIN_PATH), "不是成绩记录模块"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(historyModuleAt(c.path, &error), nullptr) << c.path.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        EXPECT_TRUE(error.contains(u"请重新安装本程序"_qs)) << error.toStdString();
    }
}

// No module beside this test program: the menu item says so and makes no window.
TEST_F(HistoryModuleTest, WithoutTheModuleOpeningSaysSoInAMessageBox)
{
    QWidget parent;
    HistoryOpener opener(&parent, [this] { return m_store.get(); }, m_dialogs);
    opener.open(u"王小明"_qs);
    EXPECT_EQ(opener.window(), nullptr);
    ASSERT_EQ(m_dialogs.messages.size(), 1);
    EXPECT_TRUE(m_dialogs.messages[0].text.contains(u"tallyon-results.so"_qs));
    EXPECT_EQ(m_dialogs.messages[0].icon, common::MessageIcon::Warning);
    opener.open(u"王小明"_qs);  // asked again: the same message, still no crash
    EXPECT_EQ(m_dialogs.messages.size(), 2);
}

}  // namespace
}  // namespace results
