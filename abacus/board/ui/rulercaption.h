#pragma once

#include <QLabel>

namespace abacus {

// A place-value caption `Lab`(i) over a rod; a click on it reaches the ruler.
class RulerCaption : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace abacus
