#include "boardwidget.h"

#include "abacus/board/beadgeometry.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace abacus {

namespace g = geometry;

namespace {

// The painted look: a rosewood frame around a pale board with dark beads.
const QColor kFrameLight(128, 74, 40);
const QColor kFrameDark(70, 36, 16);
const QColor kBoardColour(244, 234, 213);
const QColor kBeadLight(196, 112, 70);
const QColor kBeadBase(118, 46, 22);
const QColor kBeadDark(52, 18, 8);
const QColor kDefaultRod(92, 62, 36);

// The inside of the frame, in twips on the board picture: beads at rest touch it.
constexpr double kInnerLeft = 90, kInnerTop = 10, kInnerRight = 9030, kInnerBottom = 2045;
// The beam fills the gap between counted upper and lower beads.
constexpr double kBeamTop = 560, kBeamBottom = 625;
constexpr double kRodWidth = 34;

}  // namespace

// The green oval `Shapew` on the beam over the rod last touched.
class RodCursor : public QWidget {
public:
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

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent), m_cursor(new RodCursor(this))
{
    setObjectName(QStringLiteral("Picbg"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_rodColours.fill(kDefaultRod);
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
    if (cache.size() != pixels)
        cache = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cache;
}

void BoardWidget::setBackgroundPicture(const QPixmap& picture)
{
    m_background = picture;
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
    if (m_background.isNull())
        return kBoardColour;
    const QImage image = m_background.toImage();
    const int x = g::kBeamSampleX * image.width() / g::kBoardWidth;
    const int y = g::kBeamSampleY * image.height() / g::kBoardHeight;
    return image.pixelColor(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
}

double BoardWidget::scale() const
{
    return width() / double(kTwipWidth);
}

QPointF BoardWidget::toTwips(const QPointF& pixel) const
{
    return pixel / scale() - QPointF(kFrameLeft, kFrameTop);
}

QRectF BoardWidget::beadRect(int rod, int bead) const
{
    const bool counted = g::isCounted(m_digits.at(rod), bead);
    return QRectF(g::beadLeft(rod), g::beadTop(bead, counted), g::kBeadWidth, g::beadHeight(bead));
}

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
    const double y = (kFrameTop + (kBeamTop + kBeamBottom) / 2) * s - h / 2;
    m_cursor->setGeometry(QRectF(x, y, w, h).toAlignedRect());
}

void BoardWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCursor();
}

void BoardWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale(), scale());
    painter.translate(kFrameLeft, kFrameTop);
    paintFrame(painter);
    if (m_rodsShown)
        paintRodsAndBeam(painter);
    for (int rod = 0; rod < kRods; ++rod)
        for (int bead = 1; bead <= g::kUpperBead; ++bead)
            paintBead(painter, beadRect(rod, bead));
}

void BoardWidget::paintFrame(QPainter& painter) const
{
    const QRectF outer(-kFrameLeft, -kFrameTop, kTwipWidth, kTwipHeight);
    const QRectF inner(QPointF(kInnerLeft, kInnerTop), QPointF(kInnerRight, kInnerBottom));
    if (m_background.isNull()) {
        painter.fillRect(inner, kBoardColour);
    } else {
        const QRectF target(0, 0, g::kBoardWidth, g::kBoardHeight);
        const QPixmap& picture = scaledTo(m_background, m_backgroundScaled, target.size() * scale());
        painter.drawPixmap(target, picture, picture.rect());
    }

    QPainterPath frame;
    frame.addRoundedRect(outer, 60, 60);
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
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 18));
        painter.drawRoundedRect(outer.adjusted(9, 9, -9, -9), 52, 52);
    }
}

void BoardWidget::paintRodsAndBeam(QPainter& painter) const
{
    painter.save();
    painter.setClipRect(QRectF(QPointF(kInnerLeft, kInnerTop), QPointF(kInnerRight, kInnerBottom)));
    for (int rod = 0; rod < kRods; ++rod) {
        painter.setPen(QPen(m_rodColours.at(rod), kRodWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(g::rodX(rod), 0), QPointF(g::rodX(rod), g::kRodLineLength));
    }
    const QRectF beam(QPointF(kInnerLeft, kBeamTop), QPointF(kInnerRight, kBeamBottom));
    QLinearGradient shade(beam.topLeft(), beam.bottomLeft());
    shade.setColorAt(0, m_beamColour.lighter(160));
    shade.setColorAt(0.35, m_beamColour);
    shade.setColorAt(1, m_beamColour.darker(150));
    painter.fillRect(beam, shade);
    // Dots on every third rod, where the red digit labels are.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    for (int rod = 2; rod < kRods; rod += 3)
        painter.drawEllipse(QPointF(g::rodX(rod), beam.center().y()), 18, 18);
    painter.restore();
}

void BoardWidget::paintBead(QPainter& painter, const QRectF& rect) const
{
    if (!m_bead.isNull()) {
        const QPixmap& picture = scaledTo(m_bead, m_beadScaled, QSizeF(g::kBeadWidth, 255) * scale());
        painter.drawPixmap(rect, picture, picture.rect());
        return;
    }
    // A bicone seen from the side: pointed at the rod's left and right.
    const QRectF r = rect.adjusted(6, 4, -6, -4);
    const double cy = r.center().y();
    QPainterPath bead;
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
    body.setColorAt(0, kBeadLight);
    body.setColorAt(0.45, kBeadBase);
    body.setColorAt(1, kBeadDark);
    painter.setPen(QPen(kBeadDark, 8));
    painter.setBrush(body);
    painter.drawPath(bead);
    // The highlight along the upper cone.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 200, 70));
    painter.drawEllipse(QRectF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.14, r.width() * 0.4,
                               r.height() * 0.22));
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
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
    if (text.isEmpty() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    Q_EMIT pressed();
    Q_EMIT keyTyped(text.at(0));
}

void BoardWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void BoardWidget::dropEvent(QDropEvent* event)
{
    const QPixmap last = lastDroppedPicture(*event->mimeData());
    if (!last.isNull())
        setBackgroundPicture(last);
    event->acceptProposedAction();
}

void BoardWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void BoardWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace abacus
