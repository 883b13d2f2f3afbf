/*
 * Draws the board in twips scaled to the widget width, and turns presses and typed characters into
 * signals. It also takes dropped pictures as the background. Its digits, cursor rod, highlight and
 * ruler colours are only what it was last told. Hit testing uses the same bead rectangles as
 * painting, so a click lands on the bead as drawn. A paint runs frame, highlight band, flash band,
 * rods and beam, then all 75 beads. Beads come from a dropped bead picture or from a cache
 * rendered once per size and subpixel phase.
 */
#include "boardwidget.h"

#include "abacus/board/beadgeometry.h"
#include "suanpanpainting.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace abacus {

namespace g = geometry;


// The green oval `Shapew` on the beam over the rod last touched.
class RodCursor : public QWidget {
public:
    // Transparent to the mouse, so a press on the oval still reaches the board beneath.
    explicit RodCursor(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Shapew"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen grows with the oval's height, at least 1 px. The ellipse is inset by half the
        // pen so the stroke stays inside the widget.
        const double border = std::max(1.0, height() / 8.0);
        painter.setPen(QPen(QColor(0, 150, 0), border));
        painter.setBrush(QColor(0, 255, 0));
        painter.drawEllipse(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2));
    }
};

bool isDroppablePicture(const QString& fileName)
{
    const QString name = fileName.toLower();
    return name.endsWith(QLatin1String("jpg")) || name.endsWith(QLatin1String("bmp")) ||
           name.endsWith(QLatin1String("jpeg"));
}

// With several dropped files, the last one that loads as a picture wins. A null pixmap means none
// did.
QPixmap lastDroppedPicture(const QMimeData& data)
{
    QPixmap last;
    for (const QUrl& url : data.urls()) {
        const QString path = url.toLocalFile();
        if (path.isEmpty() || !isDroppablePicture(path))
            continue;
        const QPixmap picture(path);
        if (!picture.isNull())
            last = picture;
    }
    return last;
}

// The cursor is a child widget, so it needs a place before the first resize.
BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent), m_cursor(new RodCursor(this))
{
    setObjectName(QStringLiteral("Picbg"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_rodColours.fill(painting::defaultRodColour());
    placeCursor();
}

void BoardWidget::setDigit(int rod, int digit)
{
    if (rod < 0 || rod >= kRods)
        return;
    m_digits[rod] = digit;
    update();
}

void BoardWidget::resetDigits()
{
    m_digits.fill(0);
    update();
}

void BoardWidget::setHighlightedRod(int rod)
{
    m_highlightedRod = rod;
    update();
}

// A later flash on another rod takes over. The earlier timer then finds a different rod and leaves
// it, so only the last flash clears itself.
void BoardWidget::flashRod(int rod)
{
    constexpr int kFlashMs = 400;
    m_flashedRod = rod;
    update();
    QTimer::singleShot(kFlashMs, this, [this, rod] {
        if (m_flashedRod == rod) {
            m_flashedRod = -1;
            update();
        }
    });
}

// A band 60 twips narrower than the rod pitch, centred on the rod and the full board height. Rod
// -1 draws nothing.
void BoardWidget::paintRodBand(QPainter& painter, int rod, const QColor& colour) const
{
    if (rod < 0 || rod >= kRods)
        return;
    painter.fillRect(QRectF(g::rodX(rod) - g::kRodPitch / 2 + 30, 0, g::kRodPitch - 60, g::kBoardHeight), colour);
}

void BoardWidget::setCursorRod(int rod)
{
    m_cursorRod = rod;
    placeCursor();
}

void BoardWidget::setRulerColours(const std::array<QColor, kRods>& rodColours, const QColor& beamColour)
{
    m_rodColours = rodColours;
    m_beamColour = beamColour;
    update();
}

void BoardWidget::setRodsShown(bool shown)
{
    m_rodsShown = shown;
    update();
}

const QPixmap& BoardWidget::scaledTo(const QPixmap& picture, QPixmap& cache, const QSizeF& size) const
{
    // In device pixels, so that pictures stay sharp on high-density screens.
    const QSize pixels = (size * devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
    // The cache is rescaled only when the wanted device size changes, so repeated paints at one
    // zoom reuse it.
    if (cache.size() != pixels)
        cache = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cache;
}

void BoardWidget::setBackgroundPicture(const QPixmap& picture)
{
    m_background = picture;
    // Clearing the scaled copy forces a rescale at the next paint. The signal tells listeners a
    // new backgroundSample is available.
    m_backgroundScaled = {};
    update();
    Q_EMIT backgroundChanged();
}

void BoardWidget::setBeadPicture(const QPixmap& picture)
{
    m_bead = picture;
    m_beadScaled = {};
    update();
}

QColor BoardWidget::backgroundSample() const
{
    // Without a picture, the painted face colour is returned. Otherwise the sample point is mapped
    // from twips in proportion to the picture's size and clamped inside it.
    if (m_background.isNull())
        return painting::boardFaceColour();
    const QImage image = m_background.toImage();
    const int x = g::kBeamSampleX * image.width() / g::kBoardWidth;
    const int y = g::kBeamSampleY * image.height() / g::kBoardHeight;
    return image.pixelColor(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
}

double BoardWidget::scale() const
{
    // Pixels per twip: the widget width spans kTwipWidth twips, frame included.
    return width() / double(kTwipWidth);
}

QPointF BoardWidget::toTwips(const QPointF& pixel) const
{
    // Undoes the scale, then the frame offset, giving twips relative to the board picture, as
    // beadRect uses them.
    return pixel / scale() - QPointF(kFrameLeft, kFrameTop);
}

QRectF BoardWidget::beadRect(int rod, int bead) const
{
    // A bead's place depends on the digit shown: counted beads sit against the beam.
    const bool counted = g::isCounted(m_digits.at(rod), bead);
    return QRectF(g::beadLeft(rod), g::beadTop(bead, counted), g::kBeadWidth, g::beadHeight(bead));
}

// Returns the image index 5·rod + bead of the first bead containing the point. It returns 0 when
// none does, and the press handler treats that as no bead.
int BoardWidget::beadAt(const QPointF& boardTwips) const
{
    for (int rod = 0; rod < kRods; ++rod)
        for (int bead = 1; bead <= g::kUpperBead; ++bead)
            if (beadRect(rod, bead).contains(boardTwips))
                return g::beadImageIndex(rod, bead);
    return 0;
}

QPoint BoardWidget::beadCentre(int rod, int bead) const
{
    // The inverse of toTwips, for a bead's centre in widget pixels.
    const QPointF centre = beadRect(rod, bead).center() + QPointF(kFrameLeft, kFrameTop);
    return (centre * scale()).toPoint();
}

void BoardWidget::placeCursor()
{
    // Centred on the rod, on the beam; a little larger than the design oval
    // so that it stays visible on the beam.
    const double s = scale();
    const double w = 150 * s, h = 60 * s;
    const double x = (kFrameLeft + g::rodX(m_cursorRod)) * s - w / 2;
    const double y = (kFrameTop + (painting::kBeamTop + painting::kBeamBottom) / 2) * s - h / 2;
    m_cursor->setGeometry(QRectF(x, y, w, h).toAlignedRect());
}

void BoardWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCursor();
}

void BoardWidget::paintFace(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale(), scale());
    painter.translate(kFrameLeft, kFrameTop);
    paintFrame(painter);
}

void BoardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFace(painter);
    // Bands go under rods and beads. The flash is painted after the highlight so it shows even on
    // a highlighted rod.
    paintRodBand(painter, m_highlightedRod, QColor(255, 214, 0, 110));
    paintRodBand(painter, m_flashedRod, QColor(230, 0, 0, 150));
    if (m_rodsShown)
        paintRodsAndBeam(painter);
    for (int rod = 0; rod < kRods; ++rod)
        for (int bead = 1; bead <= g::kUpperBead; ++bead)
            paintBead(painter, beadRect(rod, bead));
}

void BoardWidget::paintFrame(QPainter& painter) const
{
    const painting::SuanpanArea area;
    if (m_background.isNull()) {
        painting::paintBoardFace(painter, area);
    } else {
        const QRectF target(0, 0, g::kBoardWidth, g::kBoardHeight);
        const QPixmap& picture = scaledTo(m_background, m_backgroundScaled, target.size() * scale());
        painter.drawPixmap(target, picture, picture.rect());
    }
    // The frame takes the highlight colour while the board has keyboard focus. The focus handlers
    // repaint so this follows focus.
    painting::paintFrame(painter, area, hasFocus() ? palette().highlight().color() : QColor());
}

void BoardWidget::paintRodsAndBeam(QPainter& painter) const
{
    painting::paintRodsAndBeam(
        painter, painting::SuanpanArea{}, [this](int rod) { return m_rodColours.at(rod); }, m_beamColour);
}

// A bead is a few gradient paths: painting 75 of them at every repaint costs
// more than the rest of the board. Beads are copied from pictures instead,
// one per size and position between device pixels (the rasterizer works in
// 64ths of a pixel), so a copy has the pixels the bead painted in place has;
// at most zooms the rods and rows share a handful of positions.
namespace {
constexpr int kBeadMargin = 1;  // device pixels around a bead's soft edge
constexpr int kSubpixels = 64;
}  // namespace

const QImage& BoardWidget::paintedBead(const QSizeF& size, const QPoint& phase) const
{
    // Every stored image depends on the device scale, so a change of zoom or screen drops the
    // whole cache.
    const double deviceScale = scale() * devicePixelRatioF();
    if (deviceScale != m_paintedBeadsScale) {
        m_paintedBeads.clear();
        m_paintedBeadsScale = deviceScale;
    }
    // The twip size and the phase are packed 16 bits each. Bead sizes and phases below 64 fit.
    const quint64 key = (quint64(size.width()) << 48) | (quint64(size.height()) << 32) |
                        (quint64(phase.x()) << 16) | quint64(phase.y());
    auto found = m_paintedBeads.find(key);
    if (found != m_paintedBeads.end())
        return *found;
    // One extra pixel covers a shift of up to 63/64 pixel. A margin on each side keeps the
    // antialiased edge inside the image.
    const QSize pixels(int(std::ceil(size.width() * deviceScale)) + 1 + 2 * kBeadMargin,
                       int(std::ceil(size.height() * deviceScale)) + 1 + 2 * kBeadMargin);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The phase is applied in device pixels, before the scale. The bead then lands at the same
    // fraction of a pixel as one painted in place.
    painter.translate(kBeadMargin + phase.x() / double(kSubpixels), kBeadMargin + phase.y() / double(kSubpixels));
    painter.scale(deviceScale, deviceScale);
    painting::paintBead(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    // Marked with the screen's ratio so drawImage maps its pixels one to one onto device pixels.
    image.setDevicePixelRatio(devicePixelRatioF());
    return *m_paintedBeads.insert(key, image);
}

void BoardWidget::paintBead(QPainter& painter, const QRectF& rect) const
{
    if (m_bead.isNull()) {
        // In device pixels: where the widget lies on the screen counts too
        // when a logical pixel is not a whole number of them.
        const QPointF device = painter.deviceTransform().map(rect.topLeft());
        const QPoint whole(int(std::floor(device.x())), int(std::floor(device.y())));
        // A top-left at device x 103.25 gives whole 103 and phase 16.
        const QPoint phase = ((device - whole) * kSubpixels).toPoint();
        const QImage& bead = paintedBead(rect.size(), phase);
        const QTransform transform = painter.worldTransform();
        // The image is drawn without the board's scale. Subtracting the widget's own device origin
        // and dividing by the ratio gives logical coordinates that land on the whole device pixel,
        // less the margin.
        painter.resetTransform();
        const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
        painter.drawImage((QPointF(whole - QPoint(kBeadMargin, kBeadMargin)) - origin) / devicePixelRatioF(), bead);
        // Restoring the world transform lets the next bead be placed in twips again.
        painter.setWorldTransform(transform);
        return;
    }
    // A bead picture is scaled once to 480 × 255 twips and stretched into each bead's rectangle.
    const QPixmap& picture = scaledTo(m_bead, m_beadScaled, QSizeF(g::kBeadWidth, 255) * scale());
    painter.drawPixmap(rect, picture, picture.rect());
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    // pressed goes out for every button first. A right click then emits only rightClicked. Only a
    // left click takes focus and may report a bead.
    Q_EMIT pressed();
    if (event->button() == Qt::RightButton) {
        Q_EMIT rightClicked();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    if (const int index = beadAt(toTwips(event->position())))
        Q_EMIT beadClicked(index);
}

void BoardWidget::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys without text, or with Ctrl or Alt held, go to default handling. Otherwise only the
    // first character goes out as keyTyped.
    if (text.isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    Q_EMIT pressed();
    Q_EMIT keyTyped(text.at(0));
}

void BoardWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // Any URL drag is accepted here. Whether a picture is among the files is decided only on drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void BoardWidget::dropEvent(QDropEvent* event)
{
    const QPixmap last = lastDroppedPicture(*event->mimeData());
    if (!last.isNull())
        setBackgroundPicture(last);
    // The drop is accepted even when nothing usable came, leaving the background unchanged.
    event->acceptProposedAction();
}

void BoardWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints so the frame's focus colour shows at once.
    update();
}

void BoardWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace abacus
