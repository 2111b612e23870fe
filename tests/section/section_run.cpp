// Section analysis runs on a directly filled model.

#include "section_run.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/model.h"
#include "engine/output_files.h"
#include "engine/report_primitives.h"
#include "section/section_analysis.h"
#include "vod_run.h"

namespace fs = std::filesystem;
using namespace quarn;

namespace quarn_test {

namespace {
// Folder of the current run, set by Start_Section_Run and read by Finish_Section_Run, so two runs
// cannot overlap.
std::string g_dir;
}

void Start_Section_Run(int units, int analysis_type, int mei_names) {
    static int counter = 0;
    // The counter gives each run in this process its own folder. It restarts with the process, so
    // a folder left under the same name is removed first.
    g_dir = (fs::path(quarn_test::Test_Scratch_Root()) / ("section-" + std::to_string(++counter))).string();
    fs::remove_all(g_dir);
    fs::create_directories(g_dir);
    // The model is global and is cleared before the settings go in; thrusts and sections have to
    // be filled after this call.
    Clear_Model();
    Run_Options.IUNITS = units;
    Run_Options.i_Analysis_Type = analysis_type;
    Set_Unit_Labels(units);
    Open_Channel(Channel::Report, g_dir + "/run.out", Decimal_Mark::Point);
    Open_Channel(Channel::Plot, g_dir + "/run.plt", Decimal_Mark::Point);
    Open_Channel(Channel::Messages, g_dir + "/run.msg", Decimal_Mark::Point);
    Run_Files.b_MEI_ReportNamesRead = true;
    Run_Files.n_MEI_ReportNames = mei_names;
    for (int k = 1; k <= mei_names; ++k) Run_Files.c_MEI_ReportName(k).Set(g_dir + "/mei-" + std::to_string(k) + ".txt");
}

void Set_Thrusts(std::initializer_list<double> thrusts) {
    MPhi_Tables.n_Thrusts = 0;
    // Entries are numbered from 1 and stored in the order given, without sorting.
    for (double p : thrusts) MPhi_Tables.ThrustList(++MPhi_Tables.n_Thrusts) = p;
}

Section_Record& New_Section(int s, int type) {
    // Taking the maximum lets sections be filled in any order without lowering the count.
    Pile_Sections.n_Sections = std::max(Pile_Sections.n_Sections, s);
    Section_Record& r = Pile_Sections.SectionRecord(s);
    r.i_PileSectionType = type;
    r.SectionLength = 120.0;
    return r;
}

bool Analyse_Sections() {
    // Compute_Section_Nonlinear_EI takes no argument, so the loop counter is the current section
    // in Run_State itself. After a stop it still holds the section that caused it.
    for (Run_State.i_Section = 1; Run_State.i_Section <= Pile_Sections.n_Sections; ++Run_State.i_Section) {
        Compute_Section_Nonlinear_EI();
        if (Stopped()) return false;
    }
    return true;
}

Section_Output Finish_Section_Run() {
    // Closing writes out buffered text, so the files are read only afterwards.
    Close_Channel(Channel::Report);
    Close_Channel(Channel::Plot);
    Close_Channel(Channel::Messages);
    return {Read_Lines(g_dir + "/run.out"), Read_Lines(g_dir + "/run.plt"), Read_Lines(g_dir + "/run.msg"), g_dir};
}

Lines Block(const Lines& lines, const std::string& first, std::size_t count) { return Lines_From(lines, first, count); }

std::string Plot_Line(const std::string& numbers, const std::string& label) {
    // The numbers may take at most 104 characters, because the unsigned difference would wrap
    // round for more.
    return numbers + std::string(104 - numbers.size(), ' ') + label;
}

Section_Record& Rectangular_Section(int s, double b, double h, std::initializer_list<std::pair<double, double>> bars) {
    Section_Record& r = New_Section(s, 0);
    r.SectionWidth = b;
    r.SectionDepth = h;
    r.PileDiameter = h;
    r.ConcreteFc = 4000.0;
    r.RebarFy = 60000.0;
    r.RebarE = 29e6;
    for (const auto& [x, y] : bars) {
        // NumBars counts up from the zero of a cleared record, so a second call for the same
        // section would add bars to the first set.
        ++r.NumBars;
        r.BarDiameter(r.NumBars) = 1.0;
        r.BarArea(r.NumBars) = 0.79;
        r.BarX(r.NumBars) = x;
        r.BarY(r.NumBars) = y;
        r.i_BarSizeCode(r.NumBars) = 8;
    }
    return r;
}

Section_Record& Drilled_Shaft(int s, double d, int n_bars, double radius) {
    Section_Record& r = New_Section(s, 1);
    r.PileDiameter = d;
    r.ConcreteFc = 4000.0;
    r.RebarFy = 60000.0;
    r.RebarE = 29e6;
    r.NumBars = n_bars;
    for (int i = 1; i <= n_bars; ++i) {
        // Bar 1 lies on the positive x axis and the others follow counter-clockwise. With n_bars 0
        // the loop is skipped, and so is the division.
        const double angle = 2.0 * M_PI * (i - 1) / n_bars;
        r.BarDiameter(i) = 1.0;
        r.BarArea(i) = 0.79;
        r.BarX(i) = radius * std::cos(angle);
        r.BarY(i) = radius * std::sin(angle);
        r.i_BarSizeCode(i) = 8;
    }
    return r;
}

Section_Record& Steel_Pipe(int s, double d, double t, double fy_psi, double e_psi) {
    Section_Record& r = New_Section(s, 4);
    r.PileDiameter = d;
    r.CasingThickness = t;
    r.CasingFy = fy_psi;
    r.CasingE = e_psi;
    return r;
}

}  // namespace quarn_test

namespace quarn_test {

Section_Record& Square_Prestressed_Pile(int s) {
    Section_Record& r = New_Section(s, 7);
    r.PileDiameter = 14.0;
    r.ConcreteFc = 6000.0;
    r.i_StrandType = 1;
    r.n_Strands = 8;
    r.StrandArea = 0.153;
    r.StrandCover = 2.0;
    r.StrandFpu = 270000.0;
    // The strand modulus is in ksi, unlike the psi of the bar builders; the expected strain is
    // -151.2 / 28000 = -0.0054.
    r.RebarE = 28000.0;
    r.PrestressForce = 8 * 0.153 * 0.7 * 270000.0;
    r.PrestressLossFraction = 0.2;
    r.b_AutopositionStrands = true;
    // Half the side less cover and half a strand: 7 - 2 - 0.25 = 4.75 in.
    const double a = 4.75;
    const double xs[8] = {-a, 0, a, a, a, 0, -a, -a}, ys[8] = {-a, -a, -a, 0, a, a, a, 0};
    for (int i = 1; i <= 8; ++i) {
        r.BarDiameter(i) = 0.5;
        r.BarArea(i) = 0.153;
        r.BarX(i) = xs[i - 1];
        r.BarY(i) = ys[i - 1];
        r.i_StrandSizeCode(i) = 3;
    }
    return r;
}

}  // namespace quarn_test

namespace quarn_test {

Section_Record& Shaft_With_Cage(int s, int type, double d, int n, int per_bundle, double offset) {
    // Zero bars are passed because the cage is described only by counts, bar size, cover and
    // offset; no bar positions are filled in here.
    Section_Record& r = Drilled_Shaft(s, d, 0, 0.0);
    r.i_PileSectionType = type;
    if (type == 2) {
        r.CasingThickness = 0.5;
        r.CasingFy = 36000.0;
        r.CasingE = 29e6;
    }
    r.b_RebarInCircle = true;
    r.n_BarBundles = n;
    r.n_BarsPerBundle = per_bundle;
    r.NumBars = n * per_bundle;
    r.CircleBarDiameter = 1.0;
    r.CircleBarArea = 0.79;
    r.RebarCover = 3.0;
    r.RebarCageOffset = offset;
    r.MaxAggregateSize = 0.75;
    return r;
}

}  // namespace quarn_test
