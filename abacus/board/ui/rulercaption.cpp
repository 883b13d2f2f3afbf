/*
 * Emits clicked on a left-button press, then lets the label handle the press as usual.
 */
#include "rulercaption.h"

#include <QMouseEvent>

namespace abacus {

void RulerCaption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace abacus
