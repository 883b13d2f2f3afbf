#pragma once

#include "dsn.h"
#include "sqlstore.h"

#include <functional>
#include <memory>

namespace results {

// The store the programs use. Without a server it is the local SQLite file.
// With a server every call goes there; a session the server cannot take
// (unreachable, or lost mid-write) is kept in the local file's outbox, the
// user is told once, and the outbox is sent first whenever the server is
// reached again (the UUIDs make a second send harmless).
class OutboxStore : public ResultsStore {
public:
    static const QString kOutboxMessage;  // "成绩数据库无法连接，成绩已暂存在本机，连接恢复后自动上传。"

    // `notify` shows a message to the user (a message box, or stderr).
    OutboxStore(QString localPath, std::optional<ServerAddress> server,
                std::function<void(const QString&)> notify);
    ~OutboxStore() override;

    // GenericDataLocation + "/tallyon/results.sqlite" (the folder is made).
    static QString defaultLocalPath();

    bool hasServer() const { return m_server.has_value(); }
    const std::optional<ServerAddress>& server() const { return m_server; }
    // Opens the local file (a broken one is renamed aside first, with a
    // message) and, with a server, connects and sends the outbox. False when
    // the store in use cannot be reached; lastError() says why.
    bool open();
    // Sends what waits in the outbox; false when the server is not reached.
    bool sendOutbox();
    // How many sessions wait for the server (0 when unknown).
    int queuedCount();

    std::optional<QList<Pupil>> pupils() override;
    bool addPupil(const Pupil& pupil) override;
    bool ensurePupil(const QString& name) override;
    bool renamePupil(const QString& name, const QString& newName) override;
    bool setPupilClass(const QString& name, const QString& classText) override;
    std::optional<int> sessionCount(const QString& pupil) override;
    bool removePupil(const QString& name) override;
    // With a server that cannot take it, the session goes to the outbox and
    // this still succeeds: the result is kept.
    bool record(const SessionRecord& session) override;
    std::optional<QList<SessionRecord>> sessions(const SessionQuery& query) override;
    std::optional<QList<ItemRecord>> items(const QString& sessionUuid) override;
    std::optional<QList<ItemRecord>> items(const SessionQuery& query) override;

    // True after a session went to the outbox in this run.
    bool keptLocally() const { return m_keptLocally; }

private:
    SqlStore* local();
    SqlStore* connectedServer();
    // The store calls go to: the server when one is set, else the local file.
    SqlStore* active();
    template <typename Call>
    auto forward(Call call) -> decltype(call(std::declval<ResultsStore&>()));
    bool keepLocally(const SessionRecord& session);

    QString m_localPath;
    std::optional<ServerAddress> m_server;
    std::function<void(const QString&)> m_notify;
    std::unique_ptr<SqlStore> m_local;
    std::unique_ptr<SqlStore> m_serverStore;
    bool m_localTried = false;
    QString m_localError;
    bool m_keptLocally = false;
    bool m_toldOffline = false;
};

}  // namespace results
