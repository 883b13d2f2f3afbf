// drillgen's window through its widgets: the level menu, the toolbar
// drop-down and the editor Text1.

#include "common/paths.h"
#include "drillgen/editor/ui/frmmain.h"
#include "support/fakeplatform.h"
#include "testlevels.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace drillgen;
using testlevels::named;
using testlevels::TestLevel;

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "test_drillgen_window";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);  // lives to the end of the process
    return *app;
}

class DrillgenWindow : public ::testing::Test {
protected:
    void SetUp() override { application(); }

    // A window started on a level file of these lines (none: no file).
    Frmmain& start(const QStringList& lines)
    {
        const QString file = lines.isEmpty() ? m_dir.filePath(QStringLiteral("等级标准.ini"))
                                             : testlevels::writeLevelFile(m_dir.path(), lines);
        Frmmain::Platform platform;
        auto dialogs = std::make_unique<testsupport::FakeDialogs>();
        m_dialogs = dialogs.get();
        platform.dialogs = std::move(dialogs);
        platform.random = std::make_unique<SeededRandom>(11);
        m_window = std::make_unique<Frmmain>(std::move(platform));
        m_window->startUp(file);
        return *m_window;
    }

    template <typename T> T* find(const QString& name)
    {
        T* child = m_window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    QString editorText() { return find<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText(); }

    static QStringList texts(const QMenu* menu)
    {
        QStringList list;
        for (const QAction* action : menu->actions())
            list << action->text() + (action->isEnabled() ? QString() : QStringLiteral("(disabled)"));
        return list;
    }

    QTemporaryDir m_dir;
    testsupport::FakeDialogs* m_dialogs = nullptr;
    std::unique_ptr<Frmmain> m_window;
};

}  // namespace

TEST_F(DrillgenWindow, LevelsFillTheMenuAndTheDropDown)
{
    Frmmain& window = start({named("普通三级").line(), "", named("初级").line()});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tallyon之自动出题器 V3.02"));
    EXPECT_EQ(find<QMenu>("mnfile")->title(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(find<QAction>("menufile_0")->text(), QStringLiteral("新建试题(&N)"));
    EXPECT_EQ(find<QAction>("menufile_0")->menu(), find<QMenu>("menutiku"));
    EXPECT_EQ(texts(find<QMenu>("menutiku")), (QStringList{"普通三级", "初级,1"}));
    QToolButton* tbnew = find<QToolButton>("tbnew");
    EXPECT_EQ(tbnew->text(), QStringLiteral("新建"));
    EXPECT_EQ(tbnew->toolTip(), QStringLiteral("新建试题"));
    EXPECT_EQ(texts(tbnew->menu()), (QStringList{"普通三级", "初级,1"}));
    EXPECT_EQ(find<QAction>("menutiku_1")->text(), QStringLiteral("初级,1"));
    EXPECT_EQ(find<QAction>("tbti1")->text(), QStringLiteral("普通三级"));
    EXPECT_EQ(find<QAction>("tbti2")->text(), QStringLiteral("初级,1"));
    EXPECT_EQ(window.model().levelParams(), named("普通三级").fields());
    EXPECT_TRUE(editorText().isEmpty());
    EXPECT_TRUE(m_dialogs->messages.isEmpty());
}

TEST_F(DrillgenWindow, ChoosingALevelPutsANewSheetIntoTheEditor)
{
    Frmmain& window = start({named("测试一级").line(), named("测试二级").line()});
    find<QAction>("menutiku_0")->trigger();
    const QString first = editorText();
    QString expected = window.model().sheet()->editorText;
    EXPECT_EQ(first, expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(first.count(QStringLiteral("=\n\n")), 30);

    find<QAction>("menutiku_0")->trigger();
    EXPECT_NE(editorText(), first);

    find<QAction>("tbti2")->trigger();
    EXPECT_EQ(window.model().levelParams(), named("测试二级").fields());
    expected = window.model().sheet()->editorText;
    EXPECT_EQ(editorText(), expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_F(DrillgenWindow, TheNewButtonItselfEmptiesTheEditor)
{
    start({named("测试一级").line()});
    find<QAction>("menutiku_0")->trigger();
    ASSERT_FALSE(editorText().isEmpty());
    QToolButton* tbnew = find<QToolButton>("tbnew");
    QTest::mouseClick(tbnew, Qt::LeftButton, {}, QPoint(8, tbnew->height() / 2));
    EXPECT_TRUE(editorText().isEmpty());
}

TEST_F(DrillgenWindow, ARefusedLevelShowsWhyAndKeepsTheSheet)
{
    TestLevel broken = named("坏的等级");
    broken.div.count = 21;
    start({named("测试一级").line(), broken.line()});
    find<QAction>("menutiku_0")->trigger();
    const QString sheet = editorText();
    find<QAction>("menutiku_1")->trigger();
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(m_dialogs->messages[0].text.contains(QStringLiteral("字段50（除算题数）应在 0 到 20 之间")));
    EXPECT_EQ(editorText(), sheet);
}

TEST_F(DrillgenWindow, NoLevelFileSaysSoAndOffersNoLevel)
{
    start({});
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(m_dialogs->messages[0].text.contains(QStringLiteral("找不到等级标准文件")));
    EXPECT_EQ(texts(find<QMenu>("menutiku")), QStringList{"无(disabled)"});
    EXPECT_EQ(texts(find<QToolButton>("tbnew")->menu()), QStringList{"无(disabled)"});
    EXPECT_EQ(m_window->findChild<QAction*>("menutiku_0"), nullptr);
    QToolButton* tbnew = find<QToolButton>("tbnew");
    QTest::mouseClick(tbnew, Qt::LeftButton, {}, QPoint(8, tbnew->height() / 2));
    EXPECT_TRUE(editorText().isEmpty());
}

TEST_F(DrillgenWindow, ACaptionIsShownAsItIs)
{
    start({named("A&B级").line()});
    QAction* level = find<QAction>("menutiku_0");
    EXPECT_EQ(level->iconText(), QStringLiteral("A&B级"));
}

TEST_F(DrillgenWindow, TheNumeralFontIsRegisteredFromTheInstallFolder)
{
    common::setInstallDir(QStringLiteral(INSTALL_DIR_FOR_TESTS));  // the build's install folder
    start({named("测试一级").line()});
    common::setInstallDir({});
    EXPECT_EQ(m_window->numeralFontFamily(), QStringLiteral("CNumFont"));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("CNumFont")));
}
