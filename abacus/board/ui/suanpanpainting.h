#pragma once

#include <QColor>
#include <QRectF>

#include <functional>

class QPainter;

namespace abacus::painting {

// The painted suanpan of the board, for the board itself and for any smaller
// abacus drawn the same way. Coordinates are the board picture's twips; an
// abacus of fewer rods is the board's rightmost rods with the frame drawn
// close around them.
struct SuanpanArea {
    int rods = 15;
    // The frame lies around the board picture proper.
    static constexpr double kFrameLeft = 90, kFrameTop = 100, kFrameRight = 30, kFrameBottom = 25;
    // Where the rods leave off on the left: 0 for all 15.
    double leftShift() const;
    QRectF inner() const;  // inside the frame: beads at rest touch it
    QRectF outer() const;  // the frame's outer edge
};

// The beam fills the gap between counted upper and lower beads.
inline constexpr double kBeamTop = 560, kBeamBottom = 625;

struct BeadColours {
    QColor light, base, dark;
};
BeadColours woodBeads();
BeadColours redBeads();

// The pale board inside the frame (where no picture covers it).
void paintBoardFace(QPainter& painter, const SuanpanArea& area);
// The wooden frame; a valid `focus` colour draws a focus ring on it.
void paintFrame(QPainter& painter, const SuanpanArea& area, const QColor& focus = {});
void paintRodsAndBeam(QPainter& painter, const SuanpanArea& area, const std::function<QColor(int rod)>& rodColour,
                      const QColor& beamColour);
// A bicone bead seen from the side, in `rect` (twips).
void paintBead(QPainter& painter, const QRectF& rect, const BeadColours& colours = woodBeads());
// Every bead of the area's rods for the digits `digitOfRod` gives.
void paintBeads(QPainter& painter, const SuanpanArea& area, const std::function<int(int rod)>& digitOfRod,
                const std::function<void(QPainter&, const QRectF&)>& paintOne);

QColor boardFaceColour();
QColor defaultRodColour();
QColor defaultBeamColour();

}  // namespace abacus::painting
