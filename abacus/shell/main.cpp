#include "ui/frmmain.h"
#include "ui/headless.h"
#include "ui/headless_tools.h"
#include "ui/screenshot.h"

#include "common/ui/appsetup.h"
#include "common/ui/firstpaint.h"
#include "common/ui/fontsetup.h"
#include "results/reportformat.h"
#include "common/ui/qtplatform.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A tool's values are texts: "abacus --amount --screenshot" asks for an amount.
    if (abacus::isScreenshotCommand(arguments) && !abacus::isToolCommand(arguments))
        return abacus::runScreenshot(argc, argv, arguments);
    if (abacus::isHeadlessCommand(arguments) && results::wantsReportPdf(arguments)) {
        // The report's charts and pages are drawn with the GUI's fonts, without a window.
        results::useOffscreenWithoutDisplay();
        QApplication app(argc, argv);
        return abacus::runHeadless(arguments);
    }
    if (abacus::isHeadlessCommand(arguments)) {
        QCoreApplication app(argc, argv);
        return abacus::runHeadless(arguments);
    }
    common::prepareGuiEnvironment();
    const common::EarlyFontSetup fonts;
    QApplication app(argc, argv);
    common::setUpApplication(app, QStringLiteral("abacus"));
    abacus::Frmmain::applyStartSkinStyle(abacus::Frmmain::storedSkinName());
    abacus::Frmmain window;
    // A test holds the user to one window.
    if (!window.model().claimWindow()) {
        common::QtUserDialogs(nullptr).inform(abacus::TestMode::kSecondWindow, common::defaultMessageTitle(),
                                            common::MessageIcon::Information);
        return 1;
    }
    // Qt has taken its own options from these.
    window.startUp(QCoreApplication::arguments().mid(1));
    window.show();
    common::exitAfterFirstPaintIfAsked(window, arguments);
    window.model().resumeInterruptedTest();
    return app.exec();
}
