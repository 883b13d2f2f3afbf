// Qt's own texts (dialog buttons, the fields' context menu) in the user's
// language: a Chinese desktop sees 确定/取消 and 撤消/粘贴.
#include "common/ui/appsetup.h"
#include "common/paths.h"
#include "support/testapplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(QtTranslations, ChineseDesktopGetsChineseStandardTexts)
{
    QApplication* app = &testsupport::testApplication<QApplication>();
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    ASSERT_TRUE(common::installQtTranslations(*app));

    QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("文字"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    // Qt's catalogue writes 撤消 for Undo.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("撤消(&U)"));
    EXPECT_TRUE(QCoreApplication::translate("QLineEdit", "&Paste").contains(QStringLiteral("粘贴")));
}

// The window icon comes from the files the package installs beside the
// programs (PREFIX/lib/tallyon → PREFIX/share/icons/hicolor): every PNG size
// there, the SVG only without PNGs, nothing from a build folder.
TEST(WindowIcon, IsReadFromTheFilesInstalledBesideThePrograms)
{
    testsupport::testApplication<QApplication>();
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString programs = prefix.filePath(QStringLiteral("lib/tallyon"));
    ASSERT_TRUE(QDir().mkpath(programs));
    common::setInstallDir(programs);
    const QString name = QStringLiteral("org.tallyon.abacus");
    EXPECT_TRUE(common::installedIcon(name).isNull());

    const QString apps = prefix.filePath(QStringLiteral("share/icons/hicolor/%1/apps"));
    ASSERT_TRUE(QDir().mkpath(apps.arg(QStringLiteral("scalable"))));
    QFile svg(apps.arg(QStringLiteral("scalable")) + QStringLiteral("/org.tallyon.abacus.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'/>");
    svg.close();
    EXPECT_FALSE(common::installedIcon(name).isNull());

    for (const int size : {16, 48}) {
        const QString folder = apps.arg(QStringLiteral("%1x%1").arg(size));
        ASSERT_TRUE(QDir().mkpath(folder));
        QImage picture(size, size, QImage::Format_ARGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(folder + QStringLiteral("/org.tallyon.abacus.png")));
    }
    const QIcon icon = common::installedIcon(name);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
    EXPECT_EQ(icon.pixmap(48, 48).toImage().pixelColor(10, 10), QColor(Qt::darkGreen));
    EXPECT_TRUE(common::installedIcon(QStringLiteral("org.tallyon.drillgen")).isNull());
    common::setInstallDir({});
}
