#include "flashpanel.h"

#include "common/ui/panelcard.h"

#include "flashdisplay.h"

#include "common/numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace abacus {
namespace {

const QString kStart = QStringLiteral("开始(&S)");
const QString kStop = QStringLiteral("停止(&S)");
const QString kIdleHint = QStringLiteral("选好级别和方式，按“开始”或回车键。\n数字一个接一个闪现，请在心中用算盘累加，最后输入总和。");
const QColor kTallyRed(200, 0, 0);
const QColor kLabelBlue(0, 0, 128);

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kLabelBlue.name()));
    return label;
}

// A sum written out with its signs: 12 + 35 − 8 + 44 = 83.
QString signedTerm(const FlashTerm& term, bool first)
{
    if (first)
        return QString::number(term.value);
    return (term.subtracted ? QStringLiteral(" − ") : QStringLiteral(" + ")) + QString::number(term.value);
}

}  // namespace

FlashPanel::FlashPanel(FlashDrill& drill, QWidget* parent) : QWidget(parent), m_drill(drill)
{
    setObjectName(QStringLiteral("Picflash"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(6);
    column->addWidget(buildSettingsRow());
    m_card = new FlashDisplay(this);
    column->addWidget(m_card, 1);
    m_equation = new QLabel(this);
    m_equation->setObjectName(QStringLiteral("Labflash"));
    m_equation->setWordWrap(true);
    m_equation->setAlignment(Qt::AlignCenter);
    m_equation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_equation);
    column->addWidget(buildAnswerRow());
    column->addWidget(buildTallyRow());
    connectSettings();
    connect(&m_drill, &FlashDrill::changed, this, &FlashPanel::refresh);
    connect(&m_drill, &FlashDrill::answerFocusRequested, this, &FlashPanel::focusAnswer);
    scaleFonts();
    refresh();
}

QWidget* FlashPanel::buildSettingsRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    m_preset = new QComboBox(row);
    m_preset->setObjectName(QStringLiteral("Cboflash"));
    m_preset->setPlaceholderText(QStringLiteral("自定"));
    for (const FlashPreset& preset : flashPresets())
        m_preset->addItem(preset.name);
    m_preset->setToolTip(QStringLiteral("按等级填好位数、口数和时间"));
    m_digits = new QSpinBox(row);
    m_digits->setObjectName(QStringLiteral("Txtflashws"));
    m_digits->setRange(FlashSettings::kMinDigits, FlashSettings::kMaxDigits);
    m_terms = new QSpinBox(row);
    m_terms->setObjectName(QStringLiteral("Txtflashks"));
    m_terms->setRange(FlashSettings::kMinTerms, FlashSettings::kMaxTerms);
    m_seconds = new QDoubleSpinBox(row);
    m_seconds->setObjectName(QStringLiteral("Txtflashms"));
    m_seconds->setRange(FlashSettings::kMinSeconds, FlashSettings::kMaxSeconds);
    m_seconds->setDecimals(1);
    m_seconds->setSingleStep(0.5);
    m_seconds->setSuffix(QStringLiteral(" 秒"));
    m_seconds->setToolTip(QStringLiteral("所有数闪完共用的时间"));
    m_subtract = new QCheckBox(QStringLiteral("加减混合"), row);
    m_subtract->setObjectName(QStringLiteral("Chkflashjian"));
    auto* digits = new QRadioButton(QStringLiteral("数字"), row);
    digits->setObjectName(QStringLiteral("Optflash_0"));
    auto* beads = new QRadioButton(QStringLiteral("珠像"), row);
    beads->setObjectName(QStringLiteral("Optflash_1"));
    m_display = new QButtonGroup(this);
    m_display->addButton(digits, 0);
    m_display->addButton(beads, 1);
    m_voice = new QCheckBox(QStringLiteral("朗读(听心算)"), row);
    m_voice->setObjectName(QStringLiteral("Chkflashld"));
    m_voice->setToolTip(QStringLiteral("每个数用普通话读出来，减数前读“减”，最后读“等于”"));

    line->addWidget(caption(QStringLiteral("级别"), row));
    line->addWidget(m_preset);
    line->addSpacing(4);
    line->addWidget(caption(QStringLiteral("位数"), row));
    line->addWidget(m_digits);
    line->addWidget(caption(QStringLiteral("口数"), row));
    line->addWidget(m_terms);
    line->addWidget(caption(QStringLiteral("时间"), row));
    line->addWidget(m_seconds);
    line->addStretch(1);
    line->addWidget(m_subtract);
    line->addWidget(digits);
    line->addWidget(beads);
    line->addWidget(m_voice);
    return row;
}

QWidget* FlashPanel::buildAnswerRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(caption(QStringLiteral("答案"), row));
    m_answer = new QLineEdit(row);
    m_answer->setObjectName(QStringLiteral("Txtflash"));
    m_answer->setAlignment(Qt::AlignCenter);
    m_answer->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_answer));
    m_answer->setToolTip(QStringLiteral("输入总和后按回车；再按回车开始下一轮，Esc 停止"));
    m_answer->installEventFilter(this);
    line->addWidget(m_answer, 1);
    m_start = new QPushButton(kStart, row);
    m_start->setObjectName(QStringLiteral("Cmdflash"));
    m_start->setFocusPolicy(Qt::NoFocus);  // Enter and typing stay with the answer box
    connect(m_start, &QPushButton::clicked, this, &FlashPanel::startOrStop);
    line->addWidget(m_start);
    return row;
}

QWidget* FlashPanel::buildTallyRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    const QStringList captions = {QStringLiteral("答题数："), QStringLiteral("正确数："), QStringLiteral("连对："),
                                  QStringLiteral("正确率：")};
    for (int i = 0; i < 4; ++i) {
        line->addWidget(caption(captions[i], row));
        m_tally[i] = new QLabel(row);
        m_tally[i]->setObjectName(QStringLiteral("Labflashtj_%1").arg(i));
        m_tally[i]->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(kTallyRed.name()));
        line->addWidget(m_tally[i]);
        line->addSpacing(10);
    }
    line->addStretch(1);
    m_note = new QLabel(row);
    m_note->setObjectName(QStringLiteral("Labflashts"));
    m_note->setStyleSheet(QStringLiteral("color: #a04000;"));
    line->addWidget(m_note);
    return row;
}

void FlashPanel::connectSettings()
{
    connect(m_preset, &QComboBox::activated, this, [this](int index) { m_drill.choosePreset(index); });
    connect(m_digits, &QSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_terms, &QSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_seconds, &QDoubleSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_subtract, &QCheckBox::toggled, this, &FlashPanel::settingsEdited);
    connect(m_display, &QButtonGroup::idToggled, this, &FlashPanel::settingsEdited);
    connect(m_voice, &QCheckBox::toggled, this, &FlashPanel::settingsEdited);
}

void FlashPanel::settingsEdited()
{
    FlashSettings settings = m_drill.settings();
    settings.digits = m_digits->value();
    settings.terms = m_terms->value();
    settings.seconds = m_seconds->value();
    settings.subtract = m_subtract->isChecked();
    settings.display = m_display->checkedId() == 1 ? FlashSettings::Display::Beads : FlashSettings::Display::Digits;
    settings.voice = m_voice->isChecked();
    m_drill.setSettings(settings);
}

void FlashPanel::startOrStop()
{
    if (m_drill.phase() == FlashDrill::Phase::Idle || m_drill.phase() == FlashDrill::Phase::Marked)
        m_drill.start();
    else
        m_drill.stop();
    focusAnswer();
}

void FlashPanel::focusAnswer()
{
    if (isVisible())
        m_answer->setFocus(Qt::OtherFocusReason);
}

// Enter marks the answer or starts the next run; Esc stops a run.
bool FlashPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_answer && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_drill.pressEnter(m_answer->text());
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_drill.stop();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FlashPanel::refresh()
{
    const FlashDrill::Phase phase = m_drill.phase();
    if (phase == FlashDrill::Phase::CountIn && m_shownPhase != FlashDrill::Phase::CountIn)
        m_answer->clear();  // a new run
    m_shownPhase = phase;
    refreshSettings();
    refreshCard();
    refreshAnswer();
    refreshTally();
}

void FlashPanel::refreshSettings()
{
    const FlashSettings& s = m_drill.settings();
    const QSignalBlocker b0(m_preset), b1(m_digits), b2(m_terms), b3(m_seconds), b4(m_subtract), b5(m_display),
        b6(m_voice);
    m_preset->setCurrentIndex(matchingPreset(s));
    m_digits->setValue(s.digits);
    m_terms->setValue(s.terms);
    m_seconds->setValue(s.seconds);
    m_subtract->setChecked(s.subtract);
    m_display->button(s.display == FlashSettings::Display::Beads ? 1 : 0)->setChecked(true);
    m_voice->setChecked(s.voice);
    const bool editable = !m_drill.running();
    for (QWidget* control : std::initializer_list<QWidget*>{m_preset, m_digits, m_terms, m_seconds, m_subtract,
                                                            m_display->button(0), m_display->button(1), m_voice})
        control->setEnabled(editable);
}

void FlashPanel::refreshCard()
{
    const bool beads = m_drill.settings().display == FlashSettings::Display::Beads;
    switch (m_drill.phase()) {
    case FlashDrill::Phase::Idle: m_card->showHint(kIdleHint); break;
    case FlashDrill::Phase::CountIn: m_card->showCountIn(m_drill.countIn()); break;
    case FlashDrill::Phase::Flashing:
        if (m_drill.shownTerm() < 0) {
            m_card->showBlank();
        } else {
            const FlashTerm& term = m_drill.terms().at(m_drill.shownTerm());
            m_card->showTerm(term.value, term.subtracted, beads);
        }
        break;
    case FlashDrill::Phase::Answering: m_card->showPrompt(QStringLiteral("总和是多少？")); break;
    case FlashDrill::Phase::Marked:
        m_card->showVerdict(m_drill.lastAnswerRight(),
                            m_drill.lastAnswerRight()
                                ? QStringLiteral("总和 %1").arg(m_drill.sum())
                                : QStringLiteral("正确答案 %1，你的答案 %2").arg(m_drill.sum()).arg(m_drill.lastAnswer()));
        break;
    }
}

void FlashPanel::refreshAnswer()
{
    const FlashDrill::Phase phase = m_drill.phase();
    m_answer->setReadOnly(phase != FlashDrill::Phase::Answering);
    const bool stoppable = m_drill.running() || phase == FlashDrill::Phase::Answering;
    m_start->setText(stoppable ? kStop : kStart);
    m_equation->setText(phase == FlashDrill::Phase::Marked ? equationText() : QString());
    const FlashPlan& plan = m_drill.plan();
    const bool slowed = phase != FlashDrill::Phase::Idle && m_drill.settings().voice && plan.slowedForVoice();
    if (slowed)
        m_note->setText(QStringLiteral("朗读需要更长时间，本轮已放慢到每个数 %1 秒")
                            .arg(common::numberText(common::roundHalfEven(plan.stepMs / 1000, 1))));
    else
        m_note->setText(phase == FlashDrill::Phase::Marked ? QStringLiteral("按回车键开始下一轮") : QString());
}

void FlashPanel::refreshTally()
{
    m_tally[0]->setText(QString::number(m_drill.answered()));
    m_tally[1]->setText(QString::number(m_drill.right()));
    m_tally[2]->setText(QString::number(m_drill.streak()));
    m_tally[3]->setText(m_drill.rateText() + QStringLiteral("%"));
}

QString FlashPanel::equationText() const
{
    QString text;
    const QList<FlashTerm>& terms = m_drill.terms();
    for (int i = 0; i < terms.size(); ++i)
        text += signedTerm(terms[i], i == 0);
    return text + QStringLiteral(" = ") + QString::number(m_drill.sum());
}

// Sizes follow the panel's font, which follows the window's zoom. A style
// sheet of its own keeps colours and sizes readable on its light ground under
// any skin.
void FlashPanel::scaleFonts()
{
    const int base = std::max(8, QFontInfo(font()).pixelSize());
    const QString sheet = QStringLiteral("QLabel, QCheckBox, QRadioButton { color: #000080; font-size: %1px; }"
                                         "QComboBox, QSpinBox, QDoubleSpinBox, QPushButton { font-size: %1px; }"
                                 "QCheckBox:disabled, QRadioButton:disabled { color: #8a8aa8; }"
                                 "QLabel#Labflash { font-size: %2px; }"
                                 "QLineEdit#Txtflash { font-family: '%4'; font-size: %3px; background: white;"
                                 " color: #000080; border: 1px solid #a88458; border-radius: 4px; }")
                      .arg(base * 9 / 10)
                      .arg(base * 3 / 2)
                      .arg(base * 2)
                      .arg(FlashDisplay::numeralFamily());
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void FlashPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        scaleFonts();
}

void FlashPanel::paintEvent(QPaintEvent*) { common::paintPanelCard(*this); }

}  // namespace abacus
