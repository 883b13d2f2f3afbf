#pragma once

#include "outboxstore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace results {

// One program's link to the results: the pupil working now and the store
// their sessions go to. The store is made on first use from the saved
// database choice (or the one given), so a program that records nothing
// never opens it. Without a pupil nothing is recorded.
class Recorder : public QObject {
    Q_OBJECT
public:
    // `notify` tells the user something (a message box, or stderr).
    explicit Recorder(std::function<void(const QString&)> notify, QObject* parent = nullptr);
    ~Recorder() override;

    const QString& pupil() const { return m_pupil; }
    // Chooses the pupil (empty: none); `remember` keeps the choice for the next start.
    void setPupil(const QString& name, bool remember = true);
    // The pupil of the last run, if any.
    void restorePupil();

    // The server address to use instead of the saved one ("" = this computer only).
    void setServerAddress(const QString& address);
    // Forgets the open store: the next use makes it from the settings again.
    void reset();

    // The store, opened (and the outbox sent) on first use; nothing when the
    // address is malformed or the store cannot be opened (the user is told).
    ResultsStore* store();
    OutboxStore* outboxStore();
    const QString& lastError() const { return m_error; }

    // Whether the store lists any pupil (false when it cannot be reached).
    bool hasPupils();

    // Records the session for its pupil (the current one when it names none);
    // false when there is no pupil or the result could not be kept.
    bool record(SessionRecord session);

Q_SIGNALS:
    void pupilChanged(const QString& name);

private:
    std::function<void(const QString&)> m_notify;
    std::unique_ptr<OutboxStore> m_store;
    std::optional<QString> m_address;  // nothing: the saved one
    QString m_pupil;
    QString m_error;
};

}  // namespace results
