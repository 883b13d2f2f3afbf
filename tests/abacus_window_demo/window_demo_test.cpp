// The demonstrator through the real window: typing operands, the buttons,
// the record list and result box following the beads, the question list.

#include "abacus/board/ui/effectplayer.h"
#include "abacus/shell/ui/frmmain.h"
#include "common/paths.h"
#include "support/fakeplatform.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

QTemporaryDir& configFolder()
{
    static QTemporaryDir folder;
    return folder;
}
const bool kConfigSet = qputenv("XDG_CONFIG_HOME", configFolder().path().toLocal8Bit());

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_abacus_window_demo";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // Qt's globals outlive no static
    Q_UNUSED(app);
}

struct DemoWindow : ::testing::Test {
    QTemporaryDir install;
    std::unique_ptr<Frmmain> window;

    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(kConfigSet);
        common::setInstallDir(install.path() + u'/');
        Frmmain::Platform platform;
        platform.dialogs = std::make_unique<testsupport::FakeDialogs>();
        platform.sound = std::make_unique<testsupport::FakeSound>();
        platform.desktop = std::make_unique<testsupport::FakeDesktop>();
        window = std::make_unique<Frmmain>(std::move(platform));
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        common::setInstallDir({});
    }

    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QLineEdit* field(const char* name) const { return find<QLineEdit>(QString::fromUtf8(name)); }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(QString::fromUtf8(button)), Qt::LeftButton); }
    void playOut() { ASSERT_TRUE(QTest::qWaitFor([this] { return !window->player().isPlaying(); }, 10000)); }
    QStringList recordLines() const
    {
        QStringList lines;
        auto* list = find<QListWidget>(QStringLiteral("Listls"));
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }
};

}  // namespace

TEST_F(DemoWindow, TypedOperandsAreDialledInAndSteppedBeadByBead)
{
    QTest::keyClicks(field("Txtss_0"), QStringLiteral("1a2.5"));  // "a" is dropped
    QTest::keyClicks(field("Txtss_1"), QStringLiteral("3.25"));
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("12.5"));

    click("Cmdjishu");
    playOut();
    EXPECT_EQ(recordLines().size(), 3);
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labs_3"))->text(), QStringLiteral("1"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdjishu"))->isEnabled());

    click("Cmdstep");
    // The record follows the beads: nothing of the step shows before its turn.
    EXPECT_EQ(recordLines().size(), 3);
    playOut();
    click("Cmdstep");
    click("Cmdstep");
    playOut();
    EXPECT_EQ(field("txtjg")->text(), QStringLiteral("15.75"));
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdauto"))->isEnabled());
    auto* record = find<QListWidget>(QStringLiteral("Listls"));
    EXPECT_EQ(record->currentRow(), record->count() - 1);  // the newest line selected
    EXPECT_TRUE(recordLines().constLast().startsWith(QStringLiteral("五上五")));
}

TEST_F(DemoWindow, OperatorKeyInTheFirstFieldChoosesTheOperator)
{
    QTest::keyClicks(field("Txtss_0"), QStringLiteral("5-"));
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("5"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Cmdjjcc"))->text(), QStringLiteral("－"));
}

TEST_F(DemoWindow, ClickingAQuestionLoadsItAndShowsTheRecord)
{
    window->model().questions().setLines({QStringLiteral("7＋8="), QStringLiteral("9－4=")});
    auto* frame = find<QGroupBox>(QStringLiteral("Frame_1"));
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(5, 5));
    auto* questions = find<QListWidget>(QStringLiteral("ListAQ"));
    ASSERT_TRUE(questions->isVisible());
    EXPECT_EQ(frame->title(), QStringLiteral("请点击题目做题"));

    QTest::mouseClick(questions->viewport(), Qt::LeftButton, {},
                      questions->visualItemRect(questions->item(1)).center());
    EXPECT_EQ(field("Txtss_0")->text(), QStringLiteral("9"));
    EXPECT_EQ(field("Txtss_1")->text(), QStringLiteral("4"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Cmdjjcc"))->text(), QStringLiteral("－"));
    EXPECT_FALSE(questions->isVisible());
    EXPECT_EQ(frame->title(), QStringLiteral("使用口决和使用算法"));
}
