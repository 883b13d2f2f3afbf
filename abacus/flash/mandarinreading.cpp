#include "mandarinreading.h"

#include <array>

namespace abacus {
namespace {

const QString kDigitCharacters = QStringLiteral("零一二三四五六七八九");
const QChar kZero = u'零';
const QChar kTwoOfAWhole = u'两';
const QChar kTenThousand = u'万';
const std::array<QString, 4> kPlaces = {QString(), QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千")};
constexpr std::array<int, 4> kPowers = {1, 10, 100, 1000};

// One group of up to four digits (1 .. 9999). A run of zeros between digits
// is read as one 零, zeros at the end not at all; 2 before 百 and 千 is 两.
// `leading` is true for the first group of the number, where 10-19 drops
// its 一 (十二, but 一百一十二).
QString readGroup(int group, bool leading)
{
    QString text;
    bool zeroPending = false;
    for (int place = 3; place >= 0; --place) {
        const int digit = group / kPowers[place] % 10;
        if (digit == 0) {
            zeroPending = !text.isEmpty();
            continue;
        }
        if (zeroPending)
            text += kZero;
        zeroPending = false;
        const bool tenOfTheTeens = leading && group < 20 && place == 1;
        if (digit == 2 && place >= 2)
            text += kTwoOfAWhole;
        else if (!tenOfTheTeens)
            text += kDigitCharacters.at(digit);
        text += kPlaces[place];
    }
    return text;
}

}  // namespace

QString mandarinReading(qint64 number)
{
    if (number < 0 || number >= kReadableLimit)
        return {};
    if (number == 0)
        return QString(kZero);
    const int high = int(number / 10000);
    const int low = int(number % 10000);
    if (high == 0)
        return readGroup(low, true);
    QString text = high == 2 ? QString(kTwoOfAWhole) : readGroup(high, true);
    text += kTenThousand;
    if (low == 0)
        return text;
    // As schools read: zeros closing the 万 group are silent (101000 十万一千);
    // an empty thousands place of the lower group is one 零 (100100 十万零一百).
    if (low < 1000)
        text += kZero;
    return text + readGroup(low, false);
}

QStringList readingFiles(qint64 number)
{
    const QString reading = mandarinReading(number);
    QStringList files;
    for (qsizetype i = 0; i < reading.size(); ++i) {
        const QChar next = i + 1 < reading.size() ? reading.at(i + 1) : QChar();
        files << syllableFileName(reading.at(i), next);
    }
    return files;
}

QString syllableFileName(QChar character, QChar next)
{
    // Tones as spoken: 一 falls before 十 百 千 and rises before 万; a third
    // tone before 百 (a third tone too) rises.
    if (character == u'一' && QStringLiteral("十百千").contains(next))
        return QStringLiteral("yi4.wav");
    if (character == u'一' && next == kTenThousand)
        return QStringLiteral("yi2.wav");
    if (next == u'百') {
        if (character == u'五')
            return QStringLiteral("wu2.wav");
        if (character == u'九')
            return QStringLiteral("jiu2.wav");
        if (character == kTwoOfAWhole)
            return QStringLiteral("liang2.wav");
    }
    return syllableFileName(character);
}

QString syllableFileName(QChar character)
{
    const qsizetype digit = kDigitCharacters.indexOf(character);
    if (digit >= 0)
        return QString::number(digit) + QStringLiteral(".wav");
    if (QStringLiteral("十百千万两").contains(character))
        return QString(character) + QStringLiteral(".wav");
    return {};
}

}  // namespace abacus
