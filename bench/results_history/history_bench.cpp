// A year of a class of 40 in the SQLite store (250 school days, one session
// of 20 questions a pupil a day: 10,000 sessions, 200,000 items), made once
// per run in a temporary folder (its making is reported, not timed; on
// /dev/shm when there is one, where the store's 10,000 commits need not wait
// for a disk). Timed:
// one pupil's history as the window reads it, the class table, and opening
// the history window on a pupil until it has painted.
#include "results/history.h"
#include "results/sqlstore.h"
#include "results/ui/historywindow.h"

#include "common/console.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace results;

// 40 pupils × 250 days gives the 10,000 sessions, and × 20 items the 200,000 items.
constexpr int kPupils = 40;
constexpr int kSchoolDays = 250;
constexpr int kItemsPerSession = 20;
const QString kClass = QStringLiteral("三年级一班");

QString pupilName(int index)
{
    // The index is zero-padded to two digits after adding one: 0 gives "学员01" and 39 gives "学员40".
    return QStringLiteral("学员%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

// The school days of the last year, Monday to Friday, oldest first.
QList<QDate> schoolDays()
{
    QList<QDate> days;
    // Walks back from today, keeping Monday to Friday (dayOfWeek 1..5) until 250 days are held.
    // Prepending keeps the list oldest first. Today counts when it is a weekday.
    for (QDate day = QDate::currentDate(); days.size() < kSchoolDays; day = day.addDays(-1))
        if (day.dayOfWeek() <= 5)
            days.prepend(day);
    return days;
}

SessionRecord daySession(int pupil, int dayIndex, const QDate& day)
{
    static const Activity kinds[] = {Activity::Practice, Activity::Flash, Activity::Test, Activity::Listening,
                                     Activity::ComputerTest};
    // The five activities rotate by pupil plus day, so each pupil has every kind and each day
    // mixes them.
    const Activity activity = kinds[(pupil + dayIndex) % 5];
    SessionRecord session = SessionRecord::begin(activity, pupilName(pupil));
    // The session starts at an hour from 8 to 15 and a minute of (pupil×7) mod 60, in local time,
    // and is stored in UTC.
    session.started = QDateTime(day, QTime(8 + pupil % 8, (pupil * 7) % 60)).toUTC();
    if (activity == Activity::Flash || activity == Activity::Listening)
        session.detail = QStringLiteral(R"({"grade":"%1","exam":%2,"passed":%3})")
                             .arg(flashGradeLadder().at(std::min(19, dayIndex / 20 + pupil % 4)),
                                  dayIndex % 10 == 0 ? "true" : "false", (dayIndex + pupil) % 3 ? "true" : "false");
    for (int item = 0; item < kItemsPerSession; ++item) {
        // item×7 mod 10 runs through all ten residues in any ten items. So exactly 16 of the 20
        // items are right before day 125 and 18 from then on.
        const bool right = (pupil * 31 + dayIndex * 17 + item * 7) % 10 < 8 + dayIndex / 125;
        session.addItem(QStringLiteral("%1+%2=").arg(dayIndex * 3 + item).arg(pupil + item), QString::number(item),
                        right, 2000 + (item * 137 + pupil * 59) % 5000);
    }
    // The session's total time is accumulated from its items' times.
    for (const ItemRecord& item : session.items)
        session.milliseconds += item.milliseconds;
    return session;
}

QString temporaryRoot()
{
    // /dev/shm is used only when it is writable; otherwise the system temporary folder is used.
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

struct YearOfAClass {
    // The XXXXXX is replaced to give a unique folder name. The folder exists once the struct is
    // constructed, before the store is opened inside it.
    QTemporaryDir folder{temporaryRoot() + QStringLiteral("/tallyon-bench-XXXXXX")};
    std::unique_ptr<SqlStore> store;
};

YearOfAClass& yearOfAClass()
{
    // The store is built once, on the first call from any benchmark, and shared by all of them.
    // Its construction time is printed rather than timed.
    static YearOfAClass* year = [] {
        auto* made = new YearOfAClass;
        auto opened = SqlStore::openSqlite(made->folder.filePath(QStringLiteral("results.sqlite")));
        // Aborts because no benchmark can run without the store.
        if (!opened.store) {
            common::printError(opened.error);
            std::abort();
        }
        made->store = std::move(opened.store);
        QElapsedTimer timer;
        timer.start();
        const QList<QDate> days = schoolDays();
        for (int pupil = 0; pupil < kPupils; ++pupil)
            made->store->addPupil({pupilName(pupil), kClass});
        for (int d = 0; d < days.size(); ++d)
            for (int pupil = 0; pupil < kPupils; ++pupil)
                if (!made->store->record(daySession(pupil, d, days.at(d)))) {
                    common::printError(made->store->lastError());
                    std::abort();
                }
        std::fprintf(stderr, "store made: %d sessions, %d items in %lld ms\n", kPupils * kSchoolDays,
                     kPupils * kSchoolDays * kItemsPerSession, static_cast<long long>(timer.elapsed()));
        return made;
    }();
    return *year;
}

ReportFilter lastYear()
{
    // The window runs from a year ago plus one day through today. It covers all 250 school days,
    // which span about 50 weeks.
    return ReportFilter{QDate::currentDate().addYears(-1).addDays(1), QDate::currentDate(), std::nullopt};
}

void PupilHistory(benchmark::State& state)
{
    History history(*yearOfAClass().store);
    for (auto _ : state) {
        // pupilName(7) is "学员08". The report is dereferenced without a check, so this relies on
        // the lookup succeeding.
        const auto report = history.pupilReport(pupilName(7), lastYear());
        // Each iteration times the same summaries the window builds from the report, not just the
        // query.
        benchmark::DoNotOptimize(dailyTotals(report->sessions));
        benchmark::DoNotOptimize(flashGradeDays(report->sessions, report->flashItems));
        benchmark::DoNotOptimize(sessionTable(report->sessions));
        state.counters["sessions"] = double(report->sessions.size());
    }
}
BENCHMARK(PupilHistory)->Unit(benchmark::kMillisecond);

void ClassTable(benchmark::State& state)
{
    History history(*yearOfAClass().store);
    for (auto _ : state) {
        // Reports are asked for one class only, so first() is that class's table.
        const auto reports = history.classReports({kClass}, lastYear());
        benchmark::DoNotOptimize(classReportTableOf(reports->first()));
        state.counters["rows"] = double(reports->first().rows.size());
    }
}
BENCHMARK(ClassTable)->Unit(benchmark::kMillisecond);

void OpenHistoryWindow(benchmark::State& state)
{
    static int argc = 1;
    static char name[] = "bench_results_history";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As in the PDF benchmark, the application is created once, offscreen, and its static
    // arguments outlive it.
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
    SqlStore& store = *yearOfAClass().store;
    common::ConsoleDialogs dialogs;
    for (auto _ : state) {
        // A new window each iteration, so construction, loading the pupil and layout are all
        // timed.
        HistoryWindow window(store, dialogs);
        window.showPupil(pupilName(7));
        window.show();
        QApplication::processEvents();
        // grab() renders the widget, which makes sure a full paint is part of the timing.
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(OpenHistoryWindow)->Unit(benchmark::kMillisecond);

}  // namespace
