#pragma once

#include "abacus/addsub/questionlist.h"
#include "common/platform.h"
#include "marking.h"

#include <QString>

#include <functional>

namespace abacus {

struct TestModeHooks {
    // 逐步计算 and 自动演示 greyed out (false) or given back (true).
    std::function<void(bool enabled)> setDemoButtonsEnabled;
    // A practice run must not write its marks over the pupil's answers.
    std::function<void()> stopPractice;
};

// The test mode (正式测试), switched by 设置 › 开始测试 (`menuview`(3)) with
// an exit password. While it is on the other parts refuse new questions,
// practice, the calculator tools and closing. Ending it with the password
// marks every answer in the question list for the teacher.
class TestMode {
public:
    static const QString kStartCaption;    // "开始测试(&T)..."
    static const QString kRunningCaption;  // "测试中(&T)..."
    static const QString kEndedCaption;    // "开始测试(&T)"
    static const QString kNoQuestions;     // "    请出题后再设为测试模式!     "
    static const QString kWrongPassword;
    static const QString kToolRefusal;     // "正式测试中，不允许使用此功能!     "
    static const QString kResultTitle;     // "测试结果"

    TestMode(QuestionList& questions, common::UserDialogs& dialogs, TestModeHooks hooks);

    bool isOn() const { return m_on; }
    QString menuCaption() const { return m_caption; }
    // The menu item: switch on (questions present, password asked) or off
    // (the password must match exactly).
    void toggle();
    // On or off without dialogs or marking.
    void setOn(bool on);

private:
    void switchOn();
    void switchOff();
    void showMarks();

    QuestionList& m_questions;
    common::UserDialogs& m_dialogs;
    TestModeHooks m_hooks;
    bool m_on = false;
    QString m_caption = kStartCaption;
    QString m_exitPassword;  // `testExitPassword`: in memory only
};

}  // namespace abacus
