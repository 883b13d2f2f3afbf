// The cost of one exam paper of 普通一级 as .docx, .xlsx and .pdf, written to
// a file as the class sets write them (the sheet is made once, outside the
// timing). tools/bench-exports.sh times whole class sets against one office
// conversion.
#include "common/paths.h"
#include "drillgen/generator/level.h"
#include "drillgen/generator/levelfile.h"
#include "drillgen/generator/sheet.h"
#include "drillgen/output/docxpackage.h"
#include "drillgen/output/ui/paperpainter.h"
#include "drillgen/output/workbook.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace drillgen;

const Sheet& firstGradeSheet()
{
    // The sheet is built once, on first use, and is shared by every benchmark here. The generation
    // is kept out of their timing.
    static const Sheet sheet = [] {
        // The install folder is set before the level file is read and before anything is written.
        common::setInstallDir(QStringLiteral(SOURCE_DIR "/install"));  // the numeral font, embedded as installed
        const LevelFileResult read = readLevelFile(QStringLiteral(SOURCE_DIR "/install/等级标准.ini"));
        // Takes the tenth entry of the level file. value() throws if that level fails its checks.
        const Level level = checkLevel(splitLevelParams(read.levels.at(9).line)).level.value();  // 普通一级
        // A fixed seed of 1 is used, as in the other benchmarks.
        SeededRandom random(1);
        return generateSheet(level, random);
    }();
    return sheet;
}

void Docx(benchmark::State& state)
{
    // Every iteration writes to the same file name in this folder. The folder is removed when the
    // benchmark returns.
    QTemporaryDir dir;
    const Sheet& sheet = firstGradeSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDocx(dir.filePath("卷.docx"), examPaper(sheet.level.name, sheet, false)));
}
BENCHMARK(Docx)->Unit(benchmark::kMillisecond);

void Xlsx(benchmark::State& state)
{
    QTemporaryDir dir;
    const Sheet& sheet = firstGradeSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeWorkbook(dir.filePath("卷.xlsx"), {sheet.level.name, sheet, false}));
}
BENCHMARK(Xlsx)->Unit(benchmark::kMillisecond);

void Pdf(benchmark::State& state)
{
    // argc and argv are static because the application object keeps using them after construction.
    // The application is made once, on the first Pdf run, and is never deleted.
    static int argc = 1;
    static char name[] = "bench_drillgen_papers";
    static char* argv[] = {name, nullptr};
    // This is set before the application is constructed, so that it starts on the offscreen
    // platform without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
    QTemporaryDir dir;
    const Sheet& sheet = firstGradeSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(writePaperPdf(dir.filePath("卷.pdf"), examPaper(sheet.level.name, sheet, false)));
}
BENCHMARK(Pdf)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// Builds the parts and zips them in memory without writing a file. Set against Docx, this shows
// the cost of the file write.
void DocxInMemory(benchmark::State& state)
{
    const Sheet& sheet = firstGradeSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(zipArchive(docxParts(examPaper(sheet.level.name, sheet, false))));
}
BENCHMARK(DocxInMemory)->Unit(benchmark::kMillisecond);
// Only builds the document parts. Set against DocxInMemory, this shows the cost of zipping.
void DocxXmlOnly(benchmark::State& state)
{
    const Sheet& sheet = firstGradeSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(docxParts(examPaper(sheet.level.name, sheet, false)));
}
BENCHMARK(DocxXmlOnly)->Unit(benchmark::kMillisecond);
}
