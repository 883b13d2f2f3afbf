/*
 * Times recording one 20-item practice session, both in an SQLite file in a temporary folder and
 * on a PostgreSQL server. The server comes from TALLYON_BENCH_PG, or else a local cluster is
 * started. Each iteration gives a copy of the same session fresh UUIDs outside the timing, so
 * every record stores a new session rather than a duplicate. A failure to open a store or to
 * record skips the benchmark with the error text.
 */
#include "results/sqlstore.h"
#include "support/pgcluster.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    // The application is created once and never deleted; its argc and argv are static so they
    // outlive it.
    static auto* app = new QCoreApplication(argc, argv);
    return *app;
}

// A practice run of 20 questions, as a pupil makes it.
results::SessionRecord practiceRun()
{
    auto session = results::SessionRecord::begin(results::Activity::Practice, QStringLiteral("王小明"));
    for (int i = 0; i < 20; ++i)
        session.addItem(QStringLiteral("%1＋%2=").arg(1234 + i).arg(5678 - i), QStringLiteral("6912"), i % 4 != 0,
                        2500 + 37 * i);
    session.milliseconds = 60000;
    return session;
}

void recordSessions(benchmark::State& state, results::SqlStore& store)
{
    const results::SessionRecord run = practiceRun();
    for (auto _ : state) {
        // Copying the session and drawing the UUIDs are paused so that only store.record is
        // measured.
        state.PauseTiming();
        results::SessionRecord session = run;
        session.uuid = results::newUuid();
        for (results::ItemRecord& item : session.items)
            item.uuid = results::newUuid();
        state.ResumeTiming();
        if (!store.record(session))
            state.SkipWithError(store.lastError().toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations());
}

void RecordOneSessionSqlite(benchmark::State& state)
{
    application();
    QTemporaryDir folder;
    auto opened = results::SqlStore::openSqlite(folder.filePath(QStringLiteral("results.sqlite")));
    if (!opened.store) {
        state.SkipWithError(opened.error.toStdString().c_str());
        return;
    }
    recordSessions(state, *opened.store);
}
BENCHMARK(RecordOneSessionSqlite)->Unit(benchmark::kMillisecond);

void RecordOneSessionPostgresql(benchmark::State& state)
{
    application();
    // Static, so the cluster is started at most once per process even if this benchmark runs
    // again.
    static std::unique_ptr<testsupport::PgCluster> cluster;
    QString address = qEnvironmentVariable("TALLYON_BENCH_PG");
    if (address.isEmpty()) {
        QString why;
        if (!cluster)
            cluster = testsupport::PgCluster::start(&why);
        // Each run gets a database of its own: "b" followed by the first 12 hex digits of a new
        // UUID.
        const QString database = QStringLiteral("b") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        if (!cluster || !cluster->createDatabase(database)) {
            // why holds the cluster's start failure, if there was one.
            state.SkipWithError(QString(QStringLiteral("no PostgreSQL: ") + why).toStdString().c_str());
            return;
        }
        address = cluster->address(database);
    }
    const auto parsed = results::parseServerAddress(address);
    // When the address does not parse, an empty Opened is used, so the skip message carries the
    // parse error.
    auto opened = parsed.address ? results::SqlStore::openServer(*parsed.address) : results::SqlStore::Opened{};
    if (!opened.store) {
        state.SkipWithError(QString(parsed.error + opened.error).toStdString().c_str());
        return;
    }
    recordSessions(state, *opened.store);
}
BENCHMARK(RecordOneSessionPostgresql)->Unit(benchmark::kMillisecond);

}  // namespace
