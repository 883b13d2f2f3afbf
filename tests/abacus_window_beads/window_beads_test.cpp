// 拨珠练习 through the real window: the 工具 item, a question of the list
// worked by mouse and by board keys with wrong clicks among them, the hint,
// the tallies, the red flash and the summary.

#include "abacus/board/ui/boardwidget.h"
#include "abacus/board/ui/effectplayer.h"
#include "abacus/shell/ui/frmmain.h"
#include "common/paths.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

// Each test gets a fresh window built on fake platform services. Its install folder holds empty
// wav files, and the saved abacus.conf is deleted first so no stored setting is read at start-up.
struct BeadWindow : ::testing::Test {
    QTemporaryDir install;
    // Taken from the local Fakes after the window is built; its played list records the path of
    // each sound the window plays, in order.
    testsupport::FakeSound* sound = nullptr;
    std::unique_ptr<Frmmain> window;

    void SetUp() override
    {
        testsupport::testApplication<QApplication>();
        QFile::remove(testsupport::settingsFolder().filePath(QStringLiteral("abacus/abacus.conf")));
        QDir(install.path()).mkpath(QStringLiteral("wav"));
        // The files are created empty because the checks look only at the ending of the played
        // path, never at the sound. The second name keeps its upper-case extension because the
        // mistake check matches the path's end exactly.
        for (const char* name : {"click.wav", "错.WAV"}) {
            QFile file(install.filePath(QStringLiteral("wav/") + QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // Set before the window is constructed, so the window looks under this folder for the wav
        // files just made; TearDown sets it back to empty.
        common::setInstallDir(install.path() + u'/');
        testsupport::Fakes fakes;
        // fakePlatform fills the local fakes with pointers to what it builds, which is why sound
        // can be read from it on the next line.
        window = std::make_unique<Frmmain>(testsupport::fakePlatform<Frmmain::Platform>(fakes));
        sound = fakes.sound;
        window->startUp({});
        window->resize(window->viewSize(Frmmain::View::Professional));
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override { common::setInstallDir({}); }

    // A missing child fails the test and names the object, but null is still returned to the
    // caller.
    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QString text(const char* label) const { return find<QLabel>(QString::fromUtf8(label))->text(); }
    const QString& boardString() const { return window->model().board().boardString(); }

    // Finishing the player before the click means no earlier animation is still pending. Finishing
    // it after leaves the board settled for the checks. The processEvents in between gives the
    // player its first turn, which sends the sound, so the mistake-sound check can see it.
    void clickBead(int rod, int bead)
    {
        window->player().finish();
        BoardWidget& board = window->board();
        QTest::mouseClick(&board, Qt::LeftButton, {}, board.beadCentre(rod, bead));
        QApplication::processEvents();  // the player's first turn: a sound goes out
        window->player().finish();
    }
    void typeOnBoard(char key)
    {
        QTest::keyClick(&window->board(), key);
        window->player().finish();
    }
    // Without TALLYON_SCREENSHOT_DIR nothing is saved, and a failed save is not reported.
    void snapshot(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("TALLYON_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            window->grab().save(QDir(folder).filePath(name));
    }
};

TEST_F(BeadWindow, AQuestionOfTheListByMouseAndKeysWithMistakes)
{
    // findChild is used directly because find() would record a missing child as a failure.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Picbeads")), nullptr);  // made when first shown
    window->model().questions().setLines({QStringLiteral("3＋4="), QStringLiteral("95＋5=")});
    window->model().questions().select(0);
    QAction* item = find<QAction>(QStringLiteral("menutool_11"));
    EXPECT_EQ(item->text(), QStringLiteral("拨珠练习(&Z)..."));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
    item->trigger();
    QWidget* panel = find(QStringLiteral("Picbeads"));
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_TRUE(text("Labbeadquestion").contains(QStringLiteral("3＋4=")));
    EXPECT_TRUE(text("Labbeadstep").contains(QStringLiteral("拨入 3：个位")));
    // Rod 2 is the units rod, matching the board string: its third character from the right is rod
    // 2's digit.
    EXPECT_EQ(window->board().highlightedRod(), 2);
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());

    // After this click the string reads 000000000000300, i.e. 3 on rod 2, and the step label moves
    // on to adding 4.
    clickBead(2, 3);  // dial-in
    EXPECT_EQ(boardString(), QStringLiteral("000000000000300"));
    EXPECT_TRUE(text("Labbeadstep").contains(QStringLiteral("第 2 个数 ＋4")));

    // Counted first, so the check needs a new sound and that sound must be the mistake file.
    const qsizetype soundsBefore = sound->played.size();
    // The refused click leaves the board unchanged. Rod 2 flashes, the tally goes to 1, and the
    // hint names the rule for adding 4 to 3: add five, then take one.
    clickBead(2, 4);  // past the target: nothing moves
    EXPECT_EQ(boardString(), QStringLiteral("000000000000300"));
    EXPECT_EQ(window->board().flashedRod(), 2);
    EXPECT_TRUE(sound->played.size() > soundsBefore && sound->played.constLast().endsWith(QStringLiteral("错.WAV")));
    EXPECT_EQ(text("Labbeaderrors"), QStringLiteral("错 1 次"));
    EXPECT_TRUE(text("Labbeadhint").contains(QStringLiteral("四下五去一：先拨下五（个位拨下上珠），再去一（个位拨去一颗下珠）")));
    snapshot(QStringLiteral("beads-hint.png"));

    // Worked by the hint: 3 + 5 = 8, then taking one lower bead leaves 7.
    typeOnBoard('5');  // the upper bead of the cursor rod
    EXPECT_EQ(boardString(), QStringLiteral("000000000000800"));
    typeOnBoard('4');  // wrong again, by key
    EXPECT_EQ(text("Labbeaderrors"), QStringLiteral("错 2 次"));
    typeOnBoard('3');  // lower beads 3 and 4 home: 7
    EXPECT_EQ(boardString(), QStringLiteral("000000000000700"));
    // Labs_2 is rod 2's digit label and txtjg the result box; both must show the finished 7.
    EXPECT_EQ(find<QLabel>(QStringLiteral("Labs_2"))->text(), QStringLiteral("7"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtjg"))->text(), QStringLiteral("7"));
    // The summary holds the done mark, the rule used once and the two mistakes.
    EXPECT_TRUE(text("Labbeadhint").contains(QStringLiteral("完成")));
    EXPECT_TRUE(text("Labbeadhint").contains(QStringLiteral("四下五去一×1")));
    EXPECT_TRUE(text("Labbeadhint").contains(QStringLiteral("错2")));
    // -1 means no rod is highlighted once the question is finished.
    EXPECT_EQ(window->board().highlightedRod(), -1);
    snapshot(QStringLiteral("beads-done.png"));

    // Moves to row 1 of the list, loads it and clears the board.
    find<QPushButton>(QStringLiteral("Cmdbeadnext"))->click();  // the next line of the list
    EXPECT_TRUE(text("Labbeadquestion").contains(QStringLiteral("95＋5=")));
    EXPECT_EQ(boardString(), QStringLiteral("000000000000000"));
    EXPECT_EQ(window->model().questions().selectedRow(), 1);

    // Closing restores the state the panel changed: Cmdstep is enabled again and no rod is
    // highlighted.
    find<QPushButton>(QStringLiteral("Cmdbeadclose"))->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdstep"))->isEnabled());
    EXPECT_EQ(window->board().highlightedRod(), -1);
}

TEST_F(BeadWindow, TargetedPracticeFillsTheQuestionList)
{
    find<QAction>(QStringLiteral("menutool_11"))->trigger();
    // Replaces the question list with ten generated lines, selects the first and shows it in the
    // panel.
    find<QPushButton>(QStringLiteral("Cmdbeadtarget"))->click();
    const QStringList lines = window->model().questions().lines();
    EXPECT_EQ(lines.size(), 10);
    EXPECT_EQ(window->model().questions().selectedRow(), 0);
    EXPECT_TRUE(text("Labbeadquestion").contains(lines.value(0)));
}

TEST_F(BeadWindow, ATestStartedWhileThePanelIsOpenClosesIt)
{
    window->model().questions().setLines({QStringLiteral("3＋4=")});
    find<QAction>(QStringLiteral("menutool_11"))->trigger();
    QWidget* panel = find(QStringLiteral("Picbeads"));
    ASSERT_TRUE(panel->isVisible());
    // processEvents lets the switch to test mode close the panel before the checks. It also
    // deactivates the bead model and unticks the menu item.
    window->model().setTestMode(true);
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(window->model().beads().isActive());
    EXPECT_FALSE(find<QAction>(QStringLiteral("menutool_11"))->isChecked());
    window->model().setTestMode(false);
}

}  // namespace
