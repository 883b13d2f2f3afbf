#include "abacus/flash/flashplan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

QList<FlashTerm> terms(std::initializer_list<qint64> values)
{
    QList<FlashTerm> list;
    for (qint64 v : values)
        list.append({v < 0 ? -v : v, v < 0});
    return list;
}

QList<FlashCue> cuesOf(const FlashPlan& plan, FlashCue::Kind kind)
{
    QList<FlashCue> found;
    for (const FlashCue& cue : plan.cues)
        if (cue.kind == kind)
            found << cue;
    return found;
}

qint64 syllableMs(const QString&)
{
    return 300;
}

}  // namespace

TEST(FlashPlan, CountInThenEachTermShownThreeQuartersOfItsShare)
{
    // 4 terms in 4 seconds: one second each.
    const FlashPlan plan = planRun(terms({3, 5, 3, 8}), 4, false, syllableMs);
    const QList<FlashCue> counts = cuesOf(plan, FlashCue::Kind::CountIn);
    ASSERT_EQ(counts.size(), 3);
    EXPECT_EQ(counts[0].index, 3);
    EXPECT_EQ(counts[2].index, 1);
    EXPECT_EQ(counts[2].atMs, 2000);
    const QList<FlashCue> shows = cuesOf(plan, FlashCue::Kind::Show);
    const QList<FlashCue> blanks = cuesOf(plan, FlashCue::Kind::Blank);
    ASSERT_EQ(shows.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shows[i].atMs, 3000 + 1000 * i);
        EXPECT_EQ(blanks[i].atMs, 3750 + 1000 * i);
    }
    EXPECT_EQ(plan.answerMs, 7000);
    EXPECT_EQ(plan.cues.last().kind, FlashCue::Kind::Answer);
    EXPECT_TRUE(cuesOf(plan, FlashCue::Kind::Sound).isEmpty());
    EXPECT_FALSE(plan.slowedForVoice());
}

TEST(FlashPlan, EveryTermIsPlacedFromTheStartSoNothingDrifts)
{
    // 十段: 15 terms in 3 seconds; 10 terms in 10 / 3 s give shares of 333.33 ms.
    const FlashPlan fast = planRun(QList<FlashTerm>(15, FlashTerm{123, false}), 3, false, syllableMs);
    EXPECT_EQ(fast.termStartMs(14) - fast.termStartMs(0), 2800);
    const FlashPlan thirds = planRun(QList<FlashTerm>(10, FlashTerm{12, false}), 10.0 / 3, false, syllableMs);
    EXPECT_EQ(thirds.termStartMs(3) - thirds.termStartMs(0), 1000);
    EXPECT_EQ(thirds.termStartMs(9) - thirds.termStartMs(0), 3000);
    EXPECT_EQ(thirds.answerMs - thirds.termStartMs(0), 3333);
}

TEST(FlashPlan, TheVoiceReadsEachTermFromItsStartAndEndsWithEquals)
{
    // 12 - 5: 十 二, then 减 五, then 等于; plenty of time.
    const FlashPlan plan = planRun(terms({12, -5}), 10, true, syllableMs);
    const QList<FlashCue> sounds = cuesOf(plan, FlashCue::Kind::Sound);
    QStringList files;
    for (const FlashCue& cue : sounds)
        files << cue.sound;
    EXPECT_EQ(files, (QStringList{"十.wav", "2.wav", "减.wav", "5.wav", "等于.wav"}));
    EXPECT_EQ(sounds[0].atMs, plan.termStartMs(0));
    EXPECT_EQ(sounds[1].atMs, plan.termStartMs(0) + 300 + FlashPlan::kSyllableGapMs);
    EXPECT_EQ(sounds[2].atMs, plan.termStartMs(1));
    EXPECT_EQ(sounds[4].atMs, plan.answerMs);
    EXPECT_FALSE(plan.slowedForVoice());
}

TEST(FlashPlan, AReadingLongerThanItsShareSlowsTheRunDown)
{
    // 三万四千五百六十七 is nine syllables: 9 x 300 + 8 gaps, far more than 3 s / 15.
    QList<FlashTerm> run(15, FlashTerm{34567, false});
    run[1].value = 12;
    const FlashPlan plan = planRun(run, 3, true, syllableMs);
    ASSERT_TRUE(plan.slowedForVoice());
    const qint64 reading = 9 * 300 + 8 * FlashPlan::kSyllableGapMs;
    EXPECT_EQ(plan.stepMs, double(reading + FlashPlan::kReadingPauseMs));
    // No syllable of a term starts after the next term has begun, nor runs into it.
    for (int i = 0; i + 1 < run.size(); ++i) {
        for (const FlashCue& cue : cuesOf(plan, FlashCue::Kind::Sound)) {
            if (cue.atMs >= plan.termStartMs(i) && cue.atMs < plan.termStartMs(i + 1)) {
                EXPECT_LE(cue.atMs + 300, plan.termStartMs(i + 1) - FlashPlan::kReadingPauseMs);
            }
        }
    }
    // Without the voice the same run keeps its time.
    EXPECT_FALSE(planRun(run, 3, false, syllableMs).slowedForVoice());
}

TEST(FlashPlan, WaveLengthComesFromTheHeader)
{
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.filePath(name);
    };
    // 22050 Hz, 16-bit mono: 44100 bytes a second; 11025 bytes of samples are 250 ms.
    QByteArray wave("RIFF\0\0\0\0WAVEfmt ", 16);
    char format[20] = {};
    qToLittleEndian<quint32>(16, format);
    qToLittleEndian<quint16>(1, format + 4);
    qToLittleEndian<quint16>(1, format + 6);
    qToLittleEndian<quint32>(22050, format + 8);
    qToLittleEndian<quint32>(44100, format + 12);
    qToLittleEndian<quint16>(2, format + 16);
    qToLittleEndian<quint16>(16, format + 18);
    wave.append(format, 20);
    char data[8] = {'d', 'a', 't', 'a'};
    qToLittleEndian<quint32>(11025, data + 4);
    wave.append(data, 8);
    wave.append(QByteArray(11025, '\0'));
    EXPECT_EQ(waveFileLengthMs(write("a.wav", wave)), 250);
    EXPECT_EQ(waveFileLengthMs(write("cut.wav", wave.left(44 + 4410))), 100) << "claims more than it holds";
    EXPECT_EQ(waveFileLengthMs(write("text.wav", "RIFF but not a wave")), 0);
    EXPECT_EQ(waveFileLengthMs(folder.filePath("missing.wav")), 0);
    EXPECT_GT(waveFileLengthMs(QStringLiteral(INSTALL_SOURCE_DIR "/wav/等于.wav")), 300);
}
