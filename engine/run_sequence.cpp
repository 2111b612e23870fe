// VOD: one complete run. Reads the file lists, opens the run files, reads and echoes
// the input, runs the analysis the input asks for, writes the closing lines and run
// times, closes the run files and returns the status.

#include "vod.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "case_loop.h"
#include "clock.h"
#include "codes.h"
#include "current_py_params.h"
#include "errors_warnings.h"
#include "head_stiffness_control.h"
#include "input_file.h"
#include "load_case_results.h"
#include "load_cases.h"
#include "message_blocks.h"
#include "lrfd_combinations.h"
#include "lrfd_loads.h"
#include "mei_report_names.h"
#include "model.h"
#include "node_services.h"
#include "optional_analyses.h"
#include "output_files.h"
#include "pile_geometry.h"
#include "pile_nodes.h"
#include "pile_sections.h"
#include "plot_file.h"
#include "report_primitives.h"
#include "run_files.h"
#include "run_options.h"
#include "run_state.h"
#include "soil_profile.h"
#include "solver_state.h"
#include "warning_log.h"
#include "echo/input_echo.h"
#include "input/free_format.h"
#include "input/input_errors.h"
#include "input/read_input.h"
#include "input/unit_conversion.h"
#include "results/head_response_summary.h"
#include "results/head_stiffness_report.h"
#include "results/pushover_report.h"
#include "section/elastic_sections.h"
#include "section/section_analysis.h"
#include "soil/layering_correction.h"

namespace quarn {

namespace {

constexpr int32_t k_DecimalCommaArgument = 2;
constexpr const char* k_VersionStamp = "2016-09.001";
constexpr const char* k_InputTag = "QUARNP9";
constexpr int k_TagLength = 7;
constexpr double k_EqDepthNotComputed = -10000.0;  // mark of an equivalent depth not yet computed
constexpr double k_DefaultSoftClayJ = 0.5;          // soft-clay factor J when the layer gives none
constexpr int k_SectionRuleLength = 19;

// Times of the run: its start, and the seconds spent computing the section tables (0
// unless they were all computed).
struct Run_Clock {
    double t0 = 0.0;
    double mc_seconds = 0.0;
};

// Run step 1: a clean model, the criterion table and the run-start values.
void Start_Run(int32_t decimal_style, Run_Clock& clock) {
    clock.t0 = Wall_Clock_Seconds();
    Clear_Model();
    Clear_Output_Failure();
    Run_Files.c_DecimalStyle.Set(decimal_style == k_DecimalCommaArgument ? "COMMA" : "POINT");
    Run_Files.c_VersionStamp.Set(k_VersionStamp);
    Build_Criterion_Codes();
    Run_Options.b_Print_MPhi_Table = true;
    Current_py_Params.J_Default = k_DefaultSoftClayJ;
    for (int a = 2; a <= k_MaxLayers; ++a) Soil_Profile.Layer_Eq_Depth(a) = k_EqDepthNotComputed;
}

Decimal_Mark Run_Decimal_Mark() {
    return Run_Files.c_DecimalStyle == "COMMA" ? Decimal_Mark::Comma : Decimal_Mark::Point;
}

// Run step 2: the four run file names from NAMES.DAT in the current directory.
void Read_File_Names() {
    std::FILE* names = std::fopen("NAMES.DAT", "r");
    if (!names) {
        Write_Message_Block("**** Runtime Error No. 2 ****", {"Contents of file NAMES.DAT is corrupted."});
        Stop_Run(Error_Kind::Runtime, k_Run_NamesFile);
        return;
    }
    struct Name_Line {
        Text<k_FileNameLength>* field;
        const char* banner;
        const char* text;
        int error;
        const char* blank_text;
    };
    const Name_Line lines[4] = {
        {&Run_Files.c_InputFileName, "**** Runtime Error No. 3 ****",
         "The name of the input data file is corrupted.", k_Run_InputFileName,
         "Input data filename information corrupted. No analysis was performed."},
        {&Run_Files.c_OutputFileName, "**** Runtime Error No. 4 ****",
         "The name of the output report file is corrupted.", k_Run_OutputFileName,
         "Output filename information is corrupted. No analysis was performed."},
        {&Run_Files.c_PlotFileName, "**** Runtime Error No. 5 ****",
         "The name of the plot output file is corrupted.", k_Run_PlotFileName,
         "Plot output filename information is corrupted. No analysis was performed."},
        {&Run_Files.c_RunMessageFileName, "**** Runtime Error No. 6 ****",
         "Name of runtime message file is corrupted", k_Run_MessageFileName,
         "Run message filename information is corrupted. No analysis performed."},
    };
    for (const Name_Line& l : lines) {
        std::string line;
        int ch;
        while ((ch = std::fgetc(names)) != EOF && ch != '\n') line.push_back(static_cast<char>(ch));
        if (std::ferror(names)) {
            std::fclose(names);
            Write_Message_Block(l.banner, {l.text});
            Stop_Run(Error_Kind::Runtime, l.error);
            return;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (ch == EOF && line.empty()) break;  // a short list leaves the remaining names blank
        l.field->Set(line);
    }
    std::fclose(names);
    for (const Name_Line& l : lines) {
        if (l.field->Is_Blank()) {
            Out_Line(Channel::Messages, "**** Runtime Error No. 17 ****");
            Out_Blank_Lines(Channel::Messages, 1);
            Msg_Line(l.blank_text);
            Stop_Run(Error_Kind::Runtime, k_Run_BlankFileName);
            return;
        }
    }
}

// The line that gives the reason of a failed file operation (errno error).
std::string Reason_Line(int error) { return "Reason: " + std::string(std::strerror(error)) + "."; }

// Run step 3: opens the four run files; a file that cannot be opened stops the run.
void Open_Run_Files() {
    if (!Open_Input_File(Run_Files.c_InputFileName.Trimmed())) {
        const int error = errno;
        Write_Message_Block("**** Runtime Error No. 7 ****",
                            {"The input data file cannot be opened: " + Run_Files.c_InputFileName.Trimmed(),
                             Reason_Line(error), "No analysis was performed."});
        Stop_Run(Error_Kind::Runtime, k_Run_InputFileOpen);
        return;
    }
    const Decimal_Mark mark = Run_Decimal_Mark();
    const struct {
        Channel channel;
        const Text<k_FileNameLength>* name;
        Decimal_Mark mark;
    } outputs[3] = {{Channel::Report, &Run_Files.c_OutputFileName, mark},
                    {Channel::Plot, &Run_Files.c_PlotFileName, Decimal_Mark::Point},
                    {Channel::Messages, &Run_Files.c_RunMessageFileName, mark}};
    for (const auto& o : outputs) {
        if (!Open_Channel(o.channel, o.name->Trimmed(), o.mark)) {
            const int error = errno;
            Write_Message_Block("**** Runtime Error No. 8 ****",
                                {"The output file cannot be created: " + o.name->Trimmed(),
                                 Reason_Line(error), "No analysis was performed."});
            Stop_Run(Error_Kind::Runtime, k_Run_OutputFileCreate);
            return;
        }
    }
}

// Why a file whose last line read is line is not plain text, for the block of a file that
// lacks the tag: it begins with a UTF-16 byte-order mark (FF FE or FE FF), or holds NUL
// bytes (as a binary file, or text saved in UTF-16, does); empty for a file that may be
// plain text.
std::string Not_Plain_Text(const std::string& line) {
    if (Input_Line_Number() == 1 && (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF")))
        return "it begins with a UTF-16 byte-order mark";
    if (Input_File_Holds_Nul()) return "it holds NUL bytes";
    return {};
}

// Input error 32 for a file that does not begin with the tag, whose first value is tag and
// whose last line read is line.
void Stop_On_Missing_Tag(const std::string& tag, const std::string& line) {
    std::vector<std::string> block = {
        "", "", "**** Input Data Error No. 32 ****", "",
        "Problem:  The input data file does not begin with the tag " + std::string(k_InputTag) + ".",
        "          The first value of the file is \"" + Shown_Input(Trim(tag)) + "\"."};
    const std::string why = Not_Plain_Text(line);
    if (why.empty()) {
        block.insert(block.end(), {"Solution: Check that the file is an input data file of this program and",
                                   "          that its first line begins with " + std::string(k_InputTag) + "."});
    } else {
        block.insert(block.end(), {"          The file is not plain text: " + why + ".",
                                   "Solution: Save the file as plain ASCII or UTF-8 text, and check that it is an input",
                                   "          data file of this program whose first line begins with " +
                                       std::string(k_InputTag) + "."});
    }
    // A file of another kind must not run on an unread model.
    Write_Block_To_Messages_And_Report(block);
    Stop_Run(Error_Kind::Input, k_Inp_InputTag);
}

// Run steps 5 to 7: the empty-file test, the tag and the input reader.
void Read_Input_File() {
    if (Input_File_Size() <= 0) {
        Write_Message_Block("**** Input Data Error No. 25 ****",
                            {"Size of the input data file is 0 bytes. No analysis could be performed.", ""});
        Stop_Run(Error_Kind::Input, k_Inp_EmptyInputFile);
        Write_Block(Channel::Report, {"", "**** Input Data Error No. 25 ****", "",
                                      "Length of input file is 0 bytes. No analysis can be performed."});
        return;
    }
    // The tag decides first, even on a line too long to read whole: a file of another kind
    // (one of NUL bytes, say) is told by its first seven characters.
    std::string tag, first_line;
    const Line_Read first = Read_First_Text_Value(k_TagLength, tag, first_line);
    if (first == Line_Read::End_Of_File) tag = Fmt_A("3", k_TagLength);
    if (tag != k_InputTag) {
        Stop_On_Missing_Tag(tag, first_line);
        return;
    }
    if (first == Line_Read::Too_Long) {
        Stop_On_Overlong_Line(first_line);
        return;
    }
    Read_Input_Data();
    if (Stopped()) return;
    Msg_Line("Reading of input data completed");
    Out_Blank_Lines(Channel::Messages, 1);
}

// Layer tops from the bottoms of the layers above; the first at the ground surface.
void Set_Layer_Tops() {
    for (int a = 1; a <= Soil_Profile.i_Number_of_Layers && a < k_MaxLayers; ++a)
        Soil_Profile.XLayerTop(a + 1) = Soil_Profile.XLayerBottom(a);
    Soil_Profile.XLayerTop(1) = Soil_Profile.X_GroundSurface;
}

// Run steps 8 to 12: unit labels, a fresh report, plot Line 1, echo and conversion.
void Prepare_Analysis() {
    Run_State.b_UnitsConverted = !Run_In_US_Units();
    Set_Unit_Labels(Run_Options.IUNITS);
    Rewind_Channel(Channel::Report);
    Write_Plot_Record_Unpadded(Plot_Int(Run_Options.i_Analysis_Type) + Plot_Int(Run_Options.IUNITS) +
                               Plot_Int(Run_Options.b_ComputeKmatrix ? 1 : 0));
    Set_Layer_Tops();
    Write_Input_Echo();
    if (Stopped()) return;
    if (Run_In_US_Units()) Convert_Input_Units_US();
    else Convert_Input_Units_SI();
}

// Where the axial thrusts of the section tables came from: the LRFD load combinations, or
// the axial loads of the load cases (those of AXIAL THRUST LOADS in bending-only runs),
// with "ComputeInteraction YES" as without it.
void Write_Thrust_Source_Line() {
    if (Run_Options.b_UseLRFD)
        Rpt_Line("Axial thrust force values were determined from LRFD load combinations");
    else
        Rpt_Line("Axial thrust force values were determined from pile-head loading conditions");
    Out_Blank_Lines(Channel::Report, 1);
}

// Section tables of every section, with the report heading before the first; the
// clock gets the time they took.
void Compute_All_Sections(const char* start_text, const char* end_text, Run_Clock& clock) {
    const double start = Wall_Clock_Seconds();
    for (Run_State.i_Section = 1; Run_State.i_Section <= Pile_Sections.n_Sections; ++Run_State.i_Section) {
        const std::string s = Fmt_I0(Run_State.i_Section);
        Msg_Line(start_text + s);
        if (Run_Options.i_Analysis_Type != k_AnalysisEIOnly) Out_Blank_Lines(Channel::Messages, 1);
        if (Run_State.i_Section == 1) {
            Write_Centered_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
            Write_Thrust_Source_Line();
            Rpt_Line("Number of Pile Sections Analyzed = " + Fmt_I0(Pile_Sections.n_Sections));
            Out_Blank_Lines(Channel::Report, 1);
        }
        Rpt_Line("Pile Section No. " + s + ":");
        Rpt_Line(std::string(k_SectionRuleLength, '-'));
        Compute_Section_Nonlinear_EI();
        if (Stopped()) return;
        Msg_Line(end_text + s);
        Out_Blank_Lines(Channel::Messages, 1);
    }
    clock.mc_seconds = Wall_Clock_Seconds() - start;
}

void Write_Plot_Line_2() {
    Write_Plot_Record(Plot_Int(Pile_Sections.n_Sections), "Line 2 : Total number of sections");
}

// Analysis type 2: bending properties of every section, nothing else.
void Run_Bending_Properties_Only(Run_Clock& clock) {
    Write_Plot_Line_2();
    Compute_All_Sections("Start computing nonlinear bending stiffness of EI only section ",
                         "Completed computing nonlinear bending stiffness of EI only section ",
                         clock);
}

// Head shear and moment of load case 1 (the first combination in LRFD runs): the values
// its head condition gives, and those its solution computed for the others.
void Set_Stiffness_Head_Loads() {
    Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    const Load_Case_Results_Data& r = Load_Case_Results;
    if (Run_Options.b_UseLRFD) {
        k.KmatrixShear = LRFD_Combinations.ComboH(1);
        k.KmatrixMoment = LRFD_Combinations.ComboM(1);
        k.KmatrixAxial = LRFD_Combinations.ComboP(1);
        return;
    }
    const int type = Load_Cases.i_LoadType(1);
    const bool shear_given = type == k_HeadShearMoment || type == k_HeadShearSlope || type == k_HeadShearRestraint;
    const bool moment_given = type == k_HeadShearMoment || type == k_HeadDeflectionMoment;
    k.KmatrixShear = shear_given ? Load_Cases.LoadCond1(1) : r.KM_CaseResults(1, k_HeadResultShear);
    k.KmatrixMoment = moment_given ? Load_Cases.LoadCond2(1) : r.KM_CaseResults(1, k_HeadResultMoment);
    k.KmatrixAxial = Load_Cases.LoadAxial(1);
}

// The pile-head stiffness analysis; load case 1, whose entry it borrows, and the head loads
// are given back afterwards.
void Run_Head_Stiffness() {
    Out_Blank_Lines(Channel::Messages, 1);
    Msg_Line("Computing pile-head stiffness matrix components");
    Out_Blank_Lines(Channel::Messages, 1);
    const double cond1 = Load_Cases.LoadCond1(1), cond2 = Load_Cases.LoadCond2(1);
    const double axial = Load_Cases.LoadAxial(1);
    const int type = Load_Cases.i_LoadType(1);
    Head_Stiffness_Control_Data& k = Head_Stiffness_Control;
    Set_Stiffness_Head_Loads();
    const double shear = k.KmatrixShear, moment = k.KmatrixMoment, thrust = k.KmatrixAxial;
    Run_Pile_Head_Stiffness_Analysis();
    Write_Pile_Head_Stiffness_Matrix();
    Load_Cases.LoadCond1(1) = cond1;
    Load_Cases.LoadCond2(1) = cond2;
    Load_Cases.LoadAxial(1) = axial;
    Load_Cases.i_LoadType(1) = type;
    k.KmatrixShear = shear;
    k.KmatrixMoment = moment;
    k.KmatrixAxial = thrust;
}

// The optional analyses after the load cases, in order, while no stop code is set.
void Run_Optional_Analyses() {
    if (Run_Options.b_ComputeKmatrix) {
        Run_Head_Stiffness();
        if (Stopped()) return;
    }
    if (Run_Options.b_ComputePushover) {
        Run_Pushover_Analysis();
        if (Stopped()) return;
        Write_Pushover_Results();
    } else {
        Write_Plot_Record(Plot_Int(0) + Plot_Int(0) + Plot_Int(0),
                          "Line 16: Number pushover steps computed, pushover BC type");
    }
    if (Run_Options.b_ComputePileBuckling) {
        Run_Buckling_Analysis();
    } else {
        Write_Plot_Record(Plot_Int(0) + Plot_Real(0.0) + Plot_Real(0.0),
                          "Line 18: Number of buckling points computed, Vtop, Mtop");
    }
}

// Every other analysis type: section tables (type 3), or the checks of the elastic stiffness
// of the sections and the node shear capacities of the elastic-plastic ones, then the pile
// analysis of every load case or combination, then the summary and the optional analyses.
void Run_Pile_Analysis(Run_Clock& clock) {
    Set_Layer_Tops();
    Write_Plot_Line_2();
    Build_Node_Grid();
    const double pile_length = Pile_Geometry.X_PileTip;
    if (Run_Options.i_Analysis_Type == k_AnalysisNonlinearEI) {
        Assign_Nodes_To_Sections(Pile_Nodes.n_Nodes);
        Compute_All_Sections("Starting computation of nonlinear bending stiffness for section ",
                             "Completed computation of nonlinear bending stiffness for section ",
                             clock);
        if (Stopped()) return;
    } else {
        Check_Elastic_Sections();
        if (Stopped()) return;
        Assign_Nodes_To_Sections(Pile_Nodes.n_Nodes);
        Set_Node_Shear_Capacities();
    }
    const int print_py_curves = Run_Options.b_Print_pyCurves;
    Run_Options.b_Print_pyCurves = 0;
    Run_State.n_LoadCasesRun = Run_Options.b_UseLRFD ? LRFD_Combinations.n_Combos : Load_Cases.n_LoadCases;
    Load_Cases.n_LoadCases = Run_State.n_LoadCasesRun;
    Compute_Layering_Correction();
    if (Stopped()) return;
    for (Run_State.i_LoadCase = 1; Run_State.i_LoadCase <= Run_State.n_LoadCasesRun; ++Run_State.i_LoadCase) {
        Pile_Geometry.X_PileTip = pile_length;
        Build_Node_Grid();
        Run_Load_Case(print_py_curves);
        if (Stopped()) return;
    }
    Write_Pile_Head_Response_Summary();
    Msg_Line("Completed Analysis of All Pile Loading Cases");
    Run_Optional_Analyses();
}

std::string Seconds_Text(double seconds) { return Trim(Fmt_F(seconds, 15, 3)); }

// The k_Run_OutputNotWritten block: the output file that could not be written, and why.
std::vector<std::string> Output_Failure_Block() {
    const Output_Failure& failure = First_Output_Failure();
    return {"", "", "**** Runtime Error No. " + Fmt_I0(k_Run_OutputNotWritten) + " ****", "",
            "Problem:  The output file " + failure.path + " cannot be written.",
            "          " + Reason_Line(failure.error),
            "Solution: Make room for the output files (disk space, file-size limit, permissions)",
            "          and run the analysis again."};
}

bool Output_Failed() { return First_Output_Failure().error != 0; }

// Run step 14: closing lines, warning summary, run times; closes the run files.
int Close_Run(const Run_Clock& clock) {
    if (Output_Failed()) Write_Block_To_Messages_And_Report(Output_Failure_Block());
    const int code = Run_State.i_ErrorFlag;
    auto both = [](const std::string& line) {
        for (Channel ch : {Channel::Messages, Channel::Report}) {
            if (!Channel_Is_Open(ch)) continue;
            Out_Blank_Lines(ch, 1);
            Out_Line(ch, line);
            Out_Blank_Lines(ch, 1);
        }
    };
    if (code > 0) {
        const Stop_Reason stop = Stop_Reason_Of(code);
        if (stop.kind == Error_Kind::Input) both("The analysis ended due to input error No. " + Fmt_I0(stop.number) + ".");
        if (stop.kind == Error_Kind::Runtime) both("The analysis ended due to runtime error No. " + Fmt_I0(stop.number) + ".");
    }
    int warning_status = 0;
    if (Warning_Log.n_WarningCount > 0 && Channel_Is_Open(Channel::Report)) {
        warning_status = Write_Warning_Summary();
        if (Warning_Log.n_WarningCount > 0) {
            Out_Blank_Lines(Channel::Messages, 2);
            Msg_Line("The analysis ended with one or more warning messages. See the output report file for more details.");
            Out_Blank_Lines(Channel::Messages, 2);
        }
    }
    if (code == 0) both("The analysis ended normally. ");
    if (Channel_Is_Open(Channel::Messages)) {
        Msg_Line("Runtime in moment-curvature computations = " + Seconds_Text(clock.mc_seconds) + " seconds");
        Msg_Line("Total runtime for analysis               = " + Seconds_Text(Wall_Clock_Seconds() - clock.t0) +
                 " seconds");
    }
    Close_Input_File();
    Close_Channel(Channel::Report);
    Close_Channel(Channel::Plot);
    Close_Channel(Channel::Messages);
    if (Output_Failed()) {
        // The files may not hold the block: it goes to the standard error stream too
        // (the run-message channel's destination once its file is closed).
        Write_Block(Channel::Messages, Output_Failure_Block());
        Stop_Run(Error_Kind::Runtime, k_Run_OutputNotWritten, Closing_Line::Omit);
        return Run_State.i_ErrorFlag;
    }
    if (code > 0) return code;
    return warning_status;
}

// The whole run up to the closing sequence; returns as soon as the stop code is set.
void Run_Steps(Run_Clock& clock) {
    Read_File_Names();
    if (Stopped()) return;
    Open_Run_Files();
    if (Stopped()) return;
    Check_MEI_Report_Names();
    if (Stopped()) return;
    Read_Input_File();
    if (Stopped()) return;
    Prepare_Analysis();
    if (Stopped()) return;
    if (Run_Options.i_Analysis_Type == k_AnalysisEIOnly) Run_Bending_Properties_Only(clock);
    else Run_Pile_Analysis(clock);
}

}  // namespace

}  // namespace quarn

extern "C" int32_t VOD(int32_t /*unused*/, int32_t decimal_style) {
    quarn::Run_Clock clock;
    quarn::Start_Run(decimal_style, clock);
    quarn::Run_Steps(clock);
    return quarn::Close_Run(clock);
}
