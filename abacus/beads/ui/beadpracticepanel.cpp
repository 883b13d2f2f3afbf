/*
 * Builds the panel shown under the board during bead practice. On the left are labels: question,
 * errors and time in one row, then the step, then a hint that stretches. On the right are buttons
 * whose clicks are re-emitted as the panel's own signals. refresh reads everything from the
 * BeadCourse and runs whenever the practice emits changed. A 500 ms timer rewrites only the time
 * while a question runs.
 */
#include "beadpracticepanel.h"

#include "common/ui/panelcard.h"

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace abacus {
namespace {

// Shown only at step 0 with no wrong clicks yet. The <br> works because every label is rich text.
const QString kIdleText = QStringLiteral(
    "在上面的算盘上用鼠标拨珠，或用键盘：“.”“0”左右移档，“1”到“4”拨下珠，“5”拨上珠。<br>"
    "从空盘起先拨入第一个数，再按口诀一位一位加减；拨错的珠不会动，这里会提示该用的口诀。");

// Rich text lets the question show bold markup and the hint a coloured font. The object name is
// what the style sheet's #Labbeadquestion and #Labbeadstep rules match.
QLabel* label(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::RichText);
    return l;
}

}  // namespace

BeadPracticePanel::BeadPracticePanel(BeadCourse& course, QWidget* parent) : QWidget(parent), m_course(course)
{
    setObjectName(QStringLiteral("Picbeads"));
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(14, 8, 14, 8);
    columns->setSpacing(12);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    auto* top = new QHBoxLayout;
    m_question = label(QStringLiteral("Labbeadquestion"), this);
    m_errors = label(QStringLiteral("Labbeaderrors"), this);
    m_time = label(QStringLiteral("Labbeadtime"), this);
    top->addWidget(m_question, 1);
    top->addWidget(m_errors);
    top->addSpacing(12);
    top->addWidget(m_time);
    left->addLayout(top);
    m_step = label(QStringLiteral("Labbeadstep"), this);
    left->addWidget(m_step);
    m_hint = label(QStringLiteral("Labbeadhint"), this);
    m_hint->setWordWrap(true);
    m_hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    left->addWidget(m_hint, 1);
    columns->addLayout(left, 1);

    m_buttons = new QWidget(this);
    auto* buttons = new QVBoxLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(4);
    columns->addWidget(m_buttons);
    connect(addButton(QStringLiteral("Cmdbeadlist"), QStringLiteral("做选中的题"),
                      QStringLiteral("拨珠练习题目列表中选中的题")),
            &QPushButton::clicked, this, &BeadPracticePanel::selectedRequested);
    connect(addButton(QStringLiteral("Cmdbeadnext"), QStringLiteral("下一题"),
                      QStringLiteral("题目列表的下一题，没有时出一道新题")),
            &QPushButton::clicked, this, &BeadPracticePanel::nextRequested);
    connect(addButton(QStringLiteral("Cmdbeadtarget"), QStringLiteral("针对练习"),
                      QStringLiteral("按最薄弱的口诀出一组题，放进题目列表")),
            &QPushButton::clicked, this, &BeadPracticePanel::targetedRequested);
    connect(addButton(QStringLiteral("Cmdbeadstats"), QStringLiteral("口诀统计"),
                      QStringLiteral("每句口诀用了几次、错了几次、用时多少")),
            &QPushButton::clicked, this, &BeadPracticePanel::statsRequested);
    connect(addButton(QStringLiteral("Cmdbeadclose"), QStringLiteral("关闭"), QStringLiteral("结束拨珠练习")),
            &QPushButton::clicked, this, &BeadPracticePanel::closeRequested);

    // Half a second bounds how far the shown time can lag. Starting and stopping the clock is left
    // to refresh.
    m_clock.setInterval(500);
    connect(&m_clock, &QTimer::timeout, this, [this] { m_time->setText(m_course.timeText()); });
    connect(&m_course.practice(), &BeadPractice::changed, this, &BeadPracticePanel::refresh);
    // The sheet is set before the first refresh, which fills every label and sets the clock for
    // whatever the practice already holds.
    scaleFonts();
    refresh();
}

QPushButton* BeadPracticePanel::addButton(const QString& name, const QString& caption, const QString& tip)
{
    auto* button = new QPushButton(caption, m_buttons);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setFocusPolicy(Qt::NoFocus);  // keys stay with the board
    m_buttons->layout()->addWidget(button);
    return button;
}

// The hint follows a fixed order. A finished practice shows the summary. Otherwise a pending hint
// shows in dark red, escaped because the label is rich text. Otherwise the idle instructions show
// at the very start of a question. Otherwise the hint is blank.
void BeadPracticePanel::refresh()
{
    const BeadPractice& practice = m_course.practice();
    m_question->setText(practice.isActive() ? QStringLiteral("拨珠练习　<b>%1</b>").arg(m_course.questionText())
                                            : QStringLiteral("拨珠练习"));
    m_step->setText(m_course.stepText());
    m_errors->setText(m_course.errorsText());
    m_time->setText(m_course.timeText());
    if (practice.isFinished())
        m_hint->setText(m_course.summaryText());
    else if (!practice.hint().isEmpty())
        m_hint->setText(QStringLiteral("<font color=\"#c00000\">%1</font>").arg(practice.hint().toHtmlEscaped()));
    else
        m_hint->setText(practice.stepIndex() == 0 && practice.wrongClicksOnStep() == 0 ? kIdleText : QString());
    // The clock runs exactly while a question is active and unfinished. Comparing with its current
    // state avoids restarting an already running timer.
    const bool running = practice.isActive() && !practice.isFinished();
    if (running != m_clock.isActive())
        running ? m_clock.start() : m_clock.stop();
}

// Sizes are relative to the widget's own font, never below 8 px. With a 20 px font, labels and
// buttons get 18 px, the question 26 px and the step 22 px.
void BeadPracticePanel::scaleFonts()
{
    const int base = std::max(8, QFontInfo(font()).pixelSize());
    const QString sheet = QStringLiteral("QLabel { color: #000080; font-size: %1px; }"
                                         "QPushButton { font-size: %1px; padding: 2px 12px; }"
                                         "QLabel#Labbeadquestion { font-size: %2px; }"
                                         "QLabel#Labbeadstep { font-size: %3px; }")
                              .arg(base * 9 / 10)
                              .arg(base * 13 / 10)
                              .arg(base * 11 / 10);
    // Only a different sheet is applied, so font changes that give the same sizes leave the style
    // alone.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void BeadPracticePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        scaleFonts();
}

void BeadPracticePanel::paintEvent(QPaintEvent*) { common::paintPanelCard(*this); }

}  // namespace abacus
