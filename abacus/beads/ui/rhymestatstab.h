#pragma once

#include <functional>

namespace results {
class HistoryView;
class ResultsStore;
}  // namespace results

namespace abacus {

// The history window's 口诀统计 tab: the chosen pupil's 2 × 26 rhyme heat
// table over the bead practice sessions within the window's dates. The store
// is asked for on every fill (none: the table shows every rhyme unseen).
void addRhymeStatsTab(results::HistoryView& window, std::function<results::ResultsStore*()> store);

}  // namespace abacus
