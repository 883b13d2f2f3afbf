#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace testsupport {

// A TCP port of 127.0.0.1 nobody listens on right now (the kernel's choice).
int freePort();

// A throwaway PostgreSQL 15 cluster for one test run: initdb in a temporary
// folder, a server on a free port of 127.0.0.1 (trust authentication, no
// password), stopped and removed at the end. Run as root, the tools run as
// the postgres user (runuser) and the folder belongs to it.
class PgCluster {
public:
    // Nothing, and the reason in `why`, when the tools are missing or the
    // server does not start.
    static std::unique_ptr<PgCluster> start(QString* why);
    ~PgCluster();
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    int port() const { return m_port; }
    static QString user() { return QStringLiteral("tallyon_test"); }
    // "postgresql://tallyon_test@127.0.0.1:PORT/DATABASE"
    QString address(const QString& database) const;
    // A fresh empty database; false when createdb fails.
    bool createDatabase(const QString& name);
    // Runs SQL through psql on `database`; its output, or nothing on failure.
    std::optional<QString> psql(const QString& database, const QString& sql);

    // Stops the server (fast shutdown) and starts it again on the same port.
    bool stop();
    bool startAgain();
    bool isRunning() const { return m_running; }

private:
    PgCluster() = default;
    // Runs a tool of the PostgreSQL bin folder (as postgres when root).
    bool runTool(const QString& tool, const QStringList& arguments, QString* output = nullptr, int timeoutMs = 120000);

    QTemporaryDir m_folder;
    QString m_data;
    int m_port = 0;
    bool m_running = false;
};

}  // namespace testsupport
