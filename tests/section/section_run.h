// A section analysis run on a model filled directly, as the input reader would fill it,
// with the report, plot and run-message files in a scratch folder.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/pile_sections.h"

namespace quarn_test {

using Lines = std::vector<std::string>;

struct Section_Output {
    Lines report;
    Lines plot;
    Lines messages;
    std::string dir;
};

// Clears the model, sets the unit system and the analysis type, opens the run files in a
// fresh folder and lists mei_names moment-vs-EI names ("mei-K.txt" there).
void Start_Section_Run(int units, int analysis_type, int mei_names = 2000);

// Sets the run's thrust list (kips or kN, ascending).
void Set_Thrusts(std::initializer_list<double> thrusts);

// Section record s, counted into n_Sections.
quarn::Section_Record& New_Section(int s, int type);

// Analyses every section as the run sequence does; false when the stop code was set.
bool Analyse_Sections();

// Closes the run files and reads them back.
Section_Output Finish_Section_Run();

// Lines from the first one equal to first, count lines long.
Lines Block(const Lines& lines, const std::string& first, std::size_t count);

// A plot record: its numbers, then its label from column 105.
std::string Plot_Line(const std::string& numbers, const std::string& label);

// Sections used by several tests (US units: in, psi): a rectangular section b x h with bars
// of area 0.79 in^2 and diameter 1 in at the given positions; a drilled shaft of diameter d
// with bars of area 0.79 in^2 at the given positions; a steel pipe.
quarn::Section_Record& Rectangular_Section(int s, double b, double h, std::initializer_list<std::pair<double, double>> bars);
quarn::Section_Record& Drilled_Shaft(int s, double d, int n_bars, double bar_circle_radius);
quarn::Section_Record& Steel_Pipe(int s, double d, double t, double fy_psi, double e_psi);

}  // namespace quarn_test

namespace quarn_test {
// A 14 in square prestressed pile (f'c 6000 psi) with 8 autopositioned 270 ksi strands of
// 0.153 in^2 (diameter 0.5 in) on the square of half-side 4.75 in, 20 % loss.
quarn::Section_Record& Square_Prestressed_Pile(int s);
}  // namespace quarn_test

namespace quarn_test {
// A drilled shaft (type 1) or cased shaft (type 2, casing 0.5 in) of diameter d with a
// circular cage of n bundles of per_bundle bars of 1 in diameter and 0.79 in^2, cover 3 in.
quarn::Section_Record& Shaft_With_Cage(int s, int type, double d, int n, int per_bundle, double offset);
}  // namespace quarn_test
