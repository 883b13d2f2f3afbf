#include "pgcluster.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace testsupport {
namespace {

const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

bool runningAsRoot() { return geteuid() == 0; }

}  // namespace

// Binding to port 0 of loopback lets the kernel pick an unused port, which getsockname reads back
// before the socket is closed. The port is only free at that moment, so another process may take
// it before the server binds. Returns 0 if the socket, bind or getsockname fails.
int freePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

namespace {

// Stdout and stderr are merged into the one output string, and the working folder is set to /
// rather than the caller's current folder.
bool runProcess(const QString& program, const QStringList& arguments, QString* output, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QStringLiteral("/"));
    process.start(program, arguments);
    // Output is read even when the wait times out, so the caller sees what the tool printed before
    // it hung.
    const bool finished = process.waitForFinished(timeoutMs);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    // A timed-out process is killed and waited for before reporting failure.
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // Success needs both a normal exit and exit code 0, so a crash counts as failure.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

bool PgCluster::runTool(const QString& tool, const QStringList& arguments, QString* output, int timeoutMs)
{
    // PostgreSQL's server tools refuse to run as root, so runuser -u postgres -- runs the tool as
    // that user instead.
    if (runningAsRoot())
        return runProcess(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"),
                                      kBin + tool} +
                              arguments,
                          output, timeoutMs);
    return runProcess(kBin + tool, arguments, output, timeoutMs);
}

// `why` is written only on failure, so it must point to a string whenever nullptr can be returned.
std::unique_ptr<PgCluster> PgCluster::start(QString* why)
{
    if (!QFileInfo(kBin + QStringLiteral("initdb")).isExecutable()) {
        *why = QStringLiteral("PostgreSQL 15 is not installed (package postgresql-15)");
        return nullptr;
    }
    std::unique_ptr<PgCluster> cluster(new PgCluster);
    if (!cluster->m_folder.isValid()) {
        *why = QStringLiteral("no temporary folder");
        return nullptr;
    }
    const QString folder = cluster->m_folder.path();
    cluster->m_data = folder + QStringLiteral("/data");
    QString output;
    // As root the tools run as postgres, which must be able to write in the temporary folder, so
    // ownership is handed over before initdb.
    if (runningAsRoot() && !runProcess(QStringLiteral("chown"),
                                       {QStringLiteral("postgres:postgres"), folder}, &output, 10000)) {
        *why = QStringLiteral("chown failed: ") + output;
        return nullptr;
    }
    // --auth=trust lets any connection log in as user() without a password, and --no-sync skips
    // flushing the new files to disk.
    if (!cluster->runTool(QStringLiteral("initdb"),
                          {QStringLiteral("-D"), cluster->m_data, QStringLiteral("-U"), user(),
                           QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                           QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                          &output)) {
        *why = QStringLiteral("initdb failed: ") + output;
        return nullptr;
    }
    // A port from freePort can be taken again before the server binds it, so each failed start
    // fetches a new port and retries, five times at most.
    for (int attempt = 0; attempt < 5; ++attempt) {
        cluster->m_port = freePort();
        if (cluster->startAgain())
            return cluster;
    }
    *why = QStringLiteral("the server did not start");
    return nullptr;
}

bool PgCluster::startAgain()
{
    // -k puts the server's Unix socket in the temporary folder, and listen_addresses keeps TCP on
    // loopback; fsync=off skips disk flushes.
    const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                                           "-c max_connections=120 -c shared_buffers=16MB")
                                .arg(m_port)
                                .arg(m_folder.path());
    // -w with -t 60 makes pg_ctl wait up to 60 seconds for the server to accept connections, so a
    // true m_running means it is ready. The server log goes to server.log in the folder.
    m_running = runTool(QStringLiteral("pg_ctl"),
                        {QStringLiteral("-D"), m_data, QStringLiteral("-o"), options, QStringLiteral("-l"),
                         m_folder.path() + QStringLiteral("/server.log"), QStringLiteral("-w"),
                         QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    return m_running;
}

bool PgCluster::stop()
{
    // Fast shutdown disconnects clients instead of waiting for them. If pg_ctl fails, m_running
    // stays true, so the destructor tries to stop the server again.
    const bool stopped = runTool(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_data, QStringLiteral("-m"),
                                                          QStringLiteral("fast"), QStringLiteral("-w"),
                                                          QStringLiteral("stop")});
    if (stopped)
        m_running = false;
    return stopped;
}

PgCluster::~PgCluster()
{
    if (m_running)
        stop();
}

QString PgCluster::address(const QString& database) const
{
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(user()).arg(m_port).arg(database);
}

bool PgCluster::createDatabase(const QString& name)
{
    // The database is created over TCP to m_port as user(), like any client would connect.
    return runTool(QStringLiteral("createdb"), {QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
                                                QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-U"),
                                                user(), name});
}

std::optional<QString> PgCluster::psql(const QString& database, const QString& sql)
{
    QString output;
    // -X skips the psqlrc file, and -q, -A and -t print bare unaligned rows without headers, so
    // for example SELECT 1 yields "1" after trimming. ON_ERROR_STOP=1 makes psql stop at the first
    // failing statement and exit nonzero, which turns into nullopt.
    if (!runTool(QStringLiteral("psql"),
                 {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port),
                  QStringLiteral("-U"), user(), QStringLiteral("-d"), database, QStringLiteral("-X"),
                  QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"), QStringLiteral("-v"),
                  QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-c"), sql},
                 &output))
        return std::nullopt;
    return output.trimmed();
}

}  // namespace testsupport
