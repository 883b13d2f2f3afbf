// The main window through its real widgets: bead clicks, board keys, the
// ruler, clearing, views, skins, and settings kept from one run to the next.

#include "abacus/board/ui/boardwidget.h"
#include "abacus/board/ui/effectplayer.h"
#include "abacus/shell/ui/frmmain.h"
#include "common/paths.h"
#include "common/ui/panelshadow.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

// kConfigSet is evaluated once, at namespace scope, so the settings folder is set up before the
// first test; SetUp asserts it worked.
QTemporaryDir& configFolder() { return testsupport::settingsFolder(); }
const bool kConfigSet = !configFolder().path().isEmpty();

// One QApplication is shared by all tests; SetUp calls this before any widget is made.
QApplication& application() { return testsupport::testApplication<QApplication>(); }

// Each test gets a fresh temporary install folder holding wav/click.wav and an empty skin folder.
// It also starts with no stored abacus.conf, an empty application style sheet and an opened
// window. The fake pointers are copied from Fakes on each open(), so they always refer to the
// current window's fakes.
struct Window : ::testing::Test {
    QTemporaryDir install;
    testsupport::FakeDialogs* dialogs = nullptr;
    testsupport::FakeSound* sound = nullptr;
    testsupport::FakeDesktop* desktop = nullptr;
    std::unique_ptr<Frmmain> window;

    void SetUp() override
    {
        application();
        ASSERT_TRUE(kConfigSet);
        // Removing the stored file makes every test start from default settings, whatever an
        // earlier test saved.
        QFile::remove(configFolder().filePath(QStringLiteral("abacus/abacus.conf")));
        QDir(install.path()).mkpath(QStringLiteral("wav"));
        QDir(install.path()).mkpath(QStringLiteral("skin"));
        // A few bytes are enough; the fake sound records the path that was played, as
        // SoundAndTopmostTicks and BoardKeysAndRightClick check.
        writeFile(QStringLiteral("wav/click.wav"), "RIFF");
        common::setInstallDir(install.path() + u'/');
        // qApp outlives each test and skins set its style sheet, so it is cleared before the next
        // window is built.
        qApp->setStyleSheet(QString());
        open();
    }

    // Destroying the window first means it is gone before the install folder it points at is
    // removed.
    void TearDown() override { window.reset(); }

    // An ASSERT in a void helper only returns from the helper, so the calling test goes on after a
    // failed write.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(install.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Builds a new window on fresh fakes, starts it with no arguments and shows it. The events are
    // processed so the layout is in place before any check. Tests reset window before calling this
    // again, so the old window is destroyed before the new one is made.
    void open()
    {
        testsupport::Fakes fakes;
        window = std::make_unique<Frmmain>(testsupport::fakePlatform<Frmmain::Platform>(fakes));
        dialogs = fakes.dialogs;
        sound = fakes.sound;
        desktop = fakes.desktop;
        window->startUp({});
        window->show();
        QApplication::processEvents();
    }

    // EXPECT rather than ASSERT: a missing child is recorded and null is returned, and callers
    // that dereference it then crash the test.
    template <typename T = QWidget>
    T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    // Labs_ labels show each rod's digit, while Lab_ labels are the ruler captions above the rods.
    QString labs(int rod) const { return find<QLabel>(QStringLiteral("Labs_%1").arg(rod))->text(); }
    QString lab(int rod) const { return find<QLabel>(QStringLiteral("Lab_%1").arg(rod))->text(); }
    QAction* viewItem(int index) const { return find<QAction>(QStringLiteral("menuview_%1").arg(index)); }

    void clickBead(int rod, int bead)
    {
        auto* board = find<BoardWidget>(QStringLiteral("Picbg"));
        // Clicks at the point the board itself reports as the bead's centre, so the test follows
        // any zoom.
        QTest::mouseClick(board, Qt::LeftButton, {}, board->beadCentre(rod, bead));
    }
    // Plays the queue the way the user sees it, pauses and sounds included.
    void playOut()
    {
        // qWaitFor gives up after its default timeout; the ASSERT then fails instead of the test
        // hanging.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->player().isPlaying(); }));
    }
};

}  // namespace

// At the default ruler rod 0 is hundredths, so bead 3 reads 0.03. The upper bead of rod 1 adds
// 0.5, and clicking bead 3 again leaves 2, for 0.52. Three clicks give three sounds.
TEST_F(Window, BeadClickChangesTheDigitLabelAndResult)
{
    clickBead(0, 3);
    playOut();
    EXPECT_EQ(labs(0), QStringLiteral("3"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtjg"))->text(), QStringLiteral("0.03"));
    clickBead(1, 5);  // the upper bead of rod 1
    playOut();
    clickBead(0, 3);  // bead 3 counted: it returns alone
    playOut();
    EXPECT_EQ(labs(1), QStringLiteral("5"));
    EXPECT_EQ(labs(0), QStringLiteral("2"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtjg"))->text(), QStringLiteral("0.52"));
    EXPECT_EQ(sound->played.size(), 3);
}

TEST_F(Window, BoardKeysAndRightClick)
{
    auto* board = find<BoardWidget>(QStringLiteral("Picbg"));
    board->setFocus();
    // Keys are typed into the focused board. The checks cover only rods 1 and 2 and the enabled
    // Cmdnew button.
    QTest::keyClicks(board, QStringLiteral("51.3"));
    playOut();
    EXPECT_EQ(labs(2), QStringLiteral("6"));
    EXPECT_EQ(labs(1), QStringLiteral("3"));
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdnew"))->isEnabled());
    // The rod cursor stands over rod 1, the rod last touched.
    const QWidget* cursor = find(QStringLiteral("Shapew"));
    EXPECT_NEAR(cursor->geometry().center().x(), board->beadCentre(1, 1).x(), 2);

    sound->played.clear();
    // A right click anywhere clears all 15 rods with a single click sound and disables Cmdnew
    // again.
    QTest::mouseClick(board, Qt::RightButton, {}, QPoint(5, 5));
    playOut();
    for (int rod = 0; rod < 15; ++rod)
        EXPECT_EQ(labs(rod), QStringLiteral("0")) << rod;
    EXPECT_EQ(sound->played, QStringList{install.filePath(QStringLiteral("wav/click.wav"))});
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdnew"))->isEnabled());
}

// Three clicks on Lab_0 move the unit caption to rod 14, with rod 0 becoming tens. One click on
// Lab_14 brings the unit back to rod 0.
TEST_F(Window, RulerCaptionsAtTheEndsShiftTheRuler)
{
    auto* right = find<QLabel>(QStringLiteral("Lab_0"));
    QTest::mouseClick(right, Qt::LeftButton);
    QTest::mouseClick(right, Qt::LeftButton);
    QTest::mouseClick(right, Qt::LeftButton);
    playOut();
    EXPECT_EQ(lab(14), QStringLiteral("个位"));
    EXPECT_EQ(lab(0), QStringLiteral("十位"));
    QTest::mouseClick(find<QLabel>(QStringLiteral("Lab_14")), Qt::LeftButton);
    playOut();
    EXPECT_EQ(lab(0), QStringLiteral("个位"));
    EXPECT_EQ(window->model().board().unitRod(), 0);
}

TEST_F(Window, ViewsSnapToTheirSizes)
{
    EXPECT_EQ(window->view(), Frmmain::View::Professional);
    // Item 6 is the ticked professional view, and triggering it switches to the simple view, where
    // the menu bar is hidden.
    viewItem(6)->trigger();  // 专业外观, the ticked one, changes to the other view
    QApplication::processEvents();
    EXPECT_EQ(window->view(), Frmmain::View::Simple);
    EXPECT_TRUE(viewItem(5)->isChecked());
    EXPECT_FALSE(viewItem(6)->isChecked());
    EXPECT_FALSE(window->menuBar()->isVisible());
    EXPECT_EQ(window->size(), window->viewSize(Frmmain::View::Simple));

    // Dragging the border taller gives the professional view again.
    window->resize(window->width(), window->viewSize(Frmmain::View::Simple).height() + 40);
    // The short wait and event processing let the window react to the resize before the checks
    // run.
    QTest::qWait(1);
    QApplication::processEvents();
    EXPECT_EQ(window->view(), Frmmain::View::Professional);
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_EQ(window->size(), window->viewSize(Frmmain::View::Professional));

    // Lower than the simple view's height: the simple view.
    window->resize(window->width(), window->viewSize(Frmmain::View::Simple).height() - 60);
    QTest::qWait(1);
    QApplication::processEvents();
    EXPECT_EQ(window->view(), Frmmain::View::Simple);
    EXPECT_EQ(window->size(), window->viewSize(Frmmain::View::Simple));
}

// Widening by 1.5 must raise the zoom by the same factor, within 0.02. The size then equals
// viewSize for the professional view, which must therefore reflect the new zoom.
TEST_F(Window, WidthScalesEverything)
{
    const double zoom = window->zoom();
    const QSize wider = window->viewSize(Frmmain::View::Professional) * 1.5;
    window->resize(wider);
    QTest::qWait(1);
    QApplication::processEvents();
    EXPECT_NEAR(window->zoom(), zoom * 1.5, 0.02);
    EXPECT_EQ(window->view(), Frmmain::View::Professional);
    EXPECT_EQ(window->size(), window->viewSize(Frmmain::View::Professional));
    // The board keeps its place in the design: the unit rod's digit label stays under its rod.
    auto* board = find<BoardWidget>(QStringLiteral("Picbg"));
    const QPoint rod2 = board->mapTo(window.get(), board->beadCentre(2, 1));
    const QLabel* label = find<QLabel>(QStringLiteral("Labs_2"));
    // Rod 2 is the unit rod by default, and its digit label must stay within 2 px of the rod's
    // centre in window coordinates.
    EXPECT_NEAR(label->mapTo(window.get(), label->rect().center()).x(), rod2.x(), 2);
}

// The operand fields and the question list are set in Songti at their
// designed sizes (12 and 10.5 points), and keep it when the window zooms.
TEST_F(Window, OperandsAndQuestionsAreInSongtiAtEveryZoom)
{
    const struct {
        const char* name;
        double points;
    } fields[] = {{"Txtss_0", 12}, {"Txtss_1", 12}, {"txtjg", 12}, {"ListAQ", 10.5}};
    for (const double widthFactor : {1.0, 1.5}) {
        window->resize(window->viewSize(Frmmain::View::Professional) * widthFactor);
        QApplication::processEvents();
        for (const auto& field : fields) {
            const QFont font = find(QString::fromLatin1(field.name))->font();
            EXPECT_EQ(font.family(), QStringLiteral("Noto Serif CJK SC")) << field.name;
            // One point is 20 twips, 15 twips a pixel at zoom 1.
            EXPECT_EQ(font.pixelSize(), qRound(field.points * 20 * window->zoom() / 15)) << field.name << " at zoom "
                                                                                        << window->zoom();
        }
    }
}

TEST_F(Window, SoundAndTopmostTicks)
{
    // With sound off the bead still counts, but nothing is played.
    viewItem(11)->trigger();  // 使用音效 off
    clickBead(3, 1);
    playOut();
    EXPECT_TRUE(sound->played.isEmpty());
    EXPECT_EQ(labs(3), QStringLiteral("1"));

    const QSize size = window->size();
    viewItem(12)->trigger();  // 置顶显示
    // Changing window flags hides a Qt window, so the checks make sure it is shown again at the
    // same size.
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), size);
    viewItem(12)->trigger();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Turning the rods off and setting six question digits must be saved on close and restored by the
// next window.
TEST_F(Window, SettingsAreKeptForTheNextStart)
{
    EXPECT_TRUE(viewItem(10)->isChecked());
    viewItem(10)->trigger();  // 显示盘轴 off
    window->model().setQuestionDigits(6);
    EXPECT_FALSE(window->board().rodsShown());
    // close() returns true only when the window accepted the close, which is what triggers the
    // save.
    EXPECT_TRUE(window->close());
    window.reset();

    open();
    EXPECT_FALSE(viewItem(10)->isChecked());
    EXPECT_FALSE(window->board().rodsShown());
    EXPECT_EQ(window->model().questionDigits(), 6);
}

TEST_F(Window, ClosingDuringATestIsRefusedAndSavesNothing)
{
    // In test mode the close is refused with one message, the window stays visible and no settings
    // file is written. Test mode is turned off again before teardown.
    window->model().setTestMode(true);
    viewItem(10)->trigger();
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0].text,
              QStringLiteral("    正在测试中，程序不能关闭，要关闭本程序，请先退出测试模式!    "));
    EXPECT_EQ(dialogs->messages[0].title, QStringLiteral("提示"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFile::exists(configFolder().filePath(QStringLiteral("abacus/abacus.conf"))));
    window->model().setTestMode(false);
}

TEST_F(Window, SkinsCycleAndAreRemembered)
{
    // With no skin files, item 7 is hidden. After three files are written, the window is rebuilt
    // so the folder is read again.
    EXPECT_FALSE(viewItem(7)->isVisible());  // no skin in the folder
    writeFile(QStringLiteral("skin/a.she"), "QLabel { color: #010101; }");
    writeFile(QStringLiteral("skin/b.she"), "QLabel { color: #020202; }");
    writeFile(QStringLiteral("skin/c.she"), "QLabel { color: #030303; }");
    window.reset();
    open();
    EXPECT_TRUE(viewItem(7)->isVisible());
    EXPECT_TRUE(viewItem(8)->isVisible());
    // At the first start the first skin is applied, and item 7 moves to the next. After a reopen
    // the remembered skin returns, and three steps through three skins come back to it.
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#010101")));
    viewItem(7)->trigger();
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#020202")));
    EXPECT_TRUE(window->close());
    window.reset();

    open();
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#020202")));
    viewItem(7)->trigger();
    viewItem(7)->trigger();
    viewItem(7)->trigger();
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#020202")));
}

// A file in the skin folder far larger than any style sheet is passed over
// like a missing one: the skin in place stays, the start is not held up.
TEST_F(Window, AHugeSkinFileChangesNothing)
{
    writeFile(QStringLiteral("skin/a.she"), "QLabel { color: #010101; }");
    // More than 2 MB of padding makes b.she far larger than a style sheet, so it must be passed
    // over at start and when cycling, leaving a's style in place.
    writeFile(QStringLiteral("skin/b.she"), "/*" + QByteArray(2 * 1024 * 1024, 'x') + "*/ QLabel { color: #020202; }");
    window.reset();
    open();
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#010101")));
    viewItem(7)->trigger();
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#010101")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Window, TheStoredSkinIsInPlaceBeforeTheWindowIsBuilt)
{
    writeFile(QStringLiteral("skin/a.she"), "QLabel { color: #010101; }");
    writeFile(QStringLiteral("skin/b.she"), "QLabel { color: #020202; }");
    window.reset();
    open();
    viewItem(7)->trigger();
    EXPECT_TRUE(window->close());
    window.reset();

    // Clearing the style sheet shows that the stored name alone, applied before any window exists,
    // brings back b.she's colour.
    qApp->setStyleSheet(QString());
    Frmmain::applyStartSkinStyle(Frmmain::storedSkinName());
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#020202")));
    open();
    EXPECT_EQ(window->skins().currentName(), QStringLiteral("b.she"));
    // The label's palette takes the skin's colour, and stepping on to a.she changes it to a's
    // colour.
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labs_1"))->palette().color(QPalette::WindowText), QColor(0x020202));
    viewItem(7)->trigger();
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labs_1"))->palette().color(QPalette::WindowText), QColor(0x010101));
}

TEST_F(Window, ShadowsFollowTheirPanelsAndTheTickTakesThemAway)
{
    writeFile(QStringLiteral("skin/a.she"), "QGroupBox { border-radius: 6px; }");
    window.reset();
    open();
    const QStringList panels = {QStringLiteral("Picbg"), QStringLiteral("Frame_0"), QStringLiteral("Frame_1")};
    // Counts the panels that have a shadow, checking for each one that the shadow is visible and
    // covers the panel's geometry.
    auto shadowsShown = [&] {
        int shown = 0;
        for (const QString& name : panels) {
            QWidget* panel = find(name);
            const common::PanelShadow* shadow = common::PanelShadow::of(panel);
            if (!shadow)
                continue;
            EXPECT_TRUE(shadow->isVisible()) << name.toStdString();
            EXPECT_TRUE(shadow->geometry().contains(panel->geometry())) << name.toStdString();
            ++shown;
        }
        return shown;
    };
    ASSERT_TRUE(viewItem(8)->isChecked());
    EXPECT_EQ(shadowsShown(), 3);
    // After the zoom change all three shadows must still cover their moved and larger panels.
    window->resize(window->width() * 3 / 2, window->height());  // a larger zoom moves and grows the panels
    QApplication::processEvents();
    EXPECT_EQ(shadowsShown(), 3);
    viewItem(8)->trigger();
    EXPECT_EQ(shadowsShown(), 0);
    viewItem(8)->trigger();
    EXPECT_EQ(shadowsShown(), 3);
}

TEST_F(Window, HelpOpensTheReadmeWithoutAChm)
{
    viewItem(0);  // the menus exist before any use
    // Without help.chm the readme is opened. Once the file exists, the same item opens help.chm
    // instead.
    find<QAction>(QStringLiteral("menuhelp_0"))->trigger();
    writeFile(QStringLiteral("help.chm"), "x");
    find<QAction>(QStringLiteral("menuhelp_0"))->trigger();
    EXPECT_EQ(desktop->opened, (QStringList{install.filePath(QStringLiteral("readme.txt")),
                                            install.filePath(QStringLiteral("help.chm"))}));
}

TEST_F(Window, DroppedPictureBecomesTheBoardBackgroundAndSetsTheBeamColour)
{
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(QColor(200, 0, 0));
    // Only the JPG name is droppable, as the next test shows for .png, so the red picture is the
    // one expected on the board.
    ASSERT_TRUE(red.save(install.filePath(QStringLiteral("photo.JPG")), "JPG"));
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 200));
    ASSERT_TRUE(blue.save(install.filePath(QStringLiteral("photo.gif.png")), "PNG"));

    auto* board = find<BoardWidget>(QStringLiteral("Picbg"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(install.filePath(QStringLiteral("photo.JPG"))),
                  QUrl::fromLocalFile(install.filePath(QStringLiteral("photo.gif.png")))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(board, &enter);
    // The drag must be accepted on entry, or the drop event that follows would mean nothing.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(board, &drop);
    const QColor sample = board->backgroundSample();
    EXPECT_GT(sample.red(), 180);
    EXPECT_LT(sample.blue(), 30);

    // Two shifts: the second gives the rods the beam colour the first took from the picture.
    window->model().clickCaption(0);
    window->model().clickCaption(0);
    const LineColour beam = window->model().board().beamColour();
    EXPECT_EQ(beam.red, sample.red() / 2);
    EXPECT_EQ(window->model().board().rodLineColours()[5], beam);
}

TEST(DroppedPictures, OnlyJpegAndBmpNamesInAnyCase)
{
    // The name's ending decides, in any letter case and with or without a folder in front.
    EXPECT_TRUE(isDroppablePicture(QStringLiteral("photo.JPG")));
    EXPECT_TRUE(isDroppablePicture(QStringLiteral("/tmp/a.jpeg")));
    EXPECT_TRUE(isDroppablePicture(QStringLiteral("b.Bmp")));
    EXPECT_FALSE(isDroppablePicture(QStringLiteral("photo.gif")));
    EXPECT_FALSE(isDroppablePicture(QStringLiteral("photo.png")));
}
