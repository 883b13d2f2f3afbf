// The export commands: which files, which messages, what is opened.
#include "papersheets.h"

#include "common/paths.h"
#include "drillgen/output/sheetexports.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drillgen;
using papertest::kDiv;
using papertest::kMul;
using papertest::smallSheet;

namespace {

struct Exports : ::testing::Test {
    QTemporaryDir install;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    QStringList pdfWritten;
    SheetExports exports{dialogs, desktop, [this](const QString& path, const ExamPaper& paper) {
                             QFile file(path);
                             const bool ok = file.open(QIODevice::WriteOnly) && file.write(paper.title.toUtf8()) > 0;
                             pdfWritten << path;
                             return common::TextFileResult{ok, {}, ok ? QString() : unwritableFileMessage(path)};
                         }};
    const std::optional<Sheet> sheet = smallSheet(10, 3, kMul, kDiv);
    const QStringList levelParams{QStringLiteral("测试一级"), QStringLiteral("10")};

    void SetUp() override { common::setInstallDir(install.path()); }
    void TearDown() override { common::setInstallDir({}); }
    QString output(const QString& name) const { return QDir(install.path()).filePath(name); }
    QStringList files() const { return QDir(install.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

}  // namespace

TEST_F(Exports, TheDocumentAndItsAnswerKeyAreOfferedForOpening)
{
    dialogs.okCancelAnswers = {true};
    EXPECT_TRUE(exports.exportPaper(PaperKind::Document, levelParams, sheet));
    EXPECT_EQ(files(), (QStringList{"珠心算练习题(答案).docx", "珠心算练习题.docx"}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.first().text,
              "本次生成的珠心算练习题已经成功导出到:\r\n" + QDir::toNativeSeparators(output("珠心算练习题.docx")) +
                  "      \r\n" + QDir::toNativeSeparators(output("珠心算练习题(答案).docx")) +
                  "      \r\n是否立即打开查看，请确认......      ");
    EXPECT_EQ(dialogs.messages.first().title, "提示");
    EXPECT_EQ(dialogs.messages.first().icon, common::MessageIcon::Information);
    EXPECT_EQ(desktop.opened, QStringList{output("珠心算练习题.docx")});
}

TEST_F(Exports, CancelOpensNothingAndWithoutAnswersOnlyThePaperIsWritten)
{
    exports.setWithAnswers(false);
    EXPECT_TRUE(exports.exportPaper(PaperKind::Document, levelParams, sheet));
    EXPECT_EQ(files(), QStringList{"珠心算练习题.docx"});
    EXPECT_EQ(dialogs.messages.first().text, "本次生成的珠心算练习题已经成功导出到:\r\n" +
                                                 QDir::toNativeSeparators(output("珠心算练习题.docx")) +
                                                 "      \r\n是否立即打开查看，请确认......      ");
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Exports, TheWorkbookIsOpenedAtOnce)
{
    EXPECT_TRUE(exports.exportPaper(PaperKind::Workbook, levelParams, sheet));
    EXPECT_EQ(files(), (QStringList{"珠心算练习题(答案).xlsx", "珠心算练习题.xlsx"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(desktop.opened, QStringList{output("珠心算练习题.xlsx")});
}

TEST_F(Exports, ThePdfIsDrawnByTheGivenWriter)
{
    dialogs.okCancelAnswers = {true};
    EXPECT_TRUE(exports.exportPaper(PaperKind::Pdf, levelParams, sheet));
    EXPECT_EQ(pdfWritten, (QStringList{output("珠心算练习题.pdf"), output("珠心算练习题(答案).pdf")}));
    EXPECT_EQ(desktop.opened, QStringList{output("珠心算练习题.pdf")});
}

TEST_F(Exports, AFileThatCannotBeWrittenIsNamedAndNeverAnnounced)
{
    ASSERT_TRUE(QDir().mkpath(output("珠心算练习题.docx")));  // a folder in the way
    EXPECT_FALSE(exports.exportPaper(PaperKind::Document, levelParams, sheet));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().text.contains(QDir::toNativeSeparators(output("珠心算练习题.docx"))));
    EXPECT_FALSE(dialogs.messages.first().text.contains("成功"));
    EXPECT_EQ(dialogs.messages.first().icon, common::MessageIcon::Warning);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(files().isEmpty());

    ASSERT_TRUE(QDir().mkpath(output("珠心算练习题(答案).xlsx")));
    EXPECT_TRUE(exports.exportPaper(PaperKind::Workbook, levelParams, sheet));  // the paper itself was written
    EXPECT_TRUE(dialogs.messages.last().text.contains(QDir::toNativeSeparators(output("珠心算练习题(答案).xlsx"))));
    EXPECT_EQ(files(), QStringList{"珠心算练习题.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{output("珠心算练习题.xlsx")});
}

TEST_F(Exports, NoSheetYetAndNoProgramToOpenTheFileAreSaid)
{
    EXPECT_FALSE(exports.exportPaper(PaperKind::Document, levelParams, std::nullopt));
    EXPECT_EQ(dialogs.messages.last().text, "还没有试题，请先从“新建试题”中选择一个等级。");
    EXPECT_TRUE(files().isEmpty());

    desktop.succeed = false;
    EXPECT_TRUE(exports.exportPaper(PaperKind::Workbook, levelParams, sheet));
    EXPECT_TRUE(dialogs.messages.last().text.contains(QDir::toNativeSeparators(output("珠心算练习题.xlsx"))));
}

TEST(PaperFiles, NamesAndKinds)
{
    EXPECT_EQ(paperFileName(PaperKind::Document, false), "珠心算练习题.docx");
    EXPECT_EQ(paperFileName(PaperKind::Workbook, true), "珠心算练习题(答案).xlsx");
    EXPECT_EQ(paperFileName(PaperKind::Pdf, true), "珠心算练习题(答案).pdf");
    EXPECT_EQ(paperKind("a/卷.DOCX"), PaperKind::Document);
    EXPECT_EQ(paperKind("卷.xlsx"), PaperKind::Workbook);
    EXPECT_EQ(paperKind("卷.Pdf"), PaperKind::Pdf);
    EXPECT_EQ(paperKind("卷.doc"), std::nullopt);
    EXPECT_EQ(paperKind("docx"), std::nullopt);
}
