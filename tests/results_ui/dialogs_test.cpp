#include "results/sqlstore.h"
#include "results/ui/databasedialog.h"
#include "results/ui/pupillistdialog.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using results::PupilListDialog;

// With TALLYON_TEST_SHOTS set to a folder, the dialog's picture goes there (for looking at).
void saveShot(QWidget& widget, const char* name)
{
    const QString folder = qEnvironmentVariable("TALLYON_TEST_SHOTS");
    if (folder.isEmpty())
        return;
    widget.resize(widget.sizeHint().expandedTo(QSize(520, 300)));
    widget.grab().save(folder + u'/' + QString::fromLatin1(name));
}

struct PupilDialog : testing::Test {
    PupilDialog()
    {
        testsupport::testApplication<QApplication>();
        store = results::SqlStore::openSqlite(folder.filePath(QStringLiteral("r.sqlite"))).store;
        store->addPupil({QStringLiteral("王小明"), QStringLiteral("三年级一班")});
        store->addPupil({QStringLiteral("李雷"), QStringLiteral("三年级一班")});
        auto session = results::SessionRecord::begin(results::Activity::Practice, QStringLiteral("李雷"));
        session.addItem(QStringLiteral("1+1="), QStringLiteral("2"), true, 800);
        store->record(session);
        store->record(results::SessionRecord::begin(results::Activity::Flash, QStringLiteral("李雷")));
    }
    QStringList rows(PupilListDialog& dialog)
    {
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("pupilTable"));
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row)
            shown << table->item(row, 0)->text() + u'/' + table->item(row, 1)->text();
        return shown;
    }
    void click(QDialog& dialog, const char* name)
    {
        dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }

    QTemporaryDir folder;
    testsupport::FakeDialogs dialogs;
    std::unique_ptr<results::SqlStore> store;
};

TEST_F(PupilDialog, PupilsAreAddedRenamedAndGiveTheirClassInPlace)
{
    PupilListDialog dialog(*store, dialogs, PupilListDialog::Mode::Manage, QStringLiteral("李雷"));
    EXPECT_EQ(rows(dialog), (QStringList{QStringLiteral("李雷/三年级一班"), QStringLiteral("王小明/三年级一班")}));
    dialogs.textAnswers = {QStringLiteral("O'Brien 😀"), QStringLiteral("三年级一班")};
    click(dialog, "addPupil");
    EXPECT_EQ(dialogs.askDefaults.last(), QStringLiteral("三年级一班"));  // the selected pupil's class offered
    dialogs.textAnswers = {QStringLiteral("王小明")};
    click(dialog, "renamePupil");  // the new pupil is selected; the name is taken
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("已有学员“王小明”"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("pupilTable"));
    table->item(2, 1)->setText(QStringLiteral("二班 "));  // edited in place
    EXPECT_EQ(*store->pupils(), (QList<results::Pupil>{{QStringLiteral("O'Brien 😀"), QStringLiteral("三年级一班")},
                                                       {QStringLiteral("李雷"), QStringLiteral("三年级一班")},
                                                       {QStringLiteral("王小明"), QStringLiteral("二班")}}));
    saveShot(dialog, "pupil-list.png");
}

TEST_F(PupilDialog, RemovalSaysHowManyResultsGoAndNeedsConfirmation)
{
    PupilListDialog dialog(*store, dialogs, PupilListDialog::Mode::Manage, QStringLiteral("李雷"));
    QStringList removed;
    QObject::connect(&dialog, &PupilListDialog::pupilRemoved, [&](const QString& name) { removed << name; });
    dialogs.okCancelAnswers = {false, true};
    click(dialog, "removePupil");
    click(dialog, "removePupil");
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("删除学员“李雷”吗？\n这位学员的 2 次成绩记录也会一起删除，不能恢复。"));
    EXPECT_EQ(removed, QStringList{QStringLiteral("李雷")});
    EXPECT_EQ(rows(dialog), QStringList{QStringLiteral("王小明/三年级一班")});
    EXPECT_EQ(store->sessionCount(QStringLiteral("李雷")), 0);
    EXPECT_EQ(PupilListDialog::removalQuestion(QStringLiteral("甲"), 0),
              QStringLiteral("删除学员“甲”吗？这位学员还没有成绩记录。"));
}

TEST_F(PupilDialog, ChoosingTakesTheSelectedPupil)
{
    PupilListDialog dialog(*store, dialogs, PupilListDialog::Mode::Choose, QStringLiteral("王小明"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("选择学员"));
    click(dialog, "choose");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosen(), QStringLiteral("王小明"));
}

TEST(DatabaseDialog, AMalformedAddressIsRefusedAndTheChoiceKept)
{
    testsupport::testApplication<QApplication>();
    testsupport::FakeDialogs dialogs;
    results::DatabaseDialog dialog(QString(), QStringLiteral("/home/t/.local/share/tallyon/results.sqlite"), 3, dialogs);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("localOnly"))->isChecked());
    dialog.findChild<QRadioButton*>(QStringLiteral("serverChoice"))->setChecked(true);
    auto* address = dialog.findChild<QLineEdit*>(QStringLiteral("serverAddress"));
    address->setText(QStringLiteral("postgresql://teacher:secret@school/tallyon"));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("地址中不能写密码")));
    address->setText(QStringLiteral("postgresql://teacher@school:5433/tallyon?sslmode=require"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.address(), QStringLiteral("postgresql://teacher@school:5433/tallyon?sslmode=require"));
    saveShot(dialog, "database.png");
}

}  // namespace
