#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <array>

class QMimeData;
class QPainter;

namespace abacus {

class RodCursor;

// The board picture `Picbg`: a painted 15-rod suanpan (frame, rods, beam, 75
// beads, the rod cursor `Shapew`) laid out by the design geometry in twips and
// scaled to the widget's size. It shows what it is told and reports clicks and
// keys; the rules live in the model.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRods = 15;
    // The frame lies around the board picture proper.
    static constexpr int kFrameLeft = 90, kFrameTop = 100, kFrameRight = 30, kFrameBottom = 25;
    static constexpr int kTwipWidth = kFrameLeft + 9180 + kFrameRight;
    static constexpr int kTwipHeight = kFrameTop + 2130 + kFrameBottom;

    explicit BoardWidget(QWidget* parent = nullptr);

    void setDigit(int rod, int digit);
    void resetDigits();
    int digit(int rod) const { return m_digits.at(rod); }
    void setCursorRod(int rod);
    void setRulerColours(const std::array<QColor, kRods>& rodColours, const QColor& beamColour);
    void setRodsShown(bool shown);
    bool rodsShown() const { return m_rodsShown; }

    // Pictures of the install folder or dropped by the user; a null pixmap
    // brings back the painted look.
    void setBackgroundPicture(const QPixmap& picture);
    void setBeadPicture(const QPixmap& picture);
    // The colour at the beam's sample point, which the beam takes after a
    // ruler shift.
    QColor backgroundSample() const;

    // Guided practice: a soft band behind the rod being worked (-1: none), and
    // a short red flash of a rod after a wrong click.
    void setHighlightedRod(int rod);
    int highlightedRod() const { return m_highlightedRod; }
    void flashRod(int rod);
    int flashedRod() const { return m_flashedRod; }

    // Where bead q of rod p stands now, in widget pixels.
    QPoint beadCentre(int rod, int bead) const;
    // The board's face and frame as its paint event draws them: all that its
    // outline is made of (rods and beads lie on the face).
    void paintFace(QPainter& painter) const;

Q_SIGNALS:
    // Before any click or key is acted on (the window finishes the queue).
    void pressed();
    void beadClicked(int imageIndex);
    void keyTyped(QChar key);
    void rightClicked();
    void backgroundChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double scale() const;
    QPointF toTwips(const QPointF& pixel) const;
    QRectF beadRect(int rod, int bead) const;  // twips on the board picture
    int beadAt(const QPointF& boardTwips) const;
    void placeCursor();
    void paintFrame(QPainter& painter) const;
    void paintRodBand(QPainter& painter, int rod, const QColor& colour) const;
    void paintRodsAndBeam(QPainter& painter) const;
    void paintBead(QPainter& painter, const QRectF& rect) const;
    // The painted bead of a size (twips) at the present scale, its top left
    // corner `phase` 64ths of a device pixel into the picture's first pixel
    // past the margin; painted once, then copied for every bead alike.
    const QImage& paintedBead(const QSizeF& size, const QPoint& phase) const;
    const QPixmap& scaledTo(const QPixmap& picture, QPixmap& cache, const QSizeF& size) const;

    std::array<int, kRods> m_digits{};
    std::array<QColor, kRods> m_rodColours;
    QColor m_beamColour{64, 64, 64};
    QPixmap m_background;
    QPixmap m_bead;
    // The pictures scaled to the present size, so painting never rescales a
    // large picture.
    mutable QPixmap m_backgroundScaled;
    mutable QPixmap m_beadScaled;
    mutable QHash<quint64, QImage> m_paintedBeads;
    mutable double m_paintedBeadsScale = 0;  // device pixels per twip
    bool m_rodsShown = true;
    int m_cursorRod = 2;
    int m_highlightedRod = -1;
    int m_flashedRod = -1;
    RodCursor* m_cursor = nullptr;
};

// Whether a dropped file is a picture the board takes as background: the name
// ends in "jpg", "bmp" or "jpeg", in any case.
bool isDroppablePicture(const QString& fileName);
// The last such picture among dropped files that loads; null when none does.
QPixmap lastDroppedPicture(const QMimeData& data);

}  // namespace abacus
