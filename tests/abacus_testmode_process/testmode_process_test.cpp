// A pupil who kills the program during a test gains nothing: the next start
// resumes the test locked, with the answers handed in, and no second window
// opens beside it.

#include "abacus/questions/testrecovery.h"
#include "support/programrun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Each test gets its own data and config folders. The same environment list goes to the driver
// processes and to the installed program, with QT_QPA_PLATFORM=offscreen so windows open without a
// display.
struct KilledTest : ::testing::Test {
    QTemporaryDir data;
    QTemporaryDir config;
    QStringList environment;

    void SetUp() override
    {
        environment = {QStringLiteral("XDG_DATA_HOME=") + data.path(), QStringLiteral("XDG_CONFIG_HOME=") + config.path(),
                       QStringLiteral("QT_QPA_PLATFORM=offscreen")};
    }
    void start(QProcess& process, const QString& program, const QStringList& arguments)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : environment)
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        process.setProcessEnvironment(variables);
        process.start(program, arguments);
    }
    // Reads the process's output until a line starting with `prefix` came.
    static QString lineStartingWith(QProcess& process, const QString& prefix, QString& seen)
    {
        // The text already seen is searched first, so several calls can share one buffer. The wait
        // is up to 60 s in total, in 1 s reads, and it stops early once the process has ended with
        // nothing more to read. On a timeout it returns an empty text, which fails the caller's
        // comparison.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            for (const QString& line : seen.split(u'\n')) {
                if (line.startsWith(prefix))
                    return line;
            }
            if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning)
                break;
            seen += QString::fromUtf8(process.readAllStandardOutput());
        }
        return {};
    }
    static void kill(QProcess& process)
    {
        process.kill();  // SIGKILL: nothing of the program runs any more
        process.waitForFinished(10000);
    }
    QString lockHolder() const
    {
        // The first line of the lock file holds the pid of the process that owns the test. The
        // result is empty when there is no lock file.
        QFile lock(QDir(data.path()).filePath(QStringLiteral("tallyon/abacus-test.lock")));
        return lock.open(QIODevice::ReadOnly) ? QString::fromUtf8(lock.readLine()).trimmed() : QString();
    }
    testsupport::ProgramRun status() const
    {
        return testsupport::runInstalledProgram(QStringLiteral("abacus"), {QStringLiteral("--test-status")},
                                                environment);
    }
};

TEST_F(KilledTest, TheNextStartResumesItLockedWithTheAnswersHandedIn)
{
    const QString driver = QStringLiteral(TEST_DRIVER);
    const QString bank = QDir(data.path()).filePath(QStringLiteral("bank.txt"));
    QFile file(bank);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12+34=\r\n5-3=\r\n7+8=\r\n");
    file.close();
    // With no recovery file yet, --test-status reports "无测试".
    EXPECT_EQ(status().out.trimmed(), QStringLiteral("无测试"));

    QProcess first;
    start(first, driver, {QStringLiteral("start"), bank});
    QString seen;
    ASSERT_EQ(lineStartingWith(first, QStringLiteral("handed in"), seen), QStringLiteral("handed in")) << seen.toStdString();
    // --test-status reads the handed-in count while the driver's window is still open.
    EXPECT_EQ(status().out.trimmed(), QStringLiteral("测试中，已交1题"));  // also while the window runs
    kill(first);
    const testsupport::ProgramRun afterKill = status();
    EXPECT_EQ(afterKill.status, 0);
    // After SIGKILL the recorded test and its one answer are still there.
    EXPECT_EQ(afterKill.out.trimmed(), QStringLiteral("测试中，已交1题"));

    // The program itself, started again, takes the test up and holds it.
    QProcess program;
    start(program, QStringLiteral(INSTALL_DIR_FOR_TESTS "/abacus"), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString pid = QString::number(program.processId());
    QElapsedTimer waited;
    waited.start();
    // Polls every 50 ms for up to 60 s until the restarted program holds the lock under its own
    // pid.
    while (lockHolder() != pid && waited.elapsed() < 60000)
        QThread::msleep(50);
    ASSERT_EQ(lockHolder(), pid);
    QProcess second;
    // While the program holds the lock, a claim from another window is refused with exit code 1.
    start(second, driver, {QStringLiteral("claim")});
    seen.clear();
    EXPECT_EQ(lineStartingWith(second, QStringLiteral("refused"), seen), QStringLiteral("refused")) << seen.toStdString();
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 1);
    kill(program);

    // Killed once more: still locked, still with the answer, wherever it stood.
    QProcess resumed;
    start(resumed, driver, {QStringLiteral("resume")});
    seen.clear();
    // After the program is killed, the resumed test is still on. The first line keeps its answer
    // 46, row 1 is selected and one message is shown.
    EXPECT_EQ(lineStartingWith(resumed, QStringLiteral("test "), seen), QStringLiteral("test on"));
    EXPECT_EQ(lineStartingWith(resumed, QStringLiteral("lines "), seen), QStringLiteral("lines 12+34=46|5-3=|7+8="));
    EXPECT_EQ(lineStartingWith(resumed, QStringLiteral("selected "), seen), QStringLiteral("selected 1"));
    EXPECT_EQ(lineStartingWith(resumed, QStringLiteral("messages "), seen),
              QStringLiteral("messages 上次测试被中断，已恢复。"));
    kill(resumed);
}

TEST_F(KilledTest, TestStatusCountsTheAnswersHandedInAndRefusesADamagedFile)
{
    const QString folder = QDir(data.path()).filePath(QStringLiteral("tallyon"));
    const abacus::TestRecoveryFile file(folder);
    abacus::RecoveredTest test;
    // Written directly through TestRecoveryFile. Two lines have an answer after "=". "5－3= " has
    // only a space there and "第二组" has no "=", so the expected count is 2.
    test.lines = {QStringLiteral("12＋34=46"), QStringLiteral("5－3= "), QStringLiteral("7×8=56"), QStringLiteral("第二组")};
    test.started = QDateTime::currentDateTimeUtc();
    test.password = abacus::PasswordDigest::of(QStringLiteral("pw"));
    // write() returns an empty text on success.
    ASSERT_EQ(file.write(test), QString());
    testsupport::ProgramRun run = status();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("测试中，已交2题\n"));

    QFile damaged(file.path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Truncated JSON makes --test-status exit with 2, print the damage message on stderr and leave
    // the file in place.
    damaged.write("{\"format\":");
    damaged.close();
    run = status();
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains(QStringLiteral("文件已损坏"))) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(file.path()));  // the window sets it aside, with its message
}

}  // namespace
