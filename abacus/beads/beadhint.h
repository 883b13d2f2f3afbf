#pragma once

#include <QString>
#include <QStringList>

namespace abacus {

// The rhyme with the finger moves it stands for, part by part, on the rods
// named by their place captions (rod 0 first):
// "七上二去五进一：先拨上二（个位拨上两颗下珠），再去五（个位拨去上珠），再进一（十位加一）".
QString rhymeHint(const QString& rhyme, int rod, const QStringList& captions);

}  // namespace abacus
