/*
 * Tests the answers worked out for generated items. addSubAnswer sums the signed rows of an
 * addition item, and mulAnswer and divAnswer read "a×b=" and "a÷b=" with grouping commas ignored.
 * All three work exactly, past what a double holds. Products and quotients round half up to two
 * decimals. Empty or unreadable items and division by zero give an empty answer. The default form
 * drops trailing zeros and a bare point, while AnswerForm::Printed writes the decimals out.
 * sheetAnswers gives one answer per item of a sheet, in item order.
 */
#include "drillgen/generator/answers.h"
#include "drillgen/generator/sheet.h"
#include "testlevels.h"

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

struct Case {
    // Item text as a sheet holds it, with its rows split by line breaks.
    const char* item;
    // The expected answer; an empty string means no answer.
    const char* answer;
};

}  // namespace

TEST(Answers, AdditionAndSubtractionGiveTheExactSum)
{
    // A row that is not a number empties the whole answer instead of giving a partial sum.
    const Case cases[] = {
        {"123\r\n456\r\n-78\r\n90", "591"},
        {"5", "5"},
        {"12.34\r\n1.05\r\n-3.39", "10"},     // whole result: no point
        {"12.34\r\n1.06", "13.4"},            // no trailing zero
        {"1.01\r\n-1.00\r\n0.04", "0.05"},    // "0" before the point
        {"999999999999999\r\n999999999999999\r\n999999999999999", "2999999999999997"},  // beyond a double's 15 digits
        {"99999999999999.99\r\n0.01", "100000000000000"},
        {"123\n456\n", "579"},                // line feeds alone, a final break
        {"", ""},
        {"12\r\nabc", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addSubAnswer(QString::fromUtf8(c.item)).toStdString(), c.answer) << c.item;
}

TEST(Answers, ProductsRoundHalfUpToTwoDecimals)
{
    // After rounding, trailing zeros and a bare point go: 0.3015 rounds to 0.30 and is written
    // 0.3.
    const Case cases[] = {
        {"12×34=", "408"},
        {"1,234×5,678=", "7006652"},                          // grouping is ignored
        {"0.45×0.67=", "0.3"},                                // 0.3015
        {"0.35×0.17=", "0.06"},                               // 0.0595
        {"0.25×0.02=", "0.01"},                               // 0.0050 exactly: a half rounds up
        {"0.07×0.07=", "0"},                                  // 0.0049
        {"1.23×4.05=", "4.98"},                               // 4.9815
        {"9,999,999.99×9,999,999.99=", "99999999800000"},     // 99999999800000.0001
        {"999,999,999×999,999,999=", "999999998000000001"},   // exact where a double is not
        {"", ""},
        {"12×=", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mulAnswer(QString::fromUtf8(c.item)).toStdString(), c.answer) << c.item;
}

TEST(Answers, QuotientsRoundHalfUpToTwoDecimals)
{
    // 999,999,999,999,999÷7 is 142857142857142.714…; its 17 significant digits after rounding need
    // exact decimal work.
    const Case cases[] = {
        {"1,234÷2=", "617"},
        {"10÷3=", "3.33"},
        {"20÷3=", "6.67"},
        {"9÷8=", "1.13"},          // 1.125: a half rounds up
        {"1÷16=", "0.06"},         // 0.0625
        {"100÷400=", "0.25"},
        {"1÷200=", "0.01"},        // 0.005
        {"1÷201=", "0"},
        {"999,999,999,999,999÷7=", "142857142857142.71"},
        {"5÷0=", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(divAnswer(QString::fromUtf8(c.item)).toStdString(), c.answer) << c.item;
}

TEST(Answers, EveryItemOfAGeneratedSheetHasItsAnswerInItemOrder)
{
    // A fixed seed makes the same sheet on every run.
    SeededRandom random(5);
    const Sheet sheet = generateSheet(testlevels::checked(testlevels::named(QStringLiteral("测试二级")).fields()), random);
    const SheetAnswers answers = sheetAnswers(sheet);
    ASSERT_EQ(answers.addSub.size(), sheet.addSubItems.size());
    ASSERT_EQ(answers.mul.size(), sheet.mulItems.size());
    ASSERT_EQ(answers.div.size(), sheet.divItems.size());
    for (qsizetype i = 0; i < sheet.addSubItems.size(); ++i)
        EXPECT_EQ(answers.addSub.at(i), addSubAnswer(sheet.addSubItems.at(i)));
    for (qsizetype i = 0; i < sheet.mulItems.size(); ++i) {
        // An empty item slot has an empty answer and a filled one has a non-empty answer.
        EXPECT_EQ(answers.mul.at(i).isEmpty(), sheet.mulItems.at(i).isEmpty());
        EXPECT_EQ(answers.mul.at(i), mulAnswer(sheet.mulItems.at(i)));
    }
    // Quotients are checked only for being present where their items are.
    for (qsizetype i = 0; i < sheet.divItems.size(); ++i)
        EXPECT_EQ(answers.div.at(i).isEmpty(), sheet.divItems.at(i).isEmpty());
}

// The papers print × and ÷ answers with both decimals and a sum with as many
// decimals as the most any of its numbers has; the values stay the exact ones.
TEST(Answers, PrintedFormWritesTheDecimalsOut)
{
    // × and ÷ always print two decimals. A sum prints as many as the most any of its rows has:
    // 118,000.40 plus 89 prints 118089.40, while 118,000.4 plus 89 prints 118089.4.
    const struct {
        const char* item;
        const char* printed;
    } mul[] = {{"12×34=", "408.00"},     {"0.45×0.67=", "0.30"},  {"0.07×0.07=", "0.00"},
               {"1.23×4.05=", "4.98"},   {"2,866.1×3=", "8598.30"}, {"999,999,999×999,999,999=", "999999998000000001.00"}},
      div[] = {{"1÷2=", "0.50"}, {"1,234÷2=", "617.00"}, {"10÷3=", "3.33"}, {"1÷201=", "0.00"}},
      addSub[] = {{"123\r\n456", "579"},
                  {"118,000.4\r\n89", "118089.4"},
                  {"118,000.40\r\n89", "118089.40"},      // two decimals written: two printed
                  {"12.34\r\n1.06", "13.40"},
                  {"12.34\r\n1.05\r\n-3.39", "10.00"},
                  {"1.5\r\n-3", "-1.5"},
                  {"0.01\r\n-0.06", "-0.05"},
                  {"-0.5", "-0.5"},
                  {"", ""}};
    for (const auto& c : mul)
        EXPECT_EQ(mulAnswer(QString::fromUtf8(c.item), AnswerForm::Printed).toStdString(), c.printed) << c.item;
    for (const auto& c : div)
        EXPECT_EQ(divAnswer(QString::fromUtf8(c.item), AnswerForm::Printed).toStdString(), c.printed) << c.item;
    for (const auto& c : addSub)
        EXPECT_EQ(addSubAnswer(QString::fromUtf8(c.item), AnswerForm::Printed).toStdString(), c.printed) << c.item;
    // Division by zero stays empty in the printed form too.
    EXPECT_EQ(divAnswer("5÷0=", AnswerForm::Printed), "");
}
