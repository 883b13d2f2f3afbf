/*
 * Command-line mode of drillgen: it decides whether the arguments ask for it and then prints the
 * help, lists the levels, or makes one sheet or a numbered set of sheets and writes each as JSON,
 * a text bank or a paper. Each option's value is the argument right after it. Every error is
 * printed and ends the run with exit status 2, and success gives 0. Each sheet gets its own
 * DrillgenModel with console dialogs, so the threads of a set share no model.
 */
#include "headless.h"

#include "common/console.h"
#include "drillgen/editor/drillgenmodel.h"
#include "drillgen/output/sheetexports.h"
#include "drillgen/output/sheetjson.h"
#include "drillgen/output/textbank.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include <optional>

namespace drillgen {
namespace {

const QString kHelp =
    QStringLiteral("用法: drillgen\n"
                   "无窗口模式:\n"
                   "  drillgen --level N --out 文件 [--seed S] [--levels 等级文件]\n"
                   "                              按第 N 个等级 (从 0 数起) 出一套试题:\n"
                   "                              文件以 .txt 结尾时存为文本题库,\n"
                   "                              以 .json 结尾时存为 JSON (等级、各题、答案与编辑框文字);\n"
                   "                              以 .docx、.xlsx 或 .pdf 结尾时存为试卷\n"
                   "                              (WORD 文档、EXCEL 工作簿或 PDF 文件);\n"
                   "                              同一等级文件、N 与 S 总是出同一套题\n"
                   "                              文件夹不存在时新建\n"
                   "    --answers                 试卷中填上答案 (答案卷); 对 .txt、.json 不起作用\n"
                   "    --count K                 出 K 套题: 文件夹/名称.扩展名 写成 名称-1.扩展名 …\n"
                   "                              名称-K.扩展名, 种子依次为 S, S+1, …, S+K-1\n"
                   "  drillgen --list-levels [--levels 等级文件]\n"
                   "                              列出各等级的序号和名称\n"
                   "  drillgen --first-paint      正常启动窗口, 画出第一幅画面后即退出 (测启动用)\n"
                   "  drillgen --help             显示本说明\n"
                   "不给 --levels 时用程序文件夹中的 等级标准.ini。");

// The list has two uses: any of these options switches to headless mode, and a value that is
// itself one of them counts as missing. With "--out --seed 5", --out is reported as missing its
// value.
const QStringList kOptions = {QStringLiteral("--help"),   QStringLiteral("--list-levels"), QStringLiteral("--level"),
                              QStringLiteral("--levels"), QStringLiteral("--seed"),        QStringLiteral("--out"),
                              QStringLiteral("--answers"), QStringLiteral("--count")};

// A class set is at most this many sheets.
constexpr int kMostSheets = 1000;

// The text after `option`; nothing when the option is absent. A missing
// value is reported.
std::optional<QString> optionValue(const QStringList& arguments, const QString& option, bool& missing)
{
    // indexOf finds the first occurrence, so with a repeated option only its first value counts.
    const qsizetype at = arguments.indexOf(option);
    if (at < 0)
        return std::nullopt;
    // missing is only ever set, never cleared, so one caller can read every option and report each
    // missing value before giving up.
    if (at + 1 >= arguments.size() || kOptions.contains(arguments.at(at + 1))) {
        common::printError(QStringLiteral("%1 后缺少参数。").arg(option));
        missing = true;
        return std::nullopt;
    }
    return arguments.at(at + 1);
}

QString levelFile(const QStringList& arguments, bool& missing)
{
    // Without --levels the default file is used; a --levels with no value also falls back to it
    // but sets missing.
    return optionValue(arguments, QStringLiteral("--levels"), missing).value_or(levelFilePath());
}

int listLevels(const QStringList& arguments)
{
    bool missing = false;
    const QString path = levelFile(arguments, missing);
    if (missing)
        return 2;
    const LevelFileResult read = readLevelFile(path);
    if (!read.ok) {
        common::printError(read.error);
        return 2;
    }
    QStringList lines;
    // One "index<TAB>caption" line per level, numbered from 0 as --level expects.
    for (qsizetype i = 0; i < read.levels.size(); ++i)
        lines << QStringLiteral("%1\t%2").arg(i).arg(read.levels.at(i).caption);
    common::printOut(lines.join(u'\n'));
    return 0;
}

enum class OutputKind { Json, TextBank, Paper };

std::optional<OutputKind> outputKind(const QString& path)
{
    // The test ignores case, so "SET.JSON" counts as JSON; .json and .txt are checked before the
    // paper kinds.
    if (path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        return OutputKind::Json;
    if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return OutputKind::TextBank;
    if (paperKind(path))
        return OutputKind::Paper;
    common::printError(QStringLiteral("输出文件“%1”应以 .json、.txt、.docx、.xlsx 或 .pdf 结尾。").arg(path));
    return std::nullopt;
}

std::optional<int> countValue(const std::optional<QString>& text)
{
    // Without --count a single sheet is made; "0", "1001" and "abc" are all refused.
    if (!text)
        return 1;
    bool ok = false;
    const int count = text->toInt(&ok);
    if (ok && count >= 1 && count <= kMostSheets)
        return count;
    common::printError(QStringLiteral("--count 后应为 1 到 %1 的整数，现在是“%2”。").arg(kMostSheets).arg(*text));
    return std::nullopt;
}

// NAME.EXT of a class set becomes NAME-n.EXT, n counted from 1.
QString numberedPath(const QString& path, int n)
{
    // "out/set.docx" with n = 3 gives "out/set-3.docx". outputKind has already required a known
    // extension, so the suffix is present.
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = info.fileName().chopped(suffix.size() + 1);
    return info.dir().filePath(base + u'-' + QString::number(n) + u'.' + suffix);
}

struct OutputRequest {
    QString path;
    OutputKind kind;
    bool answers = false;
};

common::TextFileResult writeSheet(const OutputRequest& out, const DrillgenModel& model, const PdfWriter& pdf)
{
    // Precondition: the model holds a sheet, that is, chooseLevel has succeeded.
    switch (out.kind) {
    case OutputKind::Json:
        return writeSheetJson(out.path, model.levelParams(), *model.sheet());
    case OutputKind::TextBank: {
        common::TextFileResult written = writeTextBank(out.path, model.sheet()->editorText);
        if (!written.ok)
            written.error = unwritableFileMessage(out.path);  // named by its full path, as the other formats
        return written;
    }
    case OutputKind::Paper:
        break;
    }
    // Paper is the only kind left here, and outputKind only returns it when paperKind(path) is
    // set, so the dereference has a value. With no parameters, value(0) gives an empty string.
    return writePaper(*paperKind(out.path), out.path, model.levelParams().value(0), *model.sheet(), out.answers, pdf);
}

// One sheet of level `index` from `seed`, written as asked: exit status.
int generateOne(const QString& levelFile, qsizetype index, quint64 seed, const OutputRequest& out, const PdfWriter& pdf)
{
    // Each call reads the level file again into a model of its own, so calls running on different
    // threads share no state.
    common::ConsoleDialogs dialogs;
    DrillgenModel model(dialogs, seed);
    if (!model.loadLevels(levelFile))
        return 2;
    // The range is checked here because chooseLevel refuses a bad index without a message. With 5
    // levels the message reads "共 5 个，序号 0 到 4".
    if (index < 0 || index >= model.levels().size()) {
        common::printError(QStringLiteral("等级标准文件“%1”里没有序号为 %2 的等级（共 %3 个，序号 0 到 %4）。")
                               .arg(QFileInfo(levelFile).fileName())
                               .arg(index)
                               .arg(model.levels().size())
                               .arg(model.levels().size() - 1));
        return 2;
    }
    if (!model.chooseLevel(index))
        return 2;
    const common::TextFileResult written = writeSheet(out, model, pdf);
    if (!written.ok) {
        common::printError(written.error);
        return 2;
    }
    return 0;
}

std::optional<quint64> seedValue(const std::optional<QString>& text)
{
    // Without --seed the seed comes from the clock, so each run differs.
    if (!text)
        return SeededRandom::clockSeed();
    bool ok = false;
    // A signed read comes first, so "-1" wraps to 18446744073709551615. The unsigned read then
    // accepts values above the largest qint64, and "18446744073709551615" gives that same seed.
    const qint64 value = text->toLongLong(&ok);
    if (ok)
        return quint64(value);
    const quint64 unsignedValue = text->toULongLong(&ok);
    if (ok)
        return unsignedValue;
    common::printError(QStringLiteral("--seed 后应为整数，现在是“%1”。").arg(*text));
    return std::nullopt;
}

// Sheets 1 … count of a class set, on as many threads as the machine has
// cores: each sheet is made and written on its own, from its own seed, so
// the files are the same as single runs. The first failure stops the rest.
int generateSet(int count, const std::function<int(int n)>& generateSheet)
{
    // next hands out sheet numbers to the threads; status keeps a failing sheet's nonzero exit
    // value.
    std::atomic<int> next{1};
    std::atomic<int> status{0};
    auto work = [&] {
        // Each thread takes the next free number and stops once it is past count or any sheet has
        // failed. Sheets that have already started still finish.
        for (int n = next++; n <= count && status == 0; n = next++)
            if (const int failed = generateSheet(n))
                status = failed;
    };
    // The calling thread works too, so one fewer thread is started: 8 cores and a count of 3 start
    // 2 threads, and a count of 1 starts none. countValue keeps count at 1 or more.
    std::vector<std::thread> workers(size_t(qBound(1, QThread::idealThreadCount(), count)) - 1);
    for (std::thread& worker : workers)
        worker = std::thread(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    return status;
}

int generate(const QStringList& arguments, const PdfWriter& pdf)
{
    // Every option is read before any check, so each missing value gets its own message in one
    // run.
    bool missing = false;
    const QString path = levelFile(arguments, missing);
    const std::optional<QString> levelText = optionValue(arguments, QStringLiteral("--level"), missing);
    const std::optional<QString> seedText = optionValue(arguments, QStringLiteral("--seed"), missing);
    const std::optional<QString> out = optionValue(arguments, QStringLiteral("--out"), missing);
    const std::optional<QString> countText = optionValue(arguments, QStringLiteral("--count"), missing);
    if (missing)
        return 2;
    if (!levelText || !out) {
        common::printError(QStringLiteral("出题需要 --level N 和 --out 文件，见 drillgen --help。"));
        return 2;
    }
    bool numeric = false;
    // A negative number passes here; generateOne then refuses it with the range message.
    const qsizetype index = levelText->toLongLong(&numeric);
    if (!numeric) {
        common::printError(QStringLiteral("--level 后应为等级序号（从 0 数起的整数），现在是“%1”。").arg(*levelText));
        return 2;
    }
    const std::optional<OutputKind> kind = outputKind(*out);
    const std::optional<quint64> seed = seedValue(seedText);
    const std::optional<int> count = countValue(countText);
    // All three values are parsed before the test, so each bad one is reported in the same run.
    if (!kind || !seed || !count)
        return 2;
    const bool answers = arguments.contains(QStringLiteral("--answers"));
    // --answers on a .txt or .json output only prints a note; the file is still written.
    if (answers && *kind != OutputKind::Paper)
        common::printError(QStringLiteral("提示: --answers 只对 .docx、.xlsx 和 .pdf 试卷起作用；%1 照常写出%2。")
                               .arg(QFileInfo(*out).fileName(),
                                    *kind == OutputKind::Json ? QStringLiteral("（JSON 里本来就有答案）")
                                                              : QString()));
    const QString folder = QFileInfo(*out).absolutePath();
    // mkpath also makes any missing parent folders, and succeeds for a folder that already exists.
    if (!QDir().mkpath(folder)) {
        common::printError(QStringLiteral("无法建立文件夹“%1”。").arg(QDir::toNativeSeparators(folder)));
        return 2;
    }
    // Without --count the path is used as given; an explicit "--count 1" writes NAME-1.EXT
    // instead.
    if (!countText)
        return generateOne(path, index, *seed, {*out, *kind, answers}, pdf);
    return generateSet(*count, [&](int n) {
        // Sheet n gets seed S+n-1, so each file matches a single run with that seed; the unsigned
        // sum wraps past the largest value.
        return generateOne(path, index, *seed + quint64(n - 1), {numberedPath(*out, n), *kind, answers}, pdf);
    });
}

}  // namespace

bool isHeadlessCommand(const QStringList& arguments)
{
    // Any known option anywhere in the arguments is enough; without one, the window starts.
    for (const QString& option : kOptions)
        if (arguments.contains(option))
            return true;
    return false;
}

bool wantsPdf(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--out"));
    // Looks only at the --out value, whether or not the rest of the command is valid.
    return at >= 0 && at + 1 < arguments.size() && paperKind(arguments.at(at + 1)) == PaperKind::Pdf;
}

int runHeadless(const QStringList& arguments, const PdfWriter& pdf)
{
    // --help wins over every other option, --list-levels comes next, and anything else is a
    // request to generate.
    if (arguments.contains(QStringLiteral("--help"))) {
        common::printOut(kHelp);
        return 0;
    }
    if (arguments.contains(QStringLiteral("--list-levels")))
        return listLevels(arguments);
    return generate(arguments, pdf);
}

}  // namespace drillgen
