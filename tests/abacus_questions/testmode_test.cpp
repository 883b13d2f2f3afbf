#include "modelfixture.h"

using namespace abacus;

using TestModeTest = QuestionsModel;

TEST_F(TestModeTest, SwitchingOnNeedsQuestions)
{
    model.toggleTestMode();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("    请出题后再设为测试模式!     "));
    EXPECT_FALSE(model.testMode());
    EXPECT_TRUE(dialogs.prompts.isEmpty());
}

TEST_F(TestModeTest, OnGreysTheDemoButtonsAndOnlyTheExactPasswordEndsIt)
{
    model.questions().setLines({QStringLiteral("12＋34=")});
    dialogs.textAnswers = {QStringLiteral("abc"), QStringLiteral("ABC"), QStringLiteral("abc")};
    model.toggleTestMode();
    EXPECT_EQ(dialogs.prompts, QStringList({QStringLiteral("请输入等下退出测试模式的密码:")}));
    EXPECT_TRUE(model.testMode());
    EXPECT_EQ(model.testMenuCaption(), QStringLiteral("测试中(&T)..."));
    EXPECT_FALSE(model.demonstrator().buttons().step);
    EXPECT_FALSE(model.demonstrator().buttons().autoDemo);

    model.toggleTestMode();  // upper case: wrong
    EXPECT_EQ(dialogs.prompts.last(), QStringLiteral("请输入你原来设置的退出本次测试交卷的密码!"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("    密码不正确，无法回到练习学习模式!      "));
    EXPECT_TRUE(model.testMode());

    model.toggleTestMode();
    EXPECT_FALSE(model.testMode());
    EXPECT_EQ(model.testMenuCaption(), QStringLiteral("开始测试(&T)"));
    EXPECT_TRUE(model.demonstrator().buttons().step);
    EXPECT_TRUE(model.demonstrator().buttons().autoDemo);
}

TEST_F(TestModeTest, AnEmptyPasswordEndsItWithOkOrCancel)
{
    model.questions().setLines({QStringLiteral("1+1=")});
    model.toggleTestMode();  // Cancel: the password is empty
    EXPECT_TRUE(model.testMode());
    model.toggleTestMode();  // Cancel again gives the empty text
    EXPECT_FALSE(model.testMode());
}

TEST_F(TestModeTest, TheEndMarksEveryAnswerAndShowsTheScore)
{
    model.questions().setLines({QStringLiteral("12＋34=46"), QStringLiteral("5－3=3"), QStringLiteral("7×8="),
                                QStringLiteral("10÷4=2.5")});
    dialogs.textAnswers = {QStringLiteral("pw"), QStringLiteral("pw")};
    model.toggleTestMode();
    model.questions().showRecord();
    model.toggleTestMode();
    EXPECT_EQ(lines(), QStringList({QStringLiteral("12＋34=46  √"), QStringLiteral("5－3=3  ×  2"),
                                    QStringLiteral("7×8=  ×  56"), QStringLiteral("10÷4=2.5  √")}));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("测试结果"));
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("共4题，答对2题，正确率50%"));
    EXPECT_TRUE(model.questions().isShown());
}

TEST_F(TestModeTest, ThePupilsAnswerIsSavedByClearingTheBoardAndDialInDoesNothing)
{
    model.questions().setLines({QStringLiteral("12＋34="), QStringLiteral("5－3=")});
    model.toggleTestMode();
    model.questions().showQuestions();
    model.questionClicked(0);
    EXPECT_TRUE(model.questions().isShown());  // the list stays in view
    model.demonstrator().dialIn();
    EXPECT_EQ(model.board().boardString(), QStringLiteral("000000000000000"));
    model.setResultText(QStringLiteral("46"));
    model.clearBoard();
    EXPECT_EQ(lines().at(0), QStringLiteral("12＋34=46"));
    EXPECT_EQ(model.questions().selectedRow(), 1);
    EXPECT_FALSE(model.demonstrator().buttons().step);
}

TEST_F(TestModeTest, PracticeCannotStartDuringATestAndARunningOneStops)
{
    model.questions().setLines({QStringLiteral("1+1="), QStringLiteral("2+2=")});
    MentalPractice& practice = model.practice();
    practice.startOrStop();
    ASSERT_TRUE(practice.isRunning());
    model.toggleTestMode();
    EXPECT_FALSE(practice.isRunning());
    EXPECT_FALSE(practice.answerEnabled());

    dialogs.messages.clear();
    practice.startOrStop();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("正式测试中，不允许使用此功能!     "));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示"));
    EXPECT_FALSE(practice.isRunning());
    // The panel can still be shown and hidden.
    model.togglePracticePanel();
    EXPECT_TRUE(practice.isShown());
    model.togglePracticePanel();
    EXPECT_FALSE(practice.isShown());
}
