#pragma once

#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPainter;

namespace common {

// A soft drop shadow under a panel. It is a widget of its own, stacked right
// under the panel in the same parent, and follows the panel's geometry,
// visibility and stacking. The shadow is the panel's outline blurred once per
// size and look, so a repaint of the panel (a bead moving on the board) costs
// the shadow nothing.
class PanelShadow : public QWidget {
    Q_OBJECT
public:
    struct Look {
        double blurRadius = 12;
        QPoint offset{3, 3};
        QColor colour{0, 0, 0, 110};
    };
    // Paints the panel's own face in panel coordinates, as its paint event
    // does; its alpha is the outline. (Its children lie on that face.)
    using Outline = std::function<void(QPainter&)>;

    // The shadow belongs to the panel: it goes when the panel goes.
    PanelShadow(QWidget* panel, const Look& look, Outline outline);

    QWidget* panel() const { return m_panel; }
    // The panel's outline changed in a way no event tells (a group box's
    // title): the shadow is made again at its next paint.
    void outlineChanged();
    // The shadow put under `panel`, if there is one.
    static PanelShadow* of(const QWidget* panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The shadow's rectangle around the panel's, in the panel's coordinates.
    QRect reach() const;
    void follow();
    QImage makeShadow() const;

    QPointer<QWidget> m_panel;
    Look m_look;
    Outline m_outline;
    QImage m_shadow;  // null: made at the next paint
    qreal m_madeAtRatio = 0;
};

// A group box that paints its face (frame and title) on any painter as its
// paint event does: the outline for its shadow.
class OutlinedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
    void paintFace(QPainter& painter) const;
};

}  // namespace common
