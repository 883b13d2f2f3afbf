// The drop shadow under a panel: it follows the panel and takes the panel's
// painted outline, not its rectangle.
#include "common/ui/panelshadow.h"
#include "support/testapplication.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Opaque on its left half only; the right half is see-through. It paints
// past its bottom edge, where its own painting is clipped.
class HalfPanel : public QWidget {
public:
    using QWidget::QWidget;
    void paintFace(QPainter& painter) const { painter.fillRect(0, 0, width() / 2, height() + 40, Qt::black); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintFace(painter);
    }
};

struct Shadow : ::testing::Test {
    QApplication& application = testsupport::testApplication<QApplication>();
    QWidget parent;
    HalfPanel* panel = nullptr;
    QPointer<common::PanelShadow> shadow;

    void SetUp() override
    {
        parent.resize(400, 240);
        QPalette white = parent.palette();
        white.setColor(QPalette::Window, Qt::white);
        parent.setPalette(white);
        parent.setAutoFillBackground(true);
        panel = new HalfPanel(&parent);
        panel->setGeometry(50, 50, 100, 60);
        shadow = new common::PanelShadow(panel, {12, QPoint(3, 3), QColor(0, 0, 0, 110)},
                                         [this](QPainter& painter) { panel->paintFace(painter); });
        parent.show();
        QApplication::processEvents();
    }

    int grey(int x, int y) { return parent.grab().toImage().pixelColor(x, y).red(); }
    bool shaded(int x, int y) { return grey(x, y) != 255; }
    QRect expected() const { return panel->geometry().adjusted(-9, -9, 15, 15); }
};

}  // namespace

TEST_F(Shadow, FollowsThePanelsPlaceSizeVisibilityAndStacking)
{
    EXPECT_EQ(common::PanelShadow::of(panel), shadow);
    EXPECT_EQ(shadow->geometry(), expected());
    EXPECT_TRUE(shadow->isVisible());

    panel->move(20, 30);
    EXPECT_EQ(shadow->geometry(), expected());
    panel->resize(180, 90);
    EXPECT_EQ(shadow->geometry(), expected());
    panel->hide();
    EXPECT_FALSE(shadow->isVisible());
    panel->show();
    EXPECT_TRUE(shadow->isVisible());

    auto* later = new QWidget(&parent);
    later->show();
    panel->raise();
    const QObjectList& order = parent.children();
    EXPECT_EQ(order.indexOf(shadow), order.indexOf(panel) - 1) << "right under its panel";

    delete panel;
    QApplication::processEvents();
    EXPECT_TRUE(shadow.isNull());
}

TEST_F(Shadow, TakesThePanelsOutlineAgainAtEachSize)
{
    // Below the panel's bottom edge: under its opaque half, and under its
    // see-through half well away from the opaque one.
    EXPECT_TRUE(shaded(75, 113));
    EXPECT_FALSE(shaded(135, 113));
    EXPECT_FALSE(shaded(135, 80));
    // As far below the bottom edge as right of the opaque half's edge: as
    // dark, whatever the panel paints outside itself.
    EXPECT_NEAR(grey(75, 118), grey(108, 80), 3);

    panel->resize(200, 60);  // the opaque half now reaches x = 150
    EXPECT_TRUE(shaded(135, 113));
    EXPECT_FALSE(shaded(235, 113));
}
