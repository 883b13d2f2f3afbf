#pragma once

#include "addsub.h"
#include "level.h"
#include "random.h"

#include <QString>
#include <QStringList>

namespace drillgen {

// A generated exercise sheet: the three item lists the on-screen test and the
// exports read, and the editor text. Replaced as a whole at each generation.
struct Sheet {
    Level level;              // the shape it was made from
    QStringList addSubItems;  // numbers on lines of their own (CR LF), "-" before subtracted ones
    QStringList mulItems;     // "12×34=", field 26 entries; unused slots leave empty entries at the end
    QStringList divItems;     // "1,234÷56=", field 50 entries, likewise
    QString editorText;       // every item on a line followed by an empty line (CR LF CR LF)
    PoolReport pool;
};

// Generates a sheet for a checked level: the addition/subtraction section,
// then multiplication, then division.
Sheet generateSheet(const Level& level, RandomSource& random);

}  // namespace drillgen
