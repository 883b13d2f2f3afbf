/*
 * Checks the timetable that planRun builds from a run of terms, the settings and a per-file sound
 * length, and the helpers around it: waveFileLengthMs, planLines, and
 * FlashSettings::shortestSeconds with its refusal. The helpers turn signed values into terms,
 * build flashing or listening settings, and pick the cues of one kind out of a plan in timetable
 * order. syllableMs makes every sound file last 300 ms, so each expected time below can be traced
 * by hand: a three-second count-in, then shows and blanks or readings, then the answer.
 */
#include "abacus/flash/flashplan.h"
#include "abacus/flash/mandarinreading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

// A negative value becomes its magnitude marked as subtracted, so {7, -2} is 7 then minus 2.
QList<FlashTerm> terms(std::initializer_list<qint64> values)
{
    QList<FlashTerm> list;
    for (qint64 v : values)
        list.append({v < 0 ? -v : v, v < 0});
    return list;
}

// Keeps the plan's order, so first() and last() are the earliest and the latest cue of that kind.
QList<FlashCue> cuesOf(const FlashPlan& plan, FlashCue::Kind kind)
{
    QList<FlashCue> found;
    for (const FlashCue& cue : plan.cues)
        if (cue.kind == kind)
            found << cue;
    return found;
}

// Every sound lasts 300 ms whatever its file, so a reading's length is a simple sum.
qint64 syllableMs(const QString&)
{
    return 300;
}

FlashSettings flashing(int terms, double seconds, bool voice = false)
{
    FlashSettings settings;
    settings.terms = terms;
    settings.seconds = seconds;
    settings.voice = voice;
    return settings;
}

FlashSettings listening(double gap, FlashSettings::Speed speed = FlashSettings::Speed::Mid)
{
    FlashSettings settings;
    settings.display = FlashSettings::Display::Listen;
    settings.gap = gap;
    settings.speed = speed;
    return settings;
}

QStringList soundsOf(const FlashPlan& plan)
{
    QStringList files;
    for (const FlashCue& cue : cuesOf(plan, FlashCue::Kind::Sound))
        files << cue.sound;
    return files;
}

}  // namespace

// The chosen time runs from the first number's appearance to the last one's
// disappearance; each number is shown three quarters of its share.
TEST(FlashPlan, TheTimeRunsFromTheFirstAppearanceToTheLastDisappearance)
{
    struct Row {
        int terms;
        double seconds;
        qint64 shownMs;  // each number on the card (±1 ms of rounding)
    };
    // With n numbers in T ms each share is T / (n - 0.25), because the last number has no blank
    // after it: 4 in 4 s gives shares of 1066.7 ms and 800 shown; 15 in 3 s gives 203.4 and 153.
    const Row table[] = {{4, 4, 800}, {15, 3, 153}, {10, 10, 769}, {15, 2, 102}, {30, 4, 101},
                         {2, 0.5, 214}, {7, 7, 778}};
    for (const Row& row : table) {
        const FlashPlan plan = planRun(QList<FlashTerm>(row.terms, FlashTerm{12, false}),
                                       flashing(row.terms, row.seconds), syllableMs);
        const QList<FlashCue> shows = cuesOf(plan, FlashCue::Kind::Show);
        const QList<FlashCue> blanks = cuesOf(plan, FlashCue::Kind::Blank);
        ASSERT_EQ(shows.size(), row.terms);
        EXPECT_EQ(shows.first().atMs, 3000) << "after the count-in";
        EXPECT_EQ(blanks.last().atMs - shows.first().atMs, std::llround(row.seconds * 1000)) << row.terms;
        for (int i = 0; i < row.terms; ++i) {
            // Only the shown part is checked per number; the blank quarter fills the rest of each
            // share.
            EXPECT_NEAR(blanks[i].atMs - shows[i].atMs, row.shownMs, 1) << row.terms << " term " << i;
            EXPECT_GE(blanks[i].atMs - shows[i].atMs, FlashSettings::kShortestShowMs);
        }
        EXPECT_GT(plan.answerMs, blanks.last().atMs) << "a last blank before the answer";
    }
}

TEST(FlashPlan, SettingsThatWouldShowANumberUnderATenthOfASecondAreRefused)
{
    struct Row {
        int terms;
        double shortest;
    };
    // Showing three quarters of T / (n - 0.25) for at least 100 ms needs T of at least 133.3 x (n
    // - 0.25) ms, rounded up to a tenth: 10 numbers need 1.3 s and 20 need 2.7 s, while 2 and 4
    // numbers stop at the 0.5 s floor.
    const Row table[] = {{2, 0.5}, {4, 0.5}, {10, 1.3}, {15, 2.0}, {20, 2.7}, {30, 4.0}};
    for (const Row& row : table) {
        EXPECT_DOUBLE_EQ(FlashSettings::shortestSeconds(row.terms), row.shortest) << row.terms;
        EXPECT_TRUE(flashing(row.terms, row.shortest).refusal().isEmpty()) << row.terms;
        // At the floor there is no shorter time to refuse, so the message is checked only above
        // it; it must name the shortest time with one decimal.
        if (row.shortest > FlashSettings::kMinSeconds) {
            const QString refusal = flashing(row.terms, row.shortest - 0.1).refusal();
            EXPECT_TRUE(refusal.contains(QString::number(row.shortest, 'f', 1))) << refusal.toStdString();
        }
        // The shortest time shows every number at least 0.1 s.
        const FlashPlan plan =
            planRun(QList<FlashTerm>(row.terms, FlashTerm{5, false}), flashing(row.terms, row.shortest), syllableMs);
        const QList<FlashCue> shows = cuesOf(plan, FlashCue::Kind::Show);
        const QList<FlashCue> blanks = cuesOf(plan, FlashCue::Kind::Blank);
        for (int i = 0; i < row.terms; ++i)
            EXPECT_GE(blanks[i].atMs - shows[i].atMs, 100) << row.terms << " term " << i;
    }
    // Listening is timed by its readings and gaps, so even 30 numbers in 0.5 s pass.
    FlashSettings listen = listening(0.4);
    listen.terms = 30;
    listen.seconds = 0.5;
    EXPECT_TRUE(listen.refusal().isEmpty()) << "listening has no seconds";
}

TEST(FlashPlan, TheCountInIsHeardInEveryDisplay)
{
    // Plain flashing, flashing with the voice, and listening all share the same count-in.
    for (const FlashSettings& settings : {flashing(4, 4), flashing(4, 4, true), listening(0.4)}) {
        const FlashPlan plan = planRun(terms({3, 5, 3, 8}), settings, syllableMs);
        const QList<FlashCue> counts = cuesOf(plan, FlashCue::Kind::CountIn);
        ASSERT_EQ(counts.size(), 3);
        // The first count cue carries 3, and the last falls at 2000 ms, one second before the
        // first number.
        EXPECT_EQ(counts[0].index, 3);
        EXPECT_EQ(counts[2].atMs, 2000);
        const QList<FlashCue> sounds = cuesOf(plan, FlashCue::Kind::Sound);
        ASSERT_GE(sounds.size(), 2);
        EXPECT_EQ(sounds[0].sound, kReadyWordFile);
        EXPECT_EQ(sounds[0].atMs, 0);
        EXPECT_EQ(sounds[1].sound, kGoWordFile);
        EXPECT_EQ(sounds[1].atMs, 2000);
        EXPECT_TRUE(sounds[0].countInSound && sounds[1].countInSound);
    }
    // With the voice off, the only sounds are the two count-in words.
    EXPECT_EQ(soundsOf(planRun(terms({3, 5}), flashing(2, 2), syllableMs)), (QStringList{"预备.wav", "开始.wav"}))
        << "without the voice only the count-in";
}

// Listening: each number takes its own reading and the teacher's gap; the
// grade's seconds do not apply.
TEST(FlashPlan, ListeningGoesAtThePaceOfTheReadings)
{
    // 12: 十 二 (2 syllables), 345: 三 百 四 十 五 (5), 减 6 (2), 7 (1).
    const QList<FlashTerm> run = terms({12, 345, -6, 7});
    const qint64 gap = 400;
    // A reading is 300 ms a syllable plus 20 ms between syllables: 345 has five syllables, 5 x 300
    // + 4 x 20 = 1580 ms.
    const qint64 readings[] = {2 * 300 + 20, 5 * 300 + 4 * 20, 2 * 300 + 20, 300};
    FlashSettings settings = listening(0.4);
    const FlashPlan plan = planRun(run, settings, syllableMs);
    // The first number starts after the three-second count-in, and each later one after the
    // previous reading and the gap.
    qint64 at = 3000;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plan.termStartMs(i), at) << i;
        at += readings[i] + gap;
    }
    EXPECT_EQ(plan.answerMs, at);
    EXPECT_TRUE(cuesOf(plan, FlashCue::Kind::Show).isEmpty()) << "nothing is shown";
    EXPECT_EQ(cuesOf(plan, FlashCue::Kind::Heard).size(), 4);
    EXPECT_EQ(soundsOf(plan).last(), kEqualsWordFile);
    // Raising the seconds changes nothing here; only the 1.5 s gap widens the spacing.
    settings.seconds = 60;
    settings.gap = 1.5;
    const FlashPlan slower = planRun(run, settings, syllableMs);
    EXPECT_EQ(slower.termStartMs(3) - slower.termStartMs(0), readings[0] + readings[1] + readings[2] + 3 * 1500);
}

TEST(FlashPlan, TheSpeedChoosesTheFolderAndTheLengths)
{
    // Sound lengths by folder: slow files last 500 ms, fast ones 200 ms, the rest 300 ms.
    const auto lengths = [](const QString& file) -> qint64 {
        if (file.startsWith(QStringLiteral("slow/")))
            return 500;
        return file.startsWith(QStringLiteral("fast/")) ? 200 : 300;
    };
    const QList<FlashTerm> run = terms({500, 9});
    struct Row {
        FlashSettings::Speed speed;
        const char* folder;
        qint64 secondStart;
    };
    // 500 reads as two syllables, so the second number starts after the count-in, two syllables,
    // one 20 ms joint and the 400 ms gap: 3000 + 1000 + 20 + 400 = 4420 at slow speed.
    const Row table[] = {{FlashSettings::Speed::Slow, "slow/", 3000 + 2 * 500 + 20 + 400},
                         {FlashSettings::Speed::Mid, "", 3000 + 2 * 300 + 20 + 400},
                         {FlashSettings::Speed::Fast, "fast/", 3000 + 2 * 200 + 20 + 400}};
    for (const Row& row : table) {
        const FlashPlan plan = planRun(run, listening(0.4, row.speed), lengths);
        const QString folder = QString::fromUtf8(row.folder);
        EXPECT_EQ(soundsOf(plan), (QStringList{folder + "预备.wav", folder + "开始.wav", folder + "wu2.wav",
                                               folder + "百.wav", folder + "9.wav", folder + "等于.wav"}));
        EXPECT_EQ(plan.termStartMs(1), row.secondStart) << row.folder;
    }
}

// With numbers on the card and the voice on, a number whose reading needs
// longer than its share takes what it needs, and only that number.
TEST(FlashPlan, AReadingLongerThanItsShareSlowsOnlyItsOwnNumber)
{
    // 4 numbers in 4 s: shares of 1066.7 ms. 34567 is nine syllables: 9 x 300 + 8 x 20 = 2860 ms.
    const QList<FlashTerm> run = terms({12, 34567, 3, 8});
    const FlashPlan plan = planRun(run, flashing(4, 4, true), syllableMs);
    // 16000 / 15 is 4000 / 3.75 in integers, the share of 4 numbers in 4 s.
    const qint64 share = 16000 / 15;
    // The slowed number takes its reading plus the pause before the next number instead of its
    // share.
    const qint64 slow = 2860 + FlashPlan::kReadingPauseMs;
    EXPECT_NEAR(plan.termStartMs(1) - plan.termStartMs(0), share, 1);
    EXPECT_EQ(plan.termStartMs(2) - plan.termStartMs(1), slow);
    EXPECT_NEAR(plan.termStartMs(3) - plan.termStartMs(2), share, 1);
    EXPECT_TRUE(plan.slowedForVoice());
    // Each reading ends before the next number appears.
    for (const FlashCue& cue : cuesOf(plan, FlashCue::Kind::Sound)) {
        for (int i = 0; i + 1 < run.size(); ++i) {
            if (cue.atMs >= plan.termStartMs(i) && cue.atMs < plan.termStartMs(i + 1)) {
                EXPECT_LE(cue.atMs + 300, plan.termStartMs(i + 1) - FlashPlan::kReadingPauseMs);
            }
        }
    }
    // Without the voice, or with readings that fit, the run keeps its time.
    EXPECT_FALSE(planRun(run, flashing(4, 4), syllableMs).slowedForVoice());
    // The numbers 1 to 4 read as one syllable each, well inside their shares.
    EXPECT_FALSE(planRun(terms({1, 2, 3, 4}), flashing(4, 4, true), syllableMs).slowedForVoice());
}

TEST(FlashPlan, TheTimetableAsText)
{
    // 2 numbers in 2 s give shares of 1142.9 ms, 857 shown and 286 blank. 7 shows at 3000 and
    // blanks at 3857; the minus word and 2 start at 4143 and at 4143 + 300 + 20 = 4463; the last
    // blank is at 5000, and the equals word comes one blank later at 5286.
    const FlashPlan plan = planRun(terms({7, -2}), flashing(2, 2, true), syllableMs);
    EXPECT_EQ(planLines(plan), (QStringList{"0 count 3", "0 say 预备.wav", "1000 count 2", "2000 count 1",
                                            "2000 say 开始.wav", "3000 show 1", "3000 say 7.wav", "3857 blank 1",
                                            "4143 show 2", "4143 say 减.wav", "4463 say 2.wav", "5000 blank 2",
                                            "5286 say 等于.wav"}));
}

TEST(FlashPlan, WaveLengthComesFromTheHeader)
{
    // Each file is written into a temporary folder that is removed along with it.
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.filePath(name);
    };
    // 22050 Hz, 16-bit mono: 44100 bytes a second; 11025 bytes of samples are 250 ms.
    QByteArray wave("RIFF\0\0\0\0WAVEfmt ", 16);
    // The fmt chunk holds its size 16, PCM format 1, one channel, 22050 Hz, 44100 bytes a second,
    // 2-byte blocks and 16 bits.
    char format[20] = {};
    qToLittleEndian<quint32>(16, format);
    qToLittleEndian<quint16>(1, format + 4);
    qToLittleEndian<quint16>(1, format + 6);
    qToLittleEndian<quint32>(22050, format + 8);
    qToLittleEndian<quint32>(44100, format + 12);
    qToLittleEndian<quint16>(2, format + 16);
    qToLittleEndian<quint16>(16, format + 18);
    wave.append(format, 20);
    // The data chunk claims 11025 bytes, and that many zero bytes follow, starting 44 bytes into
    // the file.
    char data[8] = {'d', 'a', 't', 'a'};
    qToLittleEndian<quint32>(11025, data + 4);
    wave.append(data, 8);
    wave.append(QByteArray(11025, '\0'));
    EXPECT_EQ(waveFileLengthMs(write("a.wav", wave)), 250);
    // Only 4410 sample bytes remain, 100 ms at 44100 bytes a second, so the length comes from what
    // the file holds rather than from its claim.
    EXPECT_EQ(waveFileLengthMs(write("cut.wav", wave.left(44 + 4410))), 100) << "claims more than it holds";
    // A file that is not a wave, or one that does not exist, has a length of 0.
    EXPECT_EQ(waveFileLengthMs(write("text.wav", "RIFF but not a wave")), 0);
    EXPECT_EQ(waveFileLengthMs(folder.filePath("missing.wav")), 0);
    EXPECT_GT(waveFileLengthMs(QStringLiteral(INSTALL_SOURCE_DIR "/wav/等于.wav")), 300);
}
