/*
 * Runs the `--results` command, and the recording half of `--mark`, without a window. The options
 * are first checked by refuseResultsOptions, either directly or through refuseMarkOptions before
 * marking. It rejects unknown options, missing values, a blank `--pupil` and a `--results-db`
 * address that does not parse. storeFor then builds a store from `--results-db` or from the saved
 * server address. runResultsCommand either has the history module write a report file for `--out`,
 * or prints the sessions as CSV on stdout. recordMarkedTest turns the answered lines into one
 * session for the named pupil and records it.
 */
#include "headless_results.h"

#include "abacus/questions/testsession.h"
#include "common/console.h"
#include "results/sessioncsv.h"
#include "results/reportformat.h"
#include "results/ui/historymodule.h"
#include "results/storesettings.h"

#include <QDateTime>

#include <cstdio>

namespace abacus {
namespace {

const QString kResults = QStringLiteral("--results");
const QString kMark = QStringLiteral("--mark");
const QString kPupil = QStringLiteral("--pupil");
const QString kDatabase = QStringLiteral("--results-db");
const QString kOut = QStringLiteral("--out");

// The first argument that is no known option or the value of one; missing values count too.
std::optional<QString> unknownArgument(const QStringList& arguments, const QStringList& withValue,
                                       const QStringList& flags)
{
    // Walks left to right: a flag is skipped on its own, and an option with a value also skips the
    // next argument. So `--pupil --out` takes `--out` as the pupil's name, not as an option.
    for (qsizetype n = 0; n < arguments.size(); ++n) {
        const QString& argument = arguments.at(n);
        if (flags.contains(argument))
            continue;
        if (withValue.contains(argument)) {
            // An option with a value that stands last is reported as missing its value, not as
            // unknown.
            if (n + 1 >= arguments.size())
                return QStringLiteral("%1 后缺少值").arg(argument);
            ++n;
            continue;
        }
        return QStringLiteral("不认识的选项: %1").arg(argument);
    }
    return std::nullopt;
}

// The store for --results-db, or the saved choice; nothing (and a message) for a bad address.
std::unique_ptr<results::OutboxStore> storeFor(const QStringList& arguments)
{
    // An explicit `--results-db` takes precedence over the address saved in the settings.
    const QString address = arguments.contains(kDatabase) ? common::optionValue(arguments, kDatabase)
                                                          : results::savedServerAddress();
    QString error;
    // makeStore reports later messages to stderr through the lambda. A failure to build the store
    // fills `error`, which is printed here, so callers only need to test for null.
    auto store = results::makeStore(address, [](const QString& message) { common::printError(message); }, &error);
    if (!store)
        common::printError(error);
    return store;
}

std::optional<int> refuseResultsOptions(const QStringList& arguments, const QStringList& withValue,
                                        const QStringList& flags)
{
    if (const auto unknown = unknownArgument(arguments, withValue, flags)) {
        common::printError(*unknown);
        return 2;
    }
    // A `--pupil` whose value is only blanks is refused.
    if (arguments.contains(kPupil) && common::optionValue(arguments, kPupil).trimmed().isEmpty()) {
        common::printError(QStringLiteral("--pupil 后应为学员的姓名"));
        return 2;
    }
    // The address is parsed here only so it can be refused early with status 2, before anything is
    // opened or marked; storeFor builds the store later.
    if (arguments.contains(kDatabase)) {
        const results::ParsedAddress parsed = results::parseServerAddress(common::optionValue(arguments, kDatabase));
        if (!parsed.address) {
            common::printError(parsed.error);
            return 2;
        }
    }
    return std::nullopt;
}

// CSV keeps CR LF inside quoted fields: written as it is, not line by line.
void writeRaw(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

}  // namespace

bool isResultsCommand(const QStringList& arguments) { return arguments.contains(kResults); }

int runResultsCommand(const QStringList& arguments)
{
    // `--results` itself is the only flag; `--pupil`, `--results-db` and `--out` each take a
    // value.
    if (const auto refused = refuseResultsOptions(arguments, {kPupil, kDatabase, kOut}, {kResults}))
        return *refused;
    const QString out = common::optionValue(arguments, kOut);
    // The format is judged from the `--out` value before the store is opened, so an unknown format
    // fails without touching the store.
    if (arguments.contains(kOut) && results::reportFormat(out) == results::ReportFormat::Unknown) {
        common::printError(results::unknownReportFormatMessage(out));
        return 2;
    }
    auto store = storeFor(arguments);
    // A null store has already printed its error in storeFor; only a failed open still needs the
    // store's own lastError.
    if (!store || !store->open()) {
        if (store)
            common::printError(store->lastError());
        return 2;
    }
    if (arguments.contains(kOut)) {
        QString failure;
        // `failure` stays empty unless historyModule or writeResultsFile sets it; only a non-empty
        // text counts as a failure.
        if (results::HistoryModule* module = results::historyModule(&failure))
            failure = module->writeResultsFile(*store, common::optionValue(arguments, kPupil), out);
        if (!failure.isEmpty()) {
            common::printError(failure);
            return 2;
        }
        return 0;
    }
    results::SessionQuery query;
    query.pupil = common::optionValue(arguments, kPupil);
    const auto sessions = store->sessions(query);
    if (!sessions) {
        common::printError(store->lastError());
        return 2;
    }
    // Nothing reaches stdout until the query has succeeded, so a failure leaves stdout empty.
    writeRaw(results::sessionsCsv(*sessions));
    return 0;
}

std::optional<int> refuseMarkOptions(const QStringList& arguments)
{
    // Here `--mark` takes a value and there are no flags, so `--results` given together with
    // `--mark` is refused as unknown.
    return refuseResultsOptions(arguments, {kMark, kPupil, kDatabase}, {});
}

int recordMarkedTest(const QStringList& arguments, const QStringList& answeredLines)
{
    // Without `--pupil` nothing is recorded, and the marking still ends with status 0.
    if (!arguments.contains(kPupil))
        return 0;
    auto store = storeFor(arguments);
    if (!store)
        return 2;
    store->open();  // an unreachable server: the session goes to the outbox
    // The session is stamped with the current UTC time; its pupil is filled in afterwards from
    // `--pupil`.
    results::SessionRecord session = testSession(answeredLines, QDateTime::currentDateTimeUtc(), 0);
    session.pupil = common::optionValue(arguments, kPupil);
    // Only a failed record turns into status 2; a failed open above does not.
    if (!store->record(session)) {
        common::printError(QStringLiteral("成绩没有保存: ") + store->lastError());
        return 2;
    }
    return 0;
}

}  // namespace abacus
