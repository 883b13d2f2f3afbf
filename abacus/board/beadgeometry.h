#pragma once

namespace abacus::geometry {

// Where things stand on the board picture `Picbg`, in twips (15 twips are one
// pixel at 100 %). Rod p counts from 0 (rightmost) to 14 (leftmost); bead q is
// 1..4 for the lower beads (1 nearest the beam) and 5 for the upper bead.

inline constexpr int kBoardWidth = 9180;
inline constexpr int kBoardHeight = 2130;
inline constexpr int kRodPitch = 600;

inline constexpr int kBeadWidth = 480;
inline constexpr int kUpperBead = 5;

inline constexpr int rodX(int rod) { return 8760 - kRodPitch * rod; }
inline constexpr int beadLeft(int rod) { return 8520 - kRodPitch * rod; }
inline constexpr int beadHeight(int bead) { return bead == 4 ? 250 : 255; }

// Top of a bead at rest (away from the beam) or counted (against it).
inline constexpr int beadTop(int bead, bool counted)
{
    if (bead == kUpperBead)
        return counted ? 300 : 20;
    return counted ? 365 + 275 * bead : 685 + 275 * bead;
}

inline constexpr bool isCounted(int digit, int bead)
{
    return bead == kUpperBead ? digit >= 5 : bead <= digit % 5;
}

// The beam `Line1(15)` and the rod cursor `Shapew` on it.
inline constexpr int kBeamY = 590;
inline constexpr int kBeamLength = 9480;
inline constexpr int kRodLineLength = 3120;
inline constexpr int cursorLeft(int rod) { return 8720 - kRodPitch * rod; }
inline constexpr int kCursorTop = 570;
inline constexpr int kCursorWidth = 90;
inline constexpr int kCursorHeight = 45;

// The point whose background colour the beam takes after a ruler shift.
inline constexpr int kBeamSampleX = 4800;
inline constexpr int kBeamSampleY = 800;

// Image index 1..75 of bead q on rod p, and back.
inline constexpr int beadImageIndex(int rod, int bead) { return 5 * rod + bead; }
struct BeadRef {
    int rod;
    int bead;
};
inline constexpr BeadRef beadOfImage(int index)
{
    if (index % 5 != 0)
        return {index / 5, index % 5};
    return {index / 5 - 1, kUpperBead};
}

}  // namespace abacus::geometry
