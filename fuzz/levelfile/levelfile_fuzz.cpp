// Whatever a level file holds, reading it, checking its levels and making a
// sheet for each accepted one must end without a crash (libFuzzer's timeout
// catches a generation that does not end).
#include "common/textfile.h"
#include "drillgen/generator/level.h"
#include "drillgen/generator/levelfile.h"
#include "drillgen/generator/sheet.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<drillgen::LevelEntry> levels = drillgen::parseLevels(common::decodeText(bytes));
    for (qsizetype i = 0; i < levels.size() && i < 4; ++i) {
        const drillgen::LevelCheck check = drillgen::checkLevel(drillgen::splitLevelParams(levels.at(i).line));
        if (!check.level)
            continue;
        drillgen::SeededRandom random{quint64(i)};
        const drillgen::Sheet sheet = drillgen::generateSheet(*check.level, random);
        if (sheet.addSubItems.size() != check.level->items)
            abort();
    }
    return 0;
}
