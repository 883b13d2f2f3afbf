#pragma once

#include "beadplan.h"
#include "beadpractice.h"

#include "results/records.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace abacus {

struct BeadClick {
    int rod = 0;
    int bead = 0;  // 1..4 lower, 5 upper
};

// "ROD,BEAD ROD,BEAD ...": nothing when a pair is malformed or off the board
// (`bad` then holds it).
std::optional<QList<BeadClick>> parseBeadClicks(const QString& text, QString* bad = nullptr);

struct BeadTranscript {
    // One line per click ("1 2,3 对 000000000000300", "2 5,1 错 四下五去一 …",
    // "7 2,1 已完成"), then "完成 RESULT" or "未完成 STEPS", then
    // "RHYME USES ERRORS" per rhyme of the question.
    QStringList lines;
    bool finished = false;
    int errors = 0;
    qint64 milliseconds = 0;
    QList<RhymeUse> uses;
    // The run as a 拨珠练习 session of this pupil (see beadrecord.h).
    std::function<results::SessionRecord(const QString& pupil)> session;
};

// Works the plan from the empty board with these clicks, as a pupil would.
BeadTranscript workBeadClicks(const BeadPlan& plan, const QList<BeadClick>& clicks);

}  // namespace abacus
