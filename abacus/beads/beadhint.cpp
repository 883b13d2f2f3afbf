/*
 * Spells a rhyme out as finger moves. Each verb-numeral pair after the rhyme's first character
 * becomes the pair's name plus the beads it moves, on this rod or the one to its left, named by
 * the captions.
 */
#include "beadhint.h"

#include "rhymetable.h"

namespace abacus {
namespace {

const QString kNumerals = QStringLiteral("〇一二三四五六七八九");
const QString kVerbs = QStringLiteral("上下去进退还");

// 2 is read 两 before 颗.
QString beadCount(int k) { return (k == 2 ? QStringLiteral("两") : QString(kNumerals.at(k))) + u'颗'; }

// Putting k onto a rod: lower beads up, the upper bead down, or both.
QString putOn(int k)
{
    if (k < 5)
        return QStringLiteral("拨上") + beadCount(k) + QStringLiteral("下珠");
    if (k == 5)
        return QStringLiteral("拨下上珠");
    return QStringLiteral("拨下上珠并拨上") + beadCount(k - 5) + QStringLiteral("下珠");
}

// Taking k off a rod.
QString takeOff(int k)
{
    if (k < 5)
        return QStringLiteral("拨去") + beadCount(k) + QStringLiteral("下珠");
    if (k == 5)
        return QStringLiteral("拨去上珠");
    return QStringLiteral("拨去上珠和") + beadCount(k - 5) + QStringLiteral("下珠");
}

}  // namespace

QString rhymeHint(const QString& rhyme, int rod, const QStringList& captions)
{
    const QString here = captions.value(rod);
    const QString left = captions.value(rod + 1);
    const bool addition = isAdditionRhyme(rhyme);
    QStringList parts;
    // Pairs sit at odd positions after the leading digit, so 七上二去五进一 gives 上二, 去五 and 进一. An
    // unknown verb, or a numeral that is 〇 or not a numeral, returns the rhyme unchanged.
    for (int i = 1; i + 1 < rhyme.size(); i += 2) {
        const QChar verb = rhyme.at(i);
        const int k = int(kNumerals.indexOf(rhyme.at(i + 1)));
        if (!kVerbs.contains(verb) || k < 1)
            return rhyme;
        const QString name = (verb == u'上' || verb == u'下') ? u'拨' + rhyme.mid(i, 2) : rhyme.mid(i, 2);
        QString what;
        // 下 puts beads on in an addition rhyme (the upper bead comes down) and takes them off in a
        // subtraction rhyme. 还 puts on, 去 takes off, and 进 and 退 change the left rod by one.
        if (verb == u'上' || verb == u'还' || (verb == u'下' && addition))
            what = here + putOn(k);
        else if (verb == u'下' || verb == u'去')
            what = here + takeOff(k);
        else if (verb == u'进')
            what = left + QStringLiteral("加一");
        else
            what = left + QStringLiteral("减一");
        parts << name + u'（' + what + u'）';
    }
    if (parts.isEmpty())
        return rhyme;
    return rhyme + u'：' + (parts.size() > 1 ? QStringLiteral("先") : QString()) + parts.join(QStringLiteral("，再"));
}

}  // namespace abacus
