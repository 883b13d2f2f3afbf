/*
 * Tests for mental-arithmetic practice through the full model. A run goes from startOrStop through
 * answers typed key by key, with each answer marking its line in the question list, and ends with
 * a verdict message or a stop. Statistics live in MentalPractice and survive a stop and restart,
 * but not a finished run or a new list. Messages and sounds are read back from the recording
 * dialogs and from the model's queued effects.
 */
#include "modelfixture.h"

#include "abacus/questions/marking.h"

using namespace abacus;

namespace {

struct PracticeTest : QuestionsModel {
    // A reference into the fixture's model, valid for the whole test.
    MentalPractice& practice = model.practice();

    // Types an answer key by key at the end of the box, then Enter.
    void answer(const QString& text)
    {
        for (QChar c : text) {
            // Only keys that typeAnswerKey accepts reach the box, so typing here follows the same
            // rules as the keyboard.
            if (practice.typeAnswerKey(c, int(practice.answer().size())))
                practice.setAnswer(practice.answer() + c);
        }
        // Enter is sent at the end of the answer, which marks the line and moves on to the next
        // question.
        practice.typeAnswerKey(u'\r', int(practice.answer().size()));
    }
    // The sounds queued since the last call.
    QStringList soundsPlayed()
    {
        QStringList names;
        // takeAll empties the queue, so each call sees only the effects since the previous one.
        // Only the file name is kept, so the install path does not matter.
        for (const Effect& effect : model.presentation().takeAll()) {
            if (effect.kind == Effect::Kind::Sound)
                names << effect.text.section(u'/', -1);
        }
        return names;
    }
};

}  // namespace

TEST_F(PracticeTest, StartWithAnEmptyListOnlyTells)
{
    // No lines: starting only shows a message, and nothing runs or changes caption.
    practice.startOrStop();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("    请先点击菜单设置题目难度并出题后再使用本功能，你也可以使用导入题库功能导入自己设定的题目，"
                             "并且支持加减乘除混合运算的!     "));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示“"));
    EXPECT_FALSE(practice.isRunning());
    EXPECT_EQ(practice.buttonCaption(), QStringLiteral("开始(&S)"));
}

TEST_F(PracticeTest, AllRightGivesTheBestVerdictAndAFreshNextRun)
{
    model.questions().setLines({QStringLiteral("123＋456="), QStringLiteral("12+34-5*2="), QStringLiteral("0.1+0.2=")});
    practice.startOrStop();
    EXPECT_EQ(practice.buttonCaption(), QStringLiteral("结束(&S)"));
    EXPECT_TRUE(practice.answerEnabled());
    EXPECT_TRUE(practice.clock().isActive());
    EXPECT_EQ(practice.question(), QStringLiteral("123＋456="));
    // Starting loads the first question into the demonstrator's operand fields, just as clicking
    // its line would.
    EXPECT_EQ(model.demonstrator().operand(0), QStringLiteral("123"));  // loaded as a click would
    answer(QStringLiteral("579"));
    EXPECT_EQ(practice.question(), QStringLiteral("12+34-5*2="));
    answer(QStringLiteral("36"));
    answer(QStringLiteral("0.3"));
    EXPECT_EQ(lines(), QStringList({QStringLiteral("123＋456=579  √"), QStringLiteral("12+34-5*2=36  √"),
                                    QStringLiteral("0.1+0.2=0.3  √")}));
    // All three right, including 0.1 + 0.2 = 0.3, which is checked exactly.
    EXPECT_EQ(practice.rateText(), QStringLiteral("100"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("你已做完所有题目，恭喜，你本次的练习成绩非常优秀，你可以继续其它的练习了!    "));
    EXPECT_FALSE(practice.isRunning());
    EXPECT_FALSE(practice.answerEnabled());
    EXPECT_FALSE(practice.clock().isActive());
    // After the last line the run ends by itself, the timer stops, and the selection goes back to
    // the first line.
    EXPECT_EQ(model.questions().selectedRow(), 0);

    // A tick after the end must not carry over: the next start resets answered, rate and time to
    // 0.
    practice.tick();
    practice.startOrStop();  // fresh: everything at 0
    EXPECT_EQ(practice.answeredText(), QStringLiteral("0"));
    EXPECT_EQ(practice.rateText(), QStringLiteral("0"));
    EXPECT_EQ(practice.elapsedSeconds(), 0);
}

TEST_F(PracticeTest, AWrongAnswerShowsTheCorrectEquation)
{
    model.questions().setLines({QStringLiteral("123＋456="), QStringLiteral("1+1=")});
    practice.startOrStop();
    answer(QStringLiteral("578"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("    哎呀，马虎了吧，看清楚了，正确答案是：     \r\n123＋456=579       "));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("错了"));
    EXPECT_EQ(dialogs.messages[0].icon, common::MessageIcon::Warning);
    EXPECT_EQ(lines().at(0), QStringLiteral("123＋456=579  ×"));
    EXPECT_TRUE(soundsPlayed().contains(QStringLiteral("错.WAV")));
    EXPECT_EQ(practice.correctText(), QStringLiteral("0"));
    EXPECT_EQ(practice.answeredText(), QStringLiteral("1"));
    EXPECT_EQ(practice.question(), QStringLiteral("1+1="));
    // After a wrong answer the run moves on to the next line with an empty box.
    EXPECT_EQ(practice.answer(), QString());
}

TEST_F(PracticeTest, VerdictsByRate)
{
    const std::pair<int, const char*> cases[] = {
        {4, "恭喜"}, {3, "唉呀"}, {2, "呜呜"},  // of 4: 100, 75, 50
    };
    for (const auto& [right, start] : cases) {
        model.questions().setLines({QStringLiteral("1+1="), QStringLiteral("1+2="), QStringLiteral("1+3="),
                                    QStringLiteral("1+4=")});
        dialogs.messages.clear();
        practice.startOrStop();
        for (int i = 0; i < 4; ++i)
            answer(i < right ? QString::number(i + 2) : QStringLiteral("0"));
        ASSERT_FALSE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.messages.last().text.startsWith(QStringLiteral("你已做完所有题目，") + QString::fromUtf8(start)))
            << dialogs.messages.last().text.toStdString();
    }
}

TEST_F(PracticeTest, StopAndStartResumesWithTheStatistics)
{
    model.questions().setLines({QStringLiteral("1+1="), QStringLiteral("1+2="), QStringLiteral("1+3=")});
    practice.startOrStop();
    answer(QStringLiteral("2"));
    practice.tick();
    // Hiding and showing the panel does not end the run.
    model.togglePracticePanel();  // hidden and shown again: the run goes on
    model.togglePracticePanel();
    EXPECT_TRUE(practice.isRunning());
    EXPECT_TRUE(practice.clock().isActive());
    practice.startOrStop();  // stop
    EXPECT_FALSE(practice.clock().isActive());
    EXPECT_FALSE(practice.answerEnabled());
    // Restarting after a stop resumes: the answered count and the one second ticked are kept, and
    // the run goes on from the next unanswered line.
    practice.startOrStop();  // resume at the second line
    EXPECT_EQ(practice.question(), QStringLiteral("1+2="));
    EXPECT_EQ(practice.answeredText(), QStringLiteral("1"));
    EXPECT_EQ(practice.elapsedSeconds(), 1);
}

TEST_F(PracticeTest, TheClockShowsHoursMinutesSecondsAndTheAverage)
{
    model.questions().setLines({QStringLiteral("1+1="), QStringLiteral("1+2="), QStringLiteral("1+3=")});
    practice.startOrStop();
    practice.tick();
    // With nothing answered the average is "0", not a division by zero.
    EXPECT_EQ(practice.averageText(), QStringLiteral("0"));  // nothing answered yet
    answer(QStringLiteral("2"));
    answer(QStringLiteral("3"));
    for (int s = 1; s < 65; ++s)
        practice.tick();
    EXPECT_EQ(practice.elapsedText(), QStringLiteral("00:01:05"));
    EXPECT_EQ(practice.averageText(), QStringLiteral("32.5秒/题"));
    for (int s = 65; s < 3725; ++s)
        practice.tick();
    EXPECT_EQ(practice.elapsedText(), QStringLiteral("01:02:05"));
    EXPECT_EQ(practice.clock().interval(), 1000);
}

TEST_F(PracticeTest, QuestionsTooLongForThePanel)
{
    // Six-digit operands are no longer refused; what the panel cannot show is.
    const QString tooLong = QStringLiteral("1234567890＋1234567890－1234567890＋12345678=");
    model.questions().setLines({QStringLiteral("123456＋654321="), tooLong});
    practice.startOrStop();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(practice.isRunning());
    // The first line fits, so the run starts even though a later line is too long.
    practice.stop();

    model.questions().setLines({tooLong});
    practice.startOrStop();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // When the first line cannot be shown, the run is refused at once and the timer never starts.
    EXPECT_EQ(dialogs.messages[0].text, MentalPractice::kTooLongAtStart);
    EXPECT_FALSE(practice.isRunning());
    EXPECT_FALSE(practice.clock().isActive());

    model.questions().setLines({QStringLiteral("1+1="), tooLong});
    dialogs.messages.clear();
    practice.startOrStop();
    answer(QStringLiteral("2"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Reaching a too-long line mid-run stops the run with its own message. The answer box stays
    // enabled and keeps the last typed text.
    EXPECT_EQ(dialogs.messages[0].text, MentalPractice::kTooLongNext);
    EXPECT_FALSE(practice.isRunning());
    EXPECT_FALSE(practice.clock().isActive());
    EXPECT_TRUE(practice.answerEnabled());  // the box keeps its text
    EXPECT_EQ(practice.answer(), QStringLiteral("2"));
}

TEST_F(PracticeTest, KeysOfTheAnswerBox)
{
    model.questions().setLines({QStringLiteral("12－34="), QStringLiteral("1+1=")});
    practice.startOrStop();
    struct Case {
        char16_t key;
        int caret, selected;
        const char* answer;
        bool enters;
    };
    // Digits, "." and backspace go in, while letters, spaces and "+" do not. A minus goes in only
    // at the front and only when there is none yet, unless the selection covers the old one, as
    // with caret 0 and 2 selected in "-5". No digit may go in front of a minus. Enter in an empty
    // box is refused.
    const Case cases[] = {
        {u'1', 0, 0, "", true},    {u'.', 0, 0, "", true},   {u'\b', 0, 0, "", true},  {u'a', 0, 0, "", false},
        {u' ', 0, 0, "", false},   {u'+', 0, 0, "", false},  {u'-', 0, 0, "", true},   {u'-', 1, 0, "5", false},
        {u'-', 0, 0, "5", true},   {u'-', 0, 0, "-5", false}, {u'7', 0, 0, "-5", false}, {u'7', 1, 0, "-5", true},
        {u'-', 0, 2, "-5", true},  {u'\r', 0, 0, "", false},
    };
    for (const Case& c : cases) {
        practice.setAnswer(QString::fromUtf8(c.answer));
        EXPECT_EQ(practice.typeAnswerKey(QChar(c.key), c.caret, c.selected), c.enters)
            << int(c.key) << " at " << c.caret << " in " << c.answer;
    }
    // The refused Enter above did not count as an answer.
    EXPECT_EQ(practice.answeredText(), QStringLiteral("0"));  // Enter in an empty box
    // Across all the key cases only two sounds are queued, in this order.
    EXPECT_EQ(soundsPlayed(), QStringList({QStringLiteral("1.wav"), QStringLiteral("点.wav")}));
    // frontCaret is the first place a digit may go: after a leading minus, otherwise 0.
    EXPECT_EQ(MentalPractice::frontCaret(QStringLiteral("-12")), 1);
    EXPECT_EQ(MentalPractice::frontCaret(QStringLiteral("12")), 0);

    practice.setAnswer(QStringLiteral("-22"));
    practice.typeAnswerKey(u'\r', 3);
    // A negative answer typed with its minus marks 12－34 right.
    EXPECT_EQ(lines().at(0), QStringLiteral("12－34=-22  √"));
}

TEST_F(PracticeTest, AWrongAnswerShowsTheExactValueAndTheRoundingRule)
{
    model.questions().setLines({QStringLiteral("7÷3="), QStringLiteral("7÷3="), QStringLiteral("10÷4="),
                                QStringLiteral("448091238.350338＋777076297.246121=")});
    practice.startOrStop();
    answer(QStringLiteral("2.3"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The wrong-answer message for 7÷3 shows the full value followed by the two-decimal rounding
    // note.
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("    哎呀，马虎了吧，看清楚了，正确答案是：     \r\n7÷3=2.333333333333"
                             "（按四舍五入保留两位小数：2.33）       "));
    answer(QStringLiteral("2.333"));  // rounded to its own decimals: right
    answer(QStringLiteral("2.4"));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1].text,
              QStringLiteral("    哎呀，马虎了吧，看清楚了，正确答案是：     \r\n10÷4=2.5       "));
    answer(QStringLiteral("1225167535.59646"));  // the last digit wrong, as a double would not see
    // Each line is marked with the full correct value, whatever was typed, and then its mark. Only
    // the second 7÷3 counts as right.
    EXPECT_EQ(lines(), QStringList({QStringLiteral("7÷3=2.333333333333  ×"), QStringLiteral("7÷3=2.333333333333  √"),
                                    QStringLiteral("10÷4=2.5  ×"),
                                    QStringLiteral("448091238.350338＋777076297.246121=1225167535.596459  ×")}));
    EXPECT_EQ(practice.correctText(), QStringLiteral("1"));
}

TEST_F(PracticeTest, AQuestionThatCannotBeWorkedIsNotCounted)
{
    model.questions().setLines({QStringLiteral("1/0="), QStringLiteral("1+1=")});
    practice.startOrStop();
    answer(QStringLiteral("0"));
    // An unworkable line is marked as such, counts neither as answered nor as wrong, and shows no
    // message.
    EXPECT_EQ(lines().at(0), QStringLiteral("1/0=  ?  无法计算"));
    EXPECT_EQ(practice.answeredText(), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(practice.question(), QStringLiteral("1+1="));
    answer(QStringLiteral("2"));
    EXPECT_EQ(practice.answeredText(), QStringLiteral("1"));
    EXPECT_EQ(practice.correctText(), QStringLiteral("1"));
}

// A new list during a run: the run stops first and the next start is a fresh
// run over the new list, whose line 1 stands in the operand fields.
TEST_F(PracticeTest, ANewListStopsTheRunAndLoadsItsFirstLine)
{
    const QString bank = writeFile(QStringLiteral("bank.txt"), "45×12=\r\n7+8=\r\n");
    model.questions().setLines({QStringLiteral("123＋456="), QStringLiteral("1+1="), QStringLiteral("2+2=")});
    // Each item replaces the list: addition and multiplication read the count 3 from the text
    // dialog, and import opens the prepared bank file. The run is started and one line answered
    // first, so each item has a live run to stop.
    for (int item : {QuestionMenu::kAddition, QuestionMenu::kImport, QuestionMenu::kMultiplication}) {
        practice.startOrStop();
        answer(QStringLiteral("579"));
        ASSERT_TRUE(practice.isRunning());
        dialogs.textAnswers = {QStringLiteral("3")};
        dialogs.openFileNames = {bank};
        model.chooseQuestionItem(item);
        EXPECT_FALSE(practice.isRunning()) << item;
        EXPECT_FALSE(practice.clock().isActive()) << item;
        EXPECT_EQ(model.questions().selectedRow(), 0) << item;
        const QString first = lines().at(0);
        // The demonstrator shows the first new line: its first operand and sign lead the line, and
        // its second operand appears in it.
        EXPECT_TRUE(first.startsWith(model.demonstrator().operand(0) + model.demonstrator().operatorSign()))
            << item << " " << first.toStdString();
        EXPECT_TRUE(first.contains(model.demonstrator().operand(1))) << item;
        practice.startOrStop();  // a fresh run
        EXPECT_EQ(practice.answeredText(), QStringLiteral("0")) << item;
        EXPECT_EQ(practice.question(), questionPart(first)) << item;
        practice.stop();
        // The original list is restored so the next item again starts from a run over the same
        // three lines.
        model.questions().setLines({QStringLiteral("123＋456="), QStringLiteral("1+1="), QStringLiteral("2+2=")});
    }
    // A count of 0 empties the list and the operand fields with it.
    dialogs.textAnswers = {QStringLiteral("0")};
    // The answer "0" to the count dialog empties the list and clears both operand fields.
    model.chooseQuestionItem(QuestionMenu::kAddition);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(model.demonstrator().operand(0).isEmpty());
    EXPECT_TRUE(model.demonstrator().operand(1).isEmpty());
}
