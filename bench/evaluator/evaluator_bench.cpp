// Compute::evaluate on what users type and on the largest texts it must take.
#include "evaluator/compute.h"

#include <benchmark/benchmark.h>

namespace {

void evaluateEach(benchmark::State& state, const QString& expression)
{
    for (auto _ : state) {
        QString text = expression;
        benchmark::DoNotOptimize(Compute::evaluate(text));
    }
    state.SetBytesProcessed(state.iterations() * expression.size() * qsizetype(sizeof(QChar)));
}

QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A practice question of ten terms with all four operators.
void PracticeQuestion(benchmark::State& state)
{
    evaluateEach(state, QStringLiteral("123+45-67*8/2+901-23*4+56/7-89+10*3"));
}
BENCHMARK(PracticeQuestion);

// The default expression of the tools dialog.
void DialogDefault(benchmark::State& state) { evaluateEach(state, QStringLiteral("2^4+3√27*(8-5)")); }
BENCHMARK(DialogDefault);

// About 1 MB of text each.
void NestedBrackets100000(benchmark::State& state)
{
    evaluateEach(state, repeated(QStringLiteral("("), 100000) + u'1' + repeated(QStringLiteral(")"), 100000));
}
BENCHMARK(NestedBrackets100000)->Unit(benchmark::kMillisecond);

void Sum100000Terms(benchmark::State& state) { evaluateEach(state, repeated(QStringLiteral("1+"), 100000) + u'1'); }
BENCHMARK(Sum100000Terms)->Unit(benchmark::kMillisecond);

void MixedChain100000Terms(benchmark::State& state)
{
    evaluateEach(state, repeated(QStringLiteral("12+3*4-5/6+"), 25000) + u'1');
}
BENCHMARK(MixedChain100000Terms)->Unit(benchmark::kMillisecond);

void NestedSums100000(benchmark::State& state)
{
    evaluateEach(state, repeated(QStringLiteral("(1+"), 100000) + u'1' + repeated(QStringLiteral(")"), 100000));
}
BENCHMARK(NestedSums100000)->Unit(benchmark::kMillisecond);

void NestedIntCalls100000(benchmark::State& state)
{
    evaluateEach(state, repeated(QStringLiteral("int("), 100000) + u'1' + repeated(QStringLiteral(")"), 100000));
}
BENCHMARK(NestedIntCalls100000)->Unit(benchmark::kMillisecond);

// A bracket after ^ nests the right side's evaluation in the next one.
void NestedPowerSides100000(benchmark::State& state)
{
    evaluateEach(state, repeated(QStringLiteral("1^("), 100000) + u'1' + repeated(QStringLiteral(")"), 100000));
}
BENCHMARK(NestedPowerSides100000)->Unit(benchmark::kMillisecond);

// Each 0√ does not apply, so "!" splits the text again: every side once.
void FallingThroughRoots(benchmark::State& state)
{
    evaluateEach(state, repeated(QStringLiteral("0√"), 100000) + u'!');
}
BENCHMARK(FallingThroughRoots)->Unit(benchmark::kMillisecond);

void RootChain100000(benchmark::State& state)
{
    evaluateEach(state, repeated(QStringLiteral("2√"), 100000) + QStringLiteral("16"));
}
BENCHMARK(RootChain100000)->Unit(benchmark::kMillisecond);

}  // namespace
