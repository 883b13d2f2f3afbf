// 计算 and 字频统计 on editor texts.

#include "drillgen/editor/editortools.h"

#include <gtest/gtest.h>

using namespace drillgen;

namespace {

// One row for calculateSelection: the name labels the generated test, the selection is the editor
// text handed in, and the message is the full expected text, trailing spaces included.
struct CalculationCase {
    const char* name;
    QString selection;
    QString message;
};

// Lets gtest print a failing case by its name rather than by its QString members.
void PrintTo(const CalculationCase& c, std::ostream* out) { *out << c.name; }

class CalculateSelection : public ::testing::TestWithParam<CalculationCase> {};

// Expected for any selection that holds a line break: two lines, a single trailing \n, a lone \r,
// or the paragraph separator U+2029.
const QString kOneLine = QStringLiteral("只能选择一行题目才可以计算!    ");

// Results drop trailing zeros, so 10÷4 prints 2.5 while 12.34+1.05 keeps 13.39. The comma in 1,234
// is read as digit grouping, so 1234÷2 gives 617. An empty selection counts as 0 rather than being
// refused.
const CalculationCase kCalculationCases[] = {
    {"Multiplication", "12×34=", "选定表达式计算结果为：408     "},
    {"DivisionWithGrouping", "1,234÷2=", "选定表达式计算结果为：617     "},
    {"AdditionSubtractionItem", "123+456-78+90=", "选定表达式计算结果为：591     "},
    {"TwoDecimals", "12.34+1.05=", "选定表达式计算结果为：13.39     "},
    {"DecimalQuotient", "10÷4=", "选定表达式计算结果为：2.5     "},
    {"EmptySelectionIsZero", "", "选定表达式计算结果为：0     "},
    {"TwoLines", "1+2=\n3+4=", kOneLine},
    {"ALineBreakAtTheEnd", "1+2=\n", kOneLine},
    {"ParagraphSeparator", QStringLiteral("1+2=") + QChar(0x2029), kOneLine},
    {"CarriageReturn", "1+2=\r", kOneLine},
    {"DivisionByZero", "5÷0=", "选定的题目无法计算：算式中有除以零。    "},
};

TEST_P(CalculateSelection, ShowsTheValueOrWhyNot)
{
    const CalculationCase& c = GetParam();
    const ToolMessage message = calculateSelection(c.selection);
    EXPECT_EQ(message.text, c.message);
    // Success and refusal share this one title.
    EXPECT_EQ(message.title, QStringLiteral("提示"));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculateSelection, ::testing::ValuesIn(kCalculationCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Trace: the digits are 1, 2, 2, 3, 3, 3, 1 and 9, so 1 and 2 occur twice, 3 three times and 9
// once. Rows run by count ascending with ties broken by digit. Zero counts print a blank instead
// of 0. The average 0.8 is the total of 8 divided by the ten digit rows.
TEST(DigitFrequency, ListsTheDigitsRarestFirstTiesByDigit)
{
    const ToolMessage message = digitFrequency(QStringLiteral("1+22=\r\n\r\n333×1=\r\n\r\n9"));
    EXPECT_EQ(message.title, QStringLiteral("数字个数统计"));
    EXPECT_EQ(message.text, QStringLiteral("本次出题数字字符出现频率统计结果如下：    \r\n\r\n"
                                           "0:  个\r\n4:  个\r\n5:  个\r\n6:  个\r\n7:  个\r\n8:  个\r\n"
                                           "9: 1 个\r\n1: 2 个\r\n2: 2 个\r\n3: 3 个\r\n"
                                           "\r\n累计：8 个字，平均: 0.8 个/字"));
}

TEST(DigitFrequency, AnEmptyTextCountsNothing)
{
    // A null QString still lists all ten digits, each with a blank count, and the average is
    // printed as 0.
    const ToolMessage message = digitFrequency(QString());
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("本次出题数字字符出现频率统计结果如下：    \r\n\r\n0:  个\r\n1:  个\r\n")));
    EXPECT_TRUE(message.text.endsWith(QStringLiteral("9:  个\r\n\r\n累计：0 个字，平均: 0 个/字")));
}

TEST(DigitFrequency, CountsOnlyAsciiDigits)
{
    // Full-width digits and the Chinese numeral are skipped; only '4' counts, so 1 divided by ten
    // rows gives 0.1.
    const ToolMessage message = digitFrequency(QStringLiteral("１２三4"));
    EXPECT_TRUE(message.text.endsWith(QStringLiteral("4: 1 个\r\n\r\n累计：1 个字，平均: 0.1 个/字")));
}

}  // namespace
