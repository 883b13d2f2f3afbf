#pragma once

#include "presentation.h"

#include <QString>
#include <QStringList>

#include <array>

namespace abacus {

// An RGB colour of the board's lines (Qt Core has no QColor). `isDefault`
// stands for the desktop's default line / text colour.
struct LineColour {
    int red = 0, green = 0, blue = 0;
    bool isDefault = false;
    static LineColour standard() { return {0, 0, 0, true}; }
    friend bool operator==(const LineColour&, const LineColour&) = default;
};

// The 15-rod board: the board string (single source of truth for the digits),
// the place-value ruler (`unitRod`, captions, line colours) and the rod cursor.
// Rods are numbered 0 (rightmost) to 14 (leftmost).
class Board {
public:
    static constexpr int kRods = 15;
    static constexpr int kDefaultUnitRod = 2;
    static const QString kEmptyBoard;     // "000000000000000"
    static const QString kUnitCaption;    // "个位"

    explicit Board(Presentation& presentation);

    // The board string: character k (0-based) is the digit of rod 14 - k.
    const QString& boardString() const { return m_boardString; }
    int digit(int rod) const;
    int unitRod() const { return m_unitRod; }
    int cursorRod() const { return m_cursorRod; }
    bool isEmpty() const { return m_boardString == kEmptyBoard; }

    // Moves one bead the way a finger would (bead 1..4 lower, 1 nearest the
    // beam; 5 upper), keeps string, label and cursor in step, then clicks.
    // A rod outside 0..14 changes nothing.
    void toggleBead(int rod, int bead);
    // The digit a rod showing `digit` shows after toggleBead(rod, bead).
    static int digitAfterToggle(int digit, int bead);

    // Moves the cursor without touching beads (board keys "." and "0").
    void setCursorRod(int rod);

    // The ruler: captions move one rod right (a click on the rightmost
    // caption) or left (the leftmost), cyclically; then colours are refreshed.
    enum class Direction { Right, Left };
    void shiftRuler(Direction direction);
    // Only the colour refresh (a click on any other caption).
    void refreshRulerColours();
    // Shifts until the unit rod is `rod` (right shifts when it stands left of it).
    void moveUnitRodTo(int rod);

    const QStringList& captions() const { return m_captions; }            // rod 0 first
    // The captions as they stand when the unit rod is `unitRod` (the ruler only
    // ever rotates), for showing a Ruler effect at its turn.
    static QStringList captionsForUnitRod(int unitRod);
    const std::array<LineColour, kRods>& rodLineColours() const { return m_rodLineColours; }
    LineColour beamColour() const { return m_beamColour; }
    static LineColour unitColour() { return {255, 0, 0, false}; }

    // The colour of the board's background at the beam-colour sample point,
    // told by the window whenever the board picture changes.
    void setBackgroundSample(LineColour colour) { m_backgroundSample = colour; }

    // The board's value as the result box shows it: 000000000001234 with unit
    // rod 2 gives "12.34", the empty board "0".
    QString showBoardValue() const;

    // Every rod back to 0, cursor on rod 2, one click; the ruler is left alone.
    void resetBeads();

    // Sounds: "wav/<fileName>" under the install folder, when sound is on and
    // the file exists.
    void playSound(const QString& fileName);
    void setSoundOn(bool on) { m_soundOn = on; }
    bool soundOn() const { return m_soundOn; }

    // The clear-board button: every bead move enables it, clearing disables it.
    bool clearEnabled() const { return m_clearEnabled; }
    void setClearEnabled(bool enabled) { m_clearEnabled = enabled; }

    Presentation& presentation() { return m_presentation; }

private:
    void setDigit(int rod, int digit);
    void moveCursor(int rod);

    Presentation& m_presentation;
    QString m_boardString;
    int m_unitRod = kDefaultUnitRod;
    int m_cursorRod = kDefaultUnitRod;
    QStringList m_captions;
    std::array<LineColour, kRods> m_rodLineColours;
    LineColour m_beamColour{64, 64, 64, false};
    LineColour m_backgroundSample{240, 240, 240, false};
    bool m_soundOn = true;
    bool m_clearEnabled = true;
};

}  // namespace abacus
