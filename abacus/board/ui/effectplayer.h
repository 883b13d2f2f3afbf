#pragma once

#include "abacus/board/presentation.h"

#include <QObject>
#include <QTimer>

#include <deque>

namespace abacus {

// Plays the model's effect queue back in the window: everything shows in the
// order it happened, and each bead move is followed by a 30 ms pause before
// the next bead or sound, so a demonstration is visible bead by bead.
class EffectPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kBeadPauseMs = 30;

    explicit EffectPlayer(Presentation& presentation, QObject* parent = nullptr);
    ~EffectPlayer() override;

    // Shows everything still queued at once, without sounds: input that acts
    // on the board must see the board as the model has it.
    void finish();
    bool isPlaying() const { return m_scheduled || !m_pending.empty() || m_pause.isActive(); }

Q_SIGNALS:
    void beadShown(int rod, int digit);
    void cursorShown(int rod);
    void boardResetShown();
    void rulerShown(int unitRod);
    void recordAppended(const QString& line);
    void recordCleared();
    void resultShown(const QString& text);
    void soundDue(const QString& filePath);

private:
    void schedule();
    void playOn();
    void takeQueued();
    void show(const Effect& effect, bool withSound);

    Presentation& m_presentation;
    std::deque<Effect> m_pending;
    QTimer m_pause;
    bool m_pauseDue = false;
    bool m_scheduled = false;
};

}  // namespace abacus
