// The blocks of the input echo, in the order the echo driver calls them, and the
// services they share. Each block writes its part of the output report; some also
// complete the model or raise an input error through the stop code.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

// Banner and the list of the run's files (report and run-message file).
void Write_Report_Header();
// Local date and time of the analysis.
void Write_Date_Time();
// The line of the date and time as Write_Date_Time writes it (month 1 to 12; empty otherwise).
std::string Date_Time_Line(int year, int month, int day, int hour, int minute, int second);
// A text of up to 256 characters as one to four report lines of at most 80 columns.
void Write_Text_80_Column_Lines(std::string_view text);

// A file name cut into drive, directory (ending with its separator), base name and
// extension (period included, at most five characters).
struct File_Name_Parts {
    std::string drive;
    std::string directory;
    std::string base;
    std::string extension;
};
File_Name_Parts Split_File_Name(std::string_view name);

void Write_Program_Options_Echo();     // also gives a tolerance not above 0 its default
void Write_Pile_Properties_Echo();     // also completes user moment curves; input error 27
void Write_Stiffness_Control_Echo();
void Write_Pushover_Control_Echo();
void Write_Buckling_Control_Echo();
void Write_Slope_Batter_Echo();
void Write_Soil_Layering_Echo();       // also sets layer tops and Hoek-Brown constants
void Write_PY_Modifiers_Echo();
void Write_Soil_Movement_Echo();
void Write_Cyclic_Loading_Echo();      // input error 28
void Write_Distributed_Load_Echo();
void Write_Pile_Head_Loads_Echo();
void Write_Tip_Shear_Echo();           // input error 50
void Write_PY_Output_Depths_Echo();    // rebuilds the output depth list; input errors 29, 30

// Closing table of the soil layering echo, and the two-line soil-type titles it shows.
void Write_Soil_Summary_Table();
void Write_Soil_Type_Name_Line1(int criterion);
void Write_Soil_Type_Name_Line2(int criterion);

// Rock type code 1 to 71 of a massive-rock layer: writes the rock's report line and gives
// its Hoek-Brown constant mi; any other code writes nothing and is not found.
bool Lookup_Rock_Type(int code, double& mi);

}  // namespace quarn
