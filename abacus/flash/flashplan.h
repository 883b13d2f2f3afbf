#pragma once

#include "numberrun.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace abacus {

// One moment of a run, in milliseconds from its start.
struct FlashCue {
    enum class Kind {
        CountIn,  // the count-in shows `index` (3, 2, 1)
        Show,     // term `index` appears
        Blank,    // term `index` goes, so that equal neighbours are two flashes
        Sound,    // the syllable file `sound` (under wav/) starts
        Answer,   // the run is over: the answer box takes the focus
    };
    qint64 atMs = 0;
    Kind kind = Kind::Answer;
    int index = 0;
    QString sound;
};

// The whole timetable of a run, fixed before it starts: every cue is placed
// from the start, never from the cue before, so a run cannot drift.
struct FlashPlan {
    static constexpr int kCountInFrom = 3;
    static constexpr qint64 kCountInStepMs = 1000;
    static constexpr qint64 kSyllableGapMs = 20;     // between the syllables of one reading
    static constexpr qint64 kReadingPauseMs = 150;   // after a reading, before the next term

    QList<FlashCue> cues;  // in time order
    double chosenStepMs = 0;
    double stepMs = 0;  // one term: shown for three quarters, blank for one
    qint64 answerMs = 0;

    qint64 termStartMs(int term) const;
    // The voice needs longer than the chosen time: the run goes at its pace.
    bool slowedForVoice() const { return stepMs > chosenStepMs; }
    double totalSeconds(int terms) const { return stepMs * terms / 1000; }
};

// How long a file of wav/ plays, in milliseconds (0 when it is missing).
using SoundLength = std::function<qint64(const QString& fileName)>;

// The files that read one term aloud: 减 for a subtracted one, then the number.
QStringList termSyllables(const FlashTerm& term);

// `seconds` is the time for all the terms together. With `voice`, each term is
// read from its start and the run slows down when a reading would not end
// before the next term; the run ends with 等于.
FlashPlan planRun(const QList<FlashTerm>& terms, double seconds, bool voice, const SoundLength& soundLength);

// The play time of a RIFF WAVE file from its header; 0 when it is none.
qint64 waveFileLengthMs(const QString& path);

}  // namespace abacus
