/*
 * Holds the board as a 15-character digit string plus ruler captions, line colours, cursor and
 * sound setting. It draws nothing itself: every visible change is appended as an Effect to the
 * shared Presentation. A bead toggle updates the string, queues a Bead effect, moves the cursor
 * and queues a click, in that order.
 */
#include "board.h"

#include "common/numbers.h"
#include "common/paths.h"

#include <QFileInfo>

namespace abacus {
namespace {

// Index 0 is rod 0's caption. With 个位 at index 2, the default unit rod is 2.
const QStringList kInitialCaptions = {
    QStringLiteral("百分位"), QStringLiteral("十分位"), QStringLiteral("个位"),   QStringLiteral("十位"),
    QStringLiteral("百位"),   QStringLiteral("千位"),   QStringLiteral("万位"),   QStringLiteral("十万位"),
    QStringLiteral("百万位"), QStringLiteral("千万位"), QStringLiteral("亿位"),   QStringLiteral("十亿位"),
    QStringLiteral("百亿位"), QStringLiteral("千亿位"), QStringLiteral("兆位"),
};

constexpr LineColour kGreen{0, 192, 0, false};

bool isRod(int rod) { return rod >= 0 && rod < Board::kRods; }

}  // namespace

const QString Board::kEmptyBoard = QStringLiteral("000000000000000");
const QString Board::kUnitCaption = QStringLiteral("个位");

Board::Board(Presentation& presentation)
    : m_presentation(presentation), m_boardString(kEmptyBoard), m_captions(kInitialCaptions)
{
    m_rodLineColours.fill(LineColour::standard());
    m_rodLineColours[0] = kGreen;
    m_rodLineColours[1] = kGreen;
    m_rodLineColours[2] = unitColour();
}

int Board::digit(int rod) const
{
    if (!isRod(rod))
        return 0;
    // Rod 14 is character 0, so rod 0 is the last character. Rods off the board read as 0.
    return m_boardString.at(kRods - 1 - rod).digitValue();
}

void Board::setDigit(int rod, int digit)
{
    m_boardString[kRods - 1 - rod] = QChar(u'0' + digit);
}

void Board::moveCursor(int rod)
{
    m_cursorRod = rod;
    m_presentation.append({Effect::Kind::Cursor, rod});
}

void Board::toggleBead(int rod, int bead)
{
    if (!isRod(rod) || bead < 1 || bead > 5)
        return;
    const int result = digitAfterToggle(digit(rod), bead);
    setDigit(rod, result);
    m_presentation.append({Effect::Kind::Bead, rod, result});
    moveCursor(rod);
    m_clearEnabled = true;
    playSound(QStringLiteral("click.wav"));
}

// Digit 7 with bead 3: lower is 2, which is below 3, so beads 1..3 go to the beam, giving 8. Digit
// 8 with bead 2: lower is 3, so beads 2..4 leave, giving 6. Bead 5 adds or removes 5.
int Board::digitAfterToggle(int digit, int bead)
{
    const int upper = digit >= 5 ? 5 : 0;
    const int lower = digit % 5;
    if (bead == 5)
        return upper ? lower : digit + 5;
    if (lower < bead)  // bead q at rest: beads 1..q go to the beam
        return upper + bead;
    return upper + bead - 1;  // bead q counted: beads q..4 return
}

void Board::setCursorRod(int rod)
{
    if (isRod(rod))
        moveCursor(rod);
}

void Board::shiftRuler(Direction direction)
{
    if (direction == Direction::Right)
        m_captions.append(m_captions.takeFirst());
    else
        m_captions.prepend(m_captions.takeLast());
    refreshRulerColours();
}

// The rod whose caption is 个位 turns red and becomes the unit rod. Every other rod takes the beam
// colour as it stood before this call. The new beam colour, half the sampled background, reaches
// the rods only at the next refresh.
void Board::refreshRulerColours()
{
    for (int i = 0; i < kRods; ++i) {
        if (m_captions.at(i) == kUnitCaption) {
            m_rodLineColours[i] = unitColour();
            m_unitRod = i;
        } else {
            m_rodLineColours[i] = m_beamColour;
        }
    }
    m_beamColour = {m_backgroundSample.red / 2, m_backgroundSample.green / 2, m_backgroundSample.blue / 2, false};
    m_presentation.append({Effect::Kind::Ruler, m_unitRod});
}

QStringList Board::captionsForUnitRod(int unitRod)
{
    QStringList captions;
    for (int rod = 0; rod < kRods; ++rod)
        captions << kInitialCaptions.at((rod - unitRod + kDefaultUnitRod + kRods) % kRods);
    return captions;
}

void Board::moveUnitRodTo(int rod)
{
    if (!isRod(rod))
        return;
    // A right shift moves every caption one index lower, so the unit rod falls by one. Each shift
    // queues its own Ruler effect.
    while (m_unitRod > rod)
        shiftRuler(Direction::Right);
    while (m_unitRod < rod)
        shiftRuler(Direction::Left);
}

QString Board::showBoardValue() const
{
    // With unit rod 2, "000000000001234" splits after 13 characters into "0000000000012.34", which
    // the number text shows as 12.34.
    const QString text = m_boardString.left(kRods - m_unitRod) + u'.' + m_boardString.mid(kRods - m_unitRod);
    // At most 15 digits: exact in a double, so the general number text is exact.
    return common::numberText(common::leadingNumber(text));
}

void Board::resetBeads()
{
    m_boardString = kEmptyBoard;
    m_presentation.append({Effect::Kind::BoardReset});
    moveCursor(kDefaultUnitRod);
    playSound(QStringLiteral("click.wav"));
}

void Board::playSound(const QString& fileName)
{
    if (!m_soundOn)
        return;
    const QString path = common::installDir() + QStringLiteral("wav/") + fileName;
    if (QFileInfo::exists(path))
        m_presentation.append({Effect::Kind::Sound, 0, 0, path});
}

}  // namespace abacus
