/*
 * Runs mental-arithmetic practice over the shared QuestionList. startOrStop starts or resumes a
 * run, and typeAnswerKey filters the answer box and on Enter calls checkAnswer. checkAnswer marks
 * the answer, rewrites the list line, and moves to the next row or finishes the run. A one-second
 * QTimer drives tick for the time texts, a QElapsedTimer times each question, and every change is
 * reported through stateChanged.
 */
#include "practice.h"

#include "common/numbers.h"
#include "marking.h"

namespace abacus {
namespace {

const QString kAnswerBox = QStringLiteral("Txt_xs");

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

const QString MentalPractice::kInstruction = QStringLiteral(
    "    请点击菜单出题和设置题目难易程度，也可使用导入题答题时在下面输入框中输入结果再回车即可进入下一题：");
const QString MentalPractice::kStartCaption = QStringLiteral("开始(&S)");
const QString MentalPractice::kStopCaption = QStringLiteral("结束(&S)");
const QString MentalPractice::kNoQuestions =
    QStringLiteral("    请先点击菜单设置题目难度并出题后再使用本功能，你也可以使用") +
    QStringLiteral("导入题库功能导入自己设定的题目，并且支持加减乘除混合运算的!     ");
const QString MentalPractice::kNoQuestionsTitle = QStringLiteral("提示“");
const QString MentalPractice::kTooLongAtStart =
    QStringLiteral("这道题目太长了，练习面板用最小的字也显示不下，请换短一些的题目再开始!     ");
const QString MentalPractice::kTooLongNext =
    QStringLiteral("下一道题目太长了，练习面板用最小的字也显示不下，练习暂停在这里!     ");

MentalPractice::MentalPractice(QuestionList& questions, common::UserDialogs& dialogs, PracticeHooks hooks,
                               QObject* parent)
    : QObject(parent), m_questions(questions), m_dialogs(dialogs), m_hooks(std::move(hooks))
{
    m_clock.setInterval(kClockIntervalMs);
    connect(&m_clock, &QTimer::timeout, this, &MentalPractice::tick);
}

void MentalPractice::toggleShown()
{
    m_shown = !m_shown;
    Q_EMIT stateChanged();
}

void MentalPractice::toggleCursorToFront()
{
    m_cursorToFront = !m_cursorToFront;
    Q_EMIT stateChanged();
}

void MentalPractice::setAnswer(const QString& text) { m_answer = text; }

void MentalPractice::startOrStop()
{
    if (m_running) {
        stop();
        return;
    }
    // During a test the marks would overwrite the pupil's answers.
    if (m_hooks.refusedInTest())
        return;
    if (m_questions.isEmpty()) {
        m_dialogs.inform(kNoQuestions, kNoQuestionsTitle);
        return;
    }
    m_running = true;
    // A selected row above 0 means a halted run resumes there with its statistics; row 0 or no
    // selection starts afresh.
    if (m_questions.selectedRow() <= 0) {  // a fresh run
        m_hooks.selectQuestion(0);
        resetStatistics();
    }
    // A question too long to show ends the start before the clock runs, with running reset and the
    // state reported before the dialog.
    if (!showSelectedQuestion()) {
        m_running = false;
        Q_EMIT stateChanged();
        m_dialogs.inform(kTooLongAtStart);
        return;
    }
    m_clock.start();
    m_answerEnabled = true;
    m_answer.clear();
    Q_EMIT stateChanged();
    Q_EMIT focusRequested(kAnswerBox);
}

void MentalPractice::stop()
{
    // runEnded is signalled only when a run was going, so stopping twice signals once.
    if (m_running)
        Q_EMIT runEnded();
    m_running = false;
    m_clock.stop();
    m_answerEnabled = false;
    Q_EMIT stateChanged();
}

void MentalPractice::resetStatistics()
{
    m_answered = 0;
    m_correct = 0;
    m_rateText = QStringLiteral("0");
    m_seconds = 0;
    m_elapsedText = QStringLiteral("0");
    m_averageText = QStringLiteral("0");
}

// False when the question is too long for the panel.
bool MentalPractice::showSelectedQuestion()
{
    m_question = questionPart(m_questions.selectedLine());
    m_shownQuestion = m_question;
    m_questionClock.start();
    // Without a panel test, fit is judged by length alone: 40 characters fit and 41 do not.
    return m_questionFits ? m_questionFits(m_question) : m_question.size() <= kLongestShownQuestion;
}

bool MentalPractice::typeAnswerKey(QChar key, int caret, int selectedLength)
{
    // Enter never enters the box; it checks the answer only when the box is enabled and not empty.
    if (key == u'\r') {
        if (m_answerEnabled && !m_answer.isEmpty())
            checkAnswer();
        return false;
    }
    if (key == u'\b')
        return true;
    // A minus sign stands first and stays first.
    if (m_answer.startsWith(u'-') && caret == 0 && selectedLength == 0)
        return false;
    if (key == u'-')
        return caret == 0;
    if (isAsciiDigit(key)) {
        m_hooks.playSound(QString(key) + QStringLiteral(".wav"));
        return true;
    }
    if (key == u'.') {
        m_hooks.playSound(QStringLiteral("点.wav"));
        return true;
    }
    return false;
}

void MentalPractice::tick()
{
    ++m_seconds;
    // The seconds become hh:mm:ss, so 3725 gives 01:02:05.
    m_elapsedText = twoDigits(m_seconds / 3600) + u':' + twoDigits(m_seconds % 3600 / 60) + u':' +
                    twoDigits(m_seconds % 60);
    if (m_answered > 0)
        m_averageText = common::ratioText(m_seconds, m_answered, 2) +
                        QStringLiteral("秒/题");
    Q_EMIT stateChanged();
}

void MentalPractice::checkAnswer()
{
    // The time is read before any dialog below can block, so a wrong-answer dialog does not add to
    // it.
    const qint64 spent = m_questionClock.elapsed();
    // Comparing with the count before tells answerMarked whether this answer was right.
    const int correctBefore = m_correct;
    const int row = m_questions.selectedRow();
    const common::CorrectValue value = questionValue(m_question);
    if (!value.isWorked()) {
        // Not counted: no answer can be right, and none is wrong either.
        m_questions.replaceLine(row, m_question + QStringLiteral("  ?  无法计算"));
        moveOnOrFinish(row);
        return;
    }
    ++m_answered;
    const QString valueText = value.shownText();
    QString marked = m_question + valueText + QStringLiteral("  √");
    // A right answer writes the value after the question with a tick. A wrong one first shows the
    // value on the panel and in a warning.
    if (isRightAnswer(m_answer, value)) {
        ++m_correct;
    } else {
        m_hooks.playSound(QStringLiteral("错.WAV"));
        m_shownQuestion = m_question + valueText;
        Q_EMIT stateChanged();
        m_dialogs.inform(QStringLiteral("    哎呀，马虎了吧，看清楚了，正确答案是：     \r\n") + m_shownQuestion +
                             roundingNote(value) + QStringLiteral("       "),
                         QStringLiteral("错了"), common::MessageIcon::Warning);
        marked = m_question + valueText + QStringLiteral("  ×");
    }
    // This is signalled before the list line is rewritten, with the question up to its "=".
    Q_EMIT answerMarked(m_question, m_answer, m_correct > correctBefore, spent);
    m_questions.replaceLine(row, marked);
    m_rateText = abacus::rateText(m_correct, m_answered);
    moveOnOrFinish(row);
}

void MentalPractice::moveOnOrFinish(int row)
{
    if (m_questions.hasRow(row + 1))
        moveOnAfter(row);
    else
        finishRun();
    Q_EMIT stateChanged();
}

void MentalPractice::moveOnAfter(int row)
{
    m_hooks.selectQuestion(row + 1);
    // The new row is already selected and above 0, so the halted run resumes here on the next
    // start.
    if (!showSelectedQuestion()) {
        // The box keeps its answer; the run waits at this question.
        m_running = false;
        Q_EMIT runEnded();
        m_clock.stop();
        Q_EMIT stateChanged();
        m_dialogs.inform(kTooLongNext);
        return;
    }
    m_answer.clear();
    Q_EMIT focusRequested(kAnswerBox);
}

// After the verdict the next start is a fresh run from the first line.
void MentalPractice::finishRun()
{
    // stop() still sees the run as running, so runEnded is signalled once for the finished run.
    m_clock.stop();
    Q_EMIT stateChanged();
    m_dialogs.inform(QStringLiteral("你已做完所有题目，") + verdict());
    stop();
    m_hooks.selectQuestion(0);
}

QString MentalPractice::verdict() const
{
    // The rate text is read back as a number: 85 falls in the second band, 59.99 in the last.
    const double score = common::leadingNumber(m_rateText);
    if (score >= 90)
        return QStringLiteral("恭喜，你本次的练习成绩非常优秀，你可以继续其它的练习了!    ");
    if (score >= 80)
        return QStringLiteral("呵呵，你的成绩还不错，但仍建议你要加强练习,争取更大的进步!      ");
    if (score >= 70)
        return QStringLiteral("唉呀，你的成绩不是很好，请一定要好好学习，急起直追呀!      ");
    if (score >= 60)
        return QStringLiteral("晕哦，你的成绩有些勉强，不过不要气馁哦，通过努力就会有提高的!     ");
    return QStringLiteral("呜呜，真是太惨了，你是怎么做做的呀，再不努力可就要挨批评了哦!     ");
}

}  // namespace abacus
