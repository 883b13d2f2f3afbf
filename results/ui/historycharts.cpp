/*
 * Builds the line charts of a pupil's history and draws a finished chart onto any painter.
 * dailyChart and gradeChart each start from emptyChart, measure the span of days that have data,
 * add a day axis and a value or grade axis through addAxis, then fill line series and colour them
 * with attach. A chart without data keeps only its title with a no-records note and gets no axes
 * or series. paintChart lends a finished chart to a temporary scene to render it, so the same
 * chart object can serve a window or a page.
 */
#include "historycharts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QLegend>
#include <QLineSeries>
#include <QPaintDevice>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

namespace results {
namespace {

// Distinct colours for the six activities, in the order of kAllActivities.
const QColor kActivityColours[] = {QColor(0xC0, 0x39, 0x2B), QColor(0x27, 0x6F, 0xBF), QColor(0x1E, 0x8E, 0x3E),
                                   QColor(0x8E, 0x44, 0xAD), QColor(0xD3, 0x84, 0x00), QColor(0x2C, 0x3E, 0x50)};

// The x value of a day is the epoch milliseconds of its local midnight, so every point of one day
// shares the same x and lines up with the day axis ticks.
qint64 dayMilliseconds(const QDate& day)
{
    return day.startOfDay().toMSecsSinceEpoch();
}

// Every chart starts here: no animation, so a chart painted onto a page at once is already in its
// final state, plus a bold title and the legend below.
QChart* emptyChart(const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    return chart;
}

// A day axis from the first to the last day, half a day of room on both sides.
QDateTimeAxis* dayAxis(const QDate& first, const QDate& last)
{
    auto* axis = new QDateTimeAxis;
    // The year is dropped from the labels when the whole span lies in one year.
    axis->setFormat(first.year() == last.year() ? QStringLiteral("M-d") : QStringLiteral("yy-M-d"));
    // The 12 hours of padding keep the first and last points off the plot edges; with a single day
    // the range is one day wide, centred on it.
    axis->setRange(QDateTime::fromMSecsSinceEpoch(dayMilliseconds(first) - 12 * 3600 * 1000),
                   QDateTime::fromMSecsSinceEpoch(dayMilliseconds(last) + 12 * 3600 * 1000));
    // One tick per day, between 2 and 7: a single day gives clamp(1, 2, 7) = 2 ticks, three days
    // give 3, and a month gives 7.
    axis->setTickCount(std::clamp(int(first.daysTo(last)) + 1, 2, 7));
    return axis;
}

QLineSeries* lineSeries(const QString& name)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(true);
    return series;
}

// Adds the series in its own colour (after the chart's theme has given it one).
void attach(QChart* chart, QLineSeries* series, const QColor& colour, QAbstractAxis* x, QAbstractAxis* y)
{
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    // Pen and colour are set only after addSeries, because adding the series lets the chart's
    // theme assign its own colour, which would replace one set earlier.
    QPen pen(colour);
    pen.setWidthF(2);
    series->setPen(pen);
    series->setColor(colour);
}

// Axis labels are never cut short: a chart drawn onto a page is laid out
// once, without the window's second pass.
void addAxis(QChart* chart, QAbstractAxis* axis, Qt::Alignment alignment)
{
    axis->setTruncateLabels(false);
    chart->addAxis(axis, alignment);
}

}  // namespace

// The first pass over all activities finds the day span and the largest seconds per question; the
// second builds one series per ActivityDays entry over the shared axes.
QChart* dailyChart(const QList<ActivityDays>& days, DailyMeasure measure)
{
    const bool accuracy = measure == DailyMeasure::Accuracy;
    QChart* chart = emptyChart(accuracy ? QStringLiteral("每天正确率（%）") : QStringLiteral("每天每题用时（秒）"));
    QDate first, last;
    double highest = 0;
    for (const ActivityDays& activity : days)
        for (const DayPoint& day : activity.days) {
            // Days with no items are skipped in both passes, which keeps the divisions by
            // day.items away from zero.
            if (day.items == 0)
                continue;
            first = first.isValid() ? std::min(first, day.day) : day.day;
            last = last.isValid() ? std::max(last, day.day) : day.day;
            highest = std::max(highest, double(day.milliseconds) / 1000.0 / double(day.items));
        }
    // No day with items means no axes or series, only the title with the no-records note.
    if (!first.isValid()) {
        chart->setTitle(chart->title() + QStringLiteral(" —— 暂无记录"));
        return chart;
    }
    QDateTimeAxis* x = dayAxis(first, last);
    auto* y = new QValueAxis;
    if (accuracy) {
        y->setRange(0, 100);
        y->setLabelFormat(QStringLiteral("%d"));
        y->setTickCount(6);
    } else {
        // 15% headroom above the slowest day, and at least one second: a highest value of 4 s
        // gives a range of 0 to 4.6 before applyNiceNumbers rounds it to tidy ticks.
        y->setRange(0, std::max(1.0, highest * 1.15));
        y->applyNiceNumbers();
        y->setLabelFormat(QStringLiteral("%.1f"));
    }
    addAxis(chart, x, Qt::AlignBottom);
    addAxis(chart, y, Qt::AlignLeft);
    for (const ActivityDays& activity : days) {
        // The position of the activity in kAllActivities picks its colour; if it is not found,
        // find returns the end and the index equals the array length, and % 6 keeps the lookup
        // inside the colour table.
        const int index = int(std::find(std::begin(kAllActivities), std::end(kAllActivities), activity.activity) -
                              std::begin(kAllActivities));
        QLineSeries* series = lineSeries(activityName(activity.activity));
        // The points are only drawn: the numbers shown as text come from the integers.
        for (const DayPoint& day : activity.days)
            if (day.items > 0)
                series->append(double(dayMilliseconds(day.day)),
                               accuracy ? 100.0 * double(day.right) / double(day.items)
                                        : double(day.milliseconds) / 1000.0 / double(day.items));
        attach(chart, series, kActivityColours[index % 6], x, y);
    }
    return chart;
}

// Plots two lines over grade ranks: the rank of a passed exam and the rank reached in runs, each
// drawn only on days where it is above zero.
QChart* gradeChart(const QList<GradeDay>& days)
{
    QChart* chart = emptyChart(QStringLiteral("闪电心算达到的级别"));
    if (days.isEmpty()) {
        chart->setTitle(chart->title() + QStringLiteral(" —— 暂无记录"));
        return chart;
    }
    // Starting lowest at the top of the ladder and highest at 1 lets the first positive rank set
    // both bounds.
    int lowest = int(flashGradeLadder().size()), highest = 1;
    for (const GradeDay& day : days)
        for (const int rank : {day.examRank, day.runRank})
            if (rank > 0) {
                lowest = std::min(lowest, rank);
                highest = std::max(highest, rank);
            }
    // The axis is widened by one grade on each side and clamped to the ladder: ranks 3 to 5 on a
    // ten-grade ladder show grades 2 to 6.
    lowest = std::max(1, lowest - 1);
    highest = std::min(int(flashGradeLadder().size()), highest + 1);
    // The day axis takes the first and last entries as its bounds, so the days are expected in
    // date order.
    QDateTimeAxis* x = dayAxis(days.first().day, days.last().day);
    auto* y = new QCategoryAxis;
    // Each grade name is drawn at its whole rank value, and the 0.3 margin keeps the top and
    // bottom points clear of the plot border.
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int rank = lowest; rank <= highest; ++rank)
        y->append(flashGradeLadder().at(rank - 1), rank);
    y->setRange(lowest - 0.3, highest + 0.3);
    addAxis(chart, x, Qt::AlignBottom);
    addAxis(chart, y, Qt::AlignLeft);
    QLineSeries* exams = lineSeries(QStringLiteral("检定通过"));
    QLineSeries* runs = lineSeries(QStringLiteral("练习答对"));
    for (const GradeDay& day : days) {
        if (day.examRank > 0)
            exams->append(double(dayMilliseconds(day.day)), day.examRank);
        if (day.runRank > 0)
            runs->append(double(dayMilliseconds(day.day)), day.runRank);
    }
    // Runs take the second activity colour and exams the first.
    attach(chart, runs, kActivityColours[1], x, y);
    attach(chart, exams, kActivityColours[0], x, y);
    return chart;
}

// The chart is borrowed, not taken: it goes into a stack scene for one render and comes out again
// before the scene is destroyed.
void paintChart(QChart& chart, QPainter& painter, const QRectF& area)
{
    // Laid out as on a screen of 96 dots per inch, then scaled to the device,
    // so a chart on a page has the proportions and type sizes of the window.
    const double scale = painter.device() ? painter.device()->logicalDpiX() / 96.0 : 1.0;
    // Example: an area 1200 units wide on a 300-dpi device gives scale 3.125 and a logical width
    // of 384, so the chart is laid out as a 384-pixel-wide window would be.
    const QSizeF logical = area.size() / scale;
    QGraphicsScene scene;
    scene.addItem(&chart);
    chart.setGeometry(QRectF(QPointF(0, 0), logical));
    scene.setSceneRect(QRectF(QPointF(0, 0), logical));
    scene.render(&painter, area, scene.sceneRect());
    // Taking the chart out before the scene goes out of scope keeps the scene from deleting it, so
    // the caller still owns a usable chart.
    scene.removeItem(&chart);
}

}  // namespace results
