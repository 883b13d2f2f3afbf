#include "appsetup.h"

#include "common/console.h"
#include "common/paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

namespace common {

void prepareGuiEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

// Qt's own texts (dialog buttons, the fields' context menus) in the user's
// language when Qt has it, else in simplified Chinese like the rest of the
// interface.
bool installQtTranslations(QApplication& app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"), folder) &&
        !translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

// The icon files the package installs beside the programs (PREFIX/lib/tallyon
// and PREFIX/share/icons/hicolor), read directly: asking the icon theme for
// them walks every folder of the theme and its fallbacks, several
// milliseconds of each start on a desktop. Files are read when drawn.
QIcon installedIcon(const QString& iconName)
{
    const QString hicolor = QDir::cleanPath(installDir() + QStringLiteral("../../share/icons/hicolor"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString png = QStringLiteral("%1/%2x%2/apps/%3.png").arg(hicolor).arg(size).arg(iconName);
        if (QFileInfo::exists(png))
            icon.addFile(png, QSize(size, size));
    }
    const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(hicolor, iconName);
    if (icon.isNull() && QFileInfo::exists(svg))
        icon.addFile(svg);
    return icon;
}

void setUpApplication(QApplication& app, const QString& applicationName)
{
    installQtTranslations(app);
    QApplication::setOrganizationName(applicationName);
    QApplication::setApplicationName(applicationName);
    // The window's WM_CLASS is the application name (the StartupWMClass of the
    // menu entry); Wayland compositors match by the desktop file name instead.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallyon.") + applicationName);
    // The menu entry's icon, for panels and window lists that show the
    // window's own icon; none when run from the build folder.
    QApplication::setWindowIcon(installedIcon(QGuiApplication::desktopFileName()));
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("AR PL UKai CN"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(10);
    app.setFont(font);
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
