// Whole sheets: one for every shipped level, and made-up levels whose
// addition/subtraction section grows in items and in rows, to see that the
// cost grows linearly with items × rows.
#include "drillgen/generator/level.h"
#include "drillgen/generator/levelfile.h"
#include "drillgen/generator/sheet.h"

#include <benchmark/benchmark.h>

namespace {

using namespace drillgen;

void makeSheets(benchmark::State& state, const Level& level)
{
    SeededRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateSheet(level, random));
}

// One benchmark per shipped level, named after it.
bool registerShippedLevels()
{
    const LevelFileResult read = readLevelFile(QStringLiteral(SOURCE_DIR "/install/等级标准.ini"));
    for (qsizetype i = 0; i < read.levels.size(); ++i) {
        const LevelCheck check = checkLevel(splitLevelParams(read.levels.at(i).line));
        if (!check.level)
            continue;
        const std::string name = "ShippedLevel/" + std::to_string(i) + ":" + read.levels.at(i).caption.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), makeSheets, *check.level);
    }
    return true;
}
const bool kShippedRegistered = registerShippedLevels();

// Addition/subtraction only: `items` items of `rows` three-digit rows, mixed
// signs, and a pool with the same slack per row as the shipped levels.
Level addSubLevel(int items, int rows)
{
    QStringList fields = {QStringLiteral("测试"), QString::number(items), QString::number(rows),
                          QString::number(items), QStringLiteral("0"),    QString::number(rows / 3)};
    for (int k = 0; k < kMaxRows; ++k)
        fields << (k < rows ? QStringLiteral("3") : k == rows ? QStringLiteral("4") : QStringLiteral("0"));
    while (fields.size() < kLevelFieldCount)
        fields << QStringLiteral("0");
    return checkLevel(fields).level.value();
}

void ItemsTimesRows(benchmark::State& state)
{
    const int items = int(state.range(0));
    const int rows = int(state.range(1));
    const Level level = addSubLevel(items, rows);
    SeededRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateSheet(level, random));
    state.SetComplexityN(qint64(items) * rows);
}
BENCHMARK(ItemsTimesRows)->ArgsProduct({{5, 10, 20, 40, 80}, {5, 10, 19}})->Complexity(benchmark::oN);

// The largest level the checks accept: 100 items of 20 rows of 15 digits,
// 20 products of 9 by 9 digits and 20 divisions of 15-digit divisors, all
// two-decimal.
void LargestAcceptedLevel(benchmark::State& state)
{
    QStringList fields = {QStringLiteral("最大"), QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("0"),
                          QStringLiteral("0"),    QStringLiteral("9")};
    for (int k = 0; k < kMaxRows; ++k)
        fields << QStringLiteral("15");
    for (const char* slot : {"9.9", "15.3"}) {
        fields << QStringLiteral("20") << QStringLiteral("0") << QStringLiteral("10") << QStringLiteral("10");
        for (int k = 0; k < kSlots; ++k)
            fields << QString::fromLatin1(slot);
    }
    makeSheets(state, checkLevel(fields).level.value());
}
BENCHMARK(LargestAcceptedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
