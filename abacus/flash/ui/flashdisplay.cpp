/*
 * A painted card that shows one thing at a time: a hint, a count-in digit, a term (as numerals or
 * beads), nothing, a listening counter, a verdict or a prompt. Each show method stores its own
 * data in the fields and then sets the kind, which asks for a repaint. paintEvent always draws the
 * rounded card first and then dispatches on the kind. Every size is derived from the widget's
 * current height and width, so the card rescales on resize and when projected. Fields of other
 * kinds are left as they were.
 */
#include "flashdisplay.h"

#include "common/ui/numeralfont.h"

#include "abacus/board/ui/suanpanpainting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace abacus {
namespace {

const QColor kCardColour(255, 253, 246);
const QColor kCardEdge(214, 196, 160);
const QColor kNumeralColour(22, 40, 120);
const QColor kCountInColour(120, 132, 160);
const QColor kMinusRed(210, 24, 24);
const QColor kRightGreen(20, 140, 60);
const QColor kHintColour(110, 110, 110);
const QString kTextFamily = QStringLiteral("Noto Sans CJK SC");

}  // namespace

// The panel's answer box uses the same family, so card and box show matching digits.
QString FlashDisplay::numeralFamily()
{
    // Without the file the digits keep a plain sans face.
    const QString family = common::numeralFontFamily();
    return family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
}

FlashDisplay::FlashDisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picflashshow"));
    // The rounded card leaves its corners unpainted, so the widget must not claim to be opaque or
    // those corners would show garbage.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FlashDisplay::setKind(Kind kind)
{
    // Every show method funnels through here, so any change of content schedules exactly one
    // repaint.
    m_kind = kind;
    update();
}

void FlashDisplay::showHint(const QString& text)
{
    m_text = text;
    setKind(Kind::Hint);
}

void FlashDisplay::showCountIn(int count)
{
    m_count = count;
    setKind(Kind::CountIn);
}

void FlashDisplay::showTerm(qint64 value, bool subtracted, bool asBeads)
{
    m_value = value;
    m_subtracted = subtracted;
    m_asBeads = asBeads;
    setKind(Kind::Term);
}

void FlashDisplay::showBlank()
{
    setKind(Kind::Blank);
}

void FlashDisplay::showCounter(int k)
{
    m_count = k;
    setKind(Kind::Counter);
}

void FlashDisplay::showVerdict(bool right, const QString& detail)
{
    m_right = right;
    m_detail = detail;
    setKind(Kind::Verdict);
}

void FlashDisplay::showPrompt(const QString& text)
{
    m_text = text;
    setKind(Kind::Prompt);
}

void FlashDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintCard(painter);
    switch (m_kind) {
    // Hint type is a twelfth of the height with an 8 px floor; a 240 px card gives 20 px, a prompt
    // on the same card 40 px.
    case Kind::Hint: paintCentredText(painter, rect(), m_text, kHintColour, std::max(8, height() / 12), false); break;
    case Kind::Prompt: paintCentredText(painter, rect(), m_text, kNumeralColour, std::max(8, height() / 6), true); break;
    // Count-in digits take half the card's height, terms 0.78 of it, so a term stands out larger
    // than the count-in.
    case Kind::CountIn: paintNumerals(painter, QString::number(m_count), kCountInColour, 0.5); break;
    case Kind::Term:
        if (m_asBeads)
            paintBeads(painter);
        else  // CNumFont draws "-" as a minus sign as wide as "+"; a subtracted number is red as on the beads
            paintNumerals(painter, (m_subtracted ? QStringLiteral("-") : QString()) + QString::number(m_value),
                          m_subtracted ? kMinusRed : kNumeralColour, 0.78);
        break;
    case Kind::Blank: break;
    case Kind::Counter:
        paintCentredText(painter, rect(), QStringLiteral("第%1口").arg(m_count), kCountInColour,
                         std::max(10, height() / 8), false);
        break;
    case Kind::Verdict: paintVerdict(painter); break;
    }
}

void FlashDisplay::paintCard(QPainter& painter) const
{
    // Inset by 1.5 px so the 2 px edge pen stays inside the widget on every side.
    const QRectF card = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(kCardEdge, 2));
    painter.setBrush(kCardColour);
    painter.drawRoundedRect(card, 10, 10);
}

void FlashDisplay::paintNumerals(QPainter& painter, const QString& text, const QColor& colour,
                                 double heightShare) const
{
    QFont font(numeralFamily());
    // The first size comes from the height alone; the width check below may only make it smaller.
    font.setPixelSize(std::max(8, int(height() * heightShare)));
    // Narrow cards shrink long numbers to fit.
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    const double room = this->width() * 0.9;
    // Example: a 200 px high card gives 156 px type; if the text is 600 px wide on a 400 px card,
    // room is 360 and the size drops to 156 × 360 / 600 = 93 px.
    if (width > room)
        font.setPixelSize(std::max(8, int(font.pixelSize() * room / width)));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter, text);
}

void FlashDisplay::paintBeads(QPainter& painter) const
{
    const QString digits = QString::number(m_value);
    // One rod per decimal digit of the value, so 0 and 7 both get one rod and 305 gets three.
    const painting::SuanpanArea area{int(digits.size())};
    const QRectF outer = area.outer();
    // The minus sign takes a square the height of the beads on the left.
    const double signWidth = m_subtracted ? outer.height() * 0.5 : 0;
    const QRectF room = QRectF(rect()).adjusted(width() * 0.06, height() * 0.08, -width() * 0.06, -height() * 0.08);
    // One scale for both axes keeps the board's proportions: the smaller of the horizontal and
    // vertical fits of board plus sign inside the card less 6% per side across and 8% per side
    // down.
    const double scale = std::min(room.width() / (outer.width() + signWidth), room.height() / outer.height());
    const double drawnWidth = (outer.width() + signWidth) * scale;
    // Centres the scaled board and sign together inside that room.
    const QPointF origin(room.center().x() - drawnWidth / 2, room.center().y() - outer.height() * scale / 2);

    if (m_subtracted) {
        const double bar = signWidth * scale;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kMinusRed);
        // The bar is 70% of the sign square wide and 18% of it tall, starting 15% in and centred
        // on the board's middle line.
        painter.drawRoundedRect(QRectF(origin.x() + bar * 0.15, origin.y() + outer.height() * scale / 2 - bar * 0.09,
                                       bar * 0.7, bar * 0.18),
                                bar * 0.05, bar * 0.05);
    }
    painter.save();
    // Shift past the sign, scale, then move the board's own top-left to the origin, so the
    // painting functions can draw in board coordinates.
    painter.translate(origin.x() + signWidth * scale, origin.y());
    painter.scale(scale, scale);
    painter.translate(-outer.topLeft());
    painting::paintBoardFace(painter, area);
    painting::paintFrame(painter, area);
    painting::paintRodsAndBeam(painter, area, [](int) { return painting::defaultRodColour(); },
                               painting::defaultBeamColour());
    const painting::BeadColours colours = m_subtracted ? painting::redBeads() : painting::woodBeads();
    painting::paintBeads(
        painter, area, [&digits](int rod) { return digits.at(digits.size() - 1 - rod).digitValue(); },
        [&colours](QPainter& p, const QRectF& bead) { painting::paintBead(p, bead, colours); });
    painter.restore();
}

void FlashDisplay::paintVerdict(QPainter& painter) const
{
    // The verdict takes 8% to 58% of the height and the detail 58% to 92%.
    const QRectF top(0, height() * 0.08, width(), height() * 0.5);
    const QRectF bottom(0, height() * 0.58, width(), height() * 0.34);
    paintCentredText(painter, top, m_right ? QStringLiteral("✔ 对了！") : QStringLiteral("✘ 错了！"),
                     m_right ? kRightGreen : kMinusRed, std::max(10, int(height() * 0.3)), true);
    // A second line (a 检定's result) makes the type smaller, so both lines fit.
    const int lines = int(m_detail.count(u'\n')) + 1;
    // The size is capped both by the height and by the lines that must fit: on a 300 px card one
    // line gives min(39, 68) = 39 px, two lines min(39, 34) = 34 px.
    const int size = std::min(int(height() * 0.13), int(bottom.height() / (lines * 1.5)));
    paintCentredText(painter, bottom, m_detail, kNumeralColour, std::max(8, size), false);
}

void FlashDisplay::paintCentredText(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                                    int pixelSize, bool bold) const
{
    QFont font(kTextFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(colour);
    // A 12 px side and 6 px top and bottom margin keep wrapped text off the card's edge.
    painter.drawText(box.adjusted(12, 6, -12, -6), Qt::AlignCenter | Qt::TextWordWrap, text);
}

}  // namespace abacus
