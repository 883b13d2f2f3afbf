/*
 * Chooses how the program runs from its command-line arguments: a screenshot mode, a headless mode
 * (with an offscreen GUI application when PDF output is asked for), or the editor window. Each
 * branch creates the one application object it needs before doing its work, and the program's exit
 * status is that of the chosen mode.
 */
#include "headless.h"
#include "ui/frmmain.h"
#include "ui/screenshot.h"

#include "drillgen/output/ui/paperpainter.h"

#include "common/ui/appsetup.h"
#include "common/ui/firstpaint.h"
#include "common/ui/fontsetup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (drillgen::isScreenshotCommand(arguments))
        return drillgen::runScreenshot(argc, argv, arguments);
    // The PDF test comes before the plain headless one, because both start with isHeadlessCommand;
    // PDF output needs the QGuiApplication made here, not the QCoreApplication below.
    if (drillgen::isHeadlessCommand(arguments) && drillgen::wantsPdf(arguments)) {
        // PDF pages are drawn with the GUI's fonts, without a window.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        drillgen::preparePaperFonts();
        return drillgen::runHeadless(arguments, drillgen::writePaperPdf);
    }
    if (drillgen::isHeadlessCommand(arguments)) {
        QCoreApplication app(argc, argv);
        return drillgen::runHeadless(arguments);
    }
    common::prepareGuiEnvironment();
    // fonts lives until main returns; Frmmain's constructor waits for the font set-up it started,
    // so it must exist before the window is built.
    const common::EarlyFontSetup fonts;
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("drillgen"));
    drillgen::Frmmain window;
    window.startUp();
    window.show();
    common::exitAfterFirstPaintIfAsked(window, arguments);
    return app.exec();
}
