/*
 * Builds comma-separated level lines from the readable parts of TestLevel, and gives small helpers
 * that check fields through drillgen::checkLevel, patch single fields, write a level file and
 * script random draws. fields() puts the name and five counts first, then one digit per row up to
 * kMaxRows, then the multiplication section and then the division section. Field indices passed to
 * withFields depend on this order. ScriptedRandom hands out its queued values first and turns to
 * its seeded generator only when the queue is empty.
 */
#include "testlevels.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testlevels {
namespace {

// Each section gives four counts followed by exactly kSlots slot strings. A shorter slot list is
// padded with "0", so the field count of a line stays fixed.
QStringList sectionFields(const TestLevel::Section& s)
{
    QStringList fields = {QString::number(s.count), QString::number(s.whole), QString::number(s.roundDown),
                          QString::number(s.roundUp)};
    for (int k = 0; k < drillgen::kSlots; ++k)
        fields << s.slots.value(k, QStringLiteral("0"));
    return fields;
}

}  // namespace

QStringList TestLevel::fields() const
{
    QStringList fields = {name,
                          QString::number(items),
                          QString::number(rows),
                          QString::number(whole),
                          QString::number(pureAdd),
                          QString::number(maxMinus)};
    // Row digits are padded with 0 up to kMaxRows, and entries past kMaxRows are dropped, so the
    // section fields always start at the same index.
    for (int k = 0; k < drillgen::kMaxRows; ++k)
        fields << QString::number(size_t(k) < rowDigits.size() ? rowDigits[size_t(k)] : 0);
    return fields + sectionFields(mul) + sectionFields(div);
}

TestLevel named(const QString& name)
{
    TestLevel level;
    level.name = name;
    return level;
}

drillgen::Level checked(const QStringList& fields)
{
    const drillgen::LevelCheck check = drillgen::checkLevel(fields);
    // EXPECT rather than ASSERT lets the test go on. The default Level from value_or gives the
    // caller something to use even after a refusal.
    EXPECT_TRUE(check.level.has_value()) << check.error.toStdString();
    return check.level.value_or(drillgen::Level{});
}

QStringList withFields(QStringList fields, const QList<QPair<int, QString>>& changes)
{
    // Each index must lie within the list. When an index appears twice, the later change wins.
    for (const auto& [field, value] : changes)
        fields[field] = value;
    return fields;
}

QString writeLevelFile(const QString& folder, const QStringList& lines, const QString& name)
{
    const QString path = folder + u'/' + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Lines are joined with CR LF and one more CR LF ends the file. A failed open is only recorded
    // as a test failure, and the path is still returned.
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return path;
}

double ScriptedRandom::uniform()
{
    if (m_values.empty())
        return m_rest.uniform();
    const double value = m_values.front();
    m_values.pop_front();
    return value;
}

}  // namespace testlevels
