#pragma once

#include "records.h"

#include <QList>
#include <QString>

namespace results {

// A field as RFC 4180 writes it: in double quotes, inner quotes doubled, when
// it holds a comma, a double quote, CR or LF; otherwise as it is.
QString csvField(const QString& text);

// Seconds from milliseconds, exact: 95000 gives "95", 95250 gives "95.25".
QString secondsText(qint64 milliseconds);

// Local date-time of a session's start: "2026-12-13T09:05:00".
QString startText(const QDateTime& started);

// The session list: header "时间,学员,项目,题数,答对,用时秒,编号", then one
// line per session in the given order; every line ends with LF.
QString sessionsCsv(const QList<SessionRecord>& sessions);

}  // namespace results
