/*
 * Paints the suanpan in board-picture twips: the pale face, a wooden frame with a bevel and an
 * optional focus ring, the rods and shaded beam, and side-view bicone beads. SuanpanArea narrows
 * the full 15-rod layout to its rightmost rods by moving only the left edges right by leftShift.
 * paintBeads works out each bead's rectangle from the shared geometry and hands it to a callback,
 * so any bead drawing, paintBead included, can be used there.
 */
#include "suanpanpainting.h"

#include "abacus/board/beadgeometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace abacus::painting {

namespace g = geometry;

namespace {

// The painted look: a rosewood frame around a pale board with dark beads.
const QColor kFrameLight(128, 74, 40);
const QColor kFrameDark(70, 36, 16);
const QColor kBoardColour(244, 234, 213);

// The inside of the full board's frame; beads at rest touch it.
constexpr double kInnerLeft = 90, kInnerTop = 10, kInnerRight = 9030, kInnerBottom = 2045;
constexpr double kRodWidth = 34;
constexpr int kAllRods = 15;

}  // namespace

double SuanpanArea::leftShift() const
{
    // Example: 15 rods give 0; 12 rods give three rod pitches.
    return double(g::kRodPitch) * (kAllRods - rods);
}

QRectF SuanpanArea::inner() const
{
    return QRectF(QPointF(kInnerLeft + leftShift(), kInnerTop), QPointF(kInnerRight, kInnerBottom));
}

QRectF SuanpanArea::outer() const
{
    // The frame reaches past the board picture on every side by the frame margins, and its left
    // edge follows leftShift.
    return QRectF(QPointF(-kFrameLeft + leftShift(), -kFrameTop),
                  QPointF(g::kBoardWidth + kFrameRight, g::kBoardHeight + kFrameBottom));
}

BeadColours woodBeads()
{
    return {QColor(196, 112, 70), QColor(118, 46, 22), QColor(52, 18, 8)};
}

BeadColours redBeads()
{
    return {QColor(255, 120, 110), QColor(210, 24, 24), QColor(110, 0, 0)};
}

QColor boardFaceColour()
{
    return kBoardColour;
}

QColor defaultRodColour()
{
    return {92, 62, 36};
}

QColor defaultBeamColour()
{
    return {64, 64, 64};
}

void paintBoardFace(QPainter& painter, const SuanpanArea& area)
{
    painter.fillRect(area.inner(), kBoardColour);
}

void paintFrame(QPainter& painter, const SuanpanArea& area, const QColor& focus)
{
    const QRectF outer = area.outer();
    const QRectF inner = area.inner();
    QPainterPath frame;
    frame.addRoundedRect(outer, 60, 60);
    // The inner rectangle cuts a hole: with the path's default odd-even fill, only the ring
    // between outer and inner is painted, so the face stays visible.
    frame.addRect(inner);
    QLinearGradient wood(outer.topLeft(), outer.bottomLeft());
    wood.setColorAt(0, kFrameLight);
    wood.setColorAt(0.5, kFrameDark);
    wood.setColorAt(1, kFrameLight.darker(130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood);
    painter.drawPath(frame);
    // A light bevel on the outer edge and a shadow inside, like turned wood.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 220, 180, 90), 14));
    painter.drawRoundedRect(outer.adjusted(10, 10, -10, -10), 52, 52);
    painter.setPen(QPen(QColor(0, 0, 0, 80), 16));
    painter.drawRect(inner.adjusted(-8, -8, 8, 8));
    // A default QColor is invalid, so callers that pass no focus get no ring.
    if (focus.isValid()) {
        painter.setPen(QPen(focus, 18));
        painter.drawRoundedRect(outer.adjusted(9, 9, -9, -9), 52, 52);
    }
}

void paintRodsAndBeam(QPainter& painter, const SuanpanArea& area, const std::function<QColor(int rod)>& rodColour,
                      const QColor& beamColour)
{
    painter.save();
    const QRectF inner = area.inner();
    // The clip keeps the rods, which run from the picture's top down kRodLineLength, and the beam
    // off the frame; save and restore keep the clip from reaching the caller.
    painter.setClipRect(inner);
    for (int rod = 0; rod < area.rods; ++rod) {
        // A flat cap ends each rod exactly at its end points.
        painter.setPen(QPen(rodColour(rod), kRodWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(g::rodX(rod), 0), QPointF(g::rodX(rod), g::kRodLineLength));
    }
    const QRectF beam(QPointF(inner.left(), kBeamTop), QPointF(inner.right(), kBeamBottom));
    QLinearGradient shade(beam.topLeft(), beam.bottomLeft());
    shade.setColorAt(0, beamColour.lighter(160));
    shade.setColorAt(0.35, beamColour);
    shade.setColorAt(1, beamColour.darker(150));
    painter.fillRect(beam, shade);
    // Dots on every third rod, where the red digit labels are.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    // With 15 rods this marks rods 2, 5, 8, 11 and 14.
    for (int rod = 2; rod < area.rods; rod += 3)
        painter.drawEllipse(QPointF(g::rodX(rod), beam.center().y()), 18, 18);
    painter.restore();
}

void paintBead(QPainter& painter, const QRectF& rect, const BeadColours& colours)
{
    // The inset keeps the 8-twip outline pen, half of which falls outside the path, inside rect.
    const QRectF r = rect.adjusted(6, 4, -6, -4);
    const double cy = r.center().y();
    QPainterPath bead;
    // Four cubic curves run from the left tip over the top centre to the right tip and back under
    // the bottom, giving a bead with flattened cones.
    bead.moveTo(r.left(), cy);
    bead.cubicTo(r.left() + r.width() * 0.10, r.top() + r.height() * 0.12, r.left() + r.width() * 0.28, r.top(),
                 r.center().x(), r.top());
    bead.cubicTo(r.right() - r.width() * 0.28, r.top(), r.right() - r.width() * 0.10, r.top() + r.height() * 0.12,
                 r.right(), cy);
    bead.cubicTo(r.right() - r.width() * 0.10, r.bottom() - r.height() * 0.12, r.right() - r.width() * 0.28,
                 r.bottom(), r.center().x(), r.bottom());
    bead.cubicTo(r.left() + r.width() * 0.28, r.bottom(), r.left() + r.width() * 0.10,
                 r.bottom() - r.height() * 0.12, r.left(), cy);
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, colours.light);
    body.setColorAt(0.45, colours.base);
    body.setColorAt(1, colours.dark);
    painter.setPen(QPen(colours.dark, 8));
    painter.setBrush(body);
    painter.drawPath(bead);
    // The highlight along the upper cone.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 200, 70));
    painter.drawEllipse(QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.14, r.width() * 0.4,
                               r.height() * 0.22));
}

void paintBeads(QPainter& painter, const SuanpanArea& area, const std::function<int(int rod)>& digitOfRod,
                const std::function<void(QPainter&, const QRectF&)>& paintOne)
{
    for (int rod = 0; rod < area.rods; ++rod) {
        const int digit = digitOfRod(rod);
        // Each bead sits at its counted or resting height, as isCounted decides for the rod's
        // digit.
        for (int bead = 1; bead <= g::kUpperBead; ++bead)
            paintOne(painter, QRectF(g::beadLeft(rod), g::beadTop(bead, g::isCounted(digit, bead)), g::kBeadWidth,
                                     g::beadHeight(bead)));
    }
}

}  // namespace abacus::painting
