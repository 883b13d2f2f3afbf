// The tools of the 工具 menu as one exchange each: what they ask, show,
// start and put on the clipboard.

#include "abacus/tools/arithmetictools.h"
#include "common/paths.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

using namespace abacus;

namespace {

// Serves the result-box text and the two operand texts from plain fields. It also records every
// guard refusal, focus request and clipboard write, so the tests can inspect what a tool did to
// the window side.
struct FakeHost : ToolsHost {
    QString resultText() const override { return result; }
    // std::array::at throws std::out_of_range for any field other than 0 or 1.
    QString operandText(int field) const override { return operands.at(field); }
    bool refusedInTest() override
    {
        // A refusal is counted only while inTest is set. The flag is returned so the tool stops,
        // and with inTest false the counter stays at zero.
        refusals += inTest ? 1 : 0;
        return inTest;
    }
    void focusFirstOperand() override { ++focusRequests; }
    void putOnClipboard(const QString& text) override { clipboard << text; }

    QString result;
    std::array<QString, 2> operands;
    bool inTest = false;
    int refusals = 0;
    int focusRequests = 0;
    QStringList clipboard;
};

// tools is declared last, so host, dialogs and desktop are already constructed when
// ArithmeticTools takes them in its initializer.
struct Tools : ::testing::Test {
    FakeHost host;
    testsupport::FakeDialogs dialogs;
    testsupport::FakeDesktop desktop;
    ArithmeticTools tools{host, dialogs, desktop};

    // Collects the text of every shown message in order, so a test can compare all of them at once
    // while ignoring titles and icons.
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& shown : dialogs.messages)
            texts << shown.text;
        return texts;
    }
};

}  // namespace

// The default answer is accepted as is. The message keeps the typed form but reduces the bracket
// (8-5) to 3. The value 25 is 2^4 = 16 plus 3√27*3 = 9.
TEST_F(Tools, ExpressionDialogShowsTheReducedExpressionAndItsValue)
{
    dialogs.textAnswers = {ArithmeticTools::kExpressionDefault};
    tools.evaluateExpression();
    // ASSERT stops the test here if no prompt appeared, so the checks that follow never index an
    // empty list.
    ASSERT_EQ(dialogs.prompts, QStringList{ArithmeticTools::kExpressionPrompt});
    EXPECT_EQ(dialogs.askTitles, QStringList{QStringLiteral("表达式计算")});
    EXPECT_EQ(dialogs.askDefaults, QStringList{QStringLiteral("2^4+3√27*(8-5)")});
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("    表达式：2^4+3√27*3 的计算结果是: 25      "));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("计算结果"));
    EXPECT_EQ(dialogs.messages[0].icon, common::MessageIcon::Information);
}

TEST_F(Tools, ExpressionDialogAnswersEveryTypedExpression)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    // An error message replaces the whole result sentence. "int((7)/2)" is echoed in its reduced
    // form 3. Text that is not an expression still gets the result sentence, with value 0.
    const Case cases[] = {
        {"10-2-3", "    表达式：10-2-3 的计算结果是: 5      "},
        {"int((7)/2)", "    表达式：3 的计算结果是: 3      "},
        {"1/0", "算式中有除以零。"},
        {"200!", "计算结果超出了数值范围。"},
        {"3√-8", "开方的被开方数必须大于零。"},
        {"abc", "    表达式：abc 的计算结果是: 0      "},
    };
    for (const Case& c : cases) {
        // dialogs lives for the whole test, so the messages are cleared each round while the
        // prompts keep piling up unchecked.
        dialogs.messages.clear();
        dialogs.textAnswers = {QString::fromUtf8(c.typed)};
        tools.evaluateExpression();
        ASSERT_EQ(dialogs.messages.size(), 1) << c.typed;
        EXPECT_EQ(dialogs.messages[0].text.toStdString(), c.message);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("计算结果"));
    }
}

TEST_F(Tools, ExpressionDialogCancelledShowsNothing)
{
    // No answer is queued, so the prompt comes back without text and the tool must show nothing
    // afterwards.
    tools.evaluateExpression();
    EXPECT_EQ(dialogs.prompts.size(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Tools, DuringATestEveryToolIsRefusedBeforeItAsksOrComputes)
{
    // With drillgen present, a missing file cannot be what keeps startDrillgen quiet; that silent
    // case is shown in DrillgenStartsOnlyWhenItsFileIsInTheInstallFolder. The trailing slash
    // matters because file paths are made by appending a name to installDir().
    common::setInstallDir(QStringLiteral(INSTALL_DIR_FOR_TESTS) + u'/');  // drillgen is there
    host.inTest = true;
    host.result = QStringLiteral("12");
    host.operands = {QStringLiteral("12"), QStringLiteral("18")};
    // The operands and two queued answers give every tool input, so any tool that got past the
    // guard would leave a trace.
    dialogs.textAnswers = {QStringLiteral("1+1"), QStringLiteral("10")};
    // Pointers to all seven menu members, each called once in the order they are listed.
    const std::array<void (ArithmeticTools::*)(), 7> items = {
        &ArithmeticTools::startDrillgen,    &ArithmeticTools::startCalculator,
        &ArithmeticTools::evaluateExpression, &ArithmeticTools::amountInCapitals,
        &ArithmeticTools::factoriseNumber,  &ArithmeticTools::findLeastCommonMultiple,
        &ArithmeticTools::findGreatestCommonDivisor};
    for (const auto item : items)
        (tools.*item)();
    // The install folder is shared state, so it is reset before the checks; a failed EXPECT does
    // not skip the reset.
    common::setInstallDir({});
    // Seven refusals means each item asked the guard once before doing anything else.
    EXPECT_EQ(host.refusals, 7);
    EXPECT_TRUE(dialogs.prompts.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());  // the guard shows its own message
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_EQ(desktop.calculatorStarts, 0);
    EXPECT_TRUE(host.clipboard.isEmpty());
}

TEST_F(Tools, CalculatorStartsOrNamesThePackagesThatProvideOne)
{
    // On the first call the fake desktop succeeds, so one start is recorded and nothing is shown.
    tools.startCalculator();
    EXPECT_EQ(desktop.calculatorStarts, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    desktop.succeed = false;
    tools.startCalculator();
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString& text = dialogs.messages[0].text;
    // A failed start must name all six packages in one message; each missing name is reported on
    // its own.
    for (const char* package : {"gnome-calculator", "kcalc", "qalculate-gtk", "galculator", "mate-calc", "x11-apps"})
        EXPECT_TRUE(text.contains(QLatin1String(package))) << package;
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("提示"));
}

// With an empty install folder nothing starts and no message appears. Once the file exists, its
// full path is started. When starting fails, kDrillgenNotStarted is the only message.
TEST_F(Tools, DrillgenStartsOnlyWhenItsFileIsInTheInstallFolder)
{
    QTemporaryDir install;
    common::setInstallDir(install.path());
    tools.startDrillgen();
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    QFile program(install.filePath(QStringLiteral("drillgen")));
    // An empty file is enough, because only the file's presence decides whether the start is
    // tried.
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    tools.startDrillgen();
    // The expected path is built from installDir() itself, so the test holds whatever form
    // setInstallDir gave the folder.
    EXPECT_EQ(desktop.started, QStringList{common::installDir() + QStringLiteral("drillgen")});
    EXPECT_TRUE(dialogs.messages.isEmpty());

    desktop.succeed = false;
    tools.startDrillgen();
    EXPECT_EQ(messageTexts(), QStringList{ArithmeticTools::kDrillgenNotStarted});
    // Resets the folder so later tests do not inherit a temporary path that is gone once install
    // is destroyed.
    common::setInstallDir({});
}

// The copy prompt offers the capital-letter text of the result box. The clipboard gets it only
// when the answer comes back unchanged.
TEST_F(Tools, AmountInCapitalsOffersTheTextAndCopiesItWhenAcceptedUnchanged)
{
    host.result = QStringLiteral("1234.56");
    const QString capitals = QStringLiteral("壹仟贰佰叁拾肆元伍角陆分");
    dialogs.textAnswers = {capitals};
    tools.amountInCapitals();
    EXPECT_EQ(dialogs.prompts, QStringList{ArithmeticTools::kCopyPrompt});
    EXPECT_EQ(dialogs.askTitles, QStringList{QStringLiteral("请复制")});
    EXPECT_EQ(dialogs.askDefaults, QStringList{capitals});
    EXPECT_EQ(host.clipboard, QStringList{capitals});
    EXPECT_TRUE(dialogs.messages.isEmpty());

    dialogs.textAnswers = {capitals + QStringLiteral("（改）")};  // edited: nothing copied
    tools.amountInCapitals();
    tools.amountInCapitals();  // cancelled
    // Neither the edited answer nor the cancelled prompt adds to the clipboard.
    EXPECT_EQ(host.clipboard.size(), 1);
}

TEST_F(Tools, AmountInCapitalsMessages)
{
    struct Case {
        const char* result;
        QString message;  // empty: none
        bool copyDialog;
    };
    // "-5" and "abc" show the invalid-number message and then still open a copy prompt with empty
    // text. Blanks alone open that prompt with no message. "12.5E+3" counts as having too many
    // decimals. A 17-digit integer part is too large, with or without decimals.
    const Case cases[] = {
        {"", ArithmeticTools::kEmptyResultBox, false},
        {"1.234", ArithmeticTools::kTooManyDecimals, false},
        {"12.5E+3", ArithmeticTools::kTooManyDecimals, false},
        {"-5", ArithmeticTools::kInvalidNumber, true},
        {"abc", ArithmeticTools::kInvalidNumber, true},
        {"   ", QString(), true},
        {"10000000000000000", ArithmeticTools::kAmountTooLarge, false},
        {"12345678901234567.5", ArithmeticTools::kAmountTooLarge, false},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        // Prompts and defaults are cleared each round because their counts are checked per case.
        dialogs.prompts.clear();
        dialogs.askDefaults.clear();
        host.result = QString::fromUtf8(c.result);
        tools.amountInCapitals();
        // An empty message in the table means no message at all; otherwise it must be the only
        // one, with the title 提示.
        EXPECT_EQ(messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.result;
        for (const auto& shown : dialogs.messages)
            EXPECT_EQ(shown.title, QStringLiteral("提示"));
        EXPECT_EQ(dialogs.prompts.size(), c.copyDialog ? 1 : 0) << c.result;
        if (c.copyDialog) {
            EXPECT_EQ(dialogs.askDefaults, QStringList{QString()});
        }
    }
    // The empty copy dialog, cancelled or not, leaves the clipboard alone.
    EXPECT_TRUE(host.clipboard.isEmpty());
}

TEST_F(Tools, FactorisationShowsAndCopiesTheFactors)
{
    // The answer 360 is factorised into 2 × 2 × 2 × 3 × 3 × 5.
    dialogs.textAnswers = {QStringLiteral("360")};
    tools.factoriseNumber();
    EXPECT_EQ(dialogs.askTitles, QStringList{QStringLiteral("分解自然数")});
    EXPECT_EQ(dialogs.askDefaults, QStringList{QStringLiteral("10")});
    // The clipboard gets the bare factorisation text. The message adds a heading, CRLF, two more
    // leading blanks and trailing blanks.
    EXPECT_EQ(host.clipboard, QStringList{QStringLiteral(" 360= 2× 2× 2× 3× 3× 5")});
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("分解结果为:\r\n   360= 2× 2× 2× 3× 3× 5    "));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("分解自然数"));
}

TEST_F(Tools, FactorisationOutsideItsRangeDoesNothing)
{
    // Zero, 10^8 (one past the range), a non-number and an empty answer are each ignored without a
    // message. No count of prompts is checked here.
    dialogs.textAnswers = {QStringLiteral("0"), QStringLiteral("100000000"), QStringLiteral("abc"), QString()};
    for (int i = 0; i < 4; ++i)
        tools.factoriseNumber();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(host.clipboard.isEmpty());
}

TEST(SolvePair, OperandFieldsToAnswer)
{
    using Kind = PairAnswer::Kind;
    struct Case {
        const char* first;
        const char* second;
        Kind kind;
        const char* lcm;
        const char* gcd;
    };
    // "12." and "1e3" pass as integers, but "2.0" and "25E-1" do not. Unparsable "abc" counts as
    // zero, not as a non-integer. Values past 32 bits are exact: 2147483647 and 2147483646 are
    // coprime, so their lcm is their product. Two coprime 18-digit numbers give a 36-digit lcm,
    // while 19 digits are refused.
    const Case cases[] = {
        {"4", "6", Kind::Value, "12", "2"},
        {"12", "18", Kind::Value, "36", "6"},
        {"12.", "18", Kind::Value, "36", "6"},  // nothing after the point
        {"-4", "6", Kind::Value, "12", "2"},
        {"1e3", "10", Kind::Value, "1000", "10"},
        {"2147483647", "2147483646", Kind::Value, "4611686011984936962", "1"},
        {"3000000000", "6", Kind::Value, "3000000000", "6"},
        {"2147483648", "2", Kind::Value, "2147483648", "2"},
        {"-2147483649", "2", Kind::Value, "4294967298", "1"},
        // 18 digits, exact: no double in between.
        {"999999999999999999", "999999999999999998", Kind::Value, "999999999999999997000000000000000002", "1"},
        {"123456789012345678", "2", Kind::Value, "123456789012345678", "2"},
        {"999999999999999999", "-999999999999999999", Kind::Value, "999999999999999999", "999999999999999999"},
        {"1000000000000000000", "2", Kind::NotIntegers, "", ""},  // 19 digits
        {"2.5", "4", Kind::NotIntegers, "", ""},
        {"4", "2.0", Kind::NotIntegers, "", ""},
        {"", "4", Kind::NotIntegers, "", ""},
        {"4", "", Kind::NotIntegers, "", ""},
        {"25E-1", "4", Kind::NotIntegers, "", ""},
        {"0", "5", Kind::ZeroOperand, "", ""},
        {"5", "0", Kind::ZeroOperand, "", ""},
        {"abc", "5", Kind::ZeroOperand, "", ""},
    };
    for (const Case& c : cases) {
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        // Each pair goes to both tools, which must agree on the kind of answer.
        const PairAnswer lcm = solvePair(PairTool::LeastCommonMultiple, first, second);
        const PairAnswer gcd = solvePair(PairTool::GreatestCommonDivisor, first, second);
        EXPECT_EQ(lcm.kind, c.kind) << c.first << " " << c.second;
        EXPECT_EQ(gcd.kind, c.kind) << c.first << " " << c.second;
        // The value is compared only for Value answers; for the other kinds it is left unchecked.
        if (c.kind == Kind::Value) {
            EXPECT_EQ(lcm.value, QString::fromUtf8(c.lcm)) << c.first << " " << c.second;
            EXPECT_EQ(gcd.value, QString::fromUtf8(c.gcd)) << c.first << " " << c.second;
        }
    }
}

// The message echoes the field texts as typed and ends in four blanks. A valid answer moves no
// focus.
TEST_F(Tools, PairToolsShowTheFieldTextsAndTheValue)
{
    host.operands = {QStringLiteral("12"), QStringLiteral("18")};
    tools.findLeastCommonMultiple();
    tools.findGreatestCommonDivisor();
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("12与18两数的最小公倍数是:36    "));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("求解最小公倍数"));
    EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("12与18两数的最大公因数是:6    "));
    EXPECT_EQ(dialogs.messages[1].title, QStringLiteral("求解最大公因数"));
    EXPECT_EQ(host.focusRequests, 0);
}

TEST_F(Tools, PairToolsAskForIntegersAndFocusTheFirstField)
{
    host.operands = {QStringLiteral("2.5"), QStringLiteral("4")};
    tools.findLeastCommonMultiple();
    tools.findGreatestCommonDivisor();
    // Each tool shows kIntegersWanted once and moves the focus to the first operand once, which
    // makes two of each.
    EXPECT_EQ(messageTexts(), QStringList(2, ArithmeticTools::kIntegersWanted));
    EXPECT_EQ(host.focusRequests, 2);

    dialogs.messages.clear();
    // A zero operand shows no message in the window at all, while the command line reports it.
    host.operands = {QStringLiteral("0"), QStringLiteral("4")};
    tools.findLeastCommonMultiple();
    tools.findGreatestCommonDivisor();
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
