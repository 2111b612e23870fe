// Moment-versus-EI report files.

#include "section/mei_report_files.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/codes.h"
#include "engine/errors_warnings.h"
#include "engine/mei_report_names.h"
#include "engine/mphi_tables.h"
#include "engine/output_files.h"
#include "engine/run_files.h"
#include "engine/text_format.h"
#include "section/section_work.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_FieldWidth = 15;
constexpr int k_FieldDecimals = 8;

std::string Pair_Text(int s, int t) { return "section " + Fmt_I0(s) + ", axial thrust " + Fmt_I0(t); }

}  // namespace

// Entry (s - 1) x n + t of the names, n the run's thrust count when the section analysis began.
void Write_MEI_Report_File(int s, int t, int k) {
    const Section_Work_Data& w = Section_Work;
    // The stride counts the run's whole thrust list and t is the place in that list, not the curve
    // number k, so thrusts skipped for a section leave their entries unused. With a stride of 3,
    // section 2 and thrust 1 give entry 4.
    const int entry = (s - 1) * MPhi_Tables.n_MEI_ReportStride + t;
    Read_MEI_Report_Names();
    if (Stopped()) return;
    // Keeps the index within the listed names before the lookup below.
    if (entry < 1 || entry > Run_Files.n_MEI_ReportNames) {
        Msg_Line("No file name is listed for the moment-versus-EI report of " + Pair_Text(s, t) + "; no file was written.");
        return;
    }
    const std::string name = Run_Files.c_MEI_ReportName(entry).Trimmed();
    std::FILE* file = Create_Output_File(name);
    if (!file) {
        Note_Output_Failure(name, errno);
        return;
    }
    // US curves hold inch-kips and are written in inch-pounds; SI moments pass unchanged.
    const double to_moment = Section_In_US_Units() ? k_InchPoundsPerInchKip : 1.0;
    bool written = true;
    std::string line;
    for (int i = 1; i <= w.n_CurvePoints(k) && written; ++i) {
        double moment = w.Cur_MPhi_Moment(i, k) * to_moment;
        double curvature = w.Cur_MPhi_Curvature(i, k);
        // One not-a-number value zeroes both columns, so the point still has its line and later
        // points keep their places.
        if (std::isnan(moment) || std::isnan(curvature)) moment = curvature = 0.0;
        line.clear();
        Put_ES(line, moment, k_FieldWidth, k_FieldDecimals);
        Put_ES(line, curvature, k_FieldWidth, k_FieldDecimals);
        line.push_back('\n');
        written = std::fputs(line.c_str(), file) != EOF;
    }
    if (!written) Note_Output_Failure(name, errno);
    // Closing flushes buffered lines, so a write error may first show here; the file is closed
    // even after a failed write.
    if (std::fclose(file) != 0) Note_Output_Failure(name, errno);
}

}  // namespace quarn
