/*
 * Runs the program once to picture its main window. It reads the options, falls back to offscreen
 * drawing without a display, and builds the window with console dialogs and a seeded generator. It
 * replays menu choices by object name, then saves the window image and returns its status.
 */
#include "screenshot.h"

#include "frmmain.h"

#include "common/console.h"
#include "common/ui/appsetup.h"
#include "drillgen/generator/levelfile.h"

#include <QAction>
#include <QApplication>

namespace drillgen {
namespace {

const QString kScreenshot = QStringLiteral("--screenshot");

// The on-screen test started from its menu, turned to page `page` (from 1).
void showTestPage(Frmmain& window, int page)
{
    // A missing --page gives 0 from toInt, and pages 0 and 1 turn nothing; page 3 triggers 下一页
    // twice.
    if (QAction* start = window.findChild<QAction*>(QStringLiteral("menutest_0")))
        start->trigger();
    QAction* next = window.findChild<QAction*>(QStringLiteral("menutest_4"));
    for (int turned = 1; next && turned < page; ++turned)
        next->trigger();
}

}  // namespace

bool isScreenshotCommand(const QStringList& arguments)
{
    return arguments.contains(kScreenshot);
}

int runScreenshot(int& argc, char** argv, const QStringList& arguments)
{
    const QString fileName = common::optionValue(arguments, kScreenshot);
    // An option right after --screenshot counts as a missing file name.
    if (fileName.isEmpty() || fileName.startsWith(QLatin1String("--"))) {
        common::printError(QStringLiteral("缺少文件名: drillgen --screenshot 文件 [--level N] [--seed S] [--test [--page P]]"));
        return 2;
    }
    // Offscreen is forced only when neither display variable nor a platform is set, so an explicit
    // QT_QPA_PLATFORM wins.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    common::prepareGuiEnvironment();
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("drillgen"));
    Frmmain::Platform platform;
    platform.dialogs = std::make_unique<common::ConsoleDialogs>();
    const QString seed = common::optionValue(arguments, QStringLiteral("--seed"));
    // A given seed makes the sheet repeatable; without one it comes from the clock.
    platform.random = std::make_unique<SeededRandom>(seed.isEmpty() ? SeededRandom::clockSeed() : seed.toULongLong());
    Frmmain window(std::move(platform));
    const QString levels = common::optionValue(arguments, QStringLiteral("--levels"));
    window.startUp(levels.isEmpty() ? levelFilePath() : levels);
    window.show();
    const QString level = common::optionValue(arguments, QStringLiteral("--level"));
    // Level 0 is used when --level is absent; an unknown number finds no action, and nothing is
    // triggered.
    const QString choice = QStringLiteral("menutiku_") + (level.isEmpty() ? QStringLiteral("0") : level);
    if (QAction* action = window.findChild<QAction*>(choice))
        action->trigger();
    if (arguments.contains(QStringLiteral("--test")))
        showTestPage(window, common::optionValue(arguments, QStringLiteral("--page")).toInt());
    return common::saveWindowPicture(window, fileName);
}

}  // namespace drillgen
