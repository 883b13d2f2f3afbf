#include "common/numbers.h"
#include "evaluator/compute.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using Compute::Failure;

namespace {

struct Case {
    const char16_t* text;
    double value;
    Failure failure = Failure::None;
    const char16_t* reduced = nullptr;  // the text handed back, when checked
};

void expectCase(const Case& c)
{
    const QString original = QString::fromUtf16(c.text);
    QString text = original;
    const Compute::Result result = Compute::evaluate(text);
    SCOPED_TRACE(original.toStdString());
    EXPECT_EQ(result.failure, c.failure);
    if (c.failure == Failure::None) {
        EXPECT_EQ(result.value, c.value) << "as text " << common::numberText(result.value).toStdString();
    } else {
        EXPECT_EQ(text, original) << "a failure leaves the text as it was";
    }
    if (c.reduced) {
        EXPECT_EQ(text.toStdString(), QString::fromUtf16(c.reduced).toStdString());
    }
}

QString repeated(const QString& piece, int times)
{
    QString text;
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

}  // namespace

TEST(Evaluate, EdgeCasesOfTheRules)
{
    const Case cases[] = {
        {u"", 0, Failure::None, u""},
        {u"5", 5},
        {u"-5", -5},
        {u"--5", 5},
        {u"2^4+3√27*(8-5)", 25, Failure::None, u"2^4+3√27*3"},
        {u"10-2-3", 5},
        {u"10-2+3", 11},
        {u"8/4/2", 1},
        {u"2*3/4", 1.5},
        {u"2^3^2", 512},
        {u"(2-5)*3", -9, Failure::None, u"-3*3"},
        {u"2*(2-5)", -6, Failure::None, u"2*-3"},
        {u"10-(2-5)", 13, Failure::None, u"10--3"},
        {u"((1+2)*3)", 9, Failure::None, u"9"},
        {u"()", 0, Failure::None, u"0"},
        {u"2+(5", 2, Failure::None, u"2+0"},
        {u"9!", 362880},
        {u"0!", 1},
        {u"2.5!", 2},
        {u"-3!", 1},
        {u"5!3", 120},
        {u"∑10", 55},
        {u"3∑4", 10},
        {u"∑0", 0},
        {u"3√27", 3},
        {u"2√16", 4},
        {u"√16", 0},
        {u"int(7/2)", 3, Failure::None, u"3"},
        {u"int(-2.5)", -3, Failure::None, u"-3"},
        {u"int((7)/2)", 3, Failure::None, u"3"},
        {u"2*int(3.5)", 6, Failure::None, u"2*3"},
        {u"INT(2.5)", 0, Failure::None, u"INT(2.5)"},
        {u"2 + 3", 5},
        {u"1＋2", 1},
        {u"12+34=", 46},
        {u"1/0", 0, Failure::DivisionByZero},
        {u"3√-8", 0, Failure::BadLogarithm},  // splits at the "-": 3√ minus 8, a root of 0
        {u"200!", 0, Failure::Overflow},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(Evaluate, HowTheRulesSplit)
{
    const Case cases[] = {
        {u"2*-3-1", -7},
        {u"8/2*4", 16},            // the "*" splits first: (8/2)*4
        {u"2^(3)", 8},             // a bracket after ^ is a group of the right side
        {u"2^(1+1)", 2},           // the "+" splits first: 2^(1 is 2^0
        {u"2*", 0},
        {u"5-", 5},
        {u"34=", 34},
        {u"+5", 5},
        {u"1e3+1", 1001},          // the number reader takes an exponent
        {u"1e-3", -2},             // ... but a "-" after a letter subtracts: 1e minus 3
        {u"(2)3", 23},             // the group's digits join the digits after it
        {u"(2)(3)", 2, Failure::None, u"2(3)"},
        {u"int(int(2.7)+0.5)", 2, Failure::None, u"2"},
        {u"int(5", 0, Failure::None, u"0"},  // an unclosed int( takes the next character along
        {u"int(15", 5, Failure::None, u"05"},
        {u"(-8)^3", -512, Failure::None, u"-8^3"},
        {u"(-8)^(1/3)", 1.0 / 3},  // splits at "/": (-8)^(1 is (-8)^0, then 1/3
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(Evaluate, GroupValuesAreWrittenBackAsPlainDigits)
{
    const Case cases[] = {
        {u"(10^20)*2", 2e20, Failure::None, u"100000000000000000000*2"},
        {u"(1/10^20)*10^20", 1, Failure::None, u"0.00000000000000000001*10^20"},
        {u"(1/3)*3", 0.333333333333333 * 3, Failure::None, u"0.333333333333333*3"},  // 15 digits
        {u"int(10^17+0.5)", 1e17, Failure::None, u"100000000000000000"},
    };
    for (const Case& c : cases)
        expectCase(c);
    QString text = QStringLiteral("(10^20)*2");
    EXPECT_EQ(common::numberText(Compute::evaluate(text).value), QStringLiteral("2E+20"));
}

TEST(Evaluate, ExactRootsAreWholeNumbers)
{
    const Case cases[] = {
        {u"3√27", 3},
        {u"int(3√27)", 3, Failure::None, u"3"},
        {u"4√81", 3},
        {u"5√32", 2},
        {u"10√1024", 2},
        {u"3√1000000", 100},
        {u"1√7", 7},
        {u"2√1", 1},
        {u"2√2", std::exp(0.5 * std::log(2.0))},      // no exact root: the formula stands
        {u"0.5√4", std::exp(2 * std::log(4.0))},      // index not whole: the formula stands
        {u"3√26", std::exp((1.0 / 3) * std::log(26.0))},
        {u"2√0", 0, Failure::BadLogarithm},
        {u"0√5", 0},  // index 0: no root; the number reader stops at √
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(Evaluate, ExactRootsOfLargeRadicands)
{
    // The radicands written out in all their digits.
    const auto digits = [](double value) { return QString::number(value, 'f', 0); };
    const double twoTo1000 = std::pow(2.0, 1000);
    EXPECT_EQ(Compute::evaluateCopy(QStringLiteral("1000√") + digits(twoTo1000)).value, 2);
    EXPECT_EQ(Compute::evaluateCopy(QStringLiteral("999√") + digits(twoTo1000)).value,
              std::exp((1.0 / 999) * std::log(twoTo1000)));
    EXPECT_EQ(Compute::evaluateCopy(QStringLiteral("3√2251851353686017")).value, 131073);  // 131073^3
    // 1048577^3 needs 61 bits: the double below is only its rounding, so it has
    // no exact cube root, though 1048577.0 cubed in doubles rounds to it.
    const double rounded = std::pow(1048577.0, 3);
    EXPECT_EQ(Compute::evaluateCopy(QStringLiteral("3√1152924803144876032")).value,
              std::exp((1.0 / 3) * std::log(rounded)));
}

TEST(Evaluate, FactorialAndSumRoundHalfToEven)
{
    const Case cases[] = {
        {u"2.5!", 2},
        {u"3.5!", 24},
        {u"170!", 7.257415615307994e306},
        {u"171!", 0, Failure::Overflow},
        {u"2147483647!", 0, Failure::Overflow},
        {u"2147483648!", 0, Failure::IntegerRange},
        {u"∑2.5", 3},
        {u"∑3.5", 10},
        {u"∑0.4", 0},
        {u"∑100000000", 5000000050000000},
        {u"∑2147483647", 2305843008139952128.0},
        {u"∑2147483648", 0, Failure::IntegerRange},
        {u"∑((0-3))", 0},  // not above 0: read as a number, which stops at ∑
        {u"∑-3", -3},      // a "-" after ∑ subtracts: ∑ of nothing, minus 3
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(Evaluate, FailuresAreReportedNotComputed)
{
    const Case cases[] = {
        {u"0/0", 0, Failure::DivisionByZero},
        {u"1/(1-1)", 0, Failure::DivisionByZero},
        {u"0^((0-1))", 0, Failure::DivisionByZero},
        {u"10^400", 0, Failure::Overflow},
        {u"10^308*10", 0, Failure::Overflow},
        {u"1e308+1e308", 0, Failure::Overflow},
        {u"1e400", 0, Failure::Overflow},
        {u"(10^400)*0", 0, Failure::Overflow},     // a failing group ends everything
        {u"0.000001√2", 0, Failure::Overflow},     // e^(10^6 ln 2)
        {u"2√(0-4)", 0, Failure::BadLogarithm},
        {u"(-8)^0.5", 0, Failure::NoRealPower},
        {u"(-8)^((1/3))", 0, Failure::NoRealPower},
        {u"int(1/0)", 0, Failure::DivisionByZero},
        {u"int(1/0)+int(10^400)", 0, Failure::Overflow},  // the last int( is reduced first
        {u"1/0+10^400", 0, Failure::Overflow},            // the right side is evaluated first
        {u"10^400-1/0", 0, Failure::DivisionByZero},
    };
    for (const Case& c : cases)
        expectCase(c);
}

TEST(Evaluate, DeepNestingAndLongChains)
{
    const int n = 100000;
    struct LongCase {
        QString text;
        double value;
        QString reduced;  // checked when not empty
    };
    const LongCase cases[] = {
        {repeated(QStringLiteral("("), n) + u'1' + repeated(QStringLiteral(")"), n), 1, QStringLiteral("1")},
        {repeated(QStringLiteral("1+"), n) + u'1', n + 1.0, {}},
        {repeated(QStringLiteral("(1+"), n) + u'1' + repeated(QStringLiteral(")"), n), n + 1.0, {}},
        {QString::number(n) + repeated(QStringLiteral("-1"), n), 0, {}},
        {repeated(QStringLiteral("1*"), n) + u'1', 1, {}},
        {repeated(QStringLiteral("1/"), n) + u'1', 1, {}},
        {repeated(QStringLiteral("1^"), n) + u'1', 1, {}},
        {repeated(QStringLiteral("int("), n) + QStringLiteral("2.5") + repeated(QStringLiteral(")"), n), 2,
         QStringLiteral("2")},
        {repeated(QStringLiteral("("), n), 0, {}},
        {repeated(QStringLiteral("int("), n), 0, QStringLiteral("0")},
        {repeated(QStringLiteral("(1)*"), n) + u'1', 1, repeated(QStringLiteral("1*"), n) + u'1'},
    };
    for (const LongCase& c : cases) {
        QString text = c.text;
        const Compute::Result result = Compute::evaluate(text);
        SCOPED_TRACE(c.text.left(12).toStdString());
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.value, c.value);
        if (!c.reduced.isEmpty()) {
            EXPECT_EQ(text, c.reduced);
        }
    }
}

TEST(Evaluate, DeepSidesEvaluateToo)
{
    // A bracket after ^ is a group of the right side's own evaluation, and
    // √ ! ∑ evaluate their right side first: each nests one evaluation in the
    // next, as deep as the text is long.
    const int n = 100000;
    struct DeepCase {
        QString text;
        double value;
    };
    const DeepCase cases[] = {
        {repeated(QStringLiteral("1^("), n) + u'1' + repeated(QStringLiteral(")"), n), 1},
        {repeated(QStringLiteral("2^("), 3) + u'2' + repeated(QStringLiteral(")"), 3), 65536},
        {repeated(QStringLiteral("2√"), n) + QStringLiteral("16"), 1},
        {QStringLiteral("1") + repeated(QStringLiteral("!"), n), 1},
        {repeated(QStringLiteral("0∑"), n) + u'1', 1},
    };
    for (const DeepCase& c : cases) {
        const Compute::Result result = Compute::evaluateCopy(c.text);
        SCOPED_TRACE(c.text.left(12).toStdString());
        EXPECT_TRUE(result.ok()) << int(result.failure);
        EXPECT_EQ(result.value, c.value);
    }
}

TEST(Evaluate, RootsThatFallThroughAreNotEvaluatedOverAndOver)
{
    // Every 0√ does not apply, so "!" splits the whole text again and again.
    const QString text = repeated(QStringLiteral("0√"), 1500) + u'!';
    EXPECT_EQ(Compute::evaluateCopy(text).value, 1);
    EXPECT_TRUE(Compute::evaluateCopy(text).ok());
}

TEST(Evaluate, TooMuchWorkFailsCleanly)
{
    // About 1 MB of roots that each fall through to the "!" at the end: six
    // pieces to evaluate per root, beyond the work one evaluation may take.
    const QString original = repeated(QStringLiteral("0√"), 250000) + u'!';
    QString text = original;
    const Compute::Result result = Compute::evaluate(text);
    EXPECT_EQ(result.failure, Failure::TooComplex);
    EXPECT_EQ(text, original);
}

TEST(MatchGroup, FindsTheClosingBracket)
{
    struct MatchCase {
        const char* text;
        int start;
        const char* group;
    };
    const MatchCase cases[] = {
        {"(1+2)*3", 2, "1+2"}, {"(1+(2))", 2, "1+(2)"}, {"(1+2", 2, ""},   {"()", 2, ""},
        {"a)b", 1, "a"},       {"", 1, ""},            {"(5)", 9, ""},    {"int(7/2)", 5, "7/2"},
        {"((1)(2))x", 2, "(1)(2)"},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(Compute::matchGroup(QString::fromUtf8(c.text), c.start).toStdString(), c.group)
            << c.text << " " << c.start;
}

TEST(FailureMessage, OneChineseLinePerFailure)
{
    EXPECT_TRUE(Compute::failureMessage(Failure::None).isEmpty());
    const Failure failures[] = {Failure::DivisionByZero, Failure::Overflow,     Failure::BadLogarithm,
                                Failure::NoRealPower,    Failure::IntegerRange, Failure::TooComplex};
    QStringList seen;
    for (Failure failure : failures) {
        const QString message = Compute::failureMessage(failure);
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(message.contains(u'\n'));
        EXPECT_FALSE(seen.contains(message));
        seen << message;
    }
    EXPECT_EQ(Compute::failureMessage(Failure::DivisionByZero), QStringLiteral("算式中有除以零。"));
}
