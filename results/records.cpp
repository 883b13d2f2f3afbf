/*
 * Maps each Activity to its displayed Chinese name and its stored key through one table, and
 * builds and serialises session records. SessionRecord::begin and addItem stamp fresh UUIDs and
 * keep itemCount and rightCount in step with the items appended. sessionToJson writes a session
 * with all its items as one compact JSON object. sessionFromJson reads that shape back and rejects
 * a document that is not an object, or that lacks a known activity key, a uuid, a pupil or any
 * item uuid.
 */
#include "records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace results {

namespace {

// One row of the activity table: the enum value, its UTF-16 display name and its Latin-1 store
// key.
struct ActivityText {
    Activity activity;
    const char16_t* name;
    const char* key;
};

// The single table behind all four lookups; each scans it in this order.
constexpr ActivityText kActivityTexts[] = {
    {Activity::Test, u"测试", "test"},
    {Activity::Practice, u"练习", "practice"},
    {Activity::Flash, u"闪电心算", "flash"},
    {Activity::Listening, u"听心算", "listening"},
    {Activity::BeadPractice, u"拨珠练习", "beads"},
    {Activity::ComputerTest, u"电脑测试", "screen-test"},
};

// Falls back to the first row (Test) for a value not in the table, so activityName and activityKey
// always return some text.
const ActivityText& textOf(Activity activity)
{
    for (const ActivityText& text : kActivityTexts)
        if (text.activity == activity)
            return text;
    return kActivityTexts[0];
}

// Milliseconds are whole numbers in JSON; its doubles hold them exactly up to 2^53.
qint64 jsonInteger(const QJsonValue& value) { return qint64(value.toDouble()); }

}  // namespace

QString activityName(Activity activity) { return QString::fromUtf16(textOf(activity).name); }

QString activityKey(Activity activity) { return QString::fromLatin1(textOf(activity).key); }

// Exact, case-sensitive match on the stored key; an unknown or empty key gives nullopt.
std::optional<Activity> activityFromKey(const QString& key)
{
    for (const ActivityText& text : kActivityTexts)
        if (key == QLatin1String(text.key))
            return text.activity;
    return std::nullopt;
}

// Same scan as activityFromKey, matched against the display names.
std::optional<Activity> activityFromName(const QString& name)
{
    for (const ActivityText& text : kActivityTexts)
        if (name == QString::fromUtf16(text.name))
            return text.activity;
    return std::nullopt;
}

QString newUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString programVersion() { return QStringLiteral(TALLYON_VERSION); }

SessionRecord SessionRecord::begin(Activity activity, const QString& pupil)
{
    SessionRecord session;
    session.uuid = newUuid();
    session.pupil = pupil;
    session.activity = activity;
    session.started = QDateTime::currentDateTimeUtc();
    session.programVersion = results::programVersion();
    return session;
}

// The item's position is the list size before appending, so positions run 0, 1, 2 in the order
// added; the returned reference points into items and holds only until items is next changed.
ItemRecord& SessionRecord::addItem(const QString& question, const QString& answer, bool right, qint64 ms,
                                   const QString& itemDetail)
{
    ItemRecord item;
    item.uuid = newUuid();
    item.question = question;
    item.answer = answer;
    item.right = right;
    item.milliseconds = ms;
    item.detail = itemDetail;
    // Copies the session's uuid as it is at this moment, so the uuid has to be set before items
    // are added (begin() sets it).
    item.sessionUuid = uuid;
    item.position = int(items.size());
    items.append(item);
    ++itemCount;
    if (right)
        ++rightCount;
    return items.last();
}

// Milliseconds and the start time go in as doubles because JSON numbers are doubles; started
// becomes milliseconds since the epoch, and the activity is written by its key, not its name.
QByteArray sessionToJson(const SessionRecord& session)
{
    QJsonArray items;
    for (const ItemRecord& item : session.items)
        items.append(QJsonObject{{QStringLiteral("uuid"), item.uuid},
                                 {QStringLiteral("question"), item.question},
                                 {QStringLiteral("answer"), item.answer},
                                 {QStringLiteral("right"), item.right},
                                 {QStringLiteral("ms"), double(item.milliseconds)},
                                 {QStringLiteral("detail"), item.detail}});
    const QJsonObject object{{QStringLiteral("uuid"), session.uuid},
                             {QStringLiteral("pupil"), session.pupil},
                             {QStringLiteral("class"), session.classText},
                             {QStringLiteral("activity"), activityKey(session.activity)},
                             {QStringLiteral("started"), double(session.started.toMSecsSinceEpoch())},
                             {QStringLiteral("ms"), double(session.milliseconds)},
                             {QStringLiteral("version"), session.programVersion},
                             {QStringLiteral("count"), session.itemCount},
                             {QStringLiteral("right"), session.rightCount},
                             {QStringLiteral("detail"), session.detail},
                             {QStringLiteral("items"), items}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Missing fields read as empty strings, zero or false, except activity, uuid and pupil, which must
// be present and non-empty; count and right are taken as stored, not recounted from the items.
std::optional<SessionRecord> sessionFromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const auto activity = activityFromKey(object.value(QStringLiteral("activity")).toString());
    SessionRecord session;
    session.uuid = object.value(QStringLiteral("uuid")).toString();
    session.pupil = object.value(QStringLiteral("pupil")).toString();
    if (!activity || session.uuid.isEmpty() || session.pupil.isEmpty())
        return std::nullopt;
    session.activity = *activity;
    session.classText = object.value(QStringLiteral("class")).toString();
    // started was written as UTC milliseconds, so it is read back as UTC.
    session.started =
        QDateTime::fromMSecsSinceEpoch(jsonInteger(object.value(QStringLiteral("started"))), Qt::UTC);
    session.milliseconds = jsonInteger(object.value(QStringLiteral("ms")));
    session.programVersion = object.value(QStringLiteral("version")).toString();
    session.itemCount = object.value(QStringLiteral("count")).toInt();
    session.rightCount = object.value(QStringLiteral("right")).toInt();
    session.detail = object.value(QStringLiteral("detail")).toString();
    int position = 0;
    for (const QJsonValue& value : object.value(QStringLiteral("items")).toArray()) {
        const QJsonObject o = value.toObject();
        ItemRecord item;
        item.uuid = o.value(QStringLiteral("uuid")).toString();
        item.question = o.value(QStringLiteral("question")).toString();
        item.answer = o.value(QStringLiteral("answer")).toString();
        item.right = o.value(QStringLiteral("right")).toBool();
        item.milliseconds = jsonInteger(o.value(QStringLiteral("ms")));
        item.detail = o.value(QStringLiteral("detail")).toString();
        // sessionUuid and position are not in the JSON; they come from the enclosing session and
        // from the array order.
        item.sessionUuid = session.uuid;
        item.position = position++;
        // A single item without a uuid rejects the whole session.
        if (item.uuid.isEmpty())
            return std::nullopt;
        session.items.append(item);
    }
    return session;
}

}  // namespace results
