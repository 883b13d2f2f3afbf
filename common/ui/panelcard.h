#pragma once

#include <QPainter>
#include <QWidget>

namespace common {

// The warm ground of the abacus window's panels (also behind the projected flash card).
inline const QColor kPanelCardGround(250, 243, 226);

// The warm card with a brown rounded edge that the abacus window's panels
// (flash, bead practice) are drawn on.
inline void paintPanelCard(QWidget& panel)
{
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(168, 132, 88), 2));
    painter.setBrush(kPanelCardGround);
    painter.drawRoundedRect(QRectF(panel.rect()).adjusted(1, 1, -1, -1), 8, 8);
}

}  // namespace common
