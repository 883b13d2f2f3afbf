/*
 * Starts many recorder processes at once against one new store and checks that nothing they wrote
 * is lost. The store is first a local SQLite file, then a fresh PostgreSQL database when a cluster
 * can start. recordFromManyProcesses launches every process before it waits on any, so their
 * writes overlap. Each test then opens the store itself and checks the session, item and pupil
 * counts against the constants.
 */
#include "storefixture.h"

#include "results/outboxstore.h"

#include <QProcess>

#include <vector>

namespace resultstest {
namespace {

// Forty writers at once is the load on one store; each one records kSessionsEach sessions of
// kItemsEach items.
constexpr int kProcesses = 40;
constexpr int kSessionsEach = 3;
constexpr int kItemsEach = 10;

// Starts kProcesses recorders at once against an empty store; true when all succeed.
void recordFromManyProcesses(const QString& localPath, const QString& server)
{
    // QProcess cannot be copied or moved, so each one is held through a unique_ptr in the vector.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int n = 0; n < kProcesses; ++n) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessChannelMode(QProcess::MergedChannels);
        // Arguments follow the recorder's usage: "-" means no server. The pupil name cycles with n
        // % 7, so the 40 processes share 7 names, which is why pupils() must come back with 7.
        processes.back()->start(QStringLiteral(RECORDER),
                                {localPath, server.isEmpty() ? QStringLiteral("-") : server,
                                 QStringLiteral("学员%1").arg(n % 7), QString::number(kSessionsEach),
                                 QString::number(kItemsEach)});
    }
    for (auto& process : processes) {
        // Each process gets up to 300000 ms (five minutes); its merged stdout and stderr are
        // printed when its exit code is not 0.
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAll().toStdString();
    }
}

class ConcurrencyTest : public testing::Test {
protected:
    void SetUp() override { testsupport::testApplication<QCoreApplication>(); }
    QTemporaryDir m_folder;
};

TEST_F(ConcurrencyTest, FortyProcessesRecordIntoOneNewFileAndNothingIsLost)
{
    const QString path = m_folder.filePath(QStringLiteral("results.sqlite"));
    recordFromManyProcesses(path, {});
    auto store = results::SqlStore::openSqlite(path);
    ASSERT_TRUE(store.store);
    // 40 processes × 3 sessions = 120 sessions, and 120 × 10 = 1200 items below.
    EXPECT_EQ(store.store->sessions({})->size(), kProcesses * kSessionsEach);
    EXPECT_EQ(store.store->items(results::SessionQuery{})->size(), kProcesses * kSessionsEach * kItemsEach);
    EXPECT_EQ(store.store->pupils()->size(), 7);
}

TEST_F(ConcurrencyTest, FortyProcessesRecordIntoOneNewServerDatabaseAndNothingIsLost)
{
    QString why;
    if (!cluster(&why))
        GTEST_SKIP() << why.toStdString();
    const QString address = freshDatabase();
    // The recorder always takes a local file, even when it writes to the server.
    recordFromManyProcesses(m_folder.filePath(QStringLiteral("results.sqlite")), address);
    auto store = results::SqlStore::openServer(*results::parseServerAddress(address).address);
    ASSERT_TRUE(store.store);
    EXPECT_EQ(store.store->sessions({})->size(), kProcesses * kSessionsEach);
    EXPECT_EQ(store.store->items(results::SessionQuery{})->size(), kProcesses * kSessionsEach * kItemsEach);
    EXPECT_EQ(store.store->pupils()->size(), 7);
}

}  // namespace
}  // namespace resultstest
