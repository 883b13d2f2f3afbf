#include "testmode.h"

namespace abacus {

const QString TestMode::kStartCaption = QStringLiteral("开始测试(&T)...");
const QString TestMode::kRunningCaption = QStringLiteral("测试中(&T)...");
const QString TestMode::kEndedCaption = QStringLiteral("开始测试(&T)");
const QString TestMode::kNoQuestions = QStringLiteral("    请出题后再设为测试模式!     ");
const QString TestMode::kWrongPassword = QStringLiteral("    密码不正确，无法回到练习学习模式!      ");
const QString TestMode::kToolRefusal = QStringLiteral("正式测试中，不允许使用此功能!     ");
const QString TestMode::kResultTitle = QStringLiteral("测试结果");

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
    m_on = on;
    m_caption = on ? kRunningCaption : kStartCaption;
    if (on)
        m_hooks.stopPractice();
    m_hooks.setDemoButtonsEnabled(!on);
}

void TestMode::switchOn()
{
    if (m_questions.isEmpty()) {
        m_dialogs.inform(kNoQuestions);
        return;
    }
    m_exitPassword = m_dialogs.askSecret(QStringLiteral("请输入等下退出测试模式的密码:"), QStringLiteral("密码设置"));
    setOn(true);
}

void TestMode::switchOff()
{
    const QString typed =
        m_dialogs.askSecret(QStringLiteral("请输入你原来设置的退出本次测试交卷的密码!"), QStringLiteral("退出确认"));
    if (typed != m_exitPassword) {
        m_dialogs.inform(kWrongPassword);
        return;
    }
    setOn(false);
    m_caption = kEndedCaption;
    m_exitPassword.clear();
    showMarks();
}

// The teacher sees the result at once: every line marked, then the score.
void TestMode::showMarks()
{
    QStringList lines = m_questions.lines();
    const TestScore score = markTestLines(lines);
    if (score.questions + score.cannotBeWorked == 0)
        return;
    for (int row = 0; row < lines.size(); ++row)
        m_questions.replaceLine(row, lines.at(row));
    m_questions.showQuestions();
    m_dialogs.inform(score.summary(), kResultTitle);
}

}  // namespace abacus
