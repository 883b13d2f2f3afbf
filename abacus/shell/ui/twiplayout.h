#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace abacus {

// Places widgets by the window's design geometry in twips (15 twips are one
// pixel at zoom 1) and scales geometry and fonts with the window's zoom.
class TwipLayout {
public:
    static constexpr double kTwipsPerPixel = 15.0;

    // `rect` is in twips inside the widget's parent; `fontPoints` 0 keeps the
    // widget's font size. A `family` given here is set together with the size:
    // a font set apart beforehand would be loaded once at its unscaled size.
    void place(QWidget* widget, const QRect& rect, double fontPoints = 0, const QString& family = {});
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }

    int pixels(double twips) const;
    QRect pixels(const QRect& twips) const;

private:
    struct Placed {
        QPointer<QWidget> widget;
        QRect twips;
        double fontPoints;
        QString family;
    };
    void apply(const Placed& placed) const;
    std::vector<Placed> m_placed;
    double m_zoom = 1.0;
};

}  // namespace abacus
