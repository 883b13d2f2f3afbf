/*
 * Keeps every placed widget with its twip rectangle and font size, so that a zoom change can lay
 * them all out again. place records an entry and applies it at once; setZoom replays the whole
 * list.
 */
#include "twiplayout.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace abacus {

void TwipLayout::place(QWidget* widget, const QRect& rect, double fontPoints, const QString& family)
{
    m_placed.push_back({widget, rect, fontPoints, family});
    apply(m_placed.back());
}

void TwipLayout::setZoom(double zoom)
{
    m_zoom = zoom;
    for (const Placed& placed : m_placed)
        apply(placed);
}

int TwipLayout::pixels(double twips) const
{
    // E.g. 150 twips give 10 pixels at zoom 1, and 15 pixels at zoom 1.5.
    return static_cast<int>(std::lround(twips * m_zoom / kTwipsPerPixel));
}

QRect TwipLayout::pixels(const QRect& twips) const
{
    // Edges are rounded, not sizes, so neighbours stay flush at any zoom.
    const int left = pixels(twips.x());
    const int top = pixels(twips.y());
    // Two widgets at 0..100 and 100..200 twips share the edge pixels(100): the first ends one
    // pixel before it, the second starts on it.
    return QRect(QPoint(left, top), QPoint(pixels(twips.x() + twips.width()) - 1, pixels(twips.y() + twips.height()) - 1));
}

void TwipLayout::apply(const Placed& placed) const
{
    // A widget destroyed since it was placed leaves a null QPointer; it is skipped, and its entry
    // stays in the list.
    if (!placed.widget)
        return;
    placed.widget->setGeometry(pixels(placed.twips));
    if (placed.fontPoints > 0) {
        QFont font = placed.widget->font();
        if (!placed.family.isEmpty())
            font.setFamily(placed.family);
        // One point is 20 twips.
        font.setPixelSize(std::max(1, pixels(placed.fontPoints * 20)));
        placed.widget->setFont(font);
    }
}

}  // namespace abacus
