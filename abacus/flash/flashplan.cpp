#include "flashplan.h"

#include "mandarinreading.h"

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
    return length + FlashPlan::kSyllableGapMs * std::max<qsizetype>(0, syllables.size() - 1);
}

void addReading(QList<FlashCue>& cues, qint64 startMs, const QStringList& syllables, const SoundLength& soundLength)
{
    qint64 at = startMs;
    for (const QString& file : syllables) {
        cues.append({at, FlashCue::Kind::Sound, 0, file});
        at += soundLength(file) + FlashPlan::kSyllableGapMs;
    }
}

qint64 countInMs()
{
    return FlashPlan::kCountInFrom * FlashPlan::kCountInStepMs;
}

}  // namespace

qint64 FlashPlan::termStartMs(int term) const
{
    return countInMs() + std::llround(term * stepMs);
}

QStringList termSyllables(const FlashTerm& term)
{
    QStringList files;
    if (term.subtracted)
        files << kMinusWordFile;
    for (const QChar c : mandarinReading(term.value))
        files << syllableFileName(c);
    return files;
}

FlashPlan planRun(const QList<FlashTerm>& terms, double seconds, bool voice, const SoundLength& soundLength)
{
    FlashPlan plan;
    const int count = std::max<int>(1, int(terms.size()));
    plan.chosenStepMs = seconds * 1000 / count;
    plan.stepMs = plan.chosenStepMs;
    QList<QStringList> readings;
    if (voice) {
        for (const FlashTerm& term : terms) {
            readings << termSyllables(term);
            const double needed = double(readingLengthMs(readings.last(), soundLength) + FlashPlan::kReadingPauseMs);
            plan.stepMs = std::max(plan.stepMs, needed);
        }
    }

    for (int n = 0; n < FlashPlan::kCountInFrom; ++n)
        plan.cues.append({n * FlashPlan::kCountInStepMs, FlashCue::Kind::CountIn, FlashPlan::kCountInFrom - n, {}});
    for (int i = 0; i < terms.size(); ++i) {
        const qint64 start = plan.termStartMs(i);
        plan.cues.append({start, FlashCue::Kind::Show, i, {}});
        if (voice)
            addReading(plan.cues, start, readings[i], soundLength);
        const qint64 blank = countInMs() + std::llround((i + 0.75) * plan.stepMs);
        plan.cues.append({blank, FlashCue::Kind::Blank, i, {}});
    }
    plan.answerMs = plan.termStartMs(int(terms.size()));
    plan.cues.append({plan.answerMs, FlashCue::Kind::Answer, 0, {}});
    if (voice)
        plan.cues.append({plan.answerMs, FlashCue::Kind::Sound, 0, kEqualsWordFile});
    std::stable_sort(plan.cues.begin(), plan.cues.end(),
                     [](const FlashCue& a, const FlashCue& b) { return a.atMs < b.atMs; });
    return plan;
}

qint64 waveFileLengthMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    quint32 bytesPerSecond = 0;
    // Walk the chunks; only the format's byte rate and the data's size matter.
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            return 0;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            if (size < 16)
                return 0;
            const QByteArray format = file.read(16);
            if (format.size() < 16)
                return 0;
            bytesPerSecond = qFromLittleEndian<quint32>(format.constData() + 8);
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                return 0;
        } else if (chunk.startsWith("data")) {
            // A header written before the length was known may claim more than there is.
            const qint64 available = std::min<qint64>(size, file.size() - file.pos());
            return bytesPerSecond == 0 ? 0 : available * 1000 / bytesPerSecond;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return 0;
        }
    }
    return 0;
}

}  // namespace abacus
