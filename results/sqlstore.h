#pragma once

#include "dsn.h"
#include "resultsstore.h"

#include <QSqlDatabase>
#include <QVariantList>

#include <functional>
#include <memory>

class QSqlQuery;

namespace results {

// A session waiting in the local store's outbox for the server.
struct QueuedSession {
    QString uuid;
    QByteArray payload;  // sessionToJson
};

// The store over one Qt SQL connection: a SQLite file or a PostgreSQL server.
// Both use the same schema (the program's own, versioned in schema_version),
// every statement is prepared with bound values.
class SqlStore : public ResultsStore {
public:
    static constexpr int kSchemaVersion = 1;
    enum class Kind { SQLite, PostgreSQL };
    // Why opening failed.
    enum class Failure { None, Unreachable, Broken, NewerSchema, Other };

    struct Opened {
        std::unique_ptr<SqlStore> store;
        Failure failure = Failure::None;
        QString error;
    };

    // A SQLite file (made when missing) in WAL mode with a busy timeout; a
    // file that is no database gives Failure::Broken and is left untouched.
    static Opened openSqlite(const QString& path);
    // A server; the password comes from libpq's own sources. Gives up after
    // 5 seconds (Failure::Unreachable).
    static Opened openServer(const ServerAddress& address);

    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    Kind kind() const { return m_kind; }

    std::optional<QList<Pupil>> pupils() override;
    bool addPupil(const Pupil& pupil) override;
    bool ensurePupil(const QString& name) override;
    bool renamePupil(const QString& name, const QString& newName) override;
    bool setPupilClass(const QString& name, const QString& classText) override;
    std::optional<int> sessionCount(const QString& pupil) override;
    bool removePupil(const QString& name) override;
    bool record(const SessionRecord& session) override;
    std::optional<QList<SessionRecord>> sessions(const SessionQuery& query) override;
    std::optional<QList<ItemRecord>> items(const QString& sessionUuid) override;
    std::optional<QList<ItemRecord>> items(const SessionQuery& query) override;

    // The outbox (SQLite only): sessions the server has not yet taken, oldest first.
    bool queue(const SessionRecord& session);
    std::optional<QList<QueuedSession>> queued();
    bool unqueue(const QString& uuid);

private:
    SqlStore(Kind kind, const QSqlDatabase& db);

    Failure prepareSqlite();
    Failure prepareSchema();
    Failure createOrCheckSchema();
    bool createTables();
    // Runs `statement` with `values` bound in order; nothing (and the error set) on failure.
    std::optional<QSqlQuery> run(const QString& statement, const QVariantList& values = {});
    // A statement without values (transaction control), run unprepared.
    bool control(const QString& statement);
    // `work` inside one write transaction (BEGIN IMMEDIATE on SQLite).
    bool inTransaction(const std::function<bool()>& work);
    // The rows of a query, each read by `read`.
    template <typename Record>
    std::optional<QList<Record>> select(const QString& statement, const QVariantList& values,
                                        Record (*read)(const QSqlQuery&));
    std::optional<qint64> pupilId(const QString& name);
    bool pupilExists(const QString& name, bool* exists);
    bool insertSession(const SessionRecord& session);
    QString whereClause(const SessionQuery& query, QVariantList& values) const;
    void setDriverError(const QString& what, const QString& driverText);

    Kind m_kind;
    QSqlDatabase m_db;
    QString m_connectionName;
    int m_nativeErrorCode = 0;
};

}  // namespace results
