/*
 * Drives FlashDrill through its phases (count-in, flashing, answering and marked) on a clock the
 * test sets by hand. It checks the timetable, marking, tallies, voice, settings, replay and 检定.
 * The fixture writes empty wav files under a temporary install directory and points
 * common::setInstallDir at it. It also seeds the random numbers with 7, makes every sound 250 ms
 * long and records each soundDue file name. A test picks settings with use and starts the drill;
 * runToAnswer then moves now to each nextCueMs and calls tick until no cue is left. pressEnter
 * marks an answer, and once a run is marked it starts the next one.
 */
#include "abacus/flash/flashdrill.h"
#include "abacus/flash/mandarinreading.h"

#include "common/paths.h"
#include "support/testapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

// A clock the test moves by hand, and a drill on it whose sounds go to a list.
struct Drill : ::testing::Test {
    // This holds the wav directory the drill looks up, and it is removed with the fixture.
    QTemporaryDir install;
    QCoreApplication& app = testsupport::testApplication<QCoreApplication>();  // for the drill's timer
    qint64 now = 100000;
    bool soundOn = true;
    // The drill asks this lambda whether sound is on, so a test can flip soundOn between runs.
    FlashDrill drill{[this] { return soundOn; }};
    QStringList played;
    int focusRequests = 0;

    void SetUp() override
    {
        QDir(install.path()).mkpath(QStringLiteral("wav"));
        // Empty files are enough: only the names are checked, and sound lengths come from the
        // fixed lambda set below.
        for (const char* name : {"错.WAV", "减.wav", "等于.wav", "十.wav", "1.wav", "2.wav", "3.wav", "4.wav", "5.wav",
                                 "6.wav", "7.wav", "8.wav", "9.wav", "百.wav", "预备.wav", "开始.wav", "yi4.wav",
                                 "wu2.wav", "jiu2.wav", "liang2.wav", "0.wav", "千.wav", "万.wav", "两.wav"}) {
            QFile file(install.filePath(QStringLiteral("wav/") + QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        common::setInstallDir(install.path() + u'/');
        drill.setClock([this] { return now; });
        // A fixed seed gives every test the same numbers on every run.
        drill.setRandom(std::make_unique<SeededFlashRandom>(7));
        drill.setSoundLength([](const QString&) { return qint64(250); });
        QObject::connect(&drill, &FlashDrill::soundDue, [this](const QString& path) { played << path.section(u'/', -1); });
        QObject::connect(&drill, &FlashDrill::answerFocusRequested, [this] { ++focusRequests; });
    }

    void use(int digits, int terms, double seconds, bool subtract = false, bool voice = false)
    {
        FlashSettings settings;
        settings.digits = digits;
        settings.terms = terms;
        settings.seconds = seconds;
        settings.subtract = subtract;
        settings.voice = voice;
        drill.setSettings(settings);
    }

    // Runs the clock to the answer; every wake-up comes `lateMs` after its cue.
    // Gives the clock time at which each term appeared.
    QList<qint64> runToAnswer(qint64 lateMs = 0)
    {
        QList<qint64> shownAt;
        int lastShown = -1;
        while (drill.nextCueMs() >= 0) {
            // std::max keeps the clock from going back once a late wake-up has already passed the
            // next cue.
            now = std::max(now, drill.nextCueMs() + lateMs);
            drill.tick();
            // A term is noted once, when shownTerm first takes its index; -1 means the card is
            // blank.
            if (drill.shownTerm() >= 0 && drill.shownTerm() != lastShown) {
                shownAt << now;
                lastShown = drill.shownTerm();
            }
        }
        return shownAt;
    }

    void answer(qint64 value) { drill.pressEnter(QString::number(value)); }

    // What was played apart from the count-in.
    QStringList heard() const
    {
        QStringList files = played;
        files.removeAll(QStringLiteral("预备.wav"));
        files.removeAll(QStringLiteral("开始.wav"));
        return files;
    }

    // One whole run answered right or wrong.
    void runAndAnswer(bool right)
    {
        runToAnswer();
        // sum() + 1 is always a wrong answer.
        answer(right ? drill.sum() : drill.sum() + 1);
    }
};

qint64 tenthGradeStart(int i)
{
    // Worked values: term 0 shows 3000 ms after start, term 1 at 3203 ms (12000 / 59 rounds to
    // 203) and term 14 at 5847 ms.
    return 3000 + std::llround(i * 12000.0 / 59);  // 十段: 15 numbers in 3 s, the last gone at 3 s
}

}  // namespace

TEST_F(Drill, TermsStartOnTheTimetableOfTheModelsClock)
{
    use(3, 15, 3);  // 十段
    drill.start();
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::CountIn);
    EXPECT_EQ(drill.countIn(), 3);
    const qint64 start = drill.startedAtMs();
    const QList<qint64> shownAt = runToAnswer();
    ASSERT_EQ(shownAt.size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(shownAt[i], start + tenthGradeStart(i)) << i;
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Answering);
    // The answer box is asked for focus once, on reaching Answering.
    EXPECT_EQ(focusRequests, 1);
}

TEST_F(Drill, LateWakeUpsDoNotAddUp)
{
    use(3, 15, 3);
    drill.start();
    const qint64 start = drill.startedAtMs();
    // Every wake-up 7 ms late: each term is still due at its own time, so the
    // lateness never grows over the run.
    const QList<qint64> shownAt = runToAnswer(7);
    ASSERT_EQ(shownAt.size(), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(shownAt[i], start + tenthGradeStart(i) + 7) << i;
}

TEST_F(Drill, AfterAStallEachTermIsStillShownBeforeItGoes)
{
    use(1, 4, 4);
    drill.start();
    // The first term is due at +3000 ms and goes at +3800 ms. After a 3900 ms stall, the first
    // tick still shows it and only the next tick blanks it.
    now += 3900;  // past the first term's show and blank
    drill.tick();
    EXPECT_EQ(drill.shownTerm(), 0);
    drill.tick();
    EXPECT_EQ(drill.shownTerm(), -1);
}

TEST_F(Drill, BlankBetweenTermsAndNumbersFollowTheRun)
{
    use(1, 4, 4);
    drill.start();
    now = drill.startedAtMs() + 3000;
    drill.tick();
    EXPECT_EQ(drill.shownTerm(), 0);
    now += 799;  // 4 numbers in 4 s: each on the card 800 ms
    drill.tick();
    EXPECT_EQ(drill.shownTerm(), 0);
    // At exactly +3800 ms the card goes blank.
    now += 1;
    drill.tick();
    EXPECT_EQ(drill.shownTerm(), -1);
    EXPECT_EQ(drill.terms().size(), 4);
}

TEST_F(Drill, MarksTheExactSumAndKeepsTheSittingsTally)
{
    use(2, 5, 5, true);
    drill.start();
    runToAnswer();
    drill.pressEnter(QString());  // an empty box is not an answer
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Answering);
    answer(drill.sum());
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Marked);
    EXPECT_TRUE(drill.lastAnswerRight());
    // A right answer plays no sound.
    EXPECT_TRUE(heard().isEmpty());

    drill.pressEnter(QString());  // Enter again: the next run
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::CountIn);
    runToAnswer();
    answer(drill.sum() + 1);
    EXPECT_FALSE(drill.lastAnswerRight());
    EXPECT_EQ(heard(), QStringList{"错.WAV"});

    drill.pressEnter(QString());
    runToAnswer();
    answer(drill.sum());
    EXPECT_EQ(drill.answered(), 3);
    EXPECT_EQ(drill.right(), 2);
    EXPECT_EQ(drill.streak(), 1);
    // Two right out of three gives 66.67, to two decimals. The streak counts only the right answer
    // after the wrong one.
    EXPECT_EQ(drill.rateText(), QStringLiteral("66.67"));
}

TEST_F(Drill, AnswersThatAreNoWholeNumberAreNotMarked)
{
    use(1, 4, 4);
    drill.start();
    runToAnswer();
    // All of these are refused and none counts as answered: a letter, a sign, a decimal point,
    // fullwidth digits, thirteen digits and a space.
    for (const char* text : {"12a", "-3", "1.5", "１２", "1234567890123", " "})
        drill.pressEnter(QString::fromUtf8(text));
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Answering);
    EXPECT_EQ(drill.answered(), 0);
    drill.pressEnter(QStringLiteral("0") + QString::number(drill.sum()));  // a leading zero is still the number
    EXPECT_TRUE(drill.lastAnswerRight());
}

TEST_F(Drill, EnterDuringTheRunAndStopCountNothing)
{
    use(1, 4, 4);
    drill.start();
    // At +3100 ms the first term is on the card and the phase is Flashing, so Enter is ignored.
    now += 3100;
    drill.tick();
    drill.pressEnter(QStringLiteral("5"));
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Flashing);
    drill.stop();
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Idle);
    EXPECT_EQ(drill.nextCueMs(), -1);
    EXPECT_EQ(drill.answered(), 0);
}

TEST_F(Drill, WrongWithoutSoundIsSilent)
{
    soundOn = false;
    use(1, 4, 4);
    drill.start();
    runToAnswer();
    answer(drill.sum() + 1);
    EXPECT_TRUE(played.isEmpty());
}

TEST_F(Drill, TheVoiceReadsTheRunAndSaysEqualsAtTheEnd)
{
    // The settings are one-digit numbers and three terms over 30 s, with subtraction and the voice
    // both on.
    use(1, 3, 30, true, true);
    QStringList ahead;
    QObject::connect(&drill, &FlashDrill::soundsAhead, [&ahead](const QStringList& paths) { ahead = paths; });
    drill.start();
    // The ready word plays as start is called, before any tick.
    EXPECT_EQ(played, QStringList{"预备.wav"}) << "the count-in is heard";
    runToAnswer();
    ASSERT_FALSE(played.isEmpty());
    EXPECT_EQ(played.last(), QStringLiteral("等于.wav"));
    EXPECT_EQ(played.count(QStringLiteral("减.wav")), 1);
    QStringList expected;
    expected << kReadyWordFile << kGoWordFile;
    // After the ready and go words come each term's syllables from termSyllables, in order, and
    // then the equals word.
    for (const FlashTerm& term : drill.terms())
        expected << termSyllables(term);
    expected << kEqualsWordFile;
    EXPECT_EQ(played, expected);
    // Each file once, loaded before the first term.
    QStringList names;
    for (const QString& path : ahead)
        names << path.section(u'/', -1);
    // soundsAhead names each file once, and exactly the files that were played.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), QSet<QString>(expected.begin(), expected.end()));
}

TEST_F(Drill, SettingsTakeEffectWithTheNextRunAndStayInRange)
{
    FlashSettings wild;
    wild.digits = 9;
    wild.terms = 1;
    wild.seconds = 0.01;
    drill.setSettings(wild);
    // Each value out of range is clamped: 9 digits to 5, 1 term to 2, and 0.01 s to 0.5 s.
    EXPECT_EQ(drill.settings().digits, 5);
    EXPECT_EQ(drill.settings().terms, 2);
    EXPECT_EQ(drill.settings().seconds, 0.5);
    drill.choosePreset(7);  // 三级
    drill.start();
    // Preset 7 gives 10 terms in 10000 ms.
    EXPECT_EQ(drill.terms().size(), 10);
    EXPECT_EQ(drill.plan().chosenMs, 10000);
}

TEST_F(Drill, TheCountInIsSilentOnlyWithVoiceAndSoundsOff)
{
    soundOn = false;
    use(1, 4, 4);
    drill.start();
    runToAnswer();
    // With sound off and the voice off, not even the count-in is heard.
    EXPECT_TRUE(played.isEmpty());
    soundOn = true;
    answer(drill.sum());
    drill.start();
    runToAnswer();
    EXPECT_EQ(played, (QStringList{"预备.wav", "开始.wav"}));
}

TEST_F(Drill, ListeningCountsTheNumbersAndNeverShowsOne)
{
    FlashSettings settings;
    settings.digits = 2;
    settings.terms = 5;
    settings.seconds = 5;
    // Listen mode reads the numbers aloud while shownTerm stays -1; heardTerm gives the term being
    // read.
    settings.display = FlashSettings::Display::Listen;
    drill.setSettings(settings);
    drill.start();
    QList<int> counted;
    while (drill.nextCueMs() >= 0) {
        now = drill.nextCueMs();
        drill.tick();
        EXPECT_EQ(drill.shownTerm(), -1) << "no number on the card";
        if (drill.heardTerm() >= 0 && (counted.isEmpty() || counted.last() != drill.heardTerm()))
            counted << drill.heardTerm();
    }
    EXPECT_EQ(counted, (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(heard().last(), QStringLiteral("等于.wav")) << "the voice is on when only listening";
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Answering);
}

TEST_F(Drill, ReplayShowsTheSameNumbersAndIsNotCountedTwice)
{
    use(2, 5, 5, true);
    QList<FlashRunRecord> records;
    QObject::connect(&drill, &FlashDrill::runMarked, [&records](const FlashRunRecord& r) { records << r; });
    // replay has nothing to repeat before a first run.
    EXPECT_FALSE(drill.replay()) << "nothing to replay yet";
    drill.start();
    runAndAnswer(false);
    const QList<FlashTerm> numbers = drill.terms();
    ASSERT_TRUE(drill.replay());
    EXPECT_EQ(drill.terms(), numbers);
    runAndAnswer(true);
    EXPECT_TRUE(drill.lastAnswerRight());
    // The replay is marked right but adds nothing to answered or right, and runMarked fired only
    // for the first run.
    EXPECT_EQ(drill.answered(), 1);
    EXPECT_EQ(drill.right(), 0);
    ASSERT_EQ(records.size(), 1);
    EXPECT_FALSE(records[0].right);
    // The record carries grade 五级 for two digits, five terms and 5 s, and its detail JSON holds
    // the numbers.
    EXPECT_EQ(records[0].grade, QStringLiteral("五级"));
    EXPECT_TRUE(records[0].detailJson.contains(QStringLiteral("\"numbers\":[")));
}

// 检定: ten runs at one grade, passed with seven right; the result stays in
// the tally and the next grade is offered after a pass.
TEST_F(Drill, GradeExamPassesWithSevenOfTen)
{
    struct Row {
        int right;
        const char* result;
        int offered;
    };
    // Each row answers the first `right` runs of kExamRuns correctly. A pass offers grade index 1,
    // the preset after index 0; a fail offers -1.
    const Row table[] = {{8, "十级 检定：8/10 通过", 1}, {7, "十级 检定：7/10 通过", 1}, {6, "十级 检定：6/10 未通过", -1}};
    for (const Row& row : table) {
        drill.choosePreset(0);  // 十级
        QList<bool> finished;
        // examFinished fires once per finished 检定 with its pass flag, and the connection is
        // dropped after each row.
        const auto connection = QObject::connect(&drill, &FlashDrill::examFinished,
                                                 [&finished](const QString&, int, int, bool passed) { finished << passed; });
        ASSERT_TRUE(drill.startExam());
        for (int run = 0; run < FlashDrill::kExamRuns; ++run) {
            EXPECT_TRUE(drill.examRunning());
            // Replay is not offered while a 检定 runs.
            EXPECT_FALSE(drill.canReplay());
            runAndAnswer(run < row.right);
            if (run + 1 < FlashDrill::kExamRuns)
                drill.pressEnter(QString());  // Enter: the next run of the 检定
        }
        QObject::disconnect(connection);
        EXPECT_FALSE(drill.examRunning());
        EXPECT_EQ(drill.examResults().last().toStdString(), row.result);
        EXPECT_EQ(drill.lastExamResult(), drill.examResults().last());
        EXPECT_EQ(finished, QList<bool>{row.offered >= 0});
        EXPECT_EQ(drill.offeredGrade(), row.offered);
    }
    EXPECT_EQ(drill.examResults().size(), 3);
    // The thirty 检定 runs also count in the sitting's tally.
    EXPECT_EQ(drill.answered(), 30);

    // Stopped half-way, a 检定 has no result; own settings are no grade.
    ASSERT_TRUE(drill.startExam());
    runAndAnswer(true);
    drill.pressEnter(QString());
    drill.stop();
    EXPECT_FALSE(drill.examRunning());
    EXPECT_EQ(drill.examResults().size(), 3);
    use(1, 4, 4.5);
    // Settings made through use match no grade, so startExam refuses them.
    EXPECT_FALSE(drill.startExam());
}

TEST_F(Drill, RefusedSettingsDoNotStart)
{
    // Fifteen three-digit numbers in 1.9 s are refused: refusal gives a reason and start returns
    // false.
    use(3, 15, 1.9);
    EXPECT_FALSE(drill.refusal().isEmpty());
    EXPECT_FALSE(drill.start());
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Idle);
}
