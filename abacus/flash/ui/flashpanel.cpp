/*
 * A panel that ties the flash drill's controls, card, written-out sum, answer box and tally to a
 * FlashDrill. Edits in the settings and display rows are gathered into one FlashSettings and
 * passed to the drill. The drill's changed signal drives refresh, which rewrites every control
 * under signal blockers and then updates the card, the answer row and the tally from the drill's
 * phase. Keys typed in the answer box or in the projection window are filtered into handleKey for
 * Enter, F11 and Esc. The stage (card, sum and answer row) can move into a frameless full-screen
 * window and back into the panel at its place in the column.
 */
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
#include <QScreen>
#include <QTemporaryDir>
#include <QImage>
#include <QPolygonF>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace abacus {
namespace {

const QString kStart = QStringLiteral("开始(&S)");
const QString kStop = QStringLiteral("停止(&S)");
const QString kIdleHint = QStringLiteral("选好级别和方式，按“开始”或回车键。\n数字一个接一个闪现，请在心中用算盘累加，最后输入总和。");
const QColor kTallyRed(200, 0, 0);
const QColor kLabelBlue(0, 0, 128);

QLabel* caption(const QString& text, QWidget* parent)
{
    // Each caption carries its own colour in its own style sheet.
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kLabelBlue.name()));
    return label;
}

// A sum written out with its signs: 12 + 35 − 8 + 44 = 83.
QString signedTerm(const FlashTerm& term, bool first)
{
    // The first term has no sign, so a subtracted first term would show only its digits; {8,
    // subtracted} later in the run gives " − 8".
    if (first)
        return QString::number(term.value);
    return (term.subtracted ? QStringLiteral(" − ") : QStringLiteral(" + ")) + QString::number(term.value);
}

// The skins draw spin boxes flat, and a flat spin box loses its arrows: the
// panel draws its own, as small pictures its style sheet can name.
QString spinArrowSheet()
{
    // Static so the folder, and the PNG files the style sheet names by path, live as long as the
    // program does.
    static QTemporaryDir folder;
    // The images and the sheet are built once, on the first call; an invalid folder or any failed
    // save gives an empty sheet, leaving the style's own spin boxes.
    static const QString sheet = [] {
        if (!folder.isValid())
            return QString();
        const auto draw = [](bool up, const QColor& colour, const QString& name) {
            // Drawn at 18 × 12 px and shown at 9 × 6 px by the sheet.
            QImage image(18, 12, QImage::Format_ARGB32_Premultiplied);  // drawn at twice the size, for sharp screens
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // The up arrow's tip is at the top middle, the down arrow's at the bottom middle.
            const QPolygonF triangle = up ? QPolygonF{{1, 11}, {17, 11}, {9, 1}} : QPolygonF{{1, 1}, {17, 1}, {9, 11}};
            painter.drawPolygon(triangle);
            painter.end();
            const QString path = folder.filePath(name);
            // An empty path marks a failed save, which empties the whole sheet below.
            return image.save(path, "PNG") ? path : QString();
        };
        const QString up = draw(true, kLabelBlue, QStringLiteral("up.png"));
        const QString down = draw(false, kLabelBlue, QStringLiteral("down.png"));
        const QString upOff = draw(true, QColor(170, 170, 190), QStringLiteral("up-off.png"));
        const QString downOff = draw(false, QColor(170, 170, 190), QStringLiteral("down-off.png"));
        if (up.isEmpty() || down.isEmpty() || upOff.isEmpty() || downOff.isEmpty())
            return QString();
        return QStringLiteral(
                   "QAbstractSpinBox { padding-right: 16px; }"
                   "QAbstractSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right;"
                   " width: 16px; border: none; }"
                   "QAbstractSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right;"
                   " width: 16px; border: none; }"
                   "QAbstractSpinBox::up-arrow { image: url(%1); width: 9px; height: 6px; }"
                   "QAbstractSpinBox::down-arrow { image: url(%2); width: 9px; height: 6px; }"
                   "QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off { image: url(%3); }"
                   "QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: url(%4); }")
            .arg(up, down, upOff, downOff);
    }();
    return sheet;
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
    column->addWidget(buildDisplayRow());
    // The stage sits at index 2 with stretch 1; setProjected puts it back at exactly that place.
    column->addWidget(buildStage(), 1);
    column->addWidget(buildTallyRow());
    connectSettings();
    connect(&m_drill, &FlashDrill::changed, this, &FlashPanel::refresh);
    connect(&m_drill, &FlashDrill::answerFocusRequested, this, &FlashPanel::focusAnswer);
    // Fonts are scaled before the first refresh, so the controls are sized before they are filled
    // in.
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
    // The placeholder shows when refreshSettings sets index -1, i.e. the settings match no preset.
    m_preset->setPlaceholderText(QStringLiteral("自定"));
    for (const FlashPreset& preset : flashPresets())
        m_preset->addItem(preset.name);
    m_preset->setToolTip(QStringLiteral("按等级填好位数、口数和时间"));
    m_digits = new QSpinBox(row);
    m_digits->setObjectName(QStringLiteral("Txtflashws"));
    m_digits->setRange(FlashSettings::kMinDigits, FlashSettings::kMaxDigits);
    m_digits->setToolTip(QStringLiteral("最短的数的位数"));
    m_digitsMax = new QSpinBox(row);
    m_digitsMax->setObjectName(QStringLiteral("Txtflashws2"));
    m_digitsMax->setRange(FlashSettings::kMinDigits, FlashSettings::kMaxDigits);
    m_digitsMax->setToolTip(QStringLiteral("最长的数的位数；与前一格不同时，每个数的位数在这个范围里随机"));
    m_terms = new QSpinBox(row);
    m_terms->setObjectName(QStringLiteral("Txtflashks"));
    m_terms->setRange(FlashSettings::kMinTerms, FlashSettings::kMaxTerms);
    m_seconds = new QDoubleSpinBox(row);
    m_seconds->setObjectName(QStringLiteral("Txtflashms"));
    m_seconds->setRange(FlashSettings::kMinSeconds, FlashSettings::kMaxSeconds);
    m_seconds->setDecimals(1);
    m_seconds->setSingleStep(0.5);
    m_seconds->setSuffix(QStringLiteral(" 秒"));
    m_seconds->setToolTip(QStringLiteral("从第一个数出现到最后一个数消失的时间（只听时不用）"));
    m_subtract = new QCheckBox(QStringLiteral("加减混合"), row);
    m_subtract->setObjectName(QStringLiteral("Chkflashjian"));
    m_focus = new QComboBox(row);
    m_focus->setObjectName(QStringLiteral("Cboflashkj"));
    // Items are added in kAllFoci order; settingsEdited reads the index back into kAllFoci and
    // refreshSettings sets it from int(s.focus).
    for (const RhymeFocus focus : kAllFoci)
        m_focus->addItem(focusLabel(focus));
    m_focus->setToolTip(QStringLiteral("多出用到这种口诀的数（减法口诀要勾选加减混合）"));

    line->addWidget(caption(QStringLiteral("级别"), row));
    line->addWidget(m_preset);
    line->addSpacing(4);
    line->addWidget(caption(QStringLiteral("位数"), row));
    line->addWidget(m_digits);
    line->addWidget(caption(QStringLiteral("–"), row));
    line->addWidget(m_digitsMax);
    line->addWidget(caption(QStringLiteral("口数"), row));
    line->addWidget(m_terms);
    line->addWidget(caption(QStringLiteral("时间"), row));
    line->addWidget(m_seconds);
    line->addStretch(1);
    line->addWidget(m_subtract);
    line->addWidget(caption(QStringLiteral("口诀"), row));
    line->addWidget(m_focus);
    return row;
}

// Card, written-out sum and answer box: what a class sees when projecting.
QWidget* FlashPanel::buildStage()
{
    m_stage = new QWidget(this);
    auto* column = new QVBoxLayout(m_stage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    m_card = new FlashDisplay(m_stage);
    column->addWidget(m_card, 1);
    m_equation = new QLabel(m_stage);
    m_equation->setObjectName(QStringLiteral("Labflash"));
    m_equation->setWordWrap(true);
    m_equation->setAlignment(Qt::AlignCenter);
    m_equation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_equation);
    column->addWidget(buildAnswerRow());
    return m_stage;
}

QWidget* FlashPanel::buildDisplayRow()
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* digits = new QRadioButton(QStringLiteral("数字"), row);
    digits->setObjectName(QStringLiteral("Optflash_0"));
    auto* beads = new QRadioButton(QStringLiteral("珠像"), row);
    beads->setObjectName(QStringLiteral("Optflash_1"));
    auto* listen = new QRadioButton(QStringLiteral("只听"), row);
    listen->setObjectName(QStringLiteral("Optflash_2"));
    listen->setToolTip(QStringLiteral("听心算：只读数，卡片上不出现数字"));
    // The button ids 0, 1 and 2 are cast straight to and from FlashSettings::Display in
    // settingsEdited and refreshSettings.
    m_display = new QButtonGroup(this);
    m_display->addButton(digits, 0);
    m_display->addButton(beads, 1);
    m_display->addButton(listen, 2);
    m_voice = new QCheckBox(QStringLiteral("朗读"), row);
    m_voice->setObjectName(QStringLiteral("Chkflashld"));
    m_voice->setToolTip(QStringLiteral("每个数用普通话读出来，减数前读“减”，最后读“等于”"));
    m_gap = new QDoubleSpinBox(row);
    m_gap->setObjectName(QStringLiteral("Txtflashjg"));
    m_gap->setRange(FlashSettings::kMinGap, FlashSettings::kMaxGap);
    m_gap->setDecimals(1);
    m_gap->setSingleStep(0.1);
    m_gap->setSuffix(QStringLiteral(" 秒"));
    m_gap->setToolTip(QStringLiteral("只听时每个数读完后停顿的时间"));
    m_speed = new QComboBox(row);
    m_speed->setObjectName(QStringLiteral("Cboflashys"));
    // The item order is the order of kAllSpeeds, which settingsEdited indexes and refreshSettings
    // sets from int(s.speed).
    m_speed->addItems({QStringLiteral("慢"), QStringLiteral("中"), QStringLiteral("快")});
    m_speed->setToolTip(QStringLiteral("朗读的语速"));
    m_exam = new QPushButton(QStringLiteral("检定"), row);
    m_exam->setObjectName(QStringLiteral("Cmdflashjd"));
    m_exam->setToolTip(QStringLiteral("按所选级别连做 %1 轮，对 %2 轮为通过")
                           .arg(FlashDrill::kExamRuns)
                           .arg(FlashDrill::kExamPassMark));
    m_again = new QPushButton(QStringLiteral("再来一次"), row);
    m_again->setObjectName(QStringLiteral("Cmdflashzl"));
    m_again->setToolTip(QStringLiteral("把刚才这一轮的数再闪一遍（不再计入成绩）"));
    // Created here but laid out in the tally row; its text and visibility come from
    // refreshSettings.
    m_nextGrade = new QPushButton(row);
    m_nextGrade->setObjectName(QStringLiteral("Cmdflashxj"));
    m_fullScreen = new QPushButton(QStringLiteral("全屏(F11)"), row);
    m_fullScreen->setObjectName(QStringLiteral("Cmdflashqp"));
    m_fullScreen->setToolTip(QStringLiteral("卡片全屏显示，便于投影；按 Esc 返回"));
    // These buttons never take focus, so clicking them leaves typing and Enter with the answer
    // box.
    for (QPushButton* button : {m_exam, m_again, m_nextGrade, m_fullScreen})
        button->setFocusPolicy(Qt::NoFocus);

    line->addWidget(caption(QStringLiteral("显示"), row));
    line->addWidget(digits);
    line->addWidget(beads);
    line->addWidget(listen);
    line->addSpacing(8);
    line->addWidget(m_voice);
    line->addWidget(caption(QStringLiteral("朗读间隔"), row));
    line->addWidget(m_gap);
    line->addWidget(caption(QStringLiteral("语速"), row));
    line->addWidget(m_speed);
    line->addStretch(1);
    line->addWidget(m_exam);
    line->addWidget(m_again);
    line->addWidget(m_fullScreen);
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
    // Only up to nine digits are accepted; an empty box is also valid.
    m_answer->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_answer));
    m_answer->setToolTip(QStringLiteral("输入总和后按回车；再按回车开始下一轮，Esc 停止"));
    // The panel filters the box's keys so Enter, F11 and Esc reach handleKey before the line edit
    // sees them.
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
    // The four labels are, in order, answered, right, streak and rate, matching the indices in
    // refreshTally.
    for (int i = 0; i < 4; ++i) {
        line->addWidget(caption(captions[i], row));
        m_tally[i] = new QLabel(row);
        m_tally[i]->setObjectName(QStringLiteral("Labflashtj_%1").arg(i));
        m_tally[i]->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(kTallyRed.name()));
        line->addWidget(m_tally[i]);
        line->addSpacing(10);
    }
    m_examLabel = new QLabel(row);
    m_examLabel->setObjectName(QStringLiteral("Labflashjd"));
    line->addWidget(m_examLabel);
    line->addWidget(m_nextGrade);
    line->addStretch(1);
    m_note = new QLabel(row);
    m_note->setObjectName(QStringLiteral("Labflashts"));
    m_note->setStyleSheet(QStringLiteral("color: #a04000;"));
    line->addWidget(m_note);
    return row;
}

void FlashPanel::connectSettings()
{
    // activated fires only on a user's choice; the drill applies the preset and its changed signal
    // refills the boxes.
    connect(m_preset, &QComboBox::activated, this, [this](int index) { m_drill.choosePreset(index); });
    connect(m_digits, &QSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_terms, &QSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_seconds, &QDoubleSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_subtract, &QCheckBox::toggled, this, &FlashPanel::settingsEdited);
    connect(m_display, &QButtonGroup::idToggled, this, &FlashPanel::settingsEdited);
    connect(m_voice, &QCheckBox::toggled, this, &FlashPanel::settingsEdited);
    connect(m_digitsMax, &QSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_gap, &QDoubleSpinBox::valueChanged, this, &FlashPanel::settingsEdited);
    connect(m_speed, &QComboBox::activated, this, &FlashPanel::settingsEdited);
    connect(m_focus, &QComboBox::activated, this, &FlashPanel::settingsEdited);
    connect(m_exam, &QPushButton::clicked, this, [this] {
        m_drill.startExam();
        focusAnswer();
    });
    connect(m_again, &QPushButton::clicked, this, [this] {
        m_drill.replay();
        focusAnswer();
    });
    connect(m_nextGrade, &QPushButton::clicked, this, [this] {
        m_drill.choosePreset(m_drill.offeredGrade());
        focusAnswer();
    });
    connect(m_fullScreen, &QPushButton::clicked, this, [this] { setProjected(!projected()); });
}

void FlashPanel::settingsEdited()
{
    // Starting from the drill's settings keeps any field this panel does not edit.
    FlashSettings settings = m_drill.settings();
    settings.digits = m_digits->value();
    // The two length boxes move together when one passes the other.
    const bool minEdited = sender() == m_digits;
    // Example: with 3 in the first box and 2 in the second, editing the first lifts the maximum to
    // 3; editing the second lowers the minimum to 2.
    settings.digitsMax = std::max(m_digitsMax->value(), minEdited ? settings.digits : 0);
    if (!minEdited)
        settings.digits = std::min(settings.digits, settings.digitsMax);
    settings.terms = m_terms->value();
    settings.seconds = m_seconds->value();
    settings.subtract = m_subtract->isChecked();
    // A checkedId of -1, with no button checked, falls back to 0.
    settings.display = FlashSettings::Display(std::clamp(m_display->checkedId(), 0, 2));
    // While listening, settings.voice keeps its previous value whatever the disabled box shows.
    if (!settings.listening())  // only listening has the voice on for good
        settings.voice = m_voice->isChecked();
    settings.gap = m_gap->value();
    settings.speed = kAllSpeeds[std::clamp(m_speed->currentIndex(), 0, 2)];
    settings.focus = kAllFoci[std::clamp(m_focus->currentIndex(), 0, int(std::size(kAllFoci)) - 1)];
    m_drill.setSettings(settings);
}

void FlashPanel::startOrStop()
{
    // Between runs (Idle or Marked) the button starts a run; in any other phase it stops.
    const FlashDrill::Phase phase = m_drill.phase();
    if (phase == FlashDrill::Phase::Idle || phase == FlashDrill::Phase::Marked)
        m_drill.start();
    else
        m_drill.stop();
    focusAnswer();
}

void FlashPanel::focusAnswer()
{
    // Focus is given only while the box is visible.
    if (m_answer->isVisible())
        m_answer->setFocus(Qt::OtherFocusReason);
}

// Enter marks the answer or starts the next run; F11 projects the card and
// brings it back; Esc leaves the projection, or else stops a run.
bool FlashPanel::handleKey(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The drill decides from its phase whether Enter marks this text or starts the next run.
        m_drill.pressEnter(m_answer->text());
        return true;
    }
    if (key == Qt::Key_F11) {
        setProjected(!projected());
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (projected())
            setProjected(false);
        else
            m_drill.stop();
        return true;
    }
    return false;
}

bool FlashPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the answer box and the projection window are handled here; any other watched object
    // passes through.
    const bool ours = watched == m_answer || watched == m_projection;
    if (ours && event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    if (watched == m_projection && event->type() == QEvent::Close) {
        // Closed by the window manager: the card goes back into the panel.
        QMetaObject::invokeMethod(this, [this] { setProjected(false); }, Qt::QueuedConnection);
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FlashPanel::setProjected(bool projected)
{
    // Nothing happens when the state would not change, and the card is never projected from a
    // hidden panel.
    if (projected == this->projected() || (projected && !isVisible()))
        return;
    if (projected) {
        // A parentless top-level window; it is freed only by the deleteLater in the branch below.
        m_projection = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        m_projection->setObjectName(QStringLiteral("Picflashfull"));
        m_projection->setWindowTitle(QStringLiteral("闪电心算与听心算"));
        // Once the stage leaves the panel the panel's sheet no longer reaches it, so the window
        // gets a copy plus its own ground colour.
        m_projection->setStyleSheet(styleSheet() + QStringLiteral("QWidget#Picflashfull { background: %1; }")
                                                       .arg(common::kPanelCardGround.name()));
        m_projection->setFont(font());
        auto* column = new QVBoxLayout(m_projection);
        column->setContentsMargins(24, 16, 24, 16);
        // The layout reparents the existing stage into the window; the same widgets move, so the
        // drill's display keeps working.
        column->addWidget(m_stage);
        m_projection->installEventFilter(this);
        // The projection opens full size on the screen the main window is on.
        if (QScreen* screen = window()->screen()) {
            m_projection->setScreen(screen);
            m_projection->setGeometry(screen->geometry());
        }
        m_projection->showFullScreen();
        m_projection->activateWindow();
    } else {
        auto* column = static_cast<QVBoxLayout*>(layout());
        // Back at index 2 with stretch 1, as the constructor placed it.
        column->insertWidget(2, m_stage, 1);
        m_stage->show();
        // m_projection is cleared before the window goes, and the filter is removed so its later
        // events no longer reach handleKey.
        QWidget* projection = std::exchange(m_projection, nullptr);
        projection->removeEventFilter(this);
        projection->hide();
        projection->deleteLater();
        // Hands activation back to the main window, so the answer box can take focus below.
        window()->activateWindow();
    }
    m_fullScreen->setText(projected ? QStringLiteral("返回(Esc)") : QStringLiteral("全屏(F11)"));
    focusAnswer();
}

void FlashPanel::refresh()
{
    const FlashDrill::Phase phase = m_drill.phase();
    // The box is cleared only on entering CountIn from another phase, i.e. once per new run, not
    // on each count-in step.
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
    // Blocking every control keeps the values set below from firing settingsEdited and writing
    // them straight back to the drill.
    const QSignalBlocker b0(m_preset), b1(m_digits), b2(m_terms), b3(m_seconds), b4(m_subtract), b5(m_display),
        b6(m_voice), b7(m_digitsMax), b8(m_gap), b9(m_speed), b10(m_focus);
    m_preset->setCurrentIndex(matchingPreset(s));
    m_digits->setValue(s.digits);
    m_digitsMax->setValue(s.digitsMax);
    m_terms->setValue(s.terms);
    m_seconds->setValue(s.seconds);
    m_subtract->setChecked(s.subtract);
    m_display->button(int(s.display))->setChecked(true);
    // The box shows reads(), not voice, so it can appear checked while listening even if voice
    // itself is off.
    m_voice->setChecked(s.reads());
    m_gap->setValue(s.gap);
    m_speed->setCurrentIndex(int(s.speed));
    m_focus->setCurrentIndex(int(s.focus));

    // All settings are locked while a run or an exam sitting is under way.
    const bool editable = !m_drill.running() && !m_drill.examRunning();
    for (QWidget* control : std::initializer_list<QWidget*>{m_preset, m_digits, m_digitsMax, m_terms, m_subtract,
                                                            m_display->button(0), m_display->button(1),
                                                            m_display->button(2), m_speed, m_focus})
        control->setEnabled(editable);
    m_seconds->setEnabled(editable && !s.listening());
    m_voice->setEnabled(editable && !s.listening());
    m_gap->setEnabled(editable && s.listening());
    // With two numbers nothing would be subtracted: a third of them, never the first.
    const bool canSubtract = s.terms / 3 > 0;
    m_subtract->setEnabled(editable && canSubtract);
    m_subtract->setToolTip(canSubtract ? QStringLiteral("三分之一的数为减数（不会是第一个数）")
                                       : QStringLiteral("只有 2 个数时不出减数：减数占三分之一，且不会是第一个数"));
    const bool betweenRuns = m_drill.phase() == FlashDrill::Phase::Idle || m_drill.phase() == FlashDrill::Phase::Marked;
    // An exam needs a matching preset and is offered only between runs.
    m_exam->setEnabled(editable && betweenRuns && matchingPreset(s) >= 0);
    m_exam->setToolTip(matchingPreset(s) >= 0 ? QStringLiteral("按所选级别连做 %1 轮，对 %2 轮为通过")
                                                    .arg(FlashDrill::kExamRuns)
                                                    .arg(FlashDrill::kExamPassMark)
                                              : QStringLiteral("检定要先在“级别”里选一个级别"));
    m_again->setEnabled(m_drill.canReplay());
    const int offered = m_drill.offeredGrade();
    // Shown only when the drill offers a grade other than the current one and nothing is running.
    m_nextGrade->setVisible(offered >= 0 && offered != matchingPreset(s) && editable);
    if (offered >= 0)
        m_nextGrade->setText(QStringLiteral("进入%1").arg(flashPresets()[offered].name));
}

void FlashPanel::refreshCard()
{
    const FlashSettings& settings = m_drill.settings();
    switch (m_drill.phase()) {
    case FlashDrill::Phase::Idle: m_card->showHint(kIdleHint); break;
    case FlashDrill::Phase::CountIn: m_card->showCountIn(m_drill.countIn()); break;
    case FlashDrill::Phase::Flashing:
        if (settings.listening()) {
            // Only the count of the number being read: listening is for the ears.
            if (m_drill.heardTerm() >= 0)
                m_card->showCounter(m_drill.heardTerm() + 1);
        } else if (m_drill.shownTerm() < 0) {
            m_card->showBlank();
        } else {
            const FlashTerm& term = m_drill.terms().at(m_drill.shownTerm());
            m_card->showTerm(term.value, term.subtracted, settings.display == FlashSettings::Display::Beads);
        }
        break;
    case FlashDrill::Phase::Answering: m_card->showPrompt(QStringLiteral("总和是多少？")); break;
    case FlashDrill::Phase::Marked: {
        QString detail = m_drill.lastAnswerRight()
                             ? QStringLiteral("总和 %1").arg(m_drill.sum())
                             : QStringLiteral("正确答案 %1，你的答案 %2").arg(m_drill.sum()).arg(m_drill.lastAnswer());
        if (m_drill.replaying())
            detail += QStringLiteral("（再来一次，不计成绩）");
        if (!m_drill.lastExamResult().isEmpty())
            detail += u'\n' + m_drill.lastExamResult();
        m_card->showVerdict(m_drill.lastAnswerRight(), detail);
        break;
    }
    }
}

void FlashPanel::refreshAnswer()
{
    const FlashDrill::Phase phase = m_drill.phase();
    // Read-only rather than disabled, so the box keeps focus and still passes Enter and Esc to
    // handleKey.
    m_answer->setReadOnly(phase != FlashDrill::Phase::Answering);
    // During Answering the button reads Stop as well, so a run can be abandoned before it is
    // marked.
    const bool stoppable = m_drill.running() || phase == FlashDrill::Phase::Answering;
    m_start->setText(stoppable ? kStop : kStart);
    m_equation->setText(phase == FlashDrill::Phase::Marked ? equationText() : QString());
    const FlashPlan& plan = m_drill.plan();
    const QString refusal = m_drill.refusal();
    const bool idle = phase == FlashDrill::Phase::Idle || phase == FlashDrill::Phase::Marked;
    // The note row shows, in order of priority: the drill's refusal between runs, the
    // slowed-for-voice notice during a run or after it, else the Enter hint after marking when no
    // exam result is shown.
    if (idle && !refusal.isEmpty())
        m_note->setText(refusal);
    else if (phase != FlashDrill::Phase::Idle && !m_drill.settings().listening() && m_drill.settings().reads() &&
             plan.slowedForVoice())
        m_note->setText(QStringLiteral("朗读需要更长时间，本轮放慢到 %1 秒")
                            .arg(common::numberText(common::roundHalfEven(plan.flashingMs / 1000.0, 1))));
    else  // the row is the 检定's when it has a result to show
        m_note->setText(phase == FlashDrill::Phase::Marked && m_drill.examResults().isEmpty()
                            ? QStringLiteral("按回车键开始下一轮")
                            : QString());
    // Start is disabled only between runs, when the drill has a refusal.
    m_start->setEnabled(!idle || refusal.isEmpty());
}

void FlashPanel::refreshTally()
{
    m_tally[0]->setText(QString::number(m_drill.answered()));
    m_tally[1]->setText(QString::number(m_drill.right()));
    m_tally[2]->setText(QString::number(m_drill.streak()));
    m_tally[3]->setText(m_drill.rateText() + QStringLiteral("%"));
    QString exam;
    if (m_drill.examRunning())
        exam = QStringLiteral("%1 检定：第 %2/%3 轮，对 %4")
                   .arg(m_drill.examGrade())
                   .arg(std::min(m_drill.examRunsDone() + 1, int(FlashDrill::kExamRuns)))
                   .arg(FlashDrill::kExamRuns)
                   .arg(m_drill.examRight());
    else if (!m_drill.examResults().isEmpty())
        exam = m_drill.examResults().last();  // every result of the sitting in the tooltip
    m_examLabel->setText(exam);
    m_examLabel->setToolTip(m_drill.examResults().join(u'\n'));
}

QString FlashPanel::equationText() const
{
    QString text;
    const QList<FlashTerm>& terms = m_drill.terms();
    // Terms {12}, {35}, {8, subtracted} give "12 + 35 − 8 = 39", with the sum taken from the
    // drill.
    for (int i = 0; i < terms.size(); ++i)
        text += signedTerm(terms[i], i == 0);
    return text + QStringLiteral(" = ") + QString::number(m_drill.sum());
}

// Sizes follow the panel's font, which follows the window's zoom. A style
// sheet of its own keeps colours and sizes readable on its light ground under
// any skin.
void FlashPanel::scaleFonts()
{
    // Example: a 16 px font gives 14 px controls, a 24 px sum and a 32 px answer box.
    const int base = std::max(8, QFontInfo(font()).pixelSize());
    const QString sheet = QStringLiteral("QLabel, QCheckBox, QRadioButton { color: #000080; font-size: %1px; }"
                                         "QComboBox, QSpinBox, QDoubleSpinBox, QPushButton { font-size: %1px; }"
                                 "QCheckBox:disabled, QRadioButton:disabled { color: #8a8aa8; }"
                                 "QLabel#Labflashjd { color: #a00000; font-weight: bold; }"
                                 "QLabel#Labflash { font-size: %2px; }"
                                 "QLineEdit#Txtflash { font-family: '%4'; font-size: %3px; background: white;"
                                 " color: #000080; border: 1px solid #a88458; border-radius: 4px; }")
                      .arg(base * 9 / 10)
                      .arg(base * 3 / 2)
                      .arg(base * 2)
                      .arg(FlashDisplay::numeralFamily()) +
                            spinArrowSheet();
    // Only a changed sheet is set, since setting one repolishes the panel even when the text is
    // the same.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void FlashPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A font change, such as from the window's zoom, rebuilds the sheet at the new base size.
    if (event->type() == QEvent::FontChange)
        scaleFonts();
}

// The panel's light ground comes from the shared panel-card painter, which the sheet's colours are
// chosen against.
void FlashPanel::paintEvent(QPaintEvent*) { common::paintPanelCard(*this); }

}  // namespace abacus
