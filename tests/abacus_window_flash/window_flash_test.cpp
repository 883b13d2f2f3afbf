// The 闪电心算与听心算 panel through the real window: the 工具 item, a whole
// run answered right and wrong by keyboard, the practice panel taking its
// place, and its settings kept for the next start.

#include "abacus/flash/ui/flashdisplay.h"
#include "abacus/shell/ui/frmmain.h"
#include "common/paths.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

// Each test gets its own fixture. It makes a fresh install folder holding empty wav files and a
// window built on fake platform services. The drill's clock and random source are ones the test
// controls.
struct FlashWindow : ::testing::Test {
    QTemporaryDir install;
    testsupport::FakeSound* sound = nullptr;
    std::unique_ptr<Frmmain> window;
    // Milliseconds returned by the drill's clock. flashToTheEnd moves it forward to each cue time,
    // so no test waits on real time.
    qint64 now = 5000;

    void SetUp() override
    {
        testsupport::testApplication<QApplication>();
        // Removing the saved settings file makes every test start from defaults.
        // SettingsAreKeptForTheNextStart depends on close() writing this file again and on the
        // second open() reading it back.
        QFile::remove(testsupport::settingsFolder().filePath(QStringLiteral("abacus/abacus.conf")));
        QDir(install.path()).mkpath(QStringLiteral("wav"));
        // Each file is created empty: opening it for writing is enough to make it exist. The
        // wrong-answer check expects the path of 错.WAV with exactly this case.
        for (const char* name : {"click.wav", "错.WAV", "等于.wav", "减.wav"}) {
            QFile file(install.filePath(QStringLiteral("wav/") + QString::fromUtf8(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The install folder must be set before open(), because the window starts up inside
        // open().
        common::setInstallDir(install.path() + u'/');
        open();
    }

    // open() builds, starts and shows a window, then replaces the drill's clock and random source.
    // It is called from SetUp and again after a close, to read saved settings.
    void open()
    {
        testsupport::Fakes fakes;
        window = std::make_unique<Frmmain>(testsupport::fakePlatform<Frmmain::Platform>(fakes));
        // The sound pointer points into the fakes given to this window. It is stale between a
        // window.reset() and the next open().
        sound = fakes.sound;
        window->startUp({});
        window->show();
        FlashDrill& drill = window->model().flash();
        // The lambda reads `now` through `this`, so each later change to `now` is what the drill
        // sees.
        drill.setClock([this] { return now; });
        // A fixed seed of 11 makes the numbers flashed the same on every run.
        drill.setRandom(std::make_unique<SeededFlashRandom>(11));
        // Lets pending show and layout events run before any test looks at widget visibility or
        // focus.
        QApplication::processEvents();
    }

    // Looks in the main window first, then in each top-level window. A miss records a failure
    // naming the widget and returns null.
    template <typename T = QWidget> T* find(const QString& name) const
    {
        T* child = window->findChild<T*>(name);
        for (QWidget* top : QApplication::topLevelWidgets())  // the projection is a window of its own
            child = child ? child : top->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QAction* flashItem() const { return find<QAction>(QStringLiteral("menutool_10")); }
    QWidget* panel() const { return find(QStringLiteral("Picflash")); }
    QLineEdit* answerBox() const { return find<QLineEdit>(QStringLiteral("Txtflash")); }
    // Reads label Labflashtj_i. After one right answer, index 0 reads 1 and index 3 reads 100%.
    // After a further wrong answer, index 1 reads 1, index 2 reads 0 and index 3 reads 50%.
    QString tally(int i) const { return find<QLabel>(QStringLiteral("Labflashtj_%1").arg(i))->text(); }

    // The clock runs on to the answer; the real timer is never waited for.
    void flashToTheEnd()
    {
        FlashDrill& drill = window->model().flash();
        // nextCueMs gives the time of the next cue, or a negative value once none remain. Each
        // pass jumps `now` to that time and ticks, so the count-in and every term pass at once. If
        // no negative value ever came, this loop would not end.
        while (drill.nextCueMs() >= 0) {
            now = drill.nextCueMs();
            drill.tick();
        }
    }
    void answer(qint64 value)
    {
        // The digits go in as key clicks, so the box's own key handling is exercised. A negative
        // value types a leading minus.
        QTest::keyClicks(answerBox(), QString::number(value));
        QTest::keyClick(answerBox(), Qt::Key_Return);
    }
};

}  // namespace

TEST_F(FlashWindow, TheToolItemShowsAndHidesThePanelOverTheBoard)
{
    EXPECT_EQ(flashItem()->text(), QStringLiteral("闪电心算与听心算(&S)..."));
    EXPECT_EQ(flashItem()->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    // findChild is used directly because find() would record a failure for the null expected here.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Picflash")), nullptr) << "made when first shown";
    flashItem()->trigger();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(flashItem()->isChecked());
    EXPECT_TRUE(answerBox()->hasFocus());
    flashItem()->trigger();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(flashItem()->isChecked());
}

TEST_F(FlashWindow, ARunAnsweredRightThenWrongByKeyboard)
{
    flashItem()->trigger();
    QTest::keyClick(answerBox(), Qt::Key_Return);  // Enter starts a run
    FlashDrill& drill = window->model().flash();
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::CountIn);
    EXPECT_TRUE(answerBox()->isReadOnly());
    // Txtflashws is the digits spin box; it is the same field SettingsAreKeptForTheNextStart sets.
    EXPECT_FALSE(find(QStringLiteral("Txtflashws"))->isEnabled()) << "settings wait for the run";
    EXPECT_EQ(find<QPushButton>(QStringLiteral("Cmdflash"))->text(), QStringLiteral("停止(&S)"));
    flashToTheEnd();
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::Answering);
    EXPECT_FALSE(answerBox()->isReadOnly());
    EXPECT_TRUE(answerBox()->hasFocus());

    // sum() is the drill's correct total, so this answer is right.
    answer(drill.sum());
    EXPECT_TRUE(drill.lastAnswerRight());
    const QString equation = find<QLabel>(QStringLiteral("Labflash"))->text();
    EXPECT_TRUE(equation.endsWith(QStringLiteral(" = ") + QString::number(drill.sum()))) << equation.toStdString();
    // One sign per term after the first: five terms give four signs. Minus is counted as U+2212,
    // not the ASCII hyphen.
    EXPECT_EQ(equation.count(u'+') + equation.count(QChar(0x2212)), drill.terms().size() - 1);
    EXPECT_EQ(tally(0), QStringLiteral("1"));
    EXPECT_EQ(tally(3), QStringLiteral("100%"));
    // A right answer plays nothing; only the wrong answer below adds 错.WAV.
    EXPECT_TRUE(sound->played.isEmpty());

    QTest::keyClick(answerBox(), Qt::Key_Return);  // Enter again: the next run
    EXPECT_EQ(drill.phase(), FlashDrill::Phase::CountIn);
    EXPECT_TRUE(answerBox()->text().isEmpty());
    flashToTheEnd();
    // sum() + 1 can never equal the total, so this answer is always wrong.
    answer(drill.sum() + 1);
    EXPECT_FALSE(drill.lastAnswerRight());
    ASSERT_EQ(sound->played.size(), 1);
    EXPECT_TRUE(sound->played.first().endsWith(QStringLiteral("wav/错.WAV")));
    EXPECT_EQ(tally(1), QStringLiteral("1"));
    EXPECT_EQ(tally(2), QStringLiteral("0"));
    EXPECT_EQ(tally(3), QStringLiteral("50%"));
}

TEST_F(FlashWindow, EscapeAndHidingAbandonTheRun)
{
    flashItem()->trigger();
    QTest::keyClick(answerBox(), Qt::Key_Return);
    // Escape during the count-in returns the drill to Idle.
    QTest::keyClick(answerBox(), Qt::Key_Escape);
    EXPECT_EQ(window->model().flash().phase(), FlashDrill::Phase::Idle);
    QTest::keyClick(answerBox(), Qt::Key_Return);
    // The run is started again, and hiding the panel through its menu item also abandons it. No
    // cue is left pending, which nextCueMs reports as -1.
    flashItem()->trigger();
    EXPECT_EQ(window->model().flash().phase(), FlashDrill::Phase::Idle);
    EXPECT_EQ(window->model().flash().nextCueMs(), -1);
}

TEST_F(FlashWindow, OnlyOnePanelLiesOverTheBoard)
{
    flashItem()->trigger();
    window->findChild<QAction*>(QStringLiteral("menutool_0"))->trigger();  // 心算练习与测试
    // Opening the practice panel hides the flash panel and unchecks its item. Triggering the flash
    // item again swaps them back.
    QWidget* practice = find(QStringLiteral("Picxslx"));
    EXPECT_TRUE(practice->isVisible());
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(flashItem()->isChecked());
    flashItem()->trigger();
    EXPECT_FALSE(practice->isVisible());
    EXPECT_TRUE(panel()->isVisible());
}

TEST_F(FlashWindow, TheSimpleViewMakesRoomForThePanel)
{
    // In the simple view there is no room for the panel, so showing it switches to the
    // professional view.
    window->setView(Frmmain::View::Simple);
    flashItem()->trigger();
    EXPECT_EQ(window->view(), Frmmain::View::Professional);
    QWidget* box = answerBox();
    // The answer box's bottom-right corner, mapped into window coordinates, must lie inside the
    // window, so the whole box is on screen.
    EXPECT_TRUE(window->rect().contains(box->mapTo(window.get(), box->rect().bottomRight())));
}

TEST_F(FlashWindow, SettingsAreKeptForTheNextStart)
{
    flashItem()->trigger();
    find<QSpinBox>(QStringLiteral("Txtflashws"))->setValue(3);
    find<QCheckBox>(QStringLiteral("Chkflashjian"))->setChecked(true);
    find<QCheckBox>(QStringLiteral("Chkflashld"))->setChecked(true);
    // close() must be accepted for the settings to be written. reset() then destroys the window
    // before open() builds a new one.
    EXPECT_TRUE(window->close());
    window.reset();
    open();
    const FlashSettings& settings = window->model().flash().settings();
    EXPECT_EQ(settings.digits, 3);
    EXPECT_TRUE(settings.subtract);
    EXPECT_TRUE(settings.voice);
    flashItem()->trigger();
    EXPECT_EQ(find<QSpinBox>(QStringLiteral("Txtflashws"))->value(), 3);
}

TEST_F(FlashWindow, APresetFillsDigitsTermsAndSeconds)
{
    flashItem()->trigger();
    auto* presets = find<QComboBox>(QStringLiteral("Cboflash"));
    // Twenty presets; the default is 十级. The End key selects the last one, 十段, which sets 3
    // digits, 15 terms and 3 seconds.
    ASSERT_EQ(presets->count(), 20);
    EXPECT_EQ(presets->currentText(), QStringLiteral("十级"));
    QTest::keyClick(presets, Qt::Key_End);  // 十段
    const FlashSettings& settings = window->model().flash().settings();
    EXPECT_EQ(settings.digits, 3);
    EXPECT_EQ(settings.terms, 15);
    EXPECT_EQ(settings.seconds, 3);
    find<QSpinBox>(QStringLiteral("Txtflashks"))->setValue(14);
    // Setting 14 terms after that preset leaves a combination with no preset, so the combo shows
    // no selection.
    EXPECT_EQ(presets->currentIndex(), -1) << "no preset has these values";
}

TEST_F(FlashWindow, F11ProjectsTheCardAndEscBringsItBack)
{
    flashItem()->trigger();
    QWidget* card = find(QStringLiteral("Picflashshow"));
    // F11 moves the card into a separate full-screen window named Picflashfull. The answer box
    // goes with it, but the settings stay behind.
    QTest::keyClick(answerBox(), Qt::Key_F11);
    QWidget* projection = card->window();
    ASSERT_NE(projection, window.get());
    EXPECT_EQ(projection->objectName(), QStringLiteral("Picflashfull"));
    EXPECT_TRUE(projection->isVisible());
    EXPECT_TRUE(projection->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(answerBox()->window(), projection) << "the answer is typed on the projection";
    EXPECT_EQ(projection->findChild<QWidget*>(QStringLiteral("Txtflashws")), nullptr) << "no settings on it";

    // A whole run answered on the projection.
    QTest::keyClick(answerBox(), Qt::Key_Return);
    flashToTheEnd();
    answer(window->model().flash().sum());
    EXPECT_TRUE(window->model().flash().lastAnswerRight());

    QTest::keyClick(answerBox(), Qt::Key_Escape);
    EXPECT_EQ(card->window(), window.get());
    EXPECT_TRUE(card->isVisible());
    // Escape on the projection only brings the card back. Escape on the panel, as in
    // EscapeAndHidingAbandonTheRun, abandons a run instead.
    EXPECT_EQ(window->model().flash().phase(), FlashDrill::Phase::Marked) << "Esc only left the projection";

    // Hiding the panel also ends a projection.
    QTest::keyClick(answerBox(), Qt::Key_F11);
    ASSERT_NE(card->window(), window.get());
    flashItem()->trigger();
    EXPECT_EQ(card->window(), window.get());
}

TEST_F(FlashWindow, WithTwoNumbersSubtractionIsGreyedAndSaysWhy)
{
    flashItem()->trigger();
    auto* terms = find<QSpinBox>(QStringLiteral("Txtflashks"));
    auto* subtract = find<QCheckBox>(QStringLiteral("Chkflashjian"));
    // With two terms, subtraction is disabled and its tooltip gives the reason, naming 2 个数. Three
    // terms enable it again.
    terms->setValue(2);
    EXPECT_FALSE(subtract->isEnabled());
    EXPECT_TRUE(subtract->toolTip().contains(QStringLiteral("2 个数"))) << subtract->toolTip().toStdString();
    terms->setValue(3);
    EXPECT_TRUE(subtract->isEnabled());
}

TEST_F(FlashWindow, ATooShortTimeIsRefusedWithTheShortestThatWorks)
{
    flashItem()->trigger();
    find<QSpinBox>(QStringLiteral("Txtflashks"))->setValue(30);
    // 3.9 seconds for 30 terms is refused. The hint names 4.0 秒 as the shortest time allowed,
    // Enter does not start a run, and 4 seconds enables the button again.
    find<QDoubleSpinBox>(QStringLiteral("Txtflashms"))->setValue(3.9);
    EXPECT_FALSE(find<QPushButton>(QStringLiteral("Cmdflash"))->isEnabled());
    EXPECT_TRUE(find<QLabel>(QStringLiteral("Labflashts"))->text().contains(QStringLiteral("4.0 秒")));
    QTest::keyClick(answerBox(), Qt::Key_Return);
    EXPECT_EQ(window->model().flash().phase(), FlashDrill::Phase::Idle);
    find<QDoubleSpinBox>(QStringLiteral("Txtflashms"))->setValue(4);
    EXPECT_TRUE(find<QPushButton>(QStringLiteral("Cmdflash"))->isEnabled());
}
