#pragma once

namespace results {
class HistoryWindow;
class ResultsStore;
}  // namespace results

namespace abacus {

// The history window's 口诀统计 tab: the chosen pupil's 2 × 26 rhyme heat
// table over the bead practice sessions within the window's dates.
void addRhymeStatsTab(results::HistoryWindow& window, results::ResultsStore& store);

}  // namespace abacus
