/*
 * Keeps the current pupil and builds, on first need, the outbox store that recordings go to.
 * outboxStore() makes the store from the address set by setServerAddress, or else the saved one,
 * and caches it in m_store until reset() or a new address drops it. store(), hasPupils() and
 * record() all reach the store through it. Failures leave their text in m_error.
 */
#include "recorder.h"

#include "storesettings.h"

namespace results {

Recorder::Recorder(std::function<void(const QString&)> notify, QObject* parent)
    : QObject(parent), m_notify(std::move(notify))
{
}

Recorder::~Recorder() = default;

void Recorder::setPupil(const QString& name, bool remember)
{
    // Saving comes before the equality check, so remembering the pupil already chosen still stores
    // it.
    if (remember)
        savePupil(name);
    if (name == m_pupil)
        return;
    m_pupil = name;
    Q_EMIT pupilChanged(m_pupil);
}

void Recorder::restorePupil() { setPupil(savedPupil(), false); }

void Recorder::setServerAddress(const QString& address)
{
    m_address = address;
    // Dropping the cached store makes the next outboxStore() call build one for the new address.
    reset();
}

void Recorder::reset() { m_store.reset(); }

OutboxStore* Recorder::outboxStore()
{
    if (m_store)
        return m_store.get();
    m_error.clear();
    auto store = makeStore(m_address.value_or(savedServerAddress()), m_notify, &m_error);
    if (!store) {
        m_notify(m_error);
        return nullptr;
    }
    if (!store->open()) {
        // A server that cannot be reached now may be back for the next call;
        // recordings meanwhile go to the outbox.
        m_error = store->lastError();
        // When open fails and hasServer() is false, the store is not cached, so the next call
        // tries again from scratch; otherwise it is kept despite the error.
        if (!store->hasServer()) {
            return nullptr;
        }
    }
    m_store = std::move(store);
    return m_store.get();
}

ResultsStore* Recorder::store() { return outboxStore(); }

bool Recorder::hasPupils()
{
    ResultsStore* target = store();
    const auto list = target ? target->pupils() : std::nullopt;
    return list && !list->isEmpty();
}

bool Recorder::record(SessionRecord session)
{
    // A session naming no pupil takes the current one; with neither, nothing is recorded.
    if (session.pupil.isEmpty())
        session.pupil = m_pupil;
    if (session.pupil.isEmpty())
        return false;
    OutboxStore* target = outboxStore();
    if (!target)
        return false;
    if (target->record(session))
        return true;
    m_error = target->lastError();
    m_notify(QStringLiteral("成绩没有保存: ") + m_error);
    return false;
}

}  // namespace results
