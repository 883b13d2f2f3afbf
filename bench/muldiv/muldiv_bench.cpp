// Whole multiplications and divisions as the headless --demo mode runs them:
// methods chosen, question loaded, dial-in, every step, the export text.
#include "abacus/shell/abacusmodel.h"
#include "abacus/shell/demorun.h"
#include "common/console.h"

#include <benchmark/benchmark.h>

namespace {

QString demonstrate(const QString& question, int mulMethod, int divMethod)
{
    common::ConsoleDialogs dialogs;
    common::InertDesktop desktop;
    abacus::AbacusModel model(dialogs, desktop);
    model.presentation().setRecording(false);
    model.board().setSoundOn(false);
    model.selectMultiplicationMethod(mulMethod);
    model.selectDivisionMethod(divMethod);
    return abacus::demonstrateQuestion(model, question, [&dialogs] { return dialogs.messageShown(); })
        .value_or(QString());
}

// n digits 1..9 without zeros, so that every pair of digits is a product step.
QString digits(int n, int seed)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(u'1' + (seed + 4 * i) % 9);
    return text;
}

// An n-digit number times an n-digit number: n × n product steps.
void Multiply(benchmark::State& state)
{
    const int n = int(state.range(1));
    const QString question = digits(n, 2) + u'*' + digits(n, 5) + u'=';
    for (auto _ : state) {
        const QString record = demonstrate(question, int(state.range(0)), 0);
        if (record.isEmpty())
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(record);
    }
    state.SetComplexityN(n * n);
}
// 空盘掉尾移档定位法 takes up to 13 digits together, the head-breaking methods 15.
BENCHMARK(Multiply)->ArgsProduct({{0}, {1, 2, 3, 4, 5, 6, 7}})->Complexity(benchmark::oN);
BENCHMARK(Multiply)->ArgsProduct({{1}, {1, 2, 3, 4}})->Complexity(benchmark::oN);
BENCHMARK(Multiply)->ArgsProduct({{2}, {1, 2, 3, 4, 5, 6}})->Complexity(benchmark::oN);

// A 10-digit dividend (算前移档定位法 takes 11 at most) by a divisor of d
// digits: each quotient digit is one step of d products; the formula method
// works until rod 0, the shifting method until its two rods of decimals.
void Divide(benchmark::State& state)
{
    const int d = int(state.range(1));
    const QString question = digits(10, 3) + u'/' + digits(d, 7) + u'=';
    for (auto _ : state) {
        const QString record = demonstrate(question, 2, int(state.range(0)));
        if (record.isEmpty())
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(Divide)->ArgsProduct({{0, 1}, {1, 2, 3, 5, 9}});

// 156 ÷ 12 and 12 × 34 by every method: the worked examples' cost.
void WorkedExamples(benchmark::State& state)
{
    const int method = int(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(demonstrate(QStringLiteral("12×34="), method, 0));
        benchmark::DoNotOptimize(demonstrate(QStringLiteral("156÷12="), 2, method));
    }
}
BENCHMARK(WorkedExamples)->DenseRange(0, 2);

}  // namespace
