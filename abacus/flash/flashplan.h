#pragma once

#include "flashsettings.h"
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
        Heard,    // listening only: term `index` is being read (the card counts it)
        Sound,    // the file `sound` (under wav/, with its speed folder) starts
        Answer,   // the run is over: the answer box takes the focus
    };
    qint64 atMs = 0;
    Kind kind = Kind::Answer;
    int index = 0;
    QString sound;
    bool countInSound = false;  // 预备 / 开始, heard even with the voice off
};

// The whole timetable of a run, fixed before it starts: every cue is placed
// from the start, never from the cue before, so a run cannot drift.
struct FlashPlan {
    static constexpr int kCountInFrom = 3;
    static constexpr qint64 kCountInStepMs = 1000;
    static constexpr qint64 kSyllableGapMs = 20;     // between the syllables of one reading
    static constexpr qint64 kReadingPauseMs = 150;   // after a reading, before the next number appears

    QList<FlashCue> cues;   // in time order
    QList<qint64> starts;   // when each term appears (or its reading starts)
    qint64 answerMs = 0;
    qint64 chosenMs = 0;    // the time set for the numbers (0 when listening)
    qint64 flashingMs = 0;  // first appearance to last disappearance (or last reading's end)

    qint64 termStartMs(int term) const { return starts.value(term, answerMs); }
    // The voice needs longer than the chosen time: the run goes at its pace.
    bool slowedForVoice() const { return chosenMs > 0 && flashingMs > chosenMs; }
};

// The shape of the runs these settings make, the focus as rhyme methods.
RunShape runShape(const FlashSettings& settings);

// How long a file of wav/ plays, in milliseconds (0 when it is missing).
using SoundLength = std::function<qint64(const QString& fileName)>;

// The files that read one term aloud at a speed: 减 for a subtracted one,
// then the number's syllables, each with its spoken tone.
QStringList termSyllables(const FlashTerm& term, FlashSettings::Speed speed = FlashSettings::Speed::Mid);

// The timetable of one run of `terms` with `settings`:
// - 数字 and 珠像: `settings.seconds` runs from the first number's appearance
//   to the last one's disappearance, each number shown three quarters of its
//   share and blank one quarter; with the voice a number whose reading needs
//   longer takes that long (and only that number).
// - 只听: each number is read, then `settings.gap` of quiet, then the next;
//   the seconds do not apply.
// A 3-2-1 count-in with 预备 and 开始 comes first; the voice ends with 等于.
FlashPlan planRun(const QList<FlashTerm>& terms, const FlashSettings& settings, const SoundLength& soundLength);

// The play time of a RIFF WAVE file from its header; 0 when it is none.
qint64 waveFileLengthMs(const QString& path);

// The timetable as text, one event a line: "<ms> count N", "<ms> show K",
// "<ms> blank K", "<ms> say FILE" (K counted from 1).
QStringList planLines(const FlashPlan& plan);

}  // namespace abacus
