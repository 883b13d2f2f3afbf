/*
 * Builds the main window over fake platform services, with a pupil saved in settings and a
 * temporary data folder, and checks how the window shows that pupil. The tests cover the name in
 * the window title, the pupil menu with its actions, and the refusal to choose a pupil during a
 * test. The destructor clears the saved pupil so later tests start without one.
 */
#include "abacus/questions/testmode.h"
#include "abacus/shell/ui/frmmain.h"
#include "results/storesettings.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

struct PupilWindow : testing::Test {
    QTemporaryDir data;
    testsupport::FakeDialogs* dialogs = nullptr;
    std::unique_ptr<abacus::Frmmain> window;

    PupilWindow()
    {
        testsupport::settingsFolder();
        testsupport::testApplication<QApplication>();
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        results::saveServerAddress({});
        results::savePupil(QStringLiteral("王小明"));
        testsupport::Fakes fakes;
        window = std::make_unique<abacus::Frmmain>(testsupport::fakePlatform<abacus::Frmmain::Platform>(fakes));
        dialogs = fakes.dialogs;
        window->startUp({});
    }
    ~PupilWindow() override { results::savePupil({}); }
    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_F(PupilWindow, TheLastPupilComesBackInTheTitleAndTheMenuHoldsThePupilCommands)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tallyon V3.02 — 王小明"));
    QStringList titles;
    for (const QAction* menu : window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles.filter(QStringLiteral("学员(&P)")).size(), 1);
    // Asks for exactly one menu title with (&P), so no other menu shares the 学员 menu's shortcut.
    EXPECT_EQ(titles.filter(QStringLiteral("(&P)")).size(), 1);  // its key clashes with no other menu
    for (const char* name : {"choosePupil", "pupilList", "pupilHistory", "resultsDatabase"})
        EXPECT_NE(action(name), nullptr) << name;
}

TEST_F(PupilWindow, ThePupilCannotChangeDuringATest)
{
    // Switched on directly, without the password dialogs, and switched off again at the end of the
    // test.
    window->model().setTestMode(true);
    action("choosePupil")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(dialogs->messages[0].text, abacus::TestMode::kToolRefusal);
    window->model().setTestMode(false);
}

}  // namespace
