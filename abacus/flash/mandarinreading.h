#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace abacus {

// Whole numbers read aloud in standard Mandarin, from recorded syllables.
inline constexpr qint64 kReadableLimit = 100000000;  // readings cover 0 .. 99 999 999

// The reading of 0 <= number < kReadableLimit in Chinese characters: 105 一百零五,
// 1050 一千零五十, 12 十二, 2200 两千两百, 20000 两万, 220000 二十二万. Empty
// for a number outside that range.
QString mandarinReading(qint64 number);

// The sound file (under wav/) that speaks one character of a reading: 零 .. 九
// are 0.wav .. 9.wav, 十 百 千 万 两 their own; empty for any other character.
QString syllableFileName(QChar character);

// The same character as read before `next` (a null QChar at the end): the
// files with the tone it takes there (yi4.wav for 一 in 一百, wu2.wav for 五 in 五百).
QString syllableFileName(QChar character, QChar next);

// The files that read a number aloud, one per syllable, each with its spoken tone.
QStringList readingFiles(qint64 number);

// The words of the listening drill around the numbers.
inline const QString kMinusWordFile = QStringLiteral("减.wav");
inline const QString kEqualsWordFile = QStringLiteral("等于.wav");
// The count-in: 预备 with the 3, 开始 with the 1.
inline const QString kReadyWordFile = QStringLiteral("预备.wav");
inline const QString kGoWordFile = QStringLiteral("开始.wav");

}  // namespace abacus
