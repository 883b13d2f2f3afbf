#pragma once

#include "records.h"

#include <QList>
#include <QString>

#include <optional>

namespace results {

// Where pupils and their results are kept. The activities and the history
// hand it plain records and never see SQL. A call that fails returns false
// or nothing and leaves a Chinese message for the user in lastError().
// An object is used from the thread that made it.
class ResultsStore {
public:
    virtual ~ResultsStore() = default;

    const QString& lastError() const { return m_error; }

    // Every pupil, ordered by class text, then name.
    virtual std::optional<QList<Pupil>> pupils() = 0;
    // A new pupil; refused (with a message) when the name is empty or taken.
    virtual bool addPupil(const Pupil& pupil) = 0;
    // The pupil added without a class when not yet there.
    virtual bool ensurePupil(const QString& name) = 0;
    // Refused when `newName` is empty or another pupil's.
    virtual bool renamePupil(const QString& name, const QString& newName) = 0;
    virtual bool setPupilClass(const QString& name, const QString& classText) = 0;
    // How many sessions a pupil has (what goes with them on removal).
    virtual std::optional<int> sessionCount(const QString& pupil) = 0;
    // The pupil with all their sessions and items.
    virtual bool removePupil(const QString& name) = 0;

    // A session with its items, in one transaction; the pupil is added when
    // missing. A session whose UUID is already stored changes nothing and
    // counts as success, so sending a session again is harmless.
    virtual bool record(const SessionRecord& session) = 0;
    // The sessions the query selects, oldest first, without their items
    // (itemCount and rightCount tell the totals).
    virtual std::optional<QList<SessionRecord>> sessions(const SessionQuery& query) = 0;
    // One session's items in order.
    virtual std::optional<QList<ItemRecord>> items(const QString& sessionUuid) = 0;
    // The items of every session the query selects, by session start, then
    // position (each carries its sessionUuid).
    virtual std::optional<QList<ItemRecord>> items(const SessionQuery& query) = 0;

protected:
    void setError(const QString& message) { m_error = message; }
    void clearError() { m_error.clear(); }

private:
    QString m_error;
};

}  // namespace results
