// 导出为WORD文件, 导出为EXCEL文件, 导出为PDF文件 and 同时导出答案 in the real
// window, and the PDF pages of the paper.

#include "common/paths.h"
#include "drillgen/editor/ui/frmmain.h"
#include "drillgen/output/ui/paperpainter.h"
#include "packagereader.h"
#include "papersheets.h"
#include "support/fakeplatform.h"
#include "support/testapplication.h"
#include "testlevels.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

// Each test calls this before any widget is built, since Qt widgets need a QApplication to exist
// first.
QApplication& application() { return testsupport::testApplication<QApplication>(); }

class ExportsWindow : public ::testing::Test {
protected:
    // Order matters here. The application exists before Frmmain is built. The install folder is a
    // temporary one, so exports and written() look at the same place. The fake dialogs and desktop
    // are taken out of fakes before the platform is moved into the window. Seed 3 keeps the sheets
    // repeatable. startUp loads a level file with one level, 测试一级.
    void SetUp() override
    {
        application();
        common::setInstallDir(m_install.path());
        testsupport::Fakes fakes;
        Frmmain::Platform platform = testsupport::fakePlatform<Frmmain::Platform>(fakes);
        m_dialogs = fakes.dialogs;
        m_desktop = fakes.desktop;
        platform.random = std::make_unique<SeededRandom>(3);
        m_window = std::make_unique<Frmmain>(std::move(platform));
        m_window->startUp(testlevels::writeLevelFile(m_levels.path(), {testlevels::named("测试一级").line()}));
    }
    // Clears the install folder so later tests do not point at this fixture's deleted temporary
    // folder.
    void TearDown() override { common::setInstallDir({}); }

    // Looks a child up by object name. When it is missing, a failure naming it is recorded and
    // nullptr is returned.
    template <typename T> T* find(const QString& name)
    {
        T* child = m_window->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    // Files only, sorted by name: "卷(答案)" sorts before "卷." because '(' is below '.', which is the
    // order the expected lists use.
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
    // Separators are listed as "-" so the layout of the whole menu is checked in one comparison.
    for (const QAction* action : find<QMenu>("mnfile")->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(items, (QStringList{"新建试题(&N)", "保存为文本文件(&T)...", "导出为WORD文件(&W)", "导出为EXCEL文件(&E)",
                                  "导出为PDF文件(&P)", "打印预览(&V)...", "-", "同时导出答案(&K)", "-", "退出(&Q)"}));
    EXPECT_TRUE(find<QAction>("menudaan")->isCheckable());
    EXPECT_TRUE(find<QAction>("menudaan")->isChecked());
}

// chooseLevel(0) makes a sheet first. The one OK answer accepts the offer to open the result, and
// only the paper is opened, not its key. The success message names the key's path. The progress
// bar is hidden afterwards but keeps its last value.
TEST_F(ExportsWindow, TbwordWritesThePaperAndItsKeyThenOffersToOpenIt)
{
    m_window->chooseLevel(0);
    m_dialogs->saveFileNames = {output("卷.docx")};
    m_dialogs->okCancelAnswers = {true};
    QTest::mouseClick(find<QToolButton>("tbword"), Qt::LeftButton);
    EXPECT_EQ(written(), (QStringList{"卷(答案).docx", "卷.docx"}));
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(m_dialogs->messages.first().text.startsWith("本次生成的珠心算练习题已经成功导出到:\r\n"));
    EXPECT_TRUE(m_dialogs->messages.first().text.contains(QDir::toNativeSeparators(output("卷(答案).docx"))));
    EXPECT_EQ(m_desktop->opened, QStringList{output("卷.docx")});
    EXPECT_TRUE(find<QProgressBar>("PBar")->isHidden());
    EXPECT_EQ(find<QProgressBar>("PBar")->value(), 10);  // the last table's last row

    // The document holds the sheet of the window.
    const QString document =
        QString::fromUtf8(packagetest::readPackage(output("卷.docx")).value("word/document.xml"));
    // The first × item must appear as a whole text node, bounded by '>' and '<'.
    EXPECT_TRUE(document.contains(">" + m_window->model().sheet()->mulItems.first() + "<"));
}

TEST_F(ExportsWindow, WithoutTheAnswerOptionTheMenuWritesTheWorkbookAloneAndNamesIt)
{
    m_window->chooseLevel(0);
    // Triggering the checkable action unticks the answer option, so only the workbook is written.
    find<QAction>("menudaan")->trigger();
    EXPECT_FALSE(find<QAction>("menudaan")->isChecked());
    m_dialogs->saveFileNames = {output("表.xlsx")};
    m_dialogs->okCancelAnswers = {true};
    find<QAction>("menufile_3")->trigger();
    EXPECT_EQ(written(), QStringList{"表.xlsx"});
    ASSERT_EQ(m_dialogs->messages.size(), 1);
    EXPECT_TRUE(m_dialogs->messages.first().text.contains(QDir::toNativeSeparators(output("表.xlsx"))));
    EXPECT_EQ(m_desktop->opened, QStringList{output("表.xlsx")});
    EXPECT_TRUE(find<QProgressBar>("PBar")->isHidden());
}

TEST_F(ExportsWindow, ThePdfItemWritesPagesAndNothingIsWrittenBeforeASheet)
{
    // Without a sheet, the PDF item shows only the notice; no save dialog is requested and no file
    // is written.
    find<QAction>("menupdf")->trigger();
    EXPECT_EQ(m_dialogs->messages.last().text, "还没有试题，请先从“新建试题”中选择一个等级。");
    EXPECT_TRUE(written().isEmpty());
    EXPECT_TRUE(m_dialogs->saveRequests.isEmpty());

    m_window->chooseLevel(0);
    m_dialogs->saveFileNames = {output("卷.pdf")};
    // A false answer declines the offer to open, so both PDFs are written and the desktop opens
    // nothing.
    m_dialogs->okCancelAnswers = {false};
    find<QAction>("menupdf")->trigger();
    EXPECT_EQ(written(), (QStringList{"卷(答案).pdf", "卷.pdf"}));
    EXPECT_TRUE(m_desktop->opened.isEmpty());
}

// Last week's key beside this week's paper: written without its key, the
// paper's export asks, and OK removes the key that does not match.
TEST_F(ExportsWindow, AnOldKeyBesideANewPaperWithoutKeyIsOfferedForDeletion)
{
    // The first export runs with the key option ticked and leaves the paper and its key side by
    // side.
    m_window->chooseLevel(0);
    m_dialogs->saveFileNames = {output("卷.docx")};
    QTest::mouseClick(find<QToolButton>("tbword"), Qt::LeftButton);
    ASSERT_EQ(written(), (QStringList{"卷(答案).docx", "卷.docx"}));

    // A second chooseLevel makes a new sheet. The key option is then unticked and earlier messages
    // are cleared, so only this export's messages are counted.
    m_window->chooseLevel(0);
    find<QAction>("menudaan")->trigger();
    m_dialogs->messages.clear();
    m_dialogs->saveFileNames = {output("卷.docx")};
    // The answers are used in order: true confirms deleting the old key when asked (the Question
    // message), and false declines opening the new paper.
    m_dialogs->okCancelAnswers = {true, false};
    QTest::mouseClick(find<QToolButton>("tbword"), Qt::LeftButton);
    ASSERT_EQ(m_dialogs->messages.size(), 2);
    EXPECT_TRUE(m_dialogs->messages.first().text.contains(QDir::toNativeSeparators(output("卷(答案).docx"))));
    EXPECT_EQ(m_dialogs->messages.first().icon, common::MessageIcon::Question);
    EXPECT_EQ(written(), QStringList{"卷.docx"});
}

// Each sheet of the window comes from a seed of its own, which names the file.
TEST(ExportsWindowSeeds, TheProposedNameCarriesTheLevelTheDayAndTheSheetsSeed)
{
    application();
    QTemporaryDir install;
    QTemporaryDir levels;
    common::setInstallDir(install.path());
    testsupport::Fakes fakes;
    Frmmain::Platform platform = testsupport::fakePlatform<Frmmain::Platform>(fakes);
    testsupport::FakeDialogs& fake = *fakes.dialogs;
    // Seed 42 goes to the first sheet. The second chooseLevel moves on to 43, which is the seed
    // the proposed name must carry.
    platform.seed = 42;
    Frmmain window(std::move(platform));
    window.startUp(testlevels::writeLevelFile(levels.path(), {testlevels::named("测试一级").line()}));
    window.chooseLevel(0);
    window.chooseLevel(0);
    EXPECT_EQ(window.model().sheetSeed(), 43u);
    // No file name is queued, so the save dialog is recorded and then cancelled; only its proposed
    // path is examined.
    window.findChild<QAction*>("menufile_2")->trigger();
    ASSERT_EQ(fake.saveRequests.size(), 1);
    const QString proposed = fake.saveRequests.first().defaultPath;
    // The pattern is the level name, an eight-digit day starting with 20, and the sheet's seed.
    EXPECT_TRUE(QRegularExpression("^测试一级-20\\d{6}-43\\.docx$").match(QFileInfo(proposed).fileName()).hasMatch())
        << proposed.toStdString();
    // This test has no fixture TearDown, so it resets the install folder by hand.
    common::setInstallDir({});
}

TEST(PaperPdf, APaperOfTenItemsTakesTwoPagesAndFailuresNameTheFile)
{
    application();
    QTemporaryDir dir;
    testlevels::TestLevel shape = testlevels::named("测试一级");
    SeededRandom random(9);
    // A sheet from seed 9 for the test level, written with answers shown.
    const Sheet sheet = generateSheet(testlevels::checked(shape.fields()), random);
    const QString path = dir.filePath("卷.pdf");
    ASSERT_TRUE(writePaperPdf(path, examPaper("测试一级", sheet, true)).ok);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The trailing newline keeps "/Type /Pages", the page-tree node, out of the count, so only
    // page objects are counted.
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2);  // the grid and part of ×, then the rest of × and ÷

    // A path inside a folder that does not exist fails, and the error names the path in native
    // separators.
    const common::TextFileResult failed = writePaperPdf(dir.filePath("无/卷.pdf"), examPaper("测试", sheet, false));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.error.contains(QDir::toNativeSeparators(dir.filePath("无/卷.pdf"))));
}

// Drawn on PDF pages: a × table that would start near the foot of page 1
// moves whole to page 2; one longer than a page repeats its header row.
TEST(PaperPdf, TablesStayWholeOrRepeatTheirHeaderRow)
{
    application();
    // Paints into an in-memory PDF at 600 dpi and returns the layout that paintPaper reports,
    // without writing a file. Page numbers are zero-based: a table that stays on the first page
    // reports firstPage 0.
    auto pages = [](const Sheet& sheet) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        return paintPaper(examPaper(QStringLiteral("测试一级"), sheet, true), pdf);
    };
    // Builds count × items, "1×7=" through "count×7=".
    auto items = [](int count) {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list << QStringLiteral("%1×7=").arg(i);
        return list;
    };
    // Two blocks of eight numbers leave room on page 1 for the heading, the
    // header and a few rows, not for ten.
    const PaperPages ten = pages(papertest::smallSheet(10, 8, items(10), {}));
    ASSERT_EQ(ten.tables.size(), 1);
    EXPECT_EQ(ten.tables.first().firstPage, 1);
    EXPECT_EQ(ten.tables.first().lastPage, 1);
    // One header row means the header is not repeated.
    EXPECT_EQ(ten.tables.first().headerRows, 1);

    const PaperPages two = pages(papertest::smallSheet(10, 8, items(2), {}));
    EXPECT_EQ(two.tables.first().firstPage, 0);  // fits at the foot: stays
    EXPECT_EQ(two.pages, 1);

    // Forty × items plus three ÷ items make two tables.
    const PaperPages forty = pages(papertest::smallSheet(10, 8, items(40), items(3)));
    ASSERT_EQ(forty.tables.size(), 2);
    const PaperPages::Table& mul = forty.tables.first();
    EXPECT_EQ(mul.firstPage, 0);  // too long for any page: starts where it stands
    EXPECT_EQ(mul.lastPage, 1);
    // Two header rows: the × table's header is counted once on each page it spans.
    EXPECT_EQ(mul.headerRows, 2);
    EXPECT_EQ(forty.tables.last().headerRows, 1);
}
