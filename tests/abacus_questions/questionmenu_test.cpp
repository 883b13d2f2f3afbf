/*
 * Drives the question menu and the startup loading of AbacusModel through the QuestionsModel
 * fixture, then checks the question list each call leaves behind. Each test first queues the
 * dialog replies: typed answers, open file names or save file names. It then calls
 * chooseQuestionItem or loadStartupQuestions and reads back the fixture's lines(), prompts and
 * messages. Generated questions are checked by splitting each line with parseQuestion. Import and
 * export use real files under installDir, written in GB18030 with CRLF line ends.
 */
#include "modelfixture.h"

#include "abacus/addsub/questiontext.h"

#include <QStringEncoder>

using namespace abacus;

using QuestionMenuTest = QuestionsModel;

TEST_F(QuestionMenuTest, AdditionsFillTheListAndShowIt)
{
    // One queued answer feeds the single count prompt. With 3 digits the checks below expect a
    // first operand of at least 100 and a second of at most 999.
    dialogs.textAnswers = {QStringLiteral("20")};
    model.setQuestionDigits(3);
    model.chooseQuestionItem(QuestionMenu::kAddition);
    EXPECT_EQ(dialogs.prompts, QStringList({QuestionMenu::kCountPrompt}));
    ASSERT_EQ(lines().size(), 20);
    for (const QString& line : lines()) {
        const QuestionParts parts = parseQuestion(line);
        EXPECT_EQ(parts.op, kPlus);
        EXPECT_GE(parts.first->toInt(), 100);
        EXPECT_LE(parts.second->toInt(), 999);
    }
    EXPECT_TRUE(model.questions().isShown());
    // The list view is expected to be shown, with the caption that asks the pupil to click a
    // question.
    EXPECT_EQ(model.questions().frameCaption(), QStringLiteral("请点击题目做题"));
}

TEST_F(QuestionMenuTest, CountsThatDoNotConvertEmptyTheList)
{
    // Every answer here is rejected: zero, a negative, empty text, letters, and 40000, which the
    // test expects to be refused as too large. Before each round the list holds one line and the
    // record view is shown. The checks therefore prove the item both emptied the list and brought
    // it back into view.
    for (const char* answer : {"0", "-3", "", "abc", "40000"}) {
        model.questions().setLines({QStringLiteral("1+1=")});
        model.questions().showRecord();
        dialogs.textAnswers = {QString::fromUtf8(answer)};
        model.chooseQuestionItem(QuestionMenu::kSubtraction);
        EXPECT_TRUE(lines().isEmpty()) << answer;
        EXPECT_TRUE(model.questions().isShown()) << answer;
    }
}

TEST_F(QuestionMenuTest, DigitsZeroBecomeTwoWhenAnItemIsUsed)
{
    // The setter accepts zero, but using an item raises it to 2 before any question is built. Five
    // questions therefore come out with two-digit first operands.
    model.setQuestionDigits(0);
    dialogs.textAnswers = {QStringLiteral("5")};
    model.chooseQuestionItem(QuestionMenu::kAddition);
    EXPECT_EQ(model.questionDigits(), 2);
    for (const QString& line : lines())
        EXPECT_EQ(parseQuestion(line).first->size(), 2) << line.toStdString();
}

TEST_F(QuestionMenuTest, SettingsDialogs)
{
    struct Case {
        int item;
        const char* answer;
        int digits, decimals;
        bool message;
    };
    // Each row gives the item, the typed answer, the expected digits and decimals afterwards, and
    // whether the invalid-decimals message appears. Digits start at 4: "6" is taken, "11" and "-1"
    // give 3, and letters or empty text leave 4. Decimals start at 0: "2" is taken, "13" and "-1"
    // leave 0 with the message, and empty text leaves 0 with no message.
    const Case cases[] = {
        {QuestionMenu::kDigits, "6", 6, 0, false},   {QuestionMenu::kDigits, "11", 3, 0, false},
        {QuestionMenu::kDigits, "-1", 3, 0, false},  {QuestionMenu::kDigits, "x", 4, 0, false},
        {QuestionMenu::kDigits, "", 4, 0, false},    {QuestionMenu::kDecimals, "2", 4, 2, false},
        {QuestionMenu::kDecimals, "13", 4, 0, true}, {QuestionMenu::kDecimals, "-1", 4, 0, true},
        {QuestionMenu::kDecimals, "", 4, 0, false},
    };
    for (const Case& c : cases) {
        // Both settings and the message list are reset on every round, so no case depends on the
        // one before.
        model.setQuestionDigits(4);
        model.mechuti().setQuestionDecimals(0);
        dialogs.messages.clear();
        dialogs.textAnswers = {QString::fromUtf8(c.answer)};
        model.chooseQuestionItem(c.item);
        EXPECT_EQ(model.questionDigits(), c.digits) << c.answer;
        EXPECT_EQ(model.mechuti().questionDecimals(), c.decimals) << c.answer;
        EXPECT_EQ(messageTexts(), c.message ? QStringList({QStringLiteral("小数位数设置无效，请重设!    ")}) : QStringList())
            << c.answer;
    }
}

TEST_F(QuestionMenuTest, MulDivSizesThatDoNotFitAreRefusedBeforeTheCount)
{
    model.questions().setLines({QStringLiteral("1+1=")});
    // Ten integer digits do not fit a multiplication. The item shows one message and returns
    // before the count prompt, so the list keeps its single line.
    model.setQuestionDigits(10);
    model.chooseQuestionItem(QuestionMenu::kMultiplication);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("乘法题的整数位数最多为")));
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_EQ(lines(), QStringList({QStringLiteral("1+1=")}));

    // Two digits do fit a division, so the count prompt runs and three lines with the divide sign
    // appear.
    model.setQuestionDigits(2);
    dialogs.textAnswers = {QStringLiteral("3")};
    model.chooseQuestionItem(QuestionMenu::kDivision);
    ASSERT_EQ(lines().size(), 3);
    EXPECT_TRUE(lines().at(0).contains(kDivide));
}

TEST_F(QuestionMenuTest, TestModeRefusesNewQuestionsButNotTheSettingsOrExport)
{
    model.questions().setLines({QStringLiteral("1+1=2")});
    model.setTestMode(true);
    // Items 0, 1, 2, 3 and 5 each give the same refusal text and title, and none opens a prompt.
    // The digits and export items below are still carried out while the test runs.
    for (int item : {0, 1, 2, 3, 5}) {
        dialogs.messages.clear();
        model.chooseQuestionItem(item);
        ASSERT_EQ(dialogs.messages.size(), 1) << item;
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("正式测试中，不允许重新出题!     "));
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示"));
    }
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_EQ(lines(), QStringList({QStringLiteral("1+1=2")}));
    dialogs.textAnswers = {QStringLiteral("7")};
    model.chooseQuestionItem(QuestionMenu::kDigits);
    EXPECT_EQ(model.questionDigits(), 7);
    // The save dialog returns a name with no extension, and the export appends .txt.
    dialogs.saveFileNames = {installDir.filePath(QStringLiteral("卷"))};
    model.chooseQuestionItem(QuestionMenu::kExport);
    EXPECT_TRUE(QFile::exists(installDir.filePath(QStringLiteral("卷.txt"))));
}

TEST_F(QuestionMenuTest, ImportReplacesTheListByTheStartupRules)
{
    model.questions().setLines({QStringLiteral("1+1=")});
    // Only the last two lines survive. The heading and the indented 9+9= line are dropped,
    // trailing spaces are trimmed and the comma in 12,345 is removed.
    const QString bank = writeFile(QStringLiteral("bank.txt"),
                                   QStringEncoder("GB18030").encode(QStringLiteral("第一组\r\n  9+9=\r\n125＋378=  \r\n12,345×67=\r\n")));
    dialogs.openFileNames = {bank};
    model.chooseQuestionItem(QuestionMenu::kImport);
    ASSERT_EQ(dialogs.openRequests.size(), 1);
    EXPECT_EQ(dialogs.openRequests[0].title, QStringLiteral("导入题库"));
    EXPECT_EQ(dialogs.openRequests[0].filter, QStringLiteral("文本题库 (*.txt);;所有文件 (*)"));
    EXPECT_EQ(lines(), QStringList({QStringLiteral("125＋378="), QStringLiteral("12345×67=")}));
    EXPECT_TRUE(model.questions().isShown());

    // A file that cannot be read: a message naming it, the list stays.
    dialogs.openFileNames = {installDir.filePath(QStringLiteral("没有.txt"))};
    model.chooseQuestionItem(QuestionMenu::kImport);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("没有.txt")));
    EXPECT_EQ(lines().size(), 2);

    // Cancel changes nothing.
    model.chooseQuestionItem(QuestionMenu::kImport);
    EXPECT_EQ(lines().size(), 2);
}

TEST_F(QuestionMenuTest, ExportWritesTheLinesAsTheyStandAndReportsAFailure)
{
    // The lines carry full-width signs, a mark and inner spaces. They must reach the file byte for
    // byte in GB18030, each line ending in CRLF.
    model.questions().setLines({QStringLiteral("12＋34=46"), QStringLiteral("5－3=2  √")});
    dialogs.saveFileNames = {installDir.filePath(QStringLiteral("答卷"))};
    model.chooseQuestionItem(QuestionMenu::kExport);
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests[0].title, QStringLiteral("导出题库"));
    EXPECT_EQ(dialogs.saveRequests[0].filter, QStringLiteral("文本题库 (*.txt);;所有文件 (*)"));
    QFile file(installDir.filePath(QStringLiteral("答卷.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QStringEncoder("GB18030").encode(QStringLiteral("12＋34=46\r\n5－3=2  √\r\n")));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The folder does not exist, so the write fails and one message names the file.
    dialogs.saveFileNames = {installDir.filePath(QStringLiteral("无此文件夹/答卷.txt"))};
    model.chooseQuestionItem(QuestionMenu::kExport);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("答卷.txt")));
}

TEST_F(QuestionMenuTest, StartupLoadsTheOneBankArgumentAndAClipboardQuestion)
{
    const QString bank =
        writeFile(QStringLiteral("卷.txt"), QStringLiteral("标题\r\n1+2=\r\n3+4=\r\n").toUtf8());
    // A single bank argument loads the lines after its heading without showing the list. The
    // second argument, 45×12, is split into the demonstrator's two operands and the times sign.
    model.loadStartupQuestions({bank}, QStringLiteral("45×12"));
    EXPECT_EQ(lines(), QStringList({QStringLiteral("1+2="), QStringLiteral("3+4=")}));
    EXPECT_FALSE(model.questions().isShown());
    EXPECT_EQ(model.demonstrator().operand(0), QStringLiteral("45"));
    EXPECT_EQ(model.demonstrator().operand(1), QStringLiteral("12"));
    EXPECT_EQ(model.demonstrator().operatorSign(), kTimes);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(QuestionMenuTest, StartupWithOtherArgumentsOrAnUnreadableFileLoadsNothing)
{
    const QString bank = writeFile(QStringLiteral("卷.txt"), "1+2=\r\n");
    // No case loads anything: no argument, the same bank twice, an option, a missing file, and
    // blank text. ABC is not a question either, so the demonstrator stays empty, as checked at the
    // end.
    const QStringList cases[] = {{}, {bank, bank}, {QStringLiteral("--x")}, {installDir.filePath(QStringLiteral("无.txt"))},
                                 {QStringLiteral("   ")}};
    for (const QStringList& arguments : cases) {
        model.loadStartupQuestions(arguments, QStringLiteral("ABC"));
        EXPECT_TRUE(lines().isEmpty()) << arguments.join(u' ').toStdString();
    }
    // An argument starting with a dash is skipped, so one bank after -style still loads. A null
    // second argument sets no operands.
    model.loadStartupQuestions({QStringLiteral("-style"), bank}, QString());
    EXPECT_EQ(lines(), QStringList({QStringLiteral("1+2=")}));
    // A path in quotes, as some desktops pass it: the quotes go.
    const QString spaced = writeFile(QStringLiteral("my bank.txt"), "5+6=\r\n");
    // A quote at both ends, only at the start, or only at the end is stripped in every case.
    for (const QString& argument : QStringList{u'"' + spaced + u'"', u'"' + spaced, spaced + u'"'}) {
        model.questions().setLines({});
        model.loadStartupQuestions({argument}, QString());
        EXPECT_EQ(lines(), QStringList({QStringLiteral("5+6=")})) << argument.toStdString();
    }
    // Startup shows no message, not even for the missing file above.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(model.demonstrator().operand(0), QString());
}
