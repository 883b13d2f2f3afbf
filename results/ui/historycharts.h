#pragma once

#include "results/reportdata.h"

#include <QList>

class QChart;
class QPainter;
class QRectF;

namespace results {

enum class DailyMeasure { Accuracy, SecondsPerQuestion };

// The line charts of a pupil's history, one line per activity over the days
// with sessions; the window shows them in chart views and the PDF report
// draws the same charts onto its pages. The caller owns the chart.
QChart* dailyChart(const QList<ActivityDays>& days, DailyMeasure measure);
// The flash grade reached per day: passed 检定 and runs answered right.
QChart* gradeChart(const QList<GradeDay>& days);

// Draws a chart into `area` of a painter (a PDF page, a picture), at the
// chart's own resolution-independent size.
void paintChart(QChart& chart, QPainter& painter, const QRectF& area);

}  // namespace results
