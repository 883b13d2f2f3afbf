// Records sessions into a store and exits 0 when every one was kept: the
// concurrency tests start many of these at once.
// results_test_recorder LOCAL_FILE SERVER_ADDRESS|- PUPIL SESSIONS ITEMS
#include "results/outboxstore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 3;
    std::optional<results::ServerAddress> server;
    if (args.at(2) != QStringLiteral("-")) {
        server = results::parseServerAddress(args.at(2)).address;
        if (!server)
            return 3;
    }
    results::OutboxStore store(args.at(1), server, [](const QString& message) {
        std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    });
    if (!store.open()) {
        std::fprintf(stderr, "%s\n", store.lastError().toUtf8().constData());
        return 1;
    }
    for (int s = 0; s < args.at(4).toInt(); ++s) {
        auto session = results::SessionRecord::begin(results::Activity::Practice, args.at(3));
        for (int i = 0; i < args.at(5).toInt(); ++i)
            session.addItem(QStringLiteral("%1+%2=").arg(s).arg(i), QString::number(s + i), i % 3 != 0, 1000 + i);
        if (!store.record(session) || store.keptLocally()) {
            std::fprintf(stderr, "%s\n", store.lastError().toUtf8().constData());
            return 1;
        }
    }
    return 0;
}
