/*
 * Tests OutboxStore, which writes to a local SQLite file and, when given a server address, to a
 * PostgreSQL database. While the server cannot be reached, it keeps sessions queued in the local
 * file. The cases are a corrupt local file moved aside, a newer schema refused locally and on the
 * server, queued sessions delivered exactly once after the server returns, and nothing queued when
 * there is no server. storeFor builds each store with a callback that appends user messages to
 * m_messages, so tests can check what the user was told and how often.
 */
#include "storefixture.h"

#include "results/outboxstore.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace resultstest {
namespace {

using results::Activity;
using results::OutboxStore;
using results::SessionRecord;

QByteArray contents(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened for reading.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SessionRecord practice(const QString& pupil, int items = 3)
{
    SessionRecord s = SessionRecord::begin(Activity::Practice, pupil);
    for (int i = 0; i < items; ++i)
        s.addItem(QStringLiteral("1+%1=").arg(i), QString::number(1 + i), true, 1000);
    return s;
}

class OutboxTest : public testing::Test {
protected:
    void SetUp() override { testsupport::testApplication<QCoreApplication>(); }
    QString localPath() const { return m_folder.filePath(QStringLiteral("results.sqlite")); }
    std::unique_ptr<OutboxStore> storeFor(const QString& server = {})
    {
        std::optional<results::ServerAddress> address;
        // An empty server string leaves the address unset, which gives a local-only store.
        if (!server.isEmpty())
            address = results::parseServerAddress(server).address;
        return std::make_unique<OutboxStore>(localPath(), address,
                                             [this](const QString& message) { m_messages << message; });
    }
    // Raises the stored schema version, as a later program would have.
    void markNewerSchema()
    {
        {
            // A named connection keeps this from touching the default connection. The inner block
            // destroys db and its queries before removeDatabase, which Qt needs before a
            // connection can be removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(localPath());
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(QStringLiteral("UPDATE schema_version SET version = 2"));
            // TRUNCATE checkpoints the write-ahead log into the main file, so the raw bytes read
            // afterwards already hold version 2.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    }

    QTemporaryDir m_folder;
    QStringList m_messages;
};

TEST_F(OutboxTest, ABrokenLocalFileIsMovedAsideAndANewOneMade)
{
    // Any bytes that are not an SQLite database will do; the copy moved aside is compared with
    // these exactly.
    const QByteArray garbage = QByteArray("not a database, but a pupil's precious file\n").repeated(200);
    {
        QFile file(localPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    auto store = storeFor();
    ASSERT_TRUE(store->open()) << store->lastError().toStdString();
    // Exactly one message: the notice that the file was renamed.
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.first().contains(QStringLiteral("已损坏或无法读取，已改名为"))) << m_messages.first().toStdString();
    // The moved file keeps the original name with a "损坏-" suffix; the pattern must match exactly
    // one such file.
    const QStringList aside = QDir(m_folder.path()).entryList({QStringLiteral("results.sqlite.损坏-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(contents(m_folder.filePath(aside.first())), garbage);
    // The replacement file must be usable at once.
    EXPECT_TRUE(store->record(practice(QStringLiteral("王小明"))));
    EXPECT_EQ(store->sessions({})->size(), 1);
}

TEST_F(OutboxTest, ANewerLocalSchemaIsRefusedAndLeftAsItIs)
{
    // Creates the file at the current version 1 before it is marked as newer.
    ASSERT_TRUE(storeFor()->record(practice(QStringLiteral("王小明"))));
    markNewerSchema();
    const QByteArray before = contents(localPath());
    auto store = storeFor();
    EXPECT_FALSE(store->open());
    EXPECT_FALSE(store->record(practice(QStringLiteral("王小明"))));
    EXPECT_TRUE(store->lastError().contains(QStringLiteral("成绩数据库的格式 (第 2 版) 比本程序 (第 1 版) 新")))
        << store->lastError().toStdString();
    // Destroys the store so it lets go of the file before its bytes are compared.
    store.reset();
    EXPECT_EQ(contents(localPath()), before);
    // Refusing a newer schema must not be treated like corruption: nothing is renamed aside.
    EXPECT_TRUE(QDir(m_folder.path()).entryList({QStringLiteral("*损坏*")}).isEmpty());
}

TEST_F(OutboxTest, ANewerServerSchemaIsRefused)
{
    QString why;
    if (!cluster(&why))
        GTEST_SKIP() << why.toStdString();
    const QString address = freshDatabase();
    ASSERT_TRUE(storeFor(address)->record(practice(QStringLiteral("甲"))));
    // psql takes the database name, which is the last '/' section of the address.
    ASSERT_TRUE(cluster()->psql(address.section(u'/', -1), QStringLiteral("UPDATE schema_version SET version = 9")));
    auto store = storeFor(address);
    EXPECT_FALSE(store->open());
    EXPECT_TRUE(store->lastError().contains(QStringLiteral("(第 9 版) 比本程序"))) << store->lastError().toStdString();
    // The refused open leaves the session already stored on the server in place.
    EXPECT_EQ(cluster()->psql(address.section(u'/', -1), QStringLiteral("SELECT count(*) FROM sessions")),
              QStringLiteral("1"));
}

TEST_F(OutboxTest, SessionsWaitWhileTheServerIsDownAndArriveOnceWhenItIsBack)
{
    QString why;
    if (!cluster(&why))
        GTEST_SKIP() << why.toStdString();
    const QString address = freshDatabase();
    const QString database = address.section(u'/', -1);
    const SessionRecord first = practice(QStringLiteral("甲"));
    const SessionRecord second = practice(QStringLiteral("乙"), 5);
    const SessionRecord third = practice(QStringLiteral("甲"), 2);
    {
        auto lesson = storeFor(address);
        ASSERT_TRUE(lesson->open());
        ASSERT_TRUE(lesson->record(first));
        // The server stops mid-lesson; the next two sessions must be kept in the local queue.
        ASSERT_TRUE(cluster()->stop());
        EXPECT_TRUE(lesson->record(second));
        EXPECT_TRUE(lesson->record(third));
        EXPECT_TRUE(lesson->keptLocally());
        // Two sessions went to the queue, but the user hears about it only once.
        EXPECT_EQ(m_messages, QStringList{OutboxStore::kOutboxMessage});  // said once
        EXPECT_EQ(lesson->queuedCount(), 2);
    }
    ASSERT_TRUE(cluster()->startAgain());
    auto nextStart = storeFor(address);
    ASSERT_TRUE(nextStart->open());
    // Opening with the server back sends everything that was queued.
    EXPECT_EQ(nextStart->queuedCount(), 0);
    // A copy sent again (say the first send's answer was lost) changes nothing.
    {
        auto local = results::SqlStore::openSqlite(localPath());
        // Puts the second session in the queue again, behind the store's back, as a resend after a
        // lost reply.
        ASSERT_TRUE(local.store->queue(second));
    }
    EXPECT_TRUE(nextStart->sendOutbox());
    // The resent copy matches by uuid and adds nothing: 3 sessions and 3 + 5 + 2 = 10 items.
    EXPECT_EQ(cluster()->psql(database, QStringLiteral("SELECT count(*) FROM sessions")), QStringLiteral("3"));
    EXPECT_EQ(cluster()->psql(database, QStringLiteral("SELECT count(*) FROM items")), QStringLiteral("10"));
    const auto stored = nextStart->sessions({});
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 3);
    EXPECT_EQ(nextStart->items(second.uuid), second.items);
    EXPECT_FALSE(nextStart->keptLocally());
}

TEST_F(OutboxTest, WithoutAServerNothingIsQueued)
{
    auto store = storeFor();
    ASSERT_TRUE(store->open());
    EXPECT_TRUE(store->record(practice(QStringLiteral("王小明"))));
    // With no server address, record writes only the local file and never queues or sends a
    // message.
    EXPECT_EQ(store->queuedCount(), 0);
    EXPECT_TRUE(m_messages.isEmpty());
}

}  // namespace
}  // namespace resultstest
