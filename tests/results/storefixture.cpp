/*
 * Holds the shared fixture state. One PostgreSQL cluster is started lazily and lives for the whole
 * test program, fresh uniquely named databases are made on it, and StoreTest::SetUp opens a new
 * SQLite file or server database for each test.
 */
#include "storefixture.h"

#include <QUuid>

namespace resultstest {
namespace {

std::unique_ptr<testsupport::PgCluster> g_cluster;
QString g_why;
// Set on the first call, so a cluster that failed to start is not tried again by later tests.
bool g_tried = false;

class ClusterEnvironment : public testing::Environment {
public:
    void TearDown() override { g_cluster.reset(); }
};

// gtest takes ownership of the environment; its TearDown runs after all tests and stops the
// cluster.
const auto* const g_environment = testing::AddGlobalTestEnvironment(new ClusterEnvironment);

}  // namespace

testsupport::PgCluster* cluster(QString* why)
{
    if (!g_tried) {
        g_tried = true;
        // g_why receives the reason when start gives no cluster; every later call reports that
        // same reason.
        g_cluster = testsupport::PgCluster::start(&g_why);
    }
    if (why)
        *why = g_why;
    return g_cluster.get();
}

QString freshDatabase()
{
    // Id128 gives 32 hex digits without braces; the leading "t" makes the name start with a
    // letter.
    const QString name = QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    // An empty string means there is no cluster or the database could not be created.
    return cluster() && cluster()->createDatabase(name) ? cluster()->address(name) : QString();
}

void StoreTest::SetUp()
{
    testsupport::testApplication<QCoreApplication>();
    if (GetParam() == StoreKind::SQLite) {
        auto opened = results::SqlStore::openSqlite(m_folder.filePath(QStringLiteral("results.sqlite")));
        ASSERT_TRUE(opened.store) << opened.error.toStdString();
        m_store = std::move(opened.store);
        return;
    }
    QString why;
    if (!cluster(&why)) {
        // Without the package the server cases cannot run; with it they must.
        if (why.contains(QStringLiteral("not installed")))
            GTEST_SKIP() << why.toStdString();
        FAIL() << why.toStdString();
    }
    const QString address = freshDatabase();
    // An empty address means database creation failed, which fails the test instead of skipping
    // it.
    ASSERT_FALSE(address.isEmpty());
    auto opened = results::SqlStore::openServer(*results::parseServerAddress(address).address);
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    m_store = std::move(opened.store);
}

}  // namespace resultstest
