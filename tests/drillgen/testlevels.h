#pragma once

#include "drillgen/generator/level.h"
#include "drillgen/generator/random.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace testlevels {

// A level line built from readable parts. The defaults make a valid level
// shaped like 普通一级: ten whole items of ten rows, six of them addition only.
struct TestLevel {
    QString name = QStringLiteral("测试一级");
    int items = 10;
    int rows = 10;
    int whole = 10;
    int pureAdd = 6;
    int maxMinus = 3;
    std::vector<int> rowDigits = {4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 4};  // beyond `rows`: digit pool only

    struct Section {
        int count = 10;
        int whole = 8;
        int roundDown = 1;
        int roundUp = 1;
        QStringList slots = {"2.2", "2.2", "2.3", "2.3", "2.3", "3.2", "3.2", "3.2", "2.3", "3.2"};
    };
    Section mul;
    Section div;

    QStringList fields() const;
    QString line() const { return fields().join(u','); }
};

// The default test level under another name.
TestLevel named(const QString& name);

// The checked level of some fields; the test fails when they are refused.
drillgen::Level checked(const QStringList& fields);

// The fields with some of them replaced.
QStringList withFields(QStringList fields, const QList<QPair<int, QString>>& changes);

// Writes a level file (UTF-8) and gives its path.
QString writeLevelFile(const QString& folder, const QStringList& lines,
                       const QString& name = QStringLiteral("等级标准.ini"));

// Plays given values first, then carries on with a seeded generator, so a
// loop of rejected attempts can never spin on one scripted value.
class ScriptedRandom : public drillgen::RandomSource {
public:
    explicit ScriptedRandom(std::initializer_list<double> values) : m_values(values) {}
    double uniform() override;

private:
    std::deque<double> m_values;
    drillgen::SeededRandom m_rest{1};
};

}  // namespace testlevels
