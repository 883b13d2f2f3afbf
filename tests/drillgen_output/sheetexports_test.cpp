// The export commands: the save dialog, which files, the stale answer key,
// the messages, what is opened.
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

// Fixed date returned by the clock callback, so every proposed name contains 20260309.
const QDate kToday(2026, 3, 9);

// Fixture that wires SheetExports to the dialog and desktop fakes, a temporary install directory,
// and a second temporary folder that the save dialog answers with.
struct Exports : ::testing::Test {
    QTemporaryDir install;
    QTemporaryDir chosen;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    QStringList pdfWritten;
    // The PDF writer writes only the paper's title, so a file exists on success. It records each
    // path it is asked for and reports failure with unwritableFileMessage, like the other writers.
    SheetExports exports{dialogs, desktop,
                         [this](const QString& path, const ExamPaper& paper) {
                             QFile file(path);
                             const bool ok = file.open(QIODevice::WriteOnly) && file.write(paper.title.toUtf8()) > 0;
                             pdfWritten << path;
                             return common::TextFileResult{ok, {}, ok ? QString() : unwritableFileMessage(path)};
                         },
                         [] { return kToday; }};
    // Ten addition/subtraction items of three numbers each, plus the shared multiplication and
    // division items.
    const std::optional<Sheet> sheet = smallSheet(10, 3, kMul, kDiv);
    const QStringList levelParams{QStringLiteral("测试一级"), QStringLiteral("10")};

    // The install directory is global state; clearing it in TearDown keeps one test's folder from
    // leaking into the next.
    void SetUp() override { common::setInstallDir(install.path()); }
    void TearDown() override { common::setInstallDir({}); }
    QString at(const QString& name) const { return QDir(chosen.path()).filePath(name); }
    // Sorted by name and including hidden files, so a leftover temporary file would show up in
    // comparisons.
    QStringList files() const { return QDir(chosen.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Expected success text: each path in native separators on its own CRLF line, then the
    // question whether to open it. Trailing spaces must match exactly.
    QString message(const QStringList& paths) const
    {
        QString text = "本次生成的珠心算练习题已经成功导出到:\r\n";
        for (const QString& path : paths)
            text += QDir::toNativeSeparators(path) + "      \r\n";
        return text + "是否立即打开查看，请确认......      ";
    }
    // Queues the dialog's answer before the call. With nothing queued the save dialog counts as
    // Cancel, as the first test relies on. Seed 77 is passed every time.
    bool exportAs(PaperKind kind, const QString& name)
    {
        dialogs.saveFileNames << at(name);
        return exports.exportPaper(kind, levelParams, sheet, 77);
    }
};

}  // namespace

TEST_F(Exports, TheSaveDialogProposesLevelDateAndSeedInTheFolderUsedLast)
{
    struct Case {
        PaperKind kind;
        QString title;
        QString filter;
        QString name;
    };
    const Case cases[] = {
        {PaperKind::Document, "导出为WORD文件", "WORD文档 (*.docx)", "测试一级-20260309-77.docx"},
        {PaperKind::Workbook, "导出为EXCEL文件", "EXCEL工作簿 (*.xlsx)", "测试一级-20260309-77.xlsx"},
        {PaperKind::Pdf, "导出为PDF文件", "PDF文件 (*.pdf)", "测试一级-20260309-77.pdf"},
    };
    for (const Case& c : cases) {
        // No name is queued, so each dialog is cancelled; the request is still recorded, which
        // lets title, filter and proposed path be checked for all three kinds.
        EXPECT_FALSE(exports.exportPaper(c.kind, levelParams, sheet, 77));  // Cancel
        EXPECT_EQ(dialogs.saveRequests.last().title, c.title);
        EXPECT_EQ(dialogs.saveRequests.last().filter, c.filter);
        EXPECT_EQ(dialogs.saveRequests.last().defaultPath, QDir(install.path()).filePath(c.name));
    }
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(QDir(install.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    ASSERT_TRUE(exportAs(PaperKind::Document, "卷.docx"));
    // After a successful save into the chosen folder, the next proposal starts there instead of in
    // the install folder.
    EXPECT_FALSE(exports.exportPaper(PaperKind::Workbook, levelParams, sheet, std::nullopt));
    EXPECT_EQ(dialogs.saveRequests.last().defaultPath, at("测试一级-20260309.xlsx"));  // no seed, no seed part
}

TEST(PaperFiles, NamesKeysAndKinds)
{
    EXPECT_EQ(defaultPaperName(PaperKind::Document, "普通一级", kToday, 42), "普通一级-20260309-42.docx");
    // The name is trimmed and each of / : * ? becomes an underscore: " a/b:c*? " gives "a_b_c__".
    EXPECT_EQ(defaultPaperName(PaperKind::Pdf, " a/b:c*? ", kToday, std::nullopt), "a_b_c__-20260309.pdf");
    // An empty level name falls back to a fixed default, and the largest 64-bit seed is printed in
    // full as unsigned.
    EXPECT_EQ(defaultPaperName(PaperKind::Workbook, "", kToday, 18446744073709551615ull),
              "珠心算练习题-20260309-18446744073709551615.xlsx");
    EXPECT_EQ(defaultPaperName(PaperKind::Document, QString(70, u'级'), kToday, 1),
              QString(60, u'级') + "-20260309-1.docx");  // a long level name is cut to 60 characters
    // The suffix goes before the last dot only, so "a.b.xlsx" keeps its first dot.
    EXPECT_EQ(answerKeyPath("/卷/普通一级-20260309-42.docx"), "/卷/普通一级-20260309-42(答案).docx");
    EXPECT_EQ(answerKeyPath("a.b.xlsx"), "a.b(答案).xlsx");
    // Extensions match without regard to case; ".doc" and a bare "docx" with no dot are not
    // recognised.
    EXPECT_EQ(paperKind("a/卷.DOCX"), PaperKind::Document);
    EXPECT_EQ(paperKind("卷.xlsx"), PaperKind::Workbook);
    EXPECT_EQ(paperKind("卷.Pdf"), PaperKind::Pdf);
    EXPECT_EQ(paperKind("卷.doc"), std::nullopt);
    EXPECT_EQ(paperKind("docx"), std::nullopt);
}

// Every format: the paper where the dialog said, its key beside it, one
// message naming both, OK opens the paper.
TEST_F(Exports, ThePaperAndItsKeyAreWrittenWhereChosenAndBothAreNamed)
{
    const struct {
        PaperKind kind;
        const char* ext;
    } kinds[] = {{PaperKind::Document, ".docx"}, {PaperKind::Workbook, ".xlsx"}, {PaperKind::Pdf, ".pdf"}};
    for (const auto& k : kinds) {
        // Each round answers OK to the open question, so the paper, not its key, is opened.
        dialogs.okCancelAnswers = {true};
        ASSERT_TRUE(exportAs(k.kind, QStringLiteral("周一") + k.ext));
        const QStringList paths{at(QStringLiteral("周一") + k.ext), at(QStringLiteral("周一(答案)") + k.ext)};
        EXPECT_TRUE(QFileInfo(paths.at(0)).isFile() && QFileInfo(paths.at(1)).isFile()) << k.ext;
        EXPECT_EQ(dialogs.messages.last().text, message(paths));
        EXPECT_EQ(dialogs.messages.last().icon, common::MessageIcon::Information);
        EXPECT_EQ(desktop.opened.last(), paths.at(0));
    }
    EXPECT_EQ(dialogs.messages.size(), 3);
    // Only the PDF round goes through the injected writer: once for the paper, then once for the
    // key, in that order.
    EXPECT_EQ(pdfWritten, (QStringList{at("周一.pdf"), at("周一(答案).pdf")}));

    // A typed name without an extension gets the chosen kind's extension, and the key name is
    // derived from the completed name.
    dialogs.saveFileNames << at("周二");  // typed without the extension
    EXPECT_TRUE(exports.exportPaper(PaperKind::Document, levelParams, sheet, 77));
    EXPECT_TRUE(QFileInfo(at("周二.docx")).isFile());
    EXPECT_TRUE(QFileInfo(at("周二(答案).docx")).isFile());
    // No OK answer is queued for this round, so the open question counts as Cancel and the count
    // stays at three.
    EXPECT_EQ(desktop.opened.size(), 3);  // Cancel opens nothing
}

// A key left beside a paper written without one may belong to an older
// paper: the teacher is asked, and only OK deletes it.
TEST_F(Exports, AStaleKeyBesideAPaperWithoutItsKeyIsOfferedForDeletion)
{
    ASSERT_TRUE(exportAs(PaperKind::Document, "卷.docx"));
    ASSERT_EQ(files(), (QStringList{"卷(答案).docx", "卷.docx"}));
    // From here papers are written without a key, which makes the key from the first export stale.
    exports.setWithAnswers(false);

    dialogs.messages.clear();
    // The first answer refuses deletion and the second refuses opening. The question comes before
    // the success message.
    dialogs.okCancelAnswers = {false, false};  // keep the key, do not open
    ASSERT_TRUE(exportAs(PaperKind::Document, "卷.docx"));
    ASSERT_EQ(dialogs.messages.size(), 2);
    // Checks both the full wording from staleKeyQuestion and that the key's path appears in native
    // separators.
    EXPECT_EQ(dialogs.messages.first().text, SheetExports::staleKeyQuestion(at("卷.docx"), at("卷(答案).docx")));
    EXPECT_TRUE(dialogs.messages.first().text.contains(QDir::toNativeSeparators(at("卷(答案).docx"))));
    EXPECT_EQ(dialogs.messages.first().icon, common::MessageIcon::Question);
    EXPECT_EQ(dialogs.messages.last().text, message({at("卷.docx")}));
    EXPECT_EQ(files(), (QStringList{"卷(答案).docx", "卷.docx"}));

    dialogs.messages.clear();
    // OK to the question deletes the old key; the paper is rewritten.
    dialogs.okCancelAnswers = {true, false};
    ASSERT_TRUE(exportAs(PaperKind::Document, "卷.docx"));
    EXPECT_EQ(files(), QStringList{"卷.docx"});

    dialogs.messages.clear();  // nothing beside it now: no question
    ASSERT_TRUE(exportAs(PaperKind::Document, "卷.docx"));
    EXPECT_EQ(dialogs.messages.size(), 1);

    // A key of another format is no key of this paper.
    ASSERT_TRUE(QFile(at("卷(答案).pdf")).open(QIODevice::WriteOnly));
    dialogs.messages.clear();
    ASSERT_TRUE(exportAs(PaperKind::Document, "卷.docx"));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(Exports, AFolderNamedLikeTheKeyIsNoKey)
{
    exports.setWithAnswers(false);
    // A directory, even a non-empty one, at the key's path raises no question; only the success
    // message follows.
    ASSERT_TRUE(QDir().mkpath(at("卷(答案).docx/x")));  // a folder of that name is no key: not offered
    ASSERT_TRUE(exportAs(PaperKind::Document, "卷.docx"));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(Exports, AFileThatCannotBeWrittenIsNamedByItsFullPathAndNeverAnnounced)
{
    // A directory at the paper's path makes the write fail. The result is one warning naming the
    // full native path, no success text, nothing opened and no file in the folder.
    ASSERT_TRUE(QDir().mkpath(at("卷.docx")));  // a folder in the way
    EXPECT_FALSE(exportAs(PaperKind::Document, "卷.docx"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().text.contains(QDir::toNativeSeparators(at("卷.docx"))));
    EXPECT_FALSE(dialogs.messages.first().text.contains("成功"));
    EXPECT_EQ(dialogs.messages.first().icon, common::MessageIcon::Warning);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(files().isEmpty());

    // This time only the key's path is blocked. The paper still counts as exported: a warning
    // about the key, then a success message naming only the paper.
    ASSERT_TRUE(QDir().mkpath(at("表(答案).xlsx")));
    dialogs.okCancelAnswers = {true};
    EXPECT_TRUE(exportAs(PaperKind::Workbook, "表.xlsx"));  // the paper itself was written
    // Index 1 because the first warning from this test is still at index 0.
    EXPECT_EQ(dialogs.messages.at(1).icon, common::MessageIcon::Warning);
    EXPECT_TRUE(dialogs.messages.at(1).text.contains(QDir::toNativeSeparators(at("表(答案).xlsx"))));
    EXPECT_EQ(dialogs.messages.last().text, message({at("表.xlsx")}));
    EXPECT_EQ(files(), QStringList{"表.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{at("表.xlsx")});

    const QString relative = QStringLiteral("无此文件夹/卷.docx");
    // A relative path is reported resolved against the current directory.
    EXPECT_TRUE(unwritableFileMessage(relative).contains(QDir::toNativeSeparators(QDir::current().absoluteFilePath(relative))));
}

TEST_F(Exports, NoSheetYetAndNoProgramToOpenTheFileAreSaid)
{
    // Without a sheet the export stops before any save dialog is shown.
    EXPECT_FALSE(exports.exportPaper(PaperKind::Document, levelParams, std::nullopt, 77));
    EXPECT_EQ(dialogs.messages.last().text, "还没有试题，请先从“新建试题”中选择一个等级。");
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());

    // Opening the file now fails; the last message must still name the written paper's path.
    desktop.succeed = false;
    dialogs.okCancelAnswers = {true};
    EXPECT_TRUE(exportAs(PaperKind::Workbook, "表.xlsx"));
    EXPECT_TRUE(dialogs.messages.last().text.contains(QDir::toNativeSeparators(at("表.xlsx"))));
}
