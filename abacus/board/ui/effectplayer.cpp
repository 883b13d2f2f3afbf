/*
 * Plays the presentation's effect queue back as signals, with a pause after each bead move. The
 * presentation's listener calls schedule, which queues one playOn. playOn drains the presentation
 * into m_pending and emits the effects in order until a bead or sound comes after a bead. It then
 * starts the pause timer, whose timeout calls playOn again. finish shows everything left at once,
 * without sounds.
 */
#include "effectplayer.h"

namespace abacus {

EffectPlayer::EffectPlayer(Presentation& presentation, QObject* parent)
    : QObject(parent), m_presentation(presentation)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kBeadPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &EffectPlayer::playOn);
    m_presentation.setListener([this] { schedule(); });
}

EffectPlayer::~EffectPlayer()
{
    // Cleared so the presentation keeps no callback into a destroyed player.
    m_presentation.setListener({});
}

void EffectPlayer::schedule()
{
    // A queued call or a running pause will take up the new effects anyway.
    if (m_scheduled || m_pause.isActive())
        return;
    // Queued: the model finishes its handler before anything is shown.
    m_scheduled = true;
    QMetaObject::invokeMethod(this, &EffectPlayer::playOn, Qt::QueuedConnection);
}

void EffectPlayer::takeQueued()
{
    for (Effect& effect : m_presentation.takeAll())
        m_pending.push_back(std::move(effect));
}

void EffectPlayer::playOn()
{
    // Cleared first, so effects queued during playback schedule another pass.
    m_scheduled = false;
    if (m_pause.isActive())
        return;
    takeQueued();
    while (!m_pending.empty()) {
        const Effect::Kind kind = m_pending.front().kind;
        // Example: with Bead, Cursor, Bead queued, the first bead shows and the cursor follows at
        // once, then playback stops at the second bead. 30 ms later playOn finds no pause due and
        // shows it.
        if (m_pauseDue && (kind == Effect::Kind::Bead || kind == Effect::Kind::Sound)) {
            m_pauseDue = false;
            m_pause.start();
            return;
        }
        const Effect effect = std::move(m_pending.front());
        m_pending.pop_front();
        show(effect, true);
        if (kind == Effect::Kind::Bead)
            m_pauseDue = true;
    }
    m_pauseDue = false;
}

void EffectPlayer::finish()
{
    // Stopping the pause means no timeout resumes a queue that is emptied here.
    m_pause.stop();
    m_pauseDue = false;
    takeQueued();
    while (!m_pending.empty()) {
        const Effect effect = std::move(m_pending.front());
        m_pending.pop_front();
        show(effect, false);
    }
}

void EffectPlayer::show(const Effect& effect, bool withSound)
{
    switch (effect.kind) {
    case Effect::Kind::Bead: Q_EMIT beadShown(effect.rod, effect.digit); break;
    case Effect::Kind::Cursor: Q_EMIT cursorShown(effect.rod); break;
    case Effect::Kind::Sound:
        if (withSound)
            Q_EMIT soundDue(effect.text);
        break;
    case Effect::Kind::BoardReset: Q_EMIT boardResetShown(); break;
    case Effect::Kind::RecordAppended: Q_EMIT recordAppended(effect.text); break;
    case Effect::Kind::RecordCleared: Q_EMIT recordCleared(); break;
    case Effect::Kind::ResultText: Q_EMIT resultShown(effect.text); break;
    case Effect::Kind::Ruler: Q_EMIT rulerShown(effect.rod); break;
    }
}

}  // namespace abacus
