/*
 * Puts a local SQLite file and an optional server store behind one ResultsStore. local() tries the
 * file once per object and remembers a failure, while connectedServer() retries the connection on
 * each call until it succeeds and is reset after a failed server call. Recording with a server
 * first drains the local outbox, then sends the new session, and queues it locally when that
 * fails. Every other call goes through forward to the active store, with no fallback.
 */
#include "outboxstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace results {
namespace {

// Moves a broken file (and SQLite's companions) aside; the new name, or
// nothing when it cannot be moved.
std::optional<QString> moveAside(const QString& path)
{
    // The stamp has one-second resolution, so a second move in the same second appends -2, then -3
    // and so on.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".损坏-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".损坏-") + stamp + u'-' + QString::number(n);
    if (!QFile::rename(path, target))
        return std::nullopt;
    // The WAL and shared-memory files follow the main file so they are not paired with the fresh
    // file opened at the old path. A failure to move them is ignored.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, target + suffix);
    return target;
}

}  // namespace

const QString OutboxStore::kOutboxMessage =
    QStringLiteral("成绩数据库无法连接，成绩已暂存在本机，连接恢复后自动上传。");

OutboxStore::OutboxStore(QString localPath, std::optional<ServerAddress> server,
                         std::function<void(const QString&)> notify)
    : m_localPath(std::move(localPath)), m_server(std::move(server)), m_notify(std::move(notify))
{
}

OutboxStore::~OutboxStore() = default;

QString OutboxStore::defaultLocalPath()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tallyon");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/results.sqlite");
}

SqlStore* OutboxStore::local()
{
    if (m_local)
        return m_local.get();
    // Only one open is attempted per object: later calls repeat the remembered error without
    // notifying the user again.
    if (m_localTried) {
        setError(m_localError);
        return nullptr;
    }
    m_localTried = true;
    SqlStore::Opened opened = SqlStore::openSqlite(m_localPath);
    // A broken file is moved aside and the open is tried once more, giving a fresh file. If that
    // second open fails too, the error branch below handles it.
    if (opened.failure == SqlStore::Failure::Broken) {
        const auto movedTo = moveAside(m_localPath);
        if (!movedTo) {
            m_localError = QStringLiteral("成绩文件 %1 已损坏或无法读取，也无法改名。请检查这个文件。")
                               .arg(QDir::toNativeSeparators(m_localPath));
            setError(m_localError);
            m_notify(lastError());
            return nullptr;
        }
        m_notify(QStringLiteral("成绩文件 %1 已损坏或无法读取，已改名为 %2 保留，另建了新的成绩文件。")
                     .arg(QDir::toNativeSeparators(m_localPath), QDir::toNativeSeparators(*movedTo)));
        opened = SqlStore::openSqlite(m_localPath);
    }
    if (!opened.store) {
        m_localError = opened.error;
        setError(opened.error);
        m_notify(opened.error);
        return nullptr;
    }
    m_local = std::move(opened.store);
    return m_local.get();
}

SqlStore* OutboxStore::connectedServer()
{
    if (!m_server)
        return nullptr;
    if (!m_serverStore) {
        SqlStore::Opened opened = SqlStore::openServer(*m_server);
        if (!opened.store) {
            setError(opened.error);
            return nullptr;
        }
        m_serverStore = std::move(opened.store);
    }
    return m_serverStore.get();
}

SqlStore* OutboxStore::active() { return m_server ? connectedServer() : local(); }

bool OutboxStore::open()
{
    clearError();
    SqlStore* localStore = local();
    // The local file is opened even with a server so the outbox can be read. With a server, its
    // failure does not fail open.
    if (!m_server)
        return localStore != nullptr;
    if (!connectedServer())
        return false;
    // The outcome is not checked: open reports success once connected, and a send that stops
    // partway leaves the rest queued for the next call.
    sendOutbox();
    return true;
}

bool OutboxStore::sendOutbox()
{
    SqlStore* localStore = local();
    SqlStore* server = connectedServer();
    if (!server)
        return false;
    // Without a readable local file or queue there is nothing known to send. This counts as
    // success, so record goes on to the server.
    if (!localStore)
        return true;
    const auto waiting = localStore->queued();
    if (!waiting)
        return true;
    for (const QueuedSession& queued : *waiting) {
        // A payload that sessionFromJson cannot read is unqueued without being sent. A session the
        // server refuses stops the loop, leaving it and the later ones queued.
        const auto session = sessionFromJson(queued.payload);
        if (session && !server->record(*session)) {
            setError(server->lastError());
            m_serverStore.reset();  // reconnect next time
            return false;
        }
        localStore->unqueue(queued.uuid);
    }
    return true;
}

int OutboxStore::queuedCount()
{
    SqlStore* localStore = local();
    const auto waiting = localStore ? localStore->queued() : std::nullopt;
    return waiting ? int(waiting->size()) : 0;
}

bool OutboxStore::keepLocally(const SessionRecord& session)
{
    SqlStore* localStore = local();
    if (!localStore || !localStore->queue(session)) {
        // When local() failed, it already set its own error, which lastError() hands back here.
        setError(localStore ? localStore->lastError() : lastError());
        return false;
    }
    m_keptLocally = true;
    // The user hears of local storage once per object, however many sessions are queued.
    if (!m_toldOffline) {
        m_toldOffline = true;
        m_notify(kOutboxMessage);
    }
    return true;
}

bool OutboxStore::record(const SessionRecord& session)
{
    clearError();
    if (!m_server) {
        SqlStore* localStore = local();
        if (!localStore)
            return false;
        if (localStore->record(session))
            return true;
        setError(localStore->lastError());
        return false;
    }
    // sendOutbox returns true only after connectedServer() succeeded, so m_serverStore is set when
    // the second call runs. The queued sessions reach the server before this one.
    if (sendOutbox() && m_serverStore->record(session))
        return true;
    // Lost mid-write or never reached: the connection is made afresh next time.
    m_serverStore.reset();
    return keepLocally(session);
}

template <typename Call>
auto OutboxStore::forward(Call call) -> decltype(call(std::declval<ResultsStore&>()))
{
    clearError();
    SqlStore* store = active();
    // {} is false for the bool calls and nullopt for the optional ones.
    if (!store)
        return {};
    auto result = call(*store);
    // For sessionCount an empty optional counts as a failure, while a count of 0 does not.
    if (!result) {
        setError(store->lastError());
        // Only a failure on the server drops its connection; the local file stays open.
        if (store == m_serverStore.get())
            m_serverStore.reset();
    }
    return result;
}

std::optional<QList<Pupil>> OutboxStore::pupils()
{
    return forward([](ResultsStore& s) { return s.pupils(); });
}

bool OutboxStore::addPupil(const Pupil& pupil)
{
    return forward([&](ResultsStore& s) { return s.addPupil(pupil); });
}

bool OutboxStore::ensurePupil(const QString& name)
{
    return forward([&](ResultsStore& s) { return s.ensurePupil(name); });
}

bool OutboxStore::renamePupil(const QString& name, const QString& newName)
{
    return forward([&](ResultsStore& s) { return s.renamePupil(name, newName); });
}

bool OutboxStore::setPupilClass(const QString& name, const QString& classText)
{
    return forward([&](ResultsStore& s) { return s.setPupilClass(name, classText); });
}

std::optional<int> OutboxStore::sessionCount(const QString& pupil)
{
    return forward([&](ResultsStore& s) { return s.sessionCount(pupil); });
}

bool OutboxStore::removePupil(const QString& name)
{
    return forward([&](ResultsStore& s) { return s.removePupil(name); });
}

std::optional<QList<SessionRecord>> OutboxStore::sessions(const SessionQuery& query)
{
    return forward([&](ResultsStore& s) { return s.sessions(query); });
}

std::optional<QList<ItemRecord>> OutboxStore::items(const QString& sessionUuid)
{
    return forward([&](ResultsStore& s) { return s.items(sessionUuid); });
}

std::optional<QList<ItemRecord>> OutboxStore::items(const SessionQuery& query)
{
    return forward([&](ResultsStore& s) { return s.items(query); });
}

}  // namespace results
