#include "panelshadow.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>

#include <cmath>

// Qt's own blur, the one its drop-shadow effect uses (exported by Qt Widgets).
Q_DECL_IMPORT void qt_blurImage(QPainter* painter, QImage& image, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);

namespace common {

PanelShadow::PanelShadow(QWidget* panel, const Look& look, Outline outline)
    : QWidget(panel->parentWidget()), m_panel(panel), m_look(look), m_outline(std::move(outline))
{
    setObjectName(panel->objectName() + QStringLiteral("_shadow"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    connect(panel, &QObject::destroyed, this, [this] { delete this; });
    panel->installEventFilter(this);
    follow();
}

PanelShadow* PanelShadow::of(const QWidget* panel)
{
    if (!panel || !panel->parentWidget())
        return nullptr;
    for (auto* shadow : panel->parentWidget()->findChildren<PanelShadow*>(Qt::FindDirectChildrenOnly))
        if (shadow->panel() == panel)
            return shadow;
    return nullptr;
}

void PanelShadow::outlineChanged()
{
    m_shadow = {};
    update();
}

QRect PanelShadow::reach() const
{
    const QRect panelRect(QPoint(0, 0), m_panel->size());
    const int blur = int(std::ceil(m_look.blurRadius));
    return panelRect.united(panelRect.translated(m_look.offset).adjusted(-blur, -blur, blur, blur));
}

void PanelShadow::follow()
{
    const QRect around = reach();
    setGeometry(around.translated(m_panel->pos()));
    stackUnder(m_panel);
    setVisible(!m_panel->isHidden());
}

bool PanelShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_panel)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        m_shadow = {};
        follow();
        update();
        break;
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        follow();
        break;
    default:
        break;
    }
    return false;
}

// As a drop-shadow effect draws it: the panel's picture moved by the offset,
// its alpha blurred and filled with the shadow's colour. Qt's blur works on a
// half-size copy for any radius worth the name; the shadow is kept at that
// size and stretched when drawn, as the blur itself would have drawn it, so
// no full-size picture is made, coloured or converted.
QImage PanelShadow::makeShadow() const
{
    const qreal ratio = devicePixelRatioF();
    QImage outline(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    outline.setDevicePixelRatio(ratio);
    outline.fill(Qt::transparent);
    // Not QWidget::render: it first lays out every hidden widget of the
    // window (the menus), which costs more than the shadows themselves.
    QPainter face(&outline);
    face.translate(m_look.offset - reach().topLeft());
    face.setClipRect(QRect(QPoint(0, 0), m_panel->size()));  // as the panel's own painting is
    m_outline(face);
    face.end();

    const int fullWidth = outline.width();
    qt_blurImage(nullptr, outline, m_look.blurRadius, false, true);
    outline.setDevicePixelRatio(1);
    QPainter colour(&outline);
    colour.setCompositionMode(QPainter::CompositionMode_SourceIn);
    colour.fillRect(outline.rect(), m_look.colour);
    colour.end();
    // Drawn at the panel's size again: a half-size picture counts twice.
    outline.setDevicePixelRatio(outline.width() < fullWidth ? ratio / 2 : ratio);
    return outline;
}

void PanelShadow::paintEvent(QPaintEvent* event)
{
    if (!m_panel)
        return;
    if (m_shadow.isNull() || m_madeAtRatio != devicePixelRatioF()) {
        m_shadow = makeShadow();
        m_madeAtRatio = devicePixelRatioF();
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), m_shadow.deviceIndependentSize()), m_shadow, QRectF(m_shadow.rect()));
}

void OutlinedGroupBox::paintFace(QPainter& painter) const
{
    // What painting on the widget starts with, then QGroupBox's own paint.
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

}  // namespace common
