// 导出为WORD文件, 导出为EXCEL文件, 导出为PDF文件 and 同时导出答案 in the real
// window, and the PDF pages of the paper.

#include "common/paths.h"
#include "drillgen/editor/ui/frmmain.h"
#include "drillgen/output/ui/paperpainter.h"
#include "packagereader.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"
#include "testlevels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

QApplication& application() { return testsupport::testApplication<QApplication>(); }

class ExportsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        application();
        common::setInstallDir(m_install.path());
        Frmmain::Platform platform;
        auto dialogs = std::make_unique<testsupport::FakeDialogs>();
        auto desktop = std::make_unique<testsupport::FakeDesktop>();
        m_dialogs = dialogs.get();
        m_desktop = desktop.get();
        platform.dialogs = std::move(dialogs);
        platform.desktop = std::move(desktop);
        platform.random = std::make_unique<SeededRandom>(3);
        m_window = std::make_unique<Frmmain>(std::move(platform));
        m_window->startUp(testlevels::writeLevelFile(m_levels.path(), {testlevels::named("测试一级").line()}));
    }
    void TearDown() override { common::setInstallDir({}); }

    template <typename T> T* find(const QString& name)
    {
        T* child = m_window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    QStringList written() const { return QDir(m_install.path()).entryList(QDir::Files, QDir::Name); }
    QString output(const QString& name) const { return QDir(m_install.path()).filePath(name); }

    QTemporaryDir m_install;
    QTemporaryDir m_levels;
    testsupport::FakeDialogs* m_dialogs = nullptr;
    testsupport::FakeDesktop* m_desktop = nullptr;
    std::unique_ptr<Frmmain> m_window;
};

}  // namespace

TEST_F(ExportsWindow, TheFileMenuOffersPdfPrintingAndTheAnswerKeyTickedFromTheStart)
{
    QStringList items;
    for (const QAction* action : find<QMenu>("mnfile")->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{"新建试题(&N)", "保存为文本文件(&T)...", "导出为WORD文件(&W)", "导出为EXCEL文件(&E)",
                                  "导出为PDF文件(&P)", "打印预览(&V)...", "-", "同时导出答案(&K)", "-", "退出(&Q)"}));
    EXPECT_TRUE(find<QAction>("menudaan")->isCheckable());
    EXPECT_TRUE(find<QAction>("menudaan")->isChecked());
}

TEST_F(ExportsWindow, TbwordWritesThePaperAndItsKeyThenOffersToOpenIt)
{
    m_window->chooseLevel(0);
    m_dialogs->okCancelAnswers = {true};
    QTest::mouseClick(find<QToolButton>("tbword"), Qt::LeftButton);
    EXPECT_EQ(written(), (QStringList{"珠心算练习题(答案).docx", "珠心算练习题.docx"}));
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(m_dialogs->messages.first().text.startsWith("本次生成的珠心算练习题已经成功导出到:\r\n"));
    EXPECT_EQ(m_desktop->opened, QStringList{output("珠心算练习题.docx")});
    EXPECT_TRUE(find<QProgressBar>("PBar")->isHidden());
    EXPECT_EQ(find<QProgressBar>("PBar")->value(), 10);  // the last table's last row

    // The document holds the sheet of the window.
    const QString document = QString::fromUtf8(
        packagetest::readPackage(output("珠心算练习题.docx")).value("word/document.xml"));
    EXPECT_TRUE(document.contains(">" + m_window->model().sheet()->mulItems.first() + "<"));
}

TEST_F(ExportsWindow, WithoutTheAnswerOptionTheMenuWritesTheWorkbookAloneAndOpensIt)
{
    m_window->chooseLevel(0);
    find<QAction>("menudaan")->trigger();
    EXPECT_FALSE(find<QAction>("menudaan")->isChecked());
    find<QAction>("menufile_3")->trigger();
    EXPECT_EQ(written(), QStringList{"珠心算练习题.xlsx"});
    EXPECT_TRUE(m_dialogs->messages.isEmpty());
    EXPECT_EQ(m_desktop->opened, QStringList{output("珠心算练习题.xlsx")});
    EXPECT_TRUE(find<QProgressBar>("PBar")->isHidden());
}

TEST_F(ExportsWindow, ThePdfItemWritesPagesAndNothingIsWrittenBeforeASheet)
{
    find<QAction>("menupdf")->trigger();
    EXPECT_EQ(m_dialogs->messages.last().text, "还没有试题，请先从“新建试题”中选择一个等级。");
    EXPECT_TRUE(written().isEmpty());

    m_window->chooseLevel(0);
    m_dialogs->okCancelAnswers = {false};
    find<QAction>("menupdf")->trigger();
    EXPECT_EQ(written(), (QStringList{"珠心算练习题(答案).pdf", "珠心算练习题.pdf"}));
    EXPECT_TRUE(m_desktop->opened.isEmpty());
}

TEST(PaperPdf, APaperOfTenItemsTakesTwoPagesAndFailuresNameTheFile)
{
    application();
    QTemporaryDir dir;
    testlevels::TestLevel shape = testlevels::named("测试一级");
    SeededRandom random(9);
    const Sheet sheet = generateSheet(testlevels::checked(shape.fields()), random);
    const QString path = dir.filePath("卷.pdf");
    ASSERT_TRUE(writePaperPdf(path, examPaper("测试一级", sheet, true)).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2);  // the grid and part of ×, then the rest of × and ÷

    const common::TextFileResult failed = writePaperPdf(dir.filePath("无/卷.pdf"), examPaper("测试", sheet, false));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(QDir::toNativeSeparators(dir.filePath("无/卷.pdf"))));
}
