/*
 * Builds the millisecond timetable of one flash or listening run, renders it as text lines, and
 * reads a WAVE file's play time from its header. planRun first lays down the count-in, then turns
 * each term into a list of syllable files. It passes these lists to planListening or planFlashing,
 * which append cues to the shared FlashPlan and fill its starts, flashingMs and answerMs. planRun
 * then adds the closing cues and stable-sorts everything by time.
 */
#include "flashplan.h"

#include "mandarinreading.h"

#include "abacus/addsub/rhymeengine.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace abacus {
namespace {

qint64 readingLengthMs(const QStringList& syllables, const SoundLength& soundLength)
{
    qint64 length = 0;
    for (const QString& file : syllables)
        length += soundLength(file);
    // Gaps fall only between syllables: files of 300, 250 and 280 ms give 830 + 2 * 20 = 870; an
    // empty list gives 0 because the max turns -1 into 0.
    return length + FlashPlan::kSyllableGapMs * std::max<qsizetype>(0, syllables.size() - 1);
}

void addReading(QList<FlashCue>& cues, qint64 startMs, const QStringList& syllables, const SoundLength& soundLength)
{
    qint64 at = startMs;
    for (const QString& file : syllables) {
        cues.append({at, FlashCue::Kind::Sound, 0, file});
        // Each syllable starts where the previous one ended plus the gap, so the cues span exactly
        // readingLengthMs.
        at += soundLength(file) + FlashPlan::kSyllableGapMs;
    }
}

// 3 * 1000 = 3000 ms; every term cue is offset by this.
constexpr qint64 kCountInMs = FlashPlan::kCountInFrom * FlashPlan::kCountInStepMs;

void addCountIn(FlashPlan& plan, const QString& folder)
{
    for (int n = 0; n < FlashPlan::kCountInFrom; ++n)
        plan.cues.append({n * FlashPlan::kCountInStepMs, FlashCue::Kind::CountIn, FlashPlan::kCountInFrom - n, {}});
    plan.cues.append({0, FlashCue::Kind::Sound, 0, folder + kReadyWordFile, true});
    // The go word starts at 2000, when the last count (1) appears, one step before the first term.
    plan.cues.append({kCountInMs - FlashPlan::kCountInStepMs, FlashCue::Kind::Sound, 0, folder + kGoWordFile, true});
}

// Only listening: each reading, then the teacher's gap.
void planListening(FlashPlan& plan, const QList<QStringList>& readings, qint64 gapMs, const SoundLength& soundLength)
{
    qint64 at = kCountInMs;
    for (int i = 0; i < readings.size(); ++i) {
        plan.starts << at;
        plan.cues.append({at, FlashCue::Kind::Heard, i, {}});
        addReading(plan.cues, at, readings[i], soundLength);
        at += readingLengthMs(readings[i], soundLength);
        // Updated on every pass, so it ends at the last reading's end and excludes the trailing
        // gap; answerMs below includes that gap.
        plan.flashingMs = at - kCountInMs;
        at += gapMs;
    }
    plan.answerMs = at;
}

// Numbers on the card: n shares of 4T / (4n - 1) ms, shown three quarters of
// each, so that the last disappears T after the first appears. Exact
// fractions until the rounding of each cue, so nothing accumulates.
void planFlashing(FlashPlan& plan, const QList<QStringList>& readings, qint64 chosenMs, const SoundLength& soundLength)
{
    const int n = int(readings.size());
    const double denominator = 4.0 * n - 1;
    const double share = 4.0 * chosenMs / denominator;
    double extra = 0;  // what the voice has added so far
    for (int i = 0; i < n; ++i) {
        double step = share;
        if (!readings[i].isEmpty())
            step = std::max(share, double(readingLengthMs(readings[i], soundLength) + FlashPlan::kReadingPauseMs));
        // Example with n = 4 and 4000 ms: denominator 15, starts at 3000, 4067, 5133 and 6200,
        // blanks at 3800 … 7000, so flashingMs is 4000.
        const qint64 start = kCountInMs + std::llround(4.0 * i * chosenMs / denominator + extra);
        const qint64 blank =
            kCountInMs + std::llround((4.0 * i + 3) * chosenMs / denominator + extra + 0.75 * (step - share));
        plan.starts << start;
        plan.cues.append({start, FlashCue::Kind::Show, i, {}});
        addReading(plan.cues, start, readings[i], soundLength);
        plan.cues.append({blank, FlashCue::Kind::Blank, i, {}});
        plan.flashingMs = blank - kCountInMs;
        // Later terms all shift by what this term's voice added, and only by that.
        extra += step - share;
    }
    // Set only here, so a listening plan keeps 0 and slowedForVoice stays false.
    plan.chosenMs = chosenMs;
    // The end of the last share's blank quarter: 3000 + round(16 * 4000 / 15) = 7267 with no
    // voice.
    plan.answerMs = kCountInMs + std::llround(4.0 * n * chosenMs / denominator + extra);
}

}  // namespace

RunShape runShape(const FlashSettings& settings)
{
    RunShape shape{settings.digits, settings.terms, settings.subtract, settings.digitsMax};
    for (const QString& method : focusMethods(settings.focus)) {
        // A name ending in 加 sets an addition bit and any other sets a subtraction bit, so
        // Direct's 直加 and 直减 land one in each.
        unsigned& bits = method.endsWith(u'加') ? shape.addFocus : shape.subtractFocus;
        bits |= RhymeEngine::methodBit(method);
    }
    return shape;
}

QStringList termSyllables(const FlashTerm& term, FlashSettings::Speed speed)
{
    const QString folder = speedFolder(speed);
    QStringList files;
    // The minus word comes first so that a subtracted term is heard as 减 before its digits.
    if (term.subtracted)
        files << folder + kMinusWordFile;
    for (const QString& file : readingFiles(term.value))
        files << folder + file;
    return files;
}

FlashPlan planRun(const QList<FlashTerm>& terms, const FlashSettings& settings, const SoundLength& soundLength)
{
    FlashPlan plan;
    const QString folder = speedFolder(settings.speed);
    addCountIn(plan, folder);
    QList<QStringList> readings;
    for (const FlashTerm& term : terms)
        readings << (settings.reads() ? termSyllables(term, settings.speed) : QStringList());
    if (settings.listening())
        planListening(plan, readings, std::llround(settings.gap * 1000), soundLength);
    else
        planFlashing(plan, readings, std::llround(settings.seconds * 1000), soundLength);
    plan.cues.append({plan.answerMs, FlashCue::Kind::Answer, 0, {}});
    if (settings.reads())
        plan.cues.append({plan.answerMs, FlashCue::Kind::Sound, 0, folder + kEqualsWordFile});
    // A stable sort keeps the insertion order at equal times: the count 3 before 预备 at 0, each
    // Show before its first syllable, Answer before 等于.
    std::stable_sort(plan.cues.begin(), plan.cues.end(),
                     [](const FlashCue& a, const FlashCue& b) { return a.atMs < b.atMs; });
    return plan;
}

QStringList planLines(const FlashPlan& plan)
{
    QStringList lines;
    for (const FlashCue& cue : plan.cues) {
        const QString at = QString::number(cue.atMs);
        switch (cue.kind) {
        case FlashCue::Kind::CountIn: lines << at + QStringLiteral(" count ") + QString::number(cue.index); break;
        case FlashCue::Kind::Show: lines << at + QStringLiteral(" show ") + QString::number(cue.index + 1); break;
        case FlashCue::Kind::Blank: lines << at + QStringLiteral(" blank ") + QString::number(cue.index + 1); break;
        case FlashCue::Kind::Sound: lines << at + QStringLiteral(" say ") + cue.sound; break;
        // Heard and Answer produce no line.
        case FlashCue::Kind::Heard:
        case FlashCue::Kind::Answer: break;
        }
    }
    return lines;
}

qint64 waveFileLengthMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // A RIFF header is 12 bytes: the tag, a size, then the WAVE form type at offset 8.
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    quint32 bytesPerSecond = 0;
    // Walk the chunks; only the format's byte rate and the data's size matter.
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return 0;
        // Every chunk header is a 4-byte id and a little-endian 4-byte body size.
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            if (size < 16)
                return 0;
            const QByteArray format = file.read(16);
            if (format.size() < 16)
                return 0;
            // The byte rate sits at offset 8 of the format body.
            bytesPerSecond = qFromLittleEndian<quint32>(format.constData() + 8);
            // Skips the rest of the format body and the pad byte that follows an odd-sized chunk.
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                return 0;
        } else if (chunk.startsWith("data")) {
            // A header written before the length was known may claim more than there is.
            const qint64 available = std::min<qint64>(size, file.size() - file.pos());
            // 44100 bytes at 88200 bytes per second give 500 ms; a data chunk met before any
            // format chunk leaves the rate 0 and gives 0.
            return bytesPerSecond == 0 ? 0 : available * 1000 / bytesPerSecond;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return 0;
        }
    }
    // Reached when the file ends without a data chunk.
    return 0;
}

}  // namespace abacus
