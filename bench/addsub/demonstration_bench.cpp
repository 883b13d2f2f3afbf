// A whole demonstration as the headless --demo mode runs it: load, dial in,
// every step, every continue, then the export text.
#include "abacus/shell/abacusmodel.h"
#include "abacus/shell/demorun.h"
#include "common/console.h"

#include <benchmark/benchmark.h>

namespace {

QString demonstrate(const QString& question)
{
    common::ConsoleDialogs dialogs;
    common::InertDesktop desktop;
    abacus::AbacusModel model(dialogs, desktop);
    model.presentation().setRecording(false);
    model.board().setSoundOn(false);
    return abacus::demonstrateQuestion(model, question, [&dialogs] { return dialogs.messageShown(); })
        .value_or(QString());
}

void FourteenPlusFourteenDigits(benchmark::State& state)
{
    const QString question = QStringLiteral("123456789012.34+432109876543.21=");
    for (auto _ : state)
        benchmark::DoNotOptimize(demonstrate(question));
}
BENCHMARK(FourteenPlusFourteenDigits);

// An n-digit number plus an n-digit number (the sum of two 12-digit numbers
// fills rods 14..2): the cost of the dial-in and the steps grows with n.
void DigitsPlusDigits(benchmark::State& state)
{
    const int n = int(state.range(0));
    QString a, b;
    for (int i = 0; i < n; ++i) {
        a += QChar(u'1' + (2 + 4 * i) % 9);
        b += QChar(u'1' + (5 + 7 * i) % 9);
    }
    const QString question = a + u'+' + b + u'=';
    for (auto _ : state)
        benchmark::DoNotOptimize(demonstrate(question));
    state.SetComplexityN(n);
}
BENCHMARK(DigitsPlusDigits)->DenseRange(2, 12, 2)->Complexity(benchmark::oN);

// Terms of four digits alternately added and subtracted: the work grows
// with the number of digits stepped.
QString chainOf(int terms)
{
    QString question = QStringLiteral("5000");
    for (int i = 1; i < terms; ++i)
        question += (i % 2 ? u'+' : u'-') + QString::number(1000 + 37 * i);
    return question + u'=';
}

void ChainOfTerms(benchmark::State& state)
{
    const QString question = chainOf(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(demonstrate(question));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ChainOfTerms)->RangeMultiplier(2)->Range(10, 320)->Complexity(benchmark::oN);

}  // namespace
