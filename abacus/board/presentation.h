#pragma once

#include <QString>

#include <functional>

#include <utility>
#include <vector>

namespace abacus {

// One thing the user should see or hear, in the order it happened. The model
// applies every change at once and appends effects here; the window plays them
// back (30 ms and a click per bead move) so beads, record and result box move
// in step. Headless runs never look at the queue.
struct Effect {
    enum class Kind {
        Bead,            // rod `rod` now shows `digit` (one toggleBead: pause 30 ms after it)
        Cursor,          // the rod cursor moved to `rod`
        Sound,           // play the file `text` (full path)
        BoardReset,      // every rod back to 0 at once
        RecordAppended,  // `text` appended to the calculation record
        RecordCleared,   // the calculation record emptied
        ResultText,      // the result box now reads `text`
        Ruler,           // the place-value ruler now has its unit rod on `rod`
    };
    Effect(Kind kind, int rod = 0, int digit = 0, QString text = {})
        : kind(kind), rod(rod), digit(digit), text(std::move(text))
    {
    }
    Kind kind;
    int rod = 0;
    int digit = 0;
    QString text;
};

class Presentation {
public:
    void append(Effect effect)
    {
        if (!m_recording)
            return;
        m_effects.push_back(std::move(effect));
        if (m_listener)
            m_listener();
    }
    // Told after every append; the window uses it to start playing.
    void setListener(std::function<void()> listener) { m_listener = std::move(listener); }
    std::vector<Effect> takeAll() { return std::exchange(m_effects, {}); }
    bool isEmpty() const { return m_effects.empty(); }
    // Headless runs switch recording off so the queue never grows.
    void setRecording(bool on)
    {
        m_recording = on;
        if (!on)
            m_effects.clear();
    }

private:
    std::vector<Effect> m_effects;
    std::function<void()> m_listener;
    bool m_recording = true;
};

}  // namespace abacus
