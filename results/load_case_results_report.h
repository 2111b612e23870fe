// Results of a converged load case in the output report and the plot output file.
#pragma once

namespace quarn {

// Derives the node results of converged load case c (solved in `iterations` iterations)
// from its deflections, checks its equilibrium, writes its report block (heading,
// pile-head conditions, node table, notes, output summary) and plot Lines 9 and 10,
// and stores the case's results for the summaries. Per-case tables take only cases
// within their capacity.
void Write_Load_Case_Results(int c, int iterations);

}  // namespace quarn
