#pragma once

#include <QString>

#include <optional>

namespace results {

// A school's PostgreSQL server, as written on the command line and in the
// settings: postgresql://USER@HOST[:PORT]/DBNAME[?sslmode=MODE]. It never
// holds a password: libpq reads it from ~/.pgpass, PGPASSFILE or PGPASSWORD.
struct ServerAddress {
    QString user;
    QString host;
    int port = 5432;
    QString database;
    QString sslMode;  // empty: libpq's default
    QString text() const;
    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;
};

struct ParsedAddress {
    std::optional<ServerAddress> address;
    QString error;  // a Chinese message when there is no address
};

// Strict: any other scheme, a password, an unknown parameter or a character
// outside the allowed sets is refused with a message.
ParsedAddress parseServerAddress(const QString& text);

}  // namespace results
