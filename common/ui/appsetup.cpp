#include "appsetup.h"

#include "common/console.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QPixmap>
#include <QWidget>

namespace common {

void prepareGuiEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

namespace {

// The toolkit's own dialogs (file dialogs, the buttons of message boxes) in
// simplified Chinese, like the rest of the interface.
void installQtTranslation(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

void setUpApplication(QApplication& app, const QString& applicationName)
{
    QApplication::setOrganizationName(applicationName);
    QApplication::setApplicationName(applicationName);
    // The window's WM_CLASS is the application name (the StartupWMClass of the
    // menu entry); Wayland compositors match by the desktop file name instead.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallyon.") + applicationName);
    // The menu entry's icon from the icon theme, for panels and window lists
    // that show the window's own icon; none when run from the build folder.
    QApplication::setWindowIcon(QIcon::fromTheme(QGuiApplication::desktopFileName()));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("AR PL UKai CN"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(10);
    app.setFont(font);
    installQtTranslation(app);
}

}  // namespace common

namespace common {

int saveWindowPicture(QWidget& window, const QString& fileName)
{
    QApplication::processEvents();
    if (!window.grab().save(fileName, "PNG")) {
        printError(QStringLiteral("无法保存图片: ") + fileName);
        return 2;
    }
    return 0;
}

}  // namespace common
