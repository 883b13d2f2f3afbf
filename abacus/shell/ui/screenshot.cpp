/*
 * Renders the main window without a display and saves a picture of it. The platform services are
 * replaced by console dialogs, silent sound and an inert desktop. The start skin style is applied
 * before the window exists. The window is then shown at zoom 1.5 in the chosen view.
 */
#include "screenshot.h"

#include "frmmain.h"

#include "abacus/board/ui/effectplayer.h"
#include "common/console.h"
#include "common/ui/appsetup.h"

#include <QApplication>

namespace abacus {
namespace {

const QString kScreenshot = QStringLiteral("--screenshot");

}  // namespace

bool isScreenshotCommand(const QStringList& arguments)
{
    return arguments.contains(kScreenshot);
}

int runScreenshot(int& argc, char** argv, const QStringList& arguments)
{
    const QString fileName = common::optionValue(arguments, kScreenshot);
    // A missing file name, or another option in its place such as `--screenshot --simple`, is
    // refused before any GUI is created.
    if (fileName.isEmpty() || fileName.startsWith(QLatin1String("--"))) {
        common::printError(QStringLiteral("缺少文件名: abacus --screenshot 文件 [--simple] [--skin 皮肤文件]"));
        return 2;
    }
    // The platform has to be set before QApplication is constructed, because the platform plugin
    // is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    common::prepareGuiEnvironment();
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("abacus"));

    Frmmain::Platform platform;
    platform.dialogs = std::make_unique<common::ConsoleDialogs>();
    platform.sound = std::make_unique<common::SilentSound>();
    platform.desktop = std::make_unique<common::InertDesktop>();
    const QString skin = common::optionValue(arguments, QStringLiteral("--skin"));
    Frmmain::applyStartSkinStyle(skin);
    Frmmain window(std::move(platform));
    window.setZoom(1.5);
    window.startUpWithoutSettings(skin);
    window.setView(arguments.contains(QStringLiteral("--simple")) ? Frmmain::View::Simple
                                                                  : Frmmain::View::Professional);
    window.show();
    // Events are processed once so the shown window gets laid out and painted, then the effect
    // player is finished before the picture is taken.
    QApplication::processEvents();
    window.player().finish();
    // The exit status is whatever saveWindowPicture returns.
    return common::saveWindowPicture(window, fileName);
}

}  // namespace abacus
