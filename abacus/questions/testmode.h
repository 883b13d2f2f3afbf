#pragma once

#include "abacus/addsub/questionlist.h"
#include "common/platform.h"
#include "marking.h"
#include "testlocks.h"
#include "testrecovery.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace abacus {

// A test that has just ended with its password: what was handed in and its
// marks, for whoever keeps the results.
struct FinishedTest {
    QDateTime started;  // UTC
    QDateTime ended;    // UTC
    QStringList answeredLines;  // the list as handed in
    QStringList markedLines;    // the same, marked
    TestScore score;
    int wrongTries = 0;
};

struct TestModeHooks {
    // 逐步计算 and 自动演示 greyed out (false) or given back (true).
    std::function<void(bool enabled)> setDemoButtonsEnabled;
    // A running practice or drill must not go on into the test.
    std::function<void()> stopPractice;
    // Board, operands, result box and record back to the start, as 清盘
    // does, without handing anything in.
    std::function<void()> clearWorkArea;
    // The question of list row `row` loaded into the operand fields.
    std::function<void(int row)> loadQuestion;
    // The marks are known: called once per ended test, before the score shows.
    std::function<void(const FinishedTest&)> finished;
};

// The test mode (正式测试), switched by 设置 › 开始测试 (`menuview`(3)) with
// an exit password typed twice. A test starts blank: every question line
// is cut back to its question. While it is on, the other parts refuse new
// questions, every computing helper (refuses()) and closing. Each hand-in
// is written to a recovery file, so stopping the program from outside
// neither ends the test nor loses the answers: the next start resumes it.
// Ending it with the password marks every answer for the teacher. Wrong
// passwords are counted and each makes the next try wait longer.
class TestMode {
public:
    static const QString kStartCaption;    // "开始测试(&T)..."
    static const QString kRunningCaption;  // "测试中(&T)..."
    static const QString kEndedCaption;    // "开始测试(&T)"
    static const QString kNoQuestions;     // "    请出题后再设为测试模式!     "
    static const QString kPasswordPrompt;
    static const QString kPasswordAgainPrompt;  // "请再输入一次密码:"
    static const QString kPasswordTitle;        // "密码设置"
    static const QString kPasswordsDiffer;
    static const QString kExitPrompt;
    static const QString kExitTitle;
    static const QString kWrongPassword;
    static const QString kToolRefusal;     // "正式测试中，不允许使用此功能!     "
    static const QString kResultTitle;     // "测试结果"
    static const QString kOtherWindowOpen;
    static const QString kSecondWindow;    // "正式测试中，不能再打开一个珠心算训练器。"
    static const QString kResumed;         // "上次测试被中断，已恢复。"

    using Clock = std::function<QDateTime()>;

    TestMode(QuestionList& questions, common::UserDialogs& dialogs, TestModeHooks hooks);

    bool isOn() const { return m_on; }
    QString menuCaption() const { return m_caption; }
    // The menu item: switch on (questions present, no other window, the
    // password twice) or off (the password must match exactly).
    void toggle();
    // On or off without dialogs, files or marking.
    void setOn(bool on);

    // The one guard of every helper that computes: true, after the test
    // mode's message, while a test runs; the caller then does nothing.
    bool refuses();

    // A hand-in: the list and its selection go to the recovery file.
    void recordProgress();

    // --- Start-up of a window ---
    // Registers this window; false while a test runs in another window
    // of this user (this one must not open).
    bool claimWindow();
    // A test found in the recovery file goes on, locked; a file that is
    // damaged or not ours is set aside with a message.
    void resumeInterrupted();

    // Where the recovery file and the locks live (testDataFolder() unless set).
    void setDataFolder(const QString& folder);
    QString dataFolder() const;
    TestRecoveryFile recoveryFile() const { return TestRecoveryFile(dataFolder()); }
    TestLocks& locks();

    // The clock for the waits after wrong passwords (UTC).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    int wrongTries() const { return m_state.wrongTries; }
    // Seconds before the exit password may be typed again (0: now).
    qint64 secondsToWait() const;
    // The wait after the k-th wrong password: 2^(k−1) seconds, at most 60.
    static qint64 waitAfterWrongTries(int k);

private:
    void switchOn();
    void switchOff();
    bool takeLocks();
    std::optional<QString> askNewPassword();
    void begin(const RecoveredTest& state);
    void end();
    void showMarks();
    bool writeState(const QString& failurePrefix);

    QuestionList& m_questions;
    common::UserDialogs& m_dialogs;
    TestModeHooks m_hooks;
    bool m_on = false;
    QString m_caption = kStartCaption;
    RecoveredTest m_state;  // the running test; its password only as a salted hash
    QString m_folder;  // empty: testDataFolder(), read when first needed
    std::unique_ptr<TestLocks> m_locks;
    Clock m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    bool m_kept = false;  // on through the password (not setOn): kept on disk
    bool m_writeFailureShown = false;
};

}  // namespace abacus
