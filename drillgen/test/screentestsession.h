#pragma once

#include "marking.h"
#include "testpager.h"

#include "drillgen/generator/answers.h"
#include "results/records.h"

#include <QStringList>

#include <optional>

namespace drillgen {

// A handed-in on-screen test as a results session (activity 电脑测试): every
// item of the sheet with the typed answer, right or wrong, and the correct
// answer in its detail; the session's detail holds the level, the sheet's
// seed (when it has one), the section scores and the time used.
results::SessionRecord screenTestSession(const TestItems& items, const SheetAnswers& typed,
                                         const SheetAnswers& correct, const Marking& marking,
                                         const QStringList& levelParams, std::optional<quint64> seed);

}  // namespace drillgen
