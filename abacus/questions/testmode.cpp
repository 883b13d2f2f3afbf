/*
 * Runs a test from start to end. switchOn takes the locks, asks for the password twice, blanks the
 * questions and begins only once the recovery file is written. recordProgress rewrites that file
 * on each hand-in. switchOff checks the password against its salted digest, with longer waits
 * after wrong tries, and end marks the list and then removes the file and the test lock. At
 * start-up, claimWindow and then resumeInterrupted pick up a test left in the file. m_kept marks a
 * test begun through the password, which owns the file and lock.
 */
#include "testmode.h"

#include <algorithm>

namespace abacus {
namespace {

// The question of a line: up to and including its first "="; a line
// without one is its own question.
QString blankLine(const QString& line)
{
    if (!isQuestionLine(line))
        return line;
    const qsizetype equals = line.indexOf(u'=');
    // "12+7=19" becomes "12+7="; the cut is at the first "=", so anything after a later "=" goes
    // too.
    return equals < 0 ? line : line.left(equals + 1);
}

}  // namespace

const QString TestMode::kStartCaption = QStringLiteral("开始测试(&T)...");
const QString TestMode::kRunningCaption = QStringLiteral("测试中(&T)...");
const QString TestMode::kEndedCaption = QStringLiteral("开始测试(&T)");
const QString TestMode::kNoQuestions = QStringLiteral("    请出题后再设为测试模式!     ");
const QString TestMode::kPasswordPrompt = QStringLiteral("请输入等下退出测试模式的密码:");
const QString TestMode::kPasswordAgainPrompt = QStringLiteral("请再输入一次密码:");
const QString TestMode::kPasswordTitle = QStringLiteral("密码设置");
const QString TestMode::kPasswordsDiffer = QStringLiteral("    两次输入的密码不一样，测试没有开始!    ");
const QString TestMode::kExitPrompt = QStringLiteral("请输入你原来设置的退出本次测试交卷的密码!");
const QString TestMode::kExitTitle = QStringLiteral("退出确认");
const QString TestMode::kWrongPassword = QStringLiteral("    密码不正确，无法回到练习学习模式!      ");
const QString TestMode::kToolRefusal = QStringLiteral("正式测试中，不允许使用此功能!     ");
const QString TestMode::kResultTitle = QStringLiteral("测试结果");
const QString TestMode::kOtherWindowOpen =
    QStringLiteral("    另一个珠心算训练器窗口还开着，测试时只能开一个窗口。请先关闭它，再开始测试!    ");
const QString TestMode::kSecondWindow = QStringLiteral("正式测试中，不能再打开一个珠心算训练器。");
const QString TestMode::kResumed = QStringLiteral("上次测试被中断，已恢复。");

TestMode::TestMode(QuestionList& questions, common::UserDialogs& dialogs, TestModeHooks hooks)
    : m_questions(questions), m_dialogs(dialogs), m_hooks(std::move(hooks))
{
}

void TestMode::toggle()
{
    if (m_on)
        switchOff();
    else
        switchOn();
}

void TestMode::setOn(bool on)
{
    // Only a test kept on disk owns the file and the test lock, so switching off a test set by
    // setOn alone touches no files.
    if (!on && m_kept) {  // nothing of an abandoned test stays behind
        recoveryFile().remove();
        locks().unlockTest();
        m_kept = false;
    }
    m_on = on;
    m_caption = on ? kRunningCaption : kStartCaption;
    if (on)
        m_hooks.stopPractice();
    m_hooks.setDemoButtonsEnabled(!on);
}

bool TestMode::refuses()
{
    if (!m_on)
        return false;
    m_dialogs.inform(kToolRefusal);
    return true;
}

void TestMode::setDataFolder(const QString& folder)
{
    m_folder = folder;
    // The next locks() call builds fresh locks in the new folder, and dropping the old objects
    // releases what they held.
    m_locks.reset();
}

QString TestMode::dataFolder() const { return m_folder.isEmpty() ? testDataFolder() : m_folder; }

TestLocks& TestMode::locks()
{
    if (!m_locks)
        m_locks = std::make_unique<TestLocks>(dataFolder());
    return *m_locks;
}

qint64 TestMode::waitAfterWrongTries(int k)
{
    if (k <= 0)
        return 0;
    // For k = 1, 2 and 3 the wait is 1, 2 and 4 seconds, and k = 6 gives 32. From k = 7 the
    // doubling would pass 60, and this branch also keeps the shift small for large counts.
    return k > 6 ? 60 : std::min<qint64>(qint64(1) << (k - 1), 60);
}

qint64 TestMode::secondsToWait() const
{
    if (m_state.wrongTries <= 0 || !m_state.lastWrongTry.isValid())
        return 0;
    const QDateTime allowed = m_state.lastWrongTry.addSecs(waitAfterWrongTries(m_state.wrongTries));
    const qint64 milliseconds = m_clock().msecsTo(allowed);
    // A clock set back counts no longer than the wait itself.
    const qint64 capped = std::min<qint64>(milliseconds, waitAfterWrongTries(m_state.wrongTries) * 1000);
    // The time left is rounded up to whole seconds. With 3 wrong tries the wait is 4 s, so 2.5 s
    // after the last try 2500 ms remain and 3 is shown. A clock moved back an hour still shows at
    // most 4.
    return capped <= 0 ? 0 : (capped + 999) / 1000;
}

void TestMode::switchOn()
{
    if (m_questions.isEmpty()) {
        m_dialogs.inform(kNoQuestions);
        return;
    }
    // The locks come before the password prompts, so a refused start asks nothing. From here on,
    // each early return must release the test lock.
    if (!takeLocks())
        return;
    const std::optional<QString> password = askNewPassword();
    if (!password) {
        locks().unlockTest();
        return;
    }
    RecoveredTest state;
    for (const QString& line : m_questions.lines())
        state.lines << blankLine(line);
    state.started = m_clock();
    state.password = PasswordDigest::of(*password);
    begin(state);
}

// One test to one window: the test lock, and no other window open.
bool TestMode::takeLocks()
{
    const TestLocks::Taking taking = locks().lockTest();
    if (taking == TestLocks::Taking::Failed) {
        m_dialogs.inform(QStringLiteral("    测试记录的文件夹无法写入，测试没有开始:\n    %1    ").arg(dataFolder()));
        return false;
    }
    // With another window open, the test lock just taken is given back.
    if (taking == TestLocks::Taking::Busy || locks().otherWindowOpen()) {
        locks().unlockTest();
        m_dialogs.inform(kOtherWindowOpen);
        return false;
    }
    return true;
}

// Typed twice; Cancel on either prompt, or two different texts, start nothing.
std::optional<QString> TestMode::askNewPassword()
{
    const std::optional<QString> first = m_dialogs.askSecret(kPasswordPrompt, kPasswordTitle);
    if (!first)
        return std::nullopt;
    const std::optional<QString> second = m_dialogs.askSecret(kPasswordAgainPrompt, kPasswordTitle);
    if (!second)
        return std::nullopt;
    if (*first != *second) {
        m_dialogs.inform(kPasswordsDiffer);
        return std::nullopt;
    }
    return first;
}

// The file is written before anything changes: a test that could not be
// kept does not start.
void TestMode::begin(const RecoveredTest& state)
{
    // The old state is kept so that a failed write leaves everything as it was. A selectedRow of
    // -1 means no row is chosen yet.
    const RecoveredTest before = m_state;
    m_state = state;
    m_state.selectedRow = -1;
    if (!writeState(QStringLiteral("测试记录无法保存，测试没有开始:"))) {
        m_state = before;
        locks().unlockTest();
        return;
    }
    // The list changes only after the file holds the blank test, and m_kept is set last.
    m_questions.setLines(m_state.lines);
    m_hooks.clearWorkArea();
    m_questions.showQuestions();
    setOn(true);
    m_kept = true;
}

void TestMode::switchOff()
{
    // The wait is checked before the prompt, so no password can be tried while it runs.
    if (const qint64 wait = secondsToWait(); wait > 0) {
        m_dialogs.inform(QStringLiteral("    退出密码已输错 %1 次，请 %2 秒后再输入!    ").arg(m_state.wrongTries).arg(wait));
        return;
    }
    const std::optional<QString> typed = m_dialogs.askSecret(kExitPrompt, kExitTitle);
    // Cancel is no guess; it ends only a test whose password is empty.
    if (!typed && !m_state.password.matches(QString()))
        return;
    // A Cancel gets this far only when the password is empty, and then it counts as the empty
    // string.
    if (m_state.password.matches(typed.value_or(QString()))) {
        end();
        return;
    }
    ++m_state.wrongTries;
    // The count and the time go to the file, so restarting the program does not end the wait.
    m_state.lastWrongTry = m_clock();
    writeState(QStringLiteral("测试记录无法保存:"));
    m_dialogs.inform(kWrongPassword);
}

void TestMode::end()
{
    // m_kept is cleared first so that setOn(false) leaves the file and the lock alone. They are
    // removed only after the marks are shown, and the caption setOn sets is then replaced.
    m_kept = false;
    setOn(false);
    m_caption = kEndedCaption;
    showMarks();
    recoveryFile().remove();
    locks().unlockTest();
    m_state = RecoveredTest();
}

// The teacher sees the result at once: every line marked, then the score.
void TestMode::showMarks()
{
    FinishedTest finished;
    finished.started = m_state.started;
    finished.ended = m_clock();
    finished.answeredLines = m_questions.lines();
    finished.wrongTries = m_state.wrongTries;
    QStringList lines = m_questions.lines();
    // markTestLines marks the copy in place and returns the score.
    finished.score = markTestLines(lines);
    finished.markedLines = lines;
    // With nothing to mark, the list stays as it was and neither the hook nor the message runs.
    if (finished.score.questions + finished.score.cannotBeWorked == 0)
        return;
    for (int row = 0; row < lines.size(); ++row)
        m_questions.replaceLine(row, lines.at(row));
    m_questions.showQuestions();
    if (m_hooks.finished)
        m_hooks.finished(finished);
    QString message = finished.score.summary();
    if (finished.wrongTries > 0)
        message += QStringLiteral("，退出密码输错 %1 次").arg(finished.wrongTries);
    m_dialogs.inform(message, kResultTitle);
}

void TestMode::recordProgress()
{
    // Only a test begun through the password is written; a hand-in outside a test does nothing.
    if (!m_on || !m_kept)
        return;
    m_state.lines = m_questions.lines();
    m_state.selectedRow = m_questions.selectedRow();
    writeState(QStringLiteral("测试记录无法保存:"));
}

bool TestMode::writeState(const QString& failurePrefix)
{
    const QString error = recoveryFile().write(m_state);
    if (error.isEmpty()) {
        m_writeFailureShown = false;
        return true;
    }
    // Once per failing spell: the answers are still in the list.
    if (!m_writeFailureShown)
        m_dialogs.inform(QStringLiteral("    %1\n    %2    ").arg(failurePrefix, error));
    // Outside a test the flag stays false, so every failed start is reported. During a test the
    // flag stays true until a write succeeds.
    m_writeFailureShown = m_on;
    return false;
}

bool TestMode::claimWindow()
{
    locks().registerWindow();
    // Busy means another live window holds the test lock. Taken or Failed let this window open.
    if (locks().lockTest() == TestLocks::Taking::Busy)
        return false;
    // With no recovery file the lock is given back at once; with one, it stays held for
    // resumeInterrupted.
    if (!recoveryFile().exists())
        locks().unlockTest();
    return true;
}

void TestMode::resumeInterrupted()
{
    const TestRecoveryFile file = recoveryFile();
    const TestRecoveryFile::Read read = file.read();
    // With no file, the lock held since claimWindow is released unless a test already runs here.
    if (read.status == TestRecoveryFile::Read::Status::None) {
        if (!m_on)
            locks().unlockTest();
        return;
    }
    if (read.status == TestRecoveryFile::Read::Status::Refused) {
        // A refused file is renamed out of the way so the next start does not refuse it again.
        // When no new name can be taken, the message asks for the file to be deleted.
        const QString aside = file.setAside();
        if (!m_on)
            locks().unlockTest();
        m_dialogs.inform(QStringLiteral("    上次测试的恢复文件%1，不能恢复。%2    ")
                             .arg(read.reason,
                                  aside.isEmpty() ? QStringLiteral("请删除文件:\n    ") + file.path()
                                                  : QStringLiteral("已改名为:\n    ") + aside));
        return;
    }
    if (m_on || locks().lockTest() != TestLocks::Taking::Taken)
        return;  // the test is running here, or in another window
    m_state = read.test;
    m_questions.setLines(m_state.lines);
    m_hooks.clearWorkArea();
    // The saved selection is loaded back so the operand fields show the row that was selected.
    if (m_state.selectedRow >= 0)
        m_hooks.loadQuestion(m_state.selectedRow);
    m_questions.showQuestions();
    setOn(true);
    // From here on, each hand-in rewrites the file.
    m_kept = true;
    m_dialogs.inform(kResumed);
}

}  // namespace abacus
