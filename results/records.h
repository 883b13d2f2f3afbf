#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace results {

// One sitting's kind. The key is what the store keeps; the name is what the
// pupil and the teacher read.
enum class Activity { Test, Practice, Flash, Listening, BeadPractice, ComputerTest };

inline constexpr Activity kAllActivities[] = {Activity::Test,      Activity::Practice,     Activity::Flash,
                                             Activity::Listening, Activity::BeadPractice, Activity::ComputerTest};

// 测试, 练习, 闪电心算, 听心算, 拨珠练习, 电脑测试
QString activityName(Activity activity);
// "test", "practice", "flash", "listening", "beads", "screen-test"
QString activityKey(Activity activity);
std::optional<Activity> activityFromKey(const QString& key);
std::optional<Activity> activityFromName(const QString& name);

struct Pupil {
    QString name;       // exactly as typed; unique in a store
    QString classText;  // class or group, free text (may be empty)
    friend bool operator==(const Pupil&, const Pupil&) = default;
};

// One question of a session.
struct ItemRecord {
    QString uuid;  // made where the item happened (newUuid())
    QString question;
    QString answer;  // what the pupil typed (empty: none)
    bool right = false;
    qint64 milliseconds = 0;  // time spent on this item
    QString detail;           // free text (the activity's own extra facts, often JSON)
    // Filled by the store when read back.
    QString sessionUuid;
    int position = 0;  // 0, 1, ... in the session
    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

// One sitting of one activity by one pupil.
struct SessionRecord {
    QString uuid;  // made where the session happened (newUuid())
    QString pupil;
    QString classText;  // filled when read back
    Activity activity = Activity::Practice;
    QDateTime started;  // stored to the millisecond, in UTC
    qint64 milliseconds = 0;
    QString programVersion;  // programVersion() by default
    int itemCount = 0;
    int rightCount = 0;
    QString detail;           // free text (settings, level, seed, section scores; often JSON)
    QList<ItemRecord> items;  // empty when read by a session query

    // A new session starting now, with a fresh UUID and this program's version.
    static SessionRecord begin(Activity activity, const QString& pupil);
    // Appends an item with a fresh UUID and counts it.
    ItemRecord& addItem(const QString& question, const QString& answer, bool right, qint64 milliseconds,
                        const QString& detail = {});
    friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

QString newUuid();          // without braces: 8-4-4-4-12 lower-case hex
QString programVersion();   // "3.02"

// The whole session with its items as compact JSON (the outbox's payload) and back.
QByteArray sessionToJson(const SessionRecord& session);
std::optional<SessionRecord> sessionFromJson(const QByteArray& json);

// What a history view asks for. Empty fields do not filter.
struct SessionQuery {
    QString pupil = {};      // one pupil (exact name)
    QString classText = {};  // every pupil of this class text
    QDateTime from = {};     // started at or after
    QDateTime until = {};    // started before
    QList<Activity> activities = {};
};

}  // namespace results
