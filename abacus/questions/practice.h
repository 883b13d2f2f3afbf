#pragma once

#include "abacus/addsub/questionlist.h"
#include "common/platform.h"

#include <QObject>
#include <QString>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace abacus {

struct PracticeHooks {
    // The test mode's guard: true (after its message) while a test runs.
    std::function<bool()> refusedInTest;
    // Selects a line of the question list as a click on it would (the
    // question is loaded onto the operand fields too).
    std::function<void(int row)> selectQuestion;
    // playSound: played only when sounds are on and the file exists.
    std::function<void(const QString& fileName)> playSound;
};

// Mental-arithmetic practice (心算练习) on the panel `Picxslx`: the lines of
// the question list are shown one by one, the pupil types the answer and
// presses Enter, and the answer is marked against the evaluated question,
// with count, rate and time. The clock `Timer2` ticks once a second.
class MentalPractice : public QObject {
    Q_OBJECT
public:
    static constexpr int kClockIntervalMs = 1000;
    // Without a panel to ask (tests, headless): what the panel shows at its
    // smallest readable type.
    static constexpr int kLongestShownQuestion = 40;
    static const QString kInstruction;   // `Labts`(0) and its shadow `Labts`(11)
    static const QString kStartCaption;  // "开始(&S)"
    static const QString kStopCaption;   // "结束(&S)"
    static const QString kNoQuestions;
    static const QString kNoQuestionsTitle;
    static const QString kTooLongAtStart;
    static const QString kTooLongNext;

    MentalPractice(QuestionList& questions, common::UserDialogs& dialogs, PracticeHooks hooks,
                   QObject* parent = nullptr);

    // 工具 › 心算练习与测试: the panel shown or hidden (a run goes on hidden).
    bool isShown() const { return m_shown; }
    void toggleShown();
    // Whether the panel can show a question (its type made smaller down to a
    // readable size); the panel tells, since only it knows its fonts.
    void setQuestionFits(std::function<bool(const QString& question)> fits) { m_questionFits = std::move(fits); }
    // 心算选项 › 光标自动前置: the caret stays before the first digit.
    bool cursorToFront() const { return m_cursorToFront; }
    void toggleCursorToFront();

    bool isRunning() const { return m_running; }
    QString buttonCaption() const { return m_running ? kStopCaption : kStartCaption; }
    const QString& question() const { return m_shownQuestion; }  // `Labxslx`
    bool answerEnabled() const { return m_answerEnabled; }        // `Txt_xs`
    const QString& answer() const { return m_answer; }
    void setAnswer(const QString& text);

    // The five values: 答题数, 正确数, 正确率, 总用时, 均用时.
    QString answeredText() const { return QString::number(m_answered); }
    QString correctText() const { return QString::number(m_correct); }
    const QString& rateText() const { return m_rateText; }
    const QString& elapsedText() const { return m_elapsedText; }
    const QString& averageText() const { return m_averageText; }
    int elapsedSeconds() const { return m_seconds; }

    // `Cmdxslx`: start, resume or stop.
    void startOrStop();
    // Stops a run as the button does (the statistics stay).
    void stop();
    // A key typed in the answer box at `caret` (the start of a selection of
    // `selectedLength`); true when it enters the box. Enter checks the answer.
    bool typeAnswerKey(QChar key, int caret, int selectedLength = 0);
    // Where the caret goes after a change with 光标自动前置: before the first
    // digit, after a leading minus.
    static int frontCaret(const QString& answer) { return answer.startsWith(u'-') ? 1 : 0; }
    // `Timer2`.
    void tick();
    QTimer& clock() { return m_clock; }

Q_SIGNALS:
    void stateChanged();
    // The window gives the keyboard focus to the control of this objectName.
    void focusRequested(const QString& objectName);
    // A typed answer was marked: the question (up to its "="), the answer,
    // and the time from showing the question to Enter.
    void answerMarked(const QString& question, const QString& answer, bool right, qint64 milliseconds);
    // A run stopped (finished, stopped, or halted at a question too long to show).
    void runEnded();

private:
    void resetStatistics();
    bool showSelectedQuestion();
    void checkAnswer();
    void moveOnOrFinish(int row);
    void moveOnAfter(int row);
    void finishRun();
    QString verdict() const;

    QuestionList& m_questions;
    common::UserDialogs& m_dialogs;
    PracticeHooks m_hooks;
    std::function<bool(const QString&)> m_questionFits;
    QTimer m_clock;
    QElapsedTimer m_questionClock;  // since the question was shown
    bool m_shown = false;
    bool m_cursorToFront = false;
    bool m_running = false;
    bool m_answerEnabled = false;
    QString m_question;       // the line up to its first "="
    QString m_shownQuestion;  // the same, with the value after a wrong answer
    QString m_answer;
    int m_answered = 0;
    int m_correct = 0;
    QString m_rateText = QStringLiteral("0");
    int m_seconds = 0;
    QString m_elapsedText = QStringLiteral("00:00:00");
    QString m_averageText = QStringLiteral("0");
};

}  // namespace abacus
