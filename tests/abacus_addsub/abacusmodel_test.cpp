/*
 * Tests the AbacusModel shell against fake dialogs and a fake desktop. The tests cover how
 * clearing the board writes a worked answer back into the question list, exporting the calculation
 * record against a golden file, fallback and failure messages, paste, the in/out menu states and
 * question clicks. Each test gets a new fixture whose temporary directory serves as the install
 * folder. The fixture's destructor sets the install folder back to empty. work() drives the
 * demonstrator through a whole question before the model is examined.
 */
#include "abacus/addsub/questiontext.h"
#include "abacus/shell/abacusmodel.h"
#include "common/paths.h"
#include "common/writtenfile.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace abacus;

namespace {

// Members initialise in declaration order. The fakes must therefore come before model, which is
// built from them, and demo must come after model, because it binds to model's demonstrator.
struct ModelFixture : ::testing::Test {
    QTemporaryDir installDir;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    AbacusModel model{dialogs, desktop};
    Demonstrator& demo = model.demonstrator();

    // Points the install folder into the temporary directory, so every export in a test lands
    // there and disappears with the fixture.
    ModelFixture() { common::setInstallDir(installDir.path()); }
    ~ModelFixture() override { common::setInstallDir({}); }

    // Presses step for as long as the step button is enabled, with no cap. It relies on the
    // demonstrator switching step off when the calculation ends.
    void work(const QString& question)
    {
        demo.loadQuestion(question);
        demo.dialIn();
        while (demo.buttons().step)
            demo.step();
    }
    QByteArray exported() const
    {
        // Returns empty when no file was written, so tests can assert that nothing was exported.
        QFile file(installDir.filePath(AbacusModel::kExportFileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QByteArray golden(const char* name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/addsub/") + QString::fromUtf8(name));
    // A missing golden file gives a fixed non-empty text rather than empty bytes. A comparison
    // with an empty export therefore cannot pass by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file");
}

}  // namespace

TEST_F(ModelFixture, ClearBoardSavesTheAnswerAndMovesToTheNextQuestion)
{
    // Working 12＋34 gives 46, which clearBoard appends after the "=" of the selected line before
    // it moves the selection to row 1.
    model.questions().setLines({QStringLiteral("12＋34="), QStringLiteral("5－3=")});
    model.questionClicked(0);
    work(model.questions().selectedLine());
    model.clearBoard();

    EXPECT_EQ(model.questions().lines(), QStringList({QStringLiteral("12＋34=46"), QStringLiteral("5－3=")}));
    EXPECT_EQ(model.questions().selectedRow(), 1);
    EXPECT_TRUE(model.questions().isShown());
    EXPECT_EQ(model.questions().frameCaption(), QStringLiteral("请点击题目做题"));
    // The next question chose the operator; the fields are emptied after it.
    EXPECT_EQ(demo.operatorSign(), kMinus);
    EXPECT_EQ(demo.operand(0), QString());
    EXPECT_EQ(demo.operand(1), QString());
    EXPECT_EQ(model.resultText(), QString());
    EXPECT_TRUE(model.record().isEmpty());
    EXPECT_EQ(model.board().boardString(), Board::kEmptyBoard);
    EXPECT_FALSE(model.board().clearEnabled());
}

TEST_F(ModelFixture, ClearBoardSavesNothingWithoutAWorkedQuestion)
{
    struct Case {
        const char* name;
        QStringList lines;
        int selected;
        const char* result;
        int selectedAfter;
    };
    // In every case, nothing is saved. A result of 9 differs from operand 1, "12", but no row is
    // selected. A result of "12" equals operand 1, so it counts as unworked. With nothing selected
    // and two lines, the list still ends up on row 0.
    const Case cases[] = {
        {"empty list", {}, -1, "9", -1},
        {"result equals operand 1", {QStringLiteral("12＋34=")}, 0, "12", 0},
        {"nothing selected", {QStringLiteral("1＋1="), QStringLiteral("2＋2=")}, -1, "9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.questions().setLines(c.lines);
        model.questionClicked(c.selected);
        demo.setOperand(0, QStringLiteral("12"));
        model.setResultText(QString::fromUtf8(c.result));
        model.clearBoard();
        EXPECT_EQ(model.questions().lines(), c.lines);
        EXPECT_EQ(model.questions().selectedRow(), c.selectedAfter);
    }
}

TEST_F(ModelFixture, ClearBoardKeepsAQuestionWithoutEquals)
{
    // A selected line without "=" still gets "=46" written after it.
    model.questions().setLines({QStringLiteral("12＋34")});
    model.questionClicked(0);
    demo.setOperand(0, QStringLiteral("12"));
    model.setResultText(QStringLiteral("46"));
    model.clearBoard();
    EXPECT_EQ(model.questions().lines(), QStringList{QStringLiteral("12＋34=46")});
}

TEST_F(ModelFixture, ClearBoardBringsTheRulerHome)
{
    // Three shifts move the ruler away. clearBoard must put both the unit rod and the cursor rod
    // back on rod 2.
    for (int i = 0; i < 3; ++i)
        model.board().shiftRuler(Board::Direction::Left);
    model.clearBoard();
    EXPECT_EQ(model.board().unitRod(), 2);
    EXPECT_EQ(model.board().cursorRod(), 2);
}

TEST_F(ModelFixture, ExportWritesTheRecordAsGbkWithCrLf)
{
    // 105 + 2 is dialled in but not stepped. Export refuses until a step has produced a result,
    // and writes no file.
    demo.setOperand(0, QStringLiteral("105"));
    demo.setOperand(1, QStringLiteral("2"));
    demo.dialIn();
    EXPECT_FALSE(model.exportRecord());  // no result yet: nothing written
    EXPECT_TRUE(exported().isEmpty());
    demo.step();
    ASSERT_TRUE(model.exportRecord());
    EXPECT_EQ(exported(), golden("105plus2.txt"));
    // A successful export asks the desktop to open the written file exactly once.
    EXPECT_EQ(desktop.opened, QStringList{installDir.filePath(AbacusModel::kExportFileName)});
    EXPECT_TRUE(dialogs.messages.isEmpty());  // the install folder was writable
}

TEST_F(ModelFixture, ExportDropsATrailingSeparatorOnly)
{
    demo.setOperand(0, QStringLiteral("105"));
    demo.setOperand(1, QStringLiteral("2"));
    demo.dialIn();
    demo.step();
    // Setting operand 1 again re-enables step. The extra step only appends another separator, yet
    // the export must equal the same golden file, so one trailing separator is dropped and the
    // earlier ones are kept.
    demo.setOperand(1, QStringLiteral("2"));  // step enabled again, nothing left to step
    demo.step();
    ASSERT_EQ(model.record().lines().constLast(), CalculationRecord::kSeparator);
    ASSERT_TRUE(model.exportRecord());
    EXPECT_EQ(exported(), golden("105plus2.txt"));
}

TEST_F(ModelFixture, FailedExportIsReported)
{
    work(QStringLiteral("1+2="));
    // A directory bearing the export file's name makes the write fail. The failure is then
    // reported in one message, and nothing is opened.
    QDir(installDir.path()).mkdir(AbacusModel::kExportFileName);  // a folder where the file should go
    EXPECT_FALSE(model.exportRecord());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.at(0).title, QStringLiteral("提示"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ModelFixture, ExportIntoAnUnwritableInstallFolderGoesToTheDocumentsAndSaysWhere)
{
    // HOME and XDG_CONFIG_HOME are redirected so that the documents folder resolves inside a
    // temporary directory. They are restored before any ASSERT, which returns early, so a failure
    // cannot leave the environment changed.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    common::setInstallDir(installDir.path() + QStringLiteral("/not-there"));  // as unwritable as it gets for root
    work(QStringLiteral("105+2="));
    const bool exported = model.exportRecord();
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    ASSERT_TRUE(exported);
    // The fallback file is expected at HOME/Documents/ under the same file name. The single
    // message must name this path.
    const QString path = home.path() + QStringLiteral("/Documents/") + AbacusModel::kExportFileName;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), golden("105plus2.txt"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).text.contains(path)) << dialogs.messages.at(0).text.toStdString();
    EXPECT_EQ(desktop.opened, QStringList{path});
}

// A desktop without a program for text files: one message says where the
// record was written, also when it went to the documents folder.
TEST_F(ModelFixture, ExportThatCannotBeOpenedSaysWhereItWasWritten)
{
    // Opening is made to fail, so the test sees a message instead of an open.
    desktop.succeed = false;
    work(QStringLiteral("105+2="));
    ASSERT_TRUE(model.exportRecord());
    const QString path = installDir.filePath(AbacusModel::kExportFileName);
    EXPECT_EQ(exported(), golden("105plus2.txt"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.at(0).text, common::writtenFileNotOpenedMessage(path));
    // The message must both equal the shared helper's text and contain the path with native
    // separators.
    EXPECT_TRUE(dialogs.messages.at(0).text.contains(QDir::toNativeSeparators(path)));

    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    common::setInstallDir(installDir.path() + QStringLiteral("/not-there"));
    // Clears the messages, so the count below sees only the second export, the one into the
    // documents folder.
    dialogs.messages.clear();
    const bool exported = model.exportRecord();
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    ASSERT_TRUE(exported);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).text.contains(home.path() + QStringLiteral("/Documents/"))) << dialogs.messages.at(0).text.toStdString();
}

TEST_F(ModelFixture, PasteLoadsAQuestionOrSetsOperandOne)
{
    struct Case {
        const char* clipboard;
        const char* first;
        const char* second;
    };
    // Surrounding spaces are ignored. × and * are both read as operators, and only the first link
    // of a chained question loads. Text that is no question goes verbatim into operand 1 and
    // leaves operand 2 as it was, even when it is empty.
    const Case cases[] = {
        {" 12+34= ", "12", "34"},  // a question keeps the first operand it loaded
        {"45×12", "45", "12"},     // without its "=", as at start-up
        {"45*12\r\n7+8=", "45", "12"},
        {"42", "42", "old2"},
        {"abc", "abc", "old2"},
        {"", "", "old2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        demo.setOperand(0, QStringLiteral("old1"));
        demo.setOperand(1, QStringLiteral("old2"));
        model.paste(QString::fromUtf8(c.clipboard));
        EXPECT_EQ(demo.operand(0), QString::fromUtf8(c.first));
        EXPECT_EQ(demo.operand(1), QString::fromUtf8(c.second));
    }
}

TEST_F(ModelFixture, InOutMenusFollowTheLists)
{
    using M = AbacusModel::InOutMenu;
    // InOutMenu is compared field by field here, all four of them.
    const auto same = [](M a, M b) {
        return a.opens == b.opens && a.importBank == b.importBank && a.exportBank == b.exportBank &&
               a.exportRecord == b.exportRecord;
    };
    // A fresh model has an empty record: its menu does not open, and the question menu offers
    // import only.
    EXPECT_FALSE(model.recordMenu().opens);
    EXPECT_TRUE(same(model.questionMenu(), M{true, true, false, false}));
    work(QStringLiteral("1+2="));
    // After a worked question and a non-empty list, the record menu offers record export and the
    // question menu adds bank export.
    model.questions().setLines({QStringLiteral("1＋2=")});
    EXPECT_TRUE(same(model.recordMenu(), M{true, false, false, true}));
    EXPECT_TRUE(same(model.questionMenu(), M{true, true, true, false}));
}

TEST_F(ModelFixture, QuestionClickSwitchesToTheRecordOutsideTestMode)
{
    model.questions().setLines({QStringLiteral("7＋8=")});
    // The same click loads operand 1 in both modes. Only outside test mode does it switch the list
    // area from the questions to the record.
    for (const bool testMode : {false, true}) {
        model.setTestMode(testMode);
        model.questions().showQuestions();
        model.questionClicked(0);
        EXPECT_EQ(demo.operand(0), QStringLiteral("7"));
        EXPECT_EQ(model.questions().isShown(), testMode);
    }
}
