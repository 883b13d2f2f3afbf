// The locked test: switching on and off, a blank start, the password typed
// twice, slow guessing, the recovery file, the locks and the guard that
// closes every computing helper.

#include "modelfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <memory>

using namespace abacus;
using testsupport::FakeDialogs;

namespace {

// The shared password for starting and ending most tests. Only this exact text ends a test.
const QString kPw = QStringLiteral("pw");

// Extends the question fixture with a clock the test controls. model.test() reads the time through
// the lambda, so moving now steps through the wrong-password waits without sleeping and fixes the
// start stamp.
struct TestModeTest : QuestionsModel {
    // The fixed UTC instant; the recovery file's started field and FinishedTest::started are
    // expected to equal it.
    QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC);

    TestModeTest()
    {
        model.test().setClock([this] { return now; });
    }

    // Switched on with the password typed twice.
    void startTest(const QStringList& questionLines, const QString& password = kPw)
    {
        // The answers must be queued before toggleTestMode, because the two password prompts read
        // them in order. If the start is refused, the assert prints the messages shown.
        model.questions().setLines(questionLines);
        dialogs.textAnswers << password << password;
        model.toggleTestMode();
        ASSERT_TRUE(model.testMode()) << messageTexts().join(u'|').toStdString();
    }
    // The pupil clicks a line, types the answer and clears the board.
    void handIn(int row, const QString& answer)
    {
        // Clearing the board is what hands in the typed answer; the tests show the selection then
        // moves to the next line.
        model.questionClicked(row);
        model.typeResult(answer);
        model.clearBoard();
    }
    void tryExit(const QString& password)
    {
        dialogs.textAnswers << password;
        model.toggleTestMode();
    }
    QJsonObject recoveryJson()
    {
        // A missing or unreadable file gives an empty object, so later value() lookups yield
        // undefined and toInt gives 0 instead of the test crashing.
        QFile file(model.test().recoveryFile().path());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
};

}  // namespace

TEST_F(TestModeTest, SwitchingOnNeedsQuestions)
{
    // With no lines loaded the toggle stops at its first check, before any password prompt.
    model.toggleTestMode();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("    请出题后再设为测试模式!     ")});
    EXPECT_FALSE(model.testMode());
    EXPECT_TRUE(dialogs.prompts.isEmpty());
}

TEST_F(TestModeTest, OnGreysTheDemoButtonsAndOnlyTheExactPasswordEndsIt)
{
    // Both prompts and their titles are checked; turning the test on renames the menu and disables
    // the step and auto-demo buttons.
    startTest({QStringLiteral("12＋34=")}, QStringLiteral("abc"));
    EXPECT_EQ(dialogs.prompts,
              QStringList({QStringLiteral("请输入等下退出测试模式的密码:"), QStringLiteral("请再输入一次密码:")}));
    EXPECT_EQ(dialogs.askTitles, QStringList({QStringLiteral("密码设置"), QStringLiteral("密码设置")}));
    EXPECT_EQ(model.testMenuCaption(), QStringLiteral("测试中(&T)..."));
    EXPECT_FALSE(model.demonstrator().buttons().step);
    EXPECT_FALSE(model.demonstrator().buttons().autoDemo);

    // The comparison is exact, so the upper-case text counts as a wrong try and the test stays on.
    tryExit(QStringLiteral("ABC"));  // upper case: wrong
    EXPECT_EQ(dialogs.prompts.last(), QStringLiteral("请输入你原来设置的退出本次测试交卷的密码!"));
    EXPECT_EQ(dialogs.askTitles.last(), QStringLiteral("退出确认"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("    密码不正确，无法回到练习学习模式!      ")});
    EXPECT_TRUE(model.testMode());

    // One wrong try means a one-second wait, so the clock moves on one second before the right
    // password.
    now = now.addSecs(1);
    tryExit(QStringLiteral("abc"));
    EXPECT_FALSE(model.testMode());
    EXPECT_EQ(model.testMenuCaption(), QStringLiteral("开始测试(&T)"));
    EXPECT_TRUE(model.demonstrator().buttons().step);
    EXPECT_TRUE(model.demonstrator().buttons().autoDemo);
}

TEST_F(TestModeTest, ThePasswordIsTypedTwiceAndCancelStartsNothing)
{
    const QString cancel = FakeDialogs::kCancel;
    // Each row gives the queued answers, the number of prompts expected, whether the test runs and
    // the messages shown. Two empty answers count as matching. Cancel at either prompt starts
    // nothing and shows no message. Two different answers stop after the second prompt, with one
    // message.
    const struct {
        const char* name;
        QStringList answers;
        int prompts;
        bool on;
        QStringList messages;
    } cases[] = {
        {"the same twice", {kPw, kPw}, 2, true, {}},
        {"empty twice", {QString(), QString()}, 2, true, {}},
        {"two different", {kPw, QStringLiteral("pW")}, 2, false, {QStringLiteral("    两次输入的密码不一样，测试没有开始!    ")}},
        {"Cancel at the first", {cancel}, 1, false, {}},
        {"Cancel at the second", {kPw, cancel}, 2, false, {}},
    };
    for (const auto& c : cases) {
        dialogs.prompts.clear();
        dialogs.messages.clear();
        // Every case starts from the test being off and from one answered line.
        model.setTestMode(false);
        model.questions().setLines({QStringLiteral("12＋34=46")});
        dialogs.textAnswers = c.answers;
        model.toggleTestMode();
        EXPECT_EQ(dialogs.prompts.size(), c.prompts) << c.name;
        EXPECT_EQ(model.testMode(), c.on) << c.name;
        EXPECT_EQ(messageTexts(), c.messages) << c.name;
        // The recovery file exists exactly when the test started.
        EXPECT_EQ(model.test().recoveryFile().exists(), c.on) << c.name;
        // Nothing started: the list keeps what it had.
        EXPECT_EQ(lines().at(0), c.on ? QStringLiteral("12＋34=") : QStringLiteral("12＋34=46")) << c.name;
    }
}

TEST_F(TestModeTest, AnEmptyPasswordEndsItWithOkOrCancel)
{
    // When the password set at the start is empty, both an empty OK and Cancel end the test.
    for (const QString& exit : {QString(), FakeDialogs::kCancel}) {
        startTest({QStringLiteral("1+1=")}, QString());
        tryExit(exit);
        EXPECT_FALSE(model.testMode());
    }
}

TEST_F(TestModeTest, CancelAtTheExitPromptIsNoGuess)
{
    startTest({QStringLiteral("1+1=")});
    // With a real password, Cancel leaves the test on and shows no message. It also counts no
    // wrong try, so no wait starts.
    tryExit(FakeDialogs::kCancel);
    EXPECT_TRUE(model.testMode());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(model.test().wrongTries(), 0);
}

TEST_F(TestModeTest, ATestStartsBlank)
{
    // The lines mix answers, marks, a line with no equals sign and a heading. Starting must strip
    // the answers and marks and keep every line.
    model.questions().setLines({QStringLiteral("12＋34=46  √"), QStringLiteral("5－3=3  ×  2"),
                                QStringLiteral("7×8="), QStringLiteral("10÷4"), QStringLiteral("第一组"),
                                QStringLiteral("9+9=18")});
    // A demonstration left on the board, with its result, record and operands.
    model.questionClicked(5);
    model.demonstrator().dialIn();
    model.setResultText(QStringLiteral("18"));
    // These two asserts prove the board and record are not blank, so the checks after the start
    // show the start cleared them.
    ASSERT_NE(model.board().boardString(), QStringLiteral("000000000000000"));
    ASSERT_FALSE(model.record().isEmpty());

    dialogs.textAnswers = {kPw, kPw};
    model.toggleTestMode();
    ASSERT_TRUE(model.testMode());
    EXPECT_EQ(lines(), QStringList({QStringLiteral("12＋34="), QStringLiteral("5－3="), QStringLiteral("7×8="),
                                    QStringLiteral("10÷4"), QStringLiteral("第一组"), QStringLiteral("9+9=")}));
    EXPECT_EQ(model.board().boardString(), QStringLiteral("000000000000000"));
    EXPECT_TRUE(model.record().isEmpty());
    EXPECT_EQ(model.resultText(), QString());
    EXPECT_EQ(model.demonstrator().operand(0), QString());
    EXPECT_EQ(model.demonstrator().operand(1), QString());
    EXPECT_EQ(model.questions().selectedRow(), -1);
    EXPECT_TRUE(model.questions().isShown());

    // Ending at once: nothing was handed in, so nothing is right.
    tryExit(kPw);
    // Five of the six lines count as questions; with nothing handed in the score is 0 of 5, shown
    // as 0%.
    EXPECT_EQ(messageTexts().last(), QStringLiteral("共5题，答对0题，正确率0%"));
}

TEST_F(TestModeTest, TheEndMarksWhatWasHandedInAndShowsTheScore)
{
    // Rows 0 and 3 are right, row 1 is wrong and row 2 is never answered, which gives 2 of 4 =
    // 50%.
    startTest({QStringLiteral("12＋34="), QStringLiteral("5－3="), QStringLiteral("7×8="),
               QStringLiteral("10÷4=")});
    handIn(0, QStringLiteral("46"));
    handIn(1, QStringLiteral("3"));
    handIn(3, QStringLiteral("2.5"));
    // The record view is shown first, so the later isShown check proves that ending the test
    // brought the list back.
    model.questions().showRecord();
    QList<FinishedTest> ended;
    // Collects every testEnded emission, so the test can prove the signal fires exactly once.
    QObject::connect(&model, &AbacusModel::testEnded, [&](const FinishedTest& test) { ended << test; });
    tryExit(kPw);
    // A right answer gets two spaces and √. A wrong one gets two spaces, ×, two spaces and the
    // right result. An unanswered line gets only the × and the result.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("12＋34=46  √"), QStringLiteral("5－3=3  ×  2"),
                                    QStringLiteral("7×8=  ×  56"), QStringLiteral("10÷4=2.5  √")}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("测试结果"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("共4题，答对2题，正确率50%"));
    EXPECT_TRUE(model.questions().isShown());
    // The hook for the results: once, with what was handed in and its marks.
    ASSERT_EQ(ended.size(), 1);
    // answeredLines holds the pupil's lines without marks, while markedLines equals the list as
    // left on screen.
    EXPECT_EQ(ended[0].answeredLines.at(1), QStringLiteral("5－3=3"));
    EXPECT_EQ(ended[0].markedLines, lines());
    EXPECT_EQ(ended[0].score.right, 2);
    EXPECT_EQ(ended[0].started, QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC));
}

TEST_F(TestModeTest, TwoTestsInARowGiveEachPupilTheirOwnMarks)
{
    const QStringList questions = {QStringLiteral("12＋34="), QStringLiteral("5－3=")};
    startTest(questions);
    handIn(0, QStringLiteral("46"));
    handIn(1, QStringLiteral("2"));
    tryExit(kPw);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("共2题，答对2题，正确率100%"));

    // Starting from the first pupil's marked list strips it back to the bare questions, so the
    // second pupil's marks hold none of the first pupil's answers.
    startTest(lines());  // the marked list of the first pupil
    EXPECT_EQ(lines(), questions);
    handIn(0, QStringLiteral("45"));
    tryExit(kPw);
    // Row 1 was not answered this time, so the first pupil's 2 is not counted for it.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("12＋34=45  ×  46"), QStringLiteral("5－3=  ×  2")}));
    EXPECT_EQ(messageTexts().last(), QStringLiteral("共2题，答对0题，正确率0%"));
}

TEST_F(TestModeTest, ThePupilsAnswerIsHandedInByClearingTheBoardAndDialInDoesNothing)
{
    startTest({QStringLiteral("12＋34="), QStringLiteral("5－3=")});
    // In a test a clicked line keeps the list in view, and dialIn leaves the board blank.
    model.questionClicked(0);
    EXPECT_TRUE(model.questions().isShown());  // the list stays in view
    model.demonstrator().dialIn();
    EXPECT_EQ(model.board().boardString(), QStringLiteral("000000000000000"));
    model.typeResult(QStringLiteral("46"));
    // Clearing hands in 46, selects row 1 and keeps the step button disabled.
    model.clearBoard();
    EXPECT_EQ(lines().at(0), QStringLiteral("12＋34=46"));
    EXPECT_EQ(model.questions().selectedRow(), 1);
    EXPECT_FALSE(model.demonstrator().buttons().step);
}

TEST_F(TestModeTest, TypingAnAnswerEnablesClearingOnlyInATestWithALineSelected)
{
    model.questions().setLines({QStringLiteral("12＋34=")});
    // Clear is switched off first, so any later true can only come from typeResult.
    model.board().setClearEnabled(false);
    model.questionClicked(0);
    model.typeResult(QStringLiteral("46"));
    EXPECT_FALSE(model.board().clearEnabled());  // practice: the board is cleared by moving beads

    startTest(lines());
    model.typeResult(QStringLiteral("46"));
    // No line is selected yet, so typing an answer leaves clearing disabled.
    EXPECT_FALSE(model.board().clearEnabled());  // no question chosen yet
    model.questionClicked(0);
    model.typeResult(QStringLiteral("46"));
    EXPECT_TRUE(model.board().clearEnabled());
}

TEST_F(TestModeTest, EachWrongPasswordMakesTheNextTryWaitLonger)
{
    // Seconds to wait after k wrong tries. The wait doubles from 1 at k=1, there is none at k=0,
    // and it is capped at 60 from k=7 on, where doubling would give 64.
    const std::pair<int, qint64> waits[] = {{0, 0},  {1, 1},  {2, 2},  {3, 4},   {4, 8},
                                            {5, 16}, {6, 32}, {7, 60}, {8, 60}, {40, 60}};
    for (const auto& [k, seconds] : waits)
        EXPECT_EQ(TestMode::waitAfterWrongTries(k), seconds) << k;

    startTest({QStringLiteral("1+1=")});
    handIn(0, QStringLiteral("2"));
    // Each round makes one wrong guess, then asks again 500 ms before the wait ends. No prompt
    // appears and the message names the count and 1 second left. The last 500 ms then ends the
    // wait.
    for (int k = 1; k <= 3; ++k) {
        tryExit(QStringLiteral("guess"));
        ASSERT_EQ(model.test().wrongTries(), k);
        // The count reaches the recovery file after every wrong try.
        EXPECT_EQ(recoveryJson().value(QStringLiteral("wrongTries")).toInt(), k);  // a kill keeps the count
        // Too early: no prompt, the wait is named.
        const qsizetype promptsBefore = dialogs.prompts.size();
        // For k=3 the wait is 4 s, so the clock moves 3.5 s here.
        now = now.addMSecs(TestMode::waitAfterWrongTries(k) * 1000 - 500);
        model.toggleTestMode();
        EXPECT_EQ(dialogs.prompts.size(), promptsBefore) << k;
        EXPECT_EQ(messageTexts().last(), QStringLiteral("    退出密码已输错 %1 次，请 1 秒后再输入!    ").arg(k));
        now = now.addMSecs(500);
    }
    tryExit(kPw);
    EXPECT_FALSE(model.testMode());
    // After three wrong tries the score line also reports the count.
    EXPECT_EQ(messageTexts().last(), QStringLiteral("共1题，答对1题，正确率100%，退出密码输错 3 次"));
}

TEST_F(TestModeTest, TheRecoveryFileHoldsTheTestButNeverThePassword)
{
    // The password mixes CJK and ASCII, so both byte searches below have something to find if it
    // leaked.
    const QString secret = QStringLiteral("秘密-Secret-42");
    startTest({QStringLiteral("12＋34=46"), QStringLiteral("5－3=")}, secret);
    const QString path = model.test().recoveryFile().path();
    EXPECT_TRUE(path.startsWith(dataDir.path()));
    QJsonObject json = recoveryJson();
    EXPECT_EQ(json.value(QStringLiteral("lines")).toVariant().toStringList(),
              QStringList({QStringLiteral("12＋34="), QStringLiteral("5－3=")}));
    // started is stored as ISO text with milliseconds and Z, taken from the fixture's UTC clock.
    EXPECT_EQ(json.value(QStringLiteral("started")).toString(), QStringLiteral("2026-12-13T09:00:00.000Z"));
    const QJsonObject password = json.value(QStringLiteral("password")).toObject();
    // Only the kdf name and the iteration count are checked here; the salt and hash are random for
    // each start.
    EXPECT_EQ(password.value(QStringLiteral("kdf")).toString(), QStringLiteral("pbkdf2-sha256"));
    EXPECT_EQ(password.value(QStringLiteral("iterations")).toInt(), 100000);

    handIn(0, QStringLiteral("46"));
    json = recoveryJson();
    EXPECT_EQ(json.value(QStringLiteral("lines")).toArray().at(0).toString(), QStringLiteral("12＋34=46"));
    EXPECT_EQ(json.value(QStringLiteral("selected")).toInt(), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains(secret.toUtf8()));
    EXPECT_FALSE(bytes.contains("Secret"));

    tryExit(secret);
    EXPECT_FALSE(model.testMode());
    // A successful exit deletes the recovery file.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(TestModeTest, SaltedHashesDifferAndOnlyTheRightPasswordMatches)
{
    // Two digests of one password get different random salts and so different hashes, yet each
    // matches that password. A default-constructed digest matches nothing, not even an empty
    // string.
    const PasswordDigest first = PasswordDigest::of(kPw);
    const PasswordDigest second = PasswordDigest::of(kPw);
    EXPECT_TRUE(first.isValid());
    EXPECT_NE(first.salt, second.salt);
    EXPECT_NE(first.hash, second.hash);
    EXPECT_TRUE(second.matches(kPw));
    EXPECT_FALSE(second.matches(QStringLiteral("PW")));
    EXPECT_FALSE(PasswordDigest().matches(QString()));
}

// A digest as recovery files already on disk hold it still opens the test.
TEST_F(TestModeTest, ADigestStoredByEarlierVersionsStillMatches)
{
    // A fixed salt and hash that must keep matching this exact text; one extra trailing space
    // already fails.
    PasswordDigest stored;
    stored.salt = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    stored.hash = QByteArray::fromHex("9d3e939498c6ee0a090abb03c7143e25220b1860a2c5825002b7d4ddb87e375e");
    EXPECT_TRUE(stored.matches(QStringLiteral("考试密码 exit")));
    EXPECT_FALSE(stored.matches(QStringLiteral("考试密码 exit ")));
}

TEST_F(TestModeTest, ATestThatCannotBeKeptOnDiskDoesNotStart)
{
    // The data folder is a file: nothing can be written there.
    const QString blocked = writeFile(QStringLiteral("not-a-folder"), "x");
    model.test().setDataFolder(blocked);
    model.questions().setLines({QStringLiteral("12＋34=46")});
    dialogs.textAnswers = {kPw, kPw};
    model.toggleTestMode();
    EXPECT_FALSE(model.testMode());
    EXPECT_EQ(model.testMenuCaption(), QStringLiteral("开始测试(&T)..."));
    EXPECT_EQ(lines().at(0), QStringLiteral("12＋34=46"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("测试没有开始"))) << dialogs.messages[0].text.toStdString();
}

TEST_F(TestModeTest, AStoppedProgramResumesItsTestLockedWithTheAnswers)
{
    startTest({QStringLiteral("12＋34="), QStringLiteral("5－3="), QStringLiteral("7×8=")});
    handIn(0, QStringLiteral("46"));
    // One wrong try before the stop, so the resumed test must carry wrongTries 1.
    tryExit(QStringLiteral("guess"));
    // The program is stopped from outside: the file stays, the lock is freed.
    model.test().locks().unlockTest();

    // A second model on the same data folder and clock acts as the restarted program. claimWindow
    // must succeed before resuming.
    FakeDialogs nextDialogs;
    testsupport::FakeDesktop nextDesktop;
    AbacusModel next(nextDialogs, nextDesktop);
    next.test().setDataFolder(dataDir.path());
    next.test().setClock([this] { return now; });
    ASSERT_TRUE(next.claimWindow());
    next.resumeInterruptedTest();
    EXPECT_TRUE(next.testMode());
    EXPECT_EQ(next.testMenuCaption(), QStringLiteral("测试中(&T)..."));
    EXPECT_FALSE(next.demonstrator().buttons().step);
    EXPECT_EQ(next.questions().lines(),
              QStringList({QStringLiteral("12＋34=46"), QStringLiteral("5－3="), QStringLiteral("7×8=")}));
    // The saved selection is restored and its question is loaded into the demonstrator, so operand
    // 0 is 5.
    EXPECT_EQ(next.questions().selectedRow(), 1);
    EXPECT_EQ(next.demonstrator().operand(0), QStringLiteral("5"));
    ASSERT_EQ(nextDialogs.messages.size(), 1);
    EXPECT_EQ(nextDialogs.messages[0].text, QStringLiteral("上次测试被中断，已恢复。"));
    EXPECT_EQ(next.test().wrongTries(), 1);

    nextDialogs.textAnswers = {kPw};
    // Five seconds exceeds the one-second wait from the wrong try before the stop.
    now = now.addSecs(5);
    next.toggleTestMode();
    EXPECT_FALSE(next.testMode());
    // One right out of three shows as 33.33%, so the percentage keeps two decimals.
    EXPECT_EQ(nextDialogs.messages.last().text, QStringLiteral("共3题，答对1题，正确率33.33%，退出密码输错 1 次"));
    EXPECT_FALSE(next.test().recoveryFile().exists());
}

TEST_F(TestModeTest, ADamagedOrForeignRecoveryFileIsSetAsideWithAMessage)
{
    const PasswordDigest digest = PasswordDigest::of(kPw);
    const QString salt = QString::fromLatin1(digest.salt.toBase64());
    const QString hash = QString::fromLatin1(digest.hash.toBase64());
    // Builds a recovery file from its fields, reusing one real digest in base64. Each case then
    // differs from a valid file only in the field under test.
    const auto test = [&](const QString& lines, const QString& selected, int iterations, const QString& format) {
        return QStringLiteral(R"({"format":"%1","version":1,"lines":%2,"selected":%3,"started":"2026-12-13T09:00:00Z",)"
                              R"("wrongTries":0,"lastWrongTry":"","password":{"kdf":"pbkdf2-sha256","iterations":%4,)"
                              R"("salt":"%5","hash":"%6"}})")
            .arg(format, lines, selected)
            .arg(iterations)
            .arg(salt, hash)
            .toUtf8();
    };
    const QString ours = QStringLiteral("tallyon-abacus-test");
    const QString oneLine = QStringLiteral(R"(["1+1="])");
    // Bytes that do not parse are reported as a damaged file. Parsable JSON is reported as not
    // this program's record when it has a foreign format, fewer than 100000 iterations, no lines,
    // a selection past the end, or a line that is not text.
    const struct {
        const char* name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"cut short", test(oneLine, "0", 100000, ours).left(60), QStringLiteral("文件已损坏")},
        {"not JSON", QByteArray("\xff\xfe\x00garbage", 10), QStringLiteral("文件已损坏")},
        {"another program's", test(oneLine, "0", 100000, QStringLiteral("other")), QStringLiteral("不是本程序的测试记录")},
        {"weak hash", test(oneLine, "0", 1000, ours), QStringLiteral("不是本程序的测试记录")},
        {"no questions", test(QStringLiteral("[]"), "-1", 100000, ours), QStringLiteral("不是本程序的测试记录")},
        {"selection beyond the list", test(oneLine, "1", 100000, ours), QStringLiteral("不是本程序的测试记录")},
        {"a line that is no text", test(QStringLiteral("[1]"), "0", 100000, ours), QStringLiteral("不是本程序的测试记录")},
    };
    // The well-formed file is read: the table's fixtures are sound.
    const QString path = model.test().recoveryFile().path();
    // The data folder may not exist yet, so it is created before writing.
    QDir().mkpath(dataDir.path());
    // Each round writes the bad file and resumes. It expects the test off, the file renamed away,
    // and one message with the reason and the new name.
    for (const auto& c : cases) {
        dialogs.messages.clear();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        ASSERT_TRUE(model.claimWindow());
        model.resumeInterruptedTest();
        EXPECT_FALSE(model.testMode()) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].text.contains(c.reason)) << c.name << dialogs.messages[0].text.toStdString();
        EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("已改名为"))) << c.name;
    }
    // Each refused file keeps its own refused-* name, so their count equals the number of cases.
    EXPECT_EQ(QDir(dataDir.path()).entryList({QStringLiteral("abacus-test.json.refused-*")}).size(),
              qsizetype(std::size(cases)));

    // The file was renamed away by the last case, so opening without Truncate still writes a fresh
    // file.
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(test(oneLine, "0", 100000, ours));
    good.close();
    model.resumeInterruptedTest();
    EXPECT_TRUE(model.testMode());
}

TEST_F(TestModeTest, OneTestToOneWindow)
{
    // Another window of this user is open: no test starts, and it says why.
    auto otherWindow = std::make_unique<TestLocks>(dataDir.path());
    // A TestLocks on the same folder registers as another window, so the start is refused before
    // any password prompt.
    ASSERT_TRUE(otherWindow->registerWindow());
    model.questions().setLines({QStringLiteral("1+1=")});
    dialogs.textAnswers = {kPw, kPw};
    model.toggleTestMode();
    EXPECT_FALSE(model.testMode());
    EXPECT_EQ(messageTexts(), QStringList{TestMode::kOtherWindowOpen});
    EXPECT_TRUE(dialogs.prompts.isEmpty());

    // Closed, it no longer counts; nor does the lock of a window whose
    // program was stopped from outside.
    otherWindow.reset();
    // Runs a short process and waits for it to end, so the lock written under its pid belongs to
    // no live program.
    QProcess stopped;
    stopped.start(QStringLiteral("true"));
    ASSERT_TRUE(stopped.waitForStarted());
    const qint64 gonePid = stopped.processId();
    ASSERT_TRUE(stopped.waitForFinished());
    QFile stale(QDir(dataDir.path()).filePath(QStringLiteral("abacus-window-%1-1.lock").arg(gonePid)));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // Lock content: the pid, a program-name line, then an empty line.
    stale.write(QByteArray::number(gonePid) + "\nabacus\n\n");
    stale.close();
    dialogs.textAnswers.clear();
    dialogs.messages.clear();
    ASSERT_TRUE(model.claimWindow());
    startTest({QStringLiteral("1+1=")});
    // Starting the test removes the stale lock.
    EXPECT_FALSE(stale.exists());

    // While it runs, a second window does not open.
    FakeDialogs secondDialogs;
    testsupport::FakeDesktop secondDesktop;
    AbacusModel second(secondDialogs, secondDesktop);
    second.test().setDataFolder(dataDir.path());
    // While the test runs, a second model on the same folder cannot claim a window; after the exit
    // it can.
    EXPECT_FALSE(second.claimWindow());

    tryExit(kPw);
    EXPECT_TRUE(second.claimWindow());
}

TEST_F(TestModeTest, DuringATestEveryComputingHelperIsRefusedByTheOneGuard)
{
    // Outside a test the guard returns false and shows nothing.
    EXPECT_FALSE(model.refusedInTest());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    model.questions().setLines({QStringLiteral("1+1="), QStringLiteral("2+2=")});
    model.practice().startOrStop();
    ASSERT_TRUE(model.practice().isRunning());

    startTest(lines());
    EXPECT_FALSE(model.practice().isRunning());  // switching on stops a running practice
    EXPECT_FALSE(model.practice().answerEnabled());
    dialogs.messages.clear();
    EXPECT_TRUE(model.refusedInTest());
    model.practice().startOrStop();
    model.record().append(QStringLiteral("a line"));
    EXPECT_FALSE(model.exportRecord());  // 导出计算过程
    // Three refusals are expected: from the direct guard call, from the practice start and from
    // the record export. All show the same text and title.
    ASSERT_EQ(dialogs.messages.size(), 3);
    for (const auto& shown : dialogs.messages) {
        EXPECT_EQ(shown.text, QStringLiteral("正式测试中，不允许使用此功能!     "));
        EXPECT_EQ(shown.title, QStringLiteral("提示"));
    }
    EXPECT_FALSE(model.practice().isRunning());
    // The refused export opened nothing on the desktop.
    EXPECT_TRUE(desktop.opened.isEmpty());
    // The panel can still be shown and hidden.
    model.togglePracticePanel();
    EXPECT_TRUE(model.practice().isShown());
}
