/*
 * Drives the questions model's practice, locked test and flash drill, and checks what a results
 * Recorder stores through LessonRecording. The fixture points XDG_DATA_HOME at a temporary folder
 * and builds the recorder there, and any messages the recorder reports are collected in told.
 * Tests answer through the practice's answer box, end runs in different ways, and read the
 * sessions and their items back from the store. A session is expected when a run or test ends or
 * the lesson finishes, and none while no pupil is set.
 */
#include "abacus/shell/lessonrecording.h"
#include "abacus_questions/modelfixture.h"

namespace {

using results::Activity;

// The practice of the model, recorded into a store of its own data folder.
struct Recording : QuestionsModel {
    QTemporaryDir data;
    QStringList told;
    std::unique_ptr<results::Recorder> recorder;
    std::unique_ptr<abacus::LessonRecording> lessons;

    Recording()
    {
        testsupport::settingsFolder();
        // Set before the recorder is made, so its store opens under the temporary folder.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        recorder = std::make_unique<results::Recorder>([this](const QString& m) { told << m; });
        // lessons is given the recorder by reference; it is declared after recorder, so it is
        // destroyed first.
        lessons = std::make_unique<abacus::LessonRecording>(model, *recorder);
    }
    // Puts the text in the answer box, then submits it with a carriage-return key, passing the
    // text's length as the int argument.
    void answer(const QString& text)
    {
        abacus::MentalPractice& practice = model.practice();
        practice.setAnswer(text);
        practice.typeAnswerKey(u'\r', int(text.size()));
    }
    QList<results::SessionRecord> sessions() { return *recorder->store()->sessions({}); }
};

TEST_F(Recording, APracticeRunIsRecordedWithEveryTypedAnswerWhenItEnds)
{
    recorder->setPupil(QStringLiteral("王小明"), false);
    model.questions().setLines({QStringLiteral("123＋456="), QStringLiteral("1+1="), QStringLiteral("0.1+0.2=")});
    model.practice().startOrStop();
    answer(QStringLiteral("579"));
    answer(QStringLiteral("3"));
    EXPECT_TRUE(sessions().isEmpty());  // the run goes on
    // 0.30 is marked right for 0.1+0.2, and the item below keeps the answer exactly as typed.
    answer(QStringLiteral("0.30"));
    const auto recorded = sessions();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].pupil, QStringLiteral("王小明"));
    EXPECT_EQ(recorded[0].activity, Activity::Practice);
    EXPECT_EQ(recorded[0].itemCount, 3);
    // Only 1+1 answered 3 is wrong, giving 2 right of 3.
    EXPECT_EQ(recorded[0].rightCount, 2);
    const auto items = *recorder->store()->items(recorded[0].uuid);
    ASSERT_EQ(items.size(), 3);
    const QStringList expected[] = {{QStringLiteral("123＋456="), QStringLiteral("579"), QStringLiteral("1")},
                                    {QStringLiteral("1+1="), QStringLiteral("3"), QStringLiteral("0")},
                                    {QStringLiteral("0.1+0.2="), QStringLiteral("0.30"), QStringLiteral("1")}};
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ((QStringList{items[n].question, items[n].answer, QString::number(items[n].right)}), expected[n]);
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(Recording, AStoppedRunKeepsWhatWasAnsweredAndWithoutAPupilNothingIsKept)
{
    model.questions().setLines({QStringLiteral("1+2="), QStringLiteral("2+2="), QStringLiteral("3+2=")});
    model.practice().startOrStop();
    answer(QStringLiteral("3"));
    model.practice().startOrStop();  // stop
    // No pupil was set, so the stopped run left nothing in the store.
    EXPECT_TRUE(sessions().isEmpty());

    recorder->setPupil(QStringLiteral("李雷"), false);
    model.practice().startOrStop();  // goes on at the second line
    answer(QStringLiteral("4"));
    model.practice().stop();
    model.practice().stop();  // a second stop records nothing more
    const auto recorded = sessions();
    ASSERT_EQ(recorded.size(), 1);
    // Only the second line's answer is in the record: the resumed run holds only what was answered
    // after the pupil was set.
    EXPECT_EQ(recorded[0].itemCount, 1);
    EXPECT_EQ(recorded[0].rightCount, 1);
}

}  // namespace

namespace {

TEST_F(Recording, TheLockedTestIsRecordedWhenItEndsWithThePassword)
{
    recorder->setPupil(QStringLiteral("王小明"), false);
    model.questions().setLines({QStringLiteral("12+34="), QStringLiteral("5×6="), QStringLiteral("7+8=")});
    dialogs.textAnswers = {QStringLiteral("pw"), QStringLiteral("pw")};  // typed twice
    model.toggleTestMode();
    ASSERT_TRUE(model.testMode());
    // The test reads answers from the lines themselves, so the replaced lines are the pupil's
    // answers.
    model.questions().replaceLine(0, QStringLiteral("12+34=46"));
    model.questions().replaceLine(1, QStringLiteral("5×6=31"));
    dialogs.textAnswers = {QStringLiteral("wrong")};
    model.toggleTestMode();  // the wrong password: the test goes on
    EXPECT_TRUE(sessions().isEmpty());
    // After the wait that a wrong password costs.
    model.test().setClock([] { return QDateTime::currentDateTimeUtc().addSecs(5); });
    dialogs.textAnswers = {QStringLiteral("pw")};
    model.toggleTestMode();
    ASSERT_FALSE(model.testMode());
    const auto recorded = sessions();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].activity, Activity::Test);
    EXPECT_EQ(recorded[0].itemCount, 3);
    // Only 12+34=46 is right; 5×6=31 is wrong and 7+8= has no answer, yet all three lines are
    // items.
    EXPECT_EQ(recorded[0].rightCount, 1);
    const auto items = *recorder->store()->items(recorded[0].uuid);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1].question, QStringLiteral("5×6="));
    EXPECT_EQ(items[1].answer, QStringLiteral("31"));
    EXPECT_FALSE(items[1].right);
    EXPECT_EQ(items[2].answer, QString());

    model.setTestMode(true);  // switched without marking: nothing recorded
    model.setTestMode(false);
    EXPECT_EQ(sessions().size(), 1);
}

}  // namespace

namespace {

// Flash runs: the 检定 is a session of its ten runs with its grade and result;
// the ordinary runs of a sitting are one session, kept when the window closes.
TEST_F(Recording, FlashRunsAndAGradeExamAreRecorded)
{
    recorder->setPupil(QStringLiteral("韩梅梅"), false);
    abacus::FlashDrill& drill = model.flash();
    qint64 now = 1000;
    drill.setClock([&now] { return now; });
    drill.setRandom(std::make_unique<abacus::SeededFlashRandom>(3));
    // Moves the hand-driven clock to each cue time and ticks until nextCueMs is negative, then
    // waits 1500 ms before answering, the milliseconds the first item records; a wrong answer is
    // the sum plus one.
    const auto run = [&](bool right) {
        while (drill.nextCueMs() >= 0) {
            now = drill.nextCueMs();
            drill.tick();
        }
        now += 1500;
        drill.pressEnter(QString::number(right ? drill.sum() : drill.sum() + 1));
    };
    drill.choosePreset(0);  // 十级
    drill.start();
    run(true);
    ASSERT_TRUE(drill.replay());
    run(false);  // a replay is not counted
    ASSERT_TRUE(drill.startExam());
    // Eight of the ten exam runs are answered right, matching rightCount 8; an empty Enter is
    // pressed between runs but not after the last.
    for (int n = 0; n < abacus::FlashDrill::kExamRuns; ++n) {
        run(n < 8);
        if (n + 1 < abacus::FlashDrill::kExamRuns)
            drill.pressEnter(QString());
    }
    auto recorded = sessions();
    ASSERT_EQ(recorded.size(), 1) << "the 检定, at once";
    EXPECT_EQ(recorded[0].activity, Activity::Flash);
    EXPECT_EQ(recorded[0].itemCount, 10);
    EXPECT_EQ(recorded[0].rightCount, 8);
    EXPECT_EQ(recorded[0].detail, QStringLiteral("{\"exam\":true,\"grade\":\"十级\",\"passed\":true}"));
    const auto items = *recorder->store()->items(recorded[0].uuid);
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items[0].milliseconds, 1500);
    EXPECT_TRUE(items[0].detail.contains(QStringLiteral("\"exam\":true")));

    lessons->finish();  // the window closes: the ordinary run of the sitting is kept
    recorded = sessions();
    ASSERT_EQ(recorded.size(), 2);
    // The ordinary session is the one with a single item, the first run; the replay answered wrong
    // was not counted, so its one item is right.
    const auto ordinary = std::find_if(recorded.begin(), recorded.end(),
                                       [](const results::SessionRecord& s) { return s.itemCount == 1; });
    ASSERT_NE(ordinary, recorded.end());
    EXPECT_EQ(ordinary->rightCount, 1);
    EXPECT_EQ(ordinary->detail, QStringLiteral("{\"grade\":\"十级\"}"));
}

}  // namespace
