// Qt's own texts (dialog buttons, the fields' context menu) in the user's
// language: a Chinese desktop sees 确定/取消 and 撤消/粘贴.
#include "common/ui/appsetup.h"
#include "support/testapplication.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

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
