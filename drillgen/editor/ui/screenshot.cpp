#include "screenshot.h"

#include "frmmain.h"

#include "common/console.h"
#include "common/ui/appsetup.h"
#include "drillgen/generator/levelfile.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>

namespace drillgen {
namespace {

const QString kScreenshot = QStringLiteral("--screenshot");

QString optionValue(const QStringList& arguments, const QString& option)
{
    const qsizetype at = arguments.indexOf(option);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

}  // namespace

bool isScreenshotCommand(const QStringList& arguments)
{
    return arguments.contains(kScreenshot);
}

int runScreenshot(int& argc, char** argv, const QStringList& arguments)
{
    const QString fileName = optionValue(arguments, kScreenshot);
    if (fileName.isEmpty() || fileName.startsWith(QLatin1String("--"))) {
        common::printError(QStringLiteral("缺少文件名: drillgen --screenshot 文件 [--level N] [--seed S]"));
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    common::prepareGuiEnvironment();
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("drillgen"));
    Frmmain::Platform platform;
    platform.dialogs = std::make_unique<common::ConsoleDialogs>();
    const QString seed = optionValue(arguments, QStringLiteral("--seed"));
    platform.random = std::make_unique<SeededRandom>(seed.isEmpty() ? SeededRandom::clockSeed() : seed.toULongLong());
    Frmmain window(std::move(platform));
    const QString levels = optionValue(arguments, QStringLiteral("--levels"));
    window.startUp(levels.isEmpty() ? levelFilePath() : levels);
    window.show();
    const QString level = optionValue(arguments, QStringLiteral("--level"));
    const QString choice = QStringLiteral("menutiku_") + (level.isEmpty() ? QStringLiteral("0") : level);
    if (QAction* action = window.findChild<QAction*>(choice))
        action->trigger();
    QApplication::processEvents();
    if (!window.grab().save(fileName, "PNG")) {
        common::printError(QStringLiteral("无法保存图片: ") + fileName);
        return 2;
    }
    return 0;
}

}  // namespace drillgen
