/*
 * Builds and drives the mental-practice panel. The constructor creates each child through
 * TwipLayout, and refresh copies the MentalPractice's question, button caption, answer and
 * statistics into them whenever the practice emits stateChanged. Input runs the other way: the
 * answer box's edits and keys, the start button and the menu item go to the practice. The practice
 * also asks the panel, through a callback, whether a question fits the question label. The rate
 * value is placed by hand inside the blanks of its caption. The background is either a stretched
 * picture or painted gradients.
 */
#include "practicepanel.h"

#include "abacus/board/ui/boardwidget.h"
#include "abacus/questions/practice.h"
#include "abacus/shell/ui/twiplayout.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace abacus {
namespace {

// Arial and Times New Roman through their metric-compatible Liberation faces.
const QString kArial = QStringLiteral("Liberation Sans");
const QString kTimes = QStringLiteral("Liberation Serif");
const QString kSongti = QStringLiteral("Noto Serif CJK SC");
const QString kMagenta = QStringLiteral("#ff00ff");
const QString kDarkBlue = QStringLiteral("#000080");
const QString kRed = QStringLiteral("#ff0000");

// The panel's design look without a picture: a blue band for the white
// instruction, light below for the dark-blue and red figures.
constexpr int kBandHeight = 930;

// The transparent background lets the panel's painted band or picture show through the label.
void colour(QLabel* label, const QString& name)
{
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(name));
}

QFont typeface(const QString& family, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

PracticePanel::PracticePanel(MentalPractice& practice, TwipLayout& layout, QWidget* parent)
    : QWidget(parent), m_practice(practice), m_layout(layout)
{
    setObjectName(QStringLiteral("Picxslx"));
    setAcceptDrops(true);
    buildInstruction(layout);

    m_labxslx = new QLabel(this);
    m_labxslx->setObjectName(QStringLiteral("Labxslx"));
    m_labxslx->setAlignment(Qt::AlignCenter);
    m_labxslx->setFont(typeface(kArial, false, true));
    colour(m_labxslx, kMagenta);
    layout.place(m_labxslx, {240, 1020, 8895, 1000});  // its type is fitted to the question (fitQuestion)
    m_labxslx->installEventFilter(this);
    // The practice measures a question against the label's present width and font through this
    // callback, so its answer follows the label's size at the time of the call.
    m_practice.setQuestionFits([this](const QString& question) { return questionFits(question); });

    m_txtXs = new QLineEdit(this);
    m_txtXs->setObjectName(QStringLiteral("Txt_xs"));
    m_txtXs->setAlignment(Qt::AlignCenter);
    m_txtXs->setFont(typeface(kArial));
    // Its own colours, so that no skin makes the dark-blue answer unreadable.
    m_txtXs->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: #ffffff; border: 1px solid #7890be; "
                                          "border-radius: 4px; } QLineEdit:disabled { background: #e6ebf2; }")
                               .arg(kDarkBlue));
    // It stays disabled until refresh enables it from answerEnabled.
    m_txtXs->setEnabled(false);
    // The filter sees each key press before the box does, so answerKeyEnters decides which keys
    // reach it.
    m_txtXs->installEventFilter(this);
    layout.place(m_txtXs, {1800, 2100, 4800, 900}, 36);
    // textEdited fires only for the user's own edits, so refresh setting the text is not fed back
    // into setAnswer. textChanged fires for both kinds of change, so the caret rule of
    // answerChanged follows either.
    connect(m_txtXs, &QLineEdit::textEdited, this, [this](const QString& text) { m_practice.setAnswer(text); });
    connect(m_txtXs, &QLineEdit::textChanged, this, &PracticePanel::answerChanged);

    m_cmdxslx = new QPushButton(MentalPractice::kStartCaption, this);
    m_cmdxslx->setObjectName(QStringLiteral("Cmdxslx"));
    layout.place(m_cmdxslx, {6900, 2280, 1800, 540}, 12);
    connect(m_cmdxslx, &QPushButton::clicked, &m_practice, &MentalPractice::startOrStop);

    buildStatistics(layout);

    m_mexslx = new QMenu(QStringLiteral("心算选项"), this);
    m_mexslx->setObjectName(QStringLiteral("mexslx"));
    m_menumouse = m_mexslx->addAction(QStringLiteral("光标自动前置(&G)"));
    m_menumouse->setObjectName(QStringLiteral("menumouse"));
    m_menumouse->setCheckable(true);
    connect(m_menumouse, &QAction::triggered, &m_practice, &MentalPractice::toggleCursorToFront);

    connect(&m_practice, &MentalPractice::stateChanged, this, &PracticePanel::refresh);
    // Filled once here, so the panel shows the practice's state before the first signal arrives.
    refresh();
}

// The instruction twice: a red shadow one step to the right, white over it.
void PracticePanel::buildInstruction(TwipLayout& layout)
{
    const QRect where{240, 120, 8895, 780};
    // Index 11 is made first, so label 0, a later sibling, is painted above its shadow. The shadow
    // sits 15 twips to the right.
    for (int index : {11, 0}) {
        QLabel* label = addLabel(layout, index, MentalPractice::kInstruction,
                                 index == 11 ? where.translated(15, 0) : where, typeface(kSongti), 15.75);
        label->setWordWrap(true);
        colour(label, index == 11 ? kRed : QStringLiteral("#ffffff"));
    }
}

void PracticePanel::buildStatistics(TwipLayout& layout)
{
    const QStringList captions = {QStringLiteral("答题数："), QStringLiteral("正确数："),
                                  QStringLiteral("正确率：      %"), QStringLiteral("总用时："),
                                  QStringLiteral("均用时：")};
    // Two rows: 答题数 正确数 正确率 / 总用时 均用时; each value follows its caption.
    const QPoint at[] = {{360, 3330}, {3300, 3330}, {6240, 3330}, {360, 4230}, {3300, 4230}};
    const int valueWidth[] = {1400, 1400, 1000, 2300, 2900};
    for (int i = 0; i < 5; ++i) {
        // The rate caption is wider because it holds the blanks in which the rate value stands.
        const int captionWidth = i == 2 ? 2800 : 1450;
        QLabel* caption = addLabel(layout, i + 1, captions.at(i), {at[i].x(), at[i].y(), captionWidth, 540},
                                   typeface(kSongti), 18);
        colour(caption, kDarkBlue);
        // The rate stands inside the blanks of its caption: placed with them (placeRate).
        QLabel* value = addLabel(layout, i + 6, QStringLiteral("0"), {at[i].x() + 1450, at[i].y(), valueWidth[i], 540},
                                 typeface(kTimes, true), i == 2 ? 0 : 18);
        // The centred rate fills the room that placeRate computes. The other values start right
        // after their captions, 1450 twips on.
        value->setAlignment(i == 2 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        colour(value, kRed);
    }
}

QLabel* PracticePanel::addLabel(TwipLayout& layout, int index, const QString& text, const QRect& twips,
                                const QFont& typeface, double points)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Labts_%1").arg(index));
    label->setFont(typeface);
    // Points of zero skip the layout and leave the label's geometry and type to the caller.
    if (points > 0)
        layout.place(label, twips, points);
    // at() throws for an index past 11, the array's last slot.
    m_labts.at(index) = label;
    return label;
}

void PracticePanel::refresh()
{
    setVisible(m_practice.isShown());
    m_labxslx->setText(m_practice.question());
    fitQuestion();
    m_cmdxslx->setText(m_practice.buttonCaption());
    m_txtXs->setEnabled(m_practice.answerEnabled());
    // The text is set only when it differs. setText moves the caret to the end, so setting it on
    // every refresh would undo where the user left the caret.
    if (m_txtXs->text() != m_practice.answer())
        m_txtXs->setText(m_practice.answer());
    m_labts[6]->setText(m_practice.answeredText());
    m_labts[7]->setText(m_practice.correctText());
    m_labts[8]->setText(m_practice.rateText());
    // This runs after the rate text is set, because placeRate measures that text to choose its
    // type size.
    placeRate();
    m_labts[9]->setText(m_practice.elapsedText());
    m_labts[10]->setText(m_practice.averageText());
    m_menumouse->setChecked(m_practice.cursorToFront());
}

// 宋体 writes a blank half an em wide, and the rate stands in the six blanks
// of "正确率：      %": the caption's blanks get that width here, and the rate
// their place.
void PracticePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QLabel* caption = m_labts[3];
    QFont f = caption->font();
    f.setWordSpacing(0);
    // The blank is measured with no added spacing, so the spacing set below is exactly what brings
    // each blank to half the pixel size. For a 24-pixel caption whose blank is 7 pixels wide, 5
    // pixels are added.
    const int blank = QFontMetrics(f).horizontalAdvance(u' ');
    f.setWordSpacing(std::max(0.0, f.pixelSize() / 2.0 - blank));
    caption->setFont(f);
    // The caption's new metrics move its blanks, so the rate is placed again.
    placeRate();
}

// In the blanks, centred, with at least an eighth of an em free on either side, so
// it never touches "正确率：" or the "%": a rate wider than that ("66.67")
// gets smaller type.
void PracticePanel::placeRate()
{
    const QLabel* caption = m_labts[3];
    const QFontMetrics metrics(caption->font());
    const QString text = caption->text();
    // start is the width of "正确率：" and end the width of the text through its last blank; the six
    // blanks lie between them.
    const int start = metrics.horizontalAdvance(text.left(text.indexOf(u' ')));
    const int end = metrics.horizontalAdvance(text.left(text.lastIndexOf(u' ') + 1));
    const int gap = std::max(2, caption->font().pixelSize() / 8);
    // For a 24-pixel caption with 12-pixel blanks, the blanks span 72 pixels, the gap is 3 and the
    // room is 66.
    const int room = std::max(1, end - start - 2 * gap);
    QFont rate = m_labts[8]->font();
    rate.setPixelSize(std::max(1, caption->font().pixelSize()));
    // The rate shrinks one pixel at a time but not below 6, so a rate still too wide at 6 pixels
    // is drawn at 6.
    while (rate.pixelSize() > 6 && QFontMetrics(rate).horizontalAdvance(m_labts[8]->text()) > room)
        rate.setPixelSize(rate.pixelSize() - 1);
    m_labts[8]->setFont(rate);
    m_labts[8]->setAlignment(Qt::AlignCenter);
    // The rate is placed in the caption's own parent coordinates, so it moves with the caption.
    m_labts[8]->setGeometry(caption->x() + start + gap, caption->y(), room, caption->height());
}

void PracticePanel::setBackgroundPicture(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    m_background = picture;
    // Dropping the scaled copy makes the next paint stretch the new picture.
    m_backgroundScaled = {};
    update();
}

void PracticePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_background.isNull()) {
        // Stretched once per size, not at every paint (the same drawing, kept).
        const QSize pixels = size() * devicePixelRatioF();
        if (m_backgroundScaled.size() != pixels) {
            m_backgroundScaled = QPixmap(pixels);
            m_backgroundScaled.setDevicePixelRatio(devicePixelRatioF());
            // The copy is filled with transparency first, so parts the picture leaves transparent
            // do not show uninitialised pixels.
            m_backgroundScaled.fill(Qt::transparent);
            QPainter(&m_backgroundScaled).drawPixmap(rect(), m_background);
        }
        painter.drawPixmap(0, 0, m_backgroundScaled);
        return;
    }
    // The band takes 930 of every 5265 pixels of height: a 527-pixel panel gets a 93-pixel band.
    const int band = height() * kBandHeight / 5265;
    QLinearGradient top(0, 0, 0, band);
    top.setColorAt(0, QColor(38, 84, 150));
    top.setColorAt(1, QColor(62, 118, 186));
    painter.fillRect(0, 0, width(), band, top);
    QLinearGradient below(0, band, 0, height());
    below.setColorAt(0, QColor(236, 244, 252));
    below.setColorAt(1, QColor(206, 224, 244));
    painter.fillRect(0, band, width(), height() - band, below);
    painter.setPen(QColor(120, 150, 190));
    // The rectangle is shrunk by one pixel so the frame's right and bottom edges fall inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PracticePanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        m_mexslx->popup(event->globalPosition().toPoint());
    // The base class still receives the event after the menu pops up.
    QWidget::mousePressEvent(event);
}

void PracticePanel::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags that carry URLs are accepted; whether one holds a picture is settled at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PracticePanel::dropEvent(QDropEvent* event)
{
    // If the dropped data gives a null pixmap, setBackgroundPicture ignores it and the current
    // look stays.
    setBackgroundPicture(lastDroppedPicture(*event->mimeData()));
    event->acceptProposedAction();
}

namespace {
constexpr int kQuestionPoints = 36;
constexpr int kSmallestQuestionPoints = 16;
}  // namespace

int PracticePanel::questionPixelSize(const QString& text, int points) const
{
    // Eight pixels of the label's width are kept free.
    const int room = m_labxslx->width() - 8;
    QFont f = m_labxslx->font();
    // Points times 20 are twips, the unit that TwipLayout::pixels takes.
    const int smallest = std::max(1, m_layout.pixels(kSmallestQuestionPoints * 20));
    // Each pixel size is tried from the 36-point one downward, and the first at which the text
    // fits is returned. The smallest size is returned untested when no larger one fits.
    for (int size = std::max(1, m_layout.pixels(points * 20)); size > smallest; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text) <= room)
            return size;
    }
    return smallest;
}

bool PracticePanel::questionFits(const QString& text) const
{
    QFont f = m_labxslx->font();
    f.setPixelSize(questionPixelSize(text, kQuestionPoints));
    // This is true unless the text is too wide even at the size questionPixelSize returned.
    return QFontMetrics(f).horizontalAdvance(text) <= m_labxslx->width() - 8;
}

void PracticePanel::fitQuestion()
{
    QFont f = m_labxslx->font();
    f.setPixelSize(questionPixelSize(m_labxslx->text(), kQuestionPoints));
    m_labxslx->setFont(f);
}

bool PracticePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_labxslx && event->type() == QEvent::Resize)
        fitQuestion();
    if (watched == m_txtXs && event->type() == QEvent::KeyPress)
        return !answerKeyEnters(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// Characters go through the practice's key rules; keys without a character
// (arrows, Home, Delete) stay the box's own.
bool PracticePanel::answerKeyEnters(QKeyEvent* key)
{
    // When text is selected, the position used is where the selection starts.
    const int caret = m_txtXs->hasSelectedText() ? m_txtXs->selectionStart() : m_txtXs->cursorPosition();
    const int selected = int(m_txtXs->selectedText().size());
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return m_practice.typeAnswerKey(u'\r', caret, selected);
    const QString text = key->text();
    // Keys with no single character, or held with Ctrl, are left to the box's own handling.
    if (text.size() != 1 || (key->modifiers() & Qt::ControlModifier))
        return true;
    const QChar c = text.at(0);
    // Control characters other than backspace are also left to the box; backspace goes through the
    // practice's rules.
    if (c.category() == QChar::Other_Control && c != u'\b')
        return true;
    // The practice's answer decides whether the box receives this character at the caret, with the
    // count of selected characters it would replace.
    return m_practice.typeAnswerKey(c, caret, selected);
}

// 光标自动前置: after every change the caret goes before the first digit, so
// an answer is typed from its lowest place upwards.
void PracticePanel::answerChanged()
{
    if (m_practice.cursorToFront())
        m_txtXs->setCursorPosition(MentalPractice::frontCaret(m_txtXs->text()));
}

}  // namespace abacus
