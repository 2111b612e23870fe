// Explanatory blocks of errors: lists of complete lines written to one channel or to
// both the report and the run-message file.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "output_files.h"

namespace quarn {

// Writes every line of the block to channel ch.
void Write_Block(Channel ch, const std::vector<std::string>& lines);

// Writes a fatal block to the run-message file: two blank lines, the banner, a blank line
// and the text lines.
void Write_Message_Block(const std::string& banner, std::initializer_list<std::string> lines);

// An input error's block as the echo's closing checks and the section analysis write it:
// two empty lines, "**** Input Data Error No. n ****", an empty line, then the lines.
std::vector<std::string> Input_Error_Block(int n, std::initializer_list<std::string> lines);

// The k_Inp_NoThrust block of a run left with nothing to solve: a bending-properties-only run
// without an axial thrust, an LRFD pile analysis without load combinations, or another pile
// analysis without a load case (with or without section tables); it names what is missing.
std::vector<std::string> No_Thrust_Block();

// Writes the block to the output report and then to the run-message file.
void Write_Block_To_Report_And_Messages(const std::vector<std::string>& lines);

// Writes the block to the run-message file and then to the output report.
void Write_Block_To_Messages_And_Report(const std::vector<std::string>& lines);

// "node j, x ft below the pile head" (m in SI runs) with the node's distance from the head
// written with mark: how an error block names a node.
std::string Node_Below_Head(int j, Decimal_Mark mark);

// A node's bending moment and the moment capacity of its section as error blocks set them,
// one line each with a number of 12 columns and the moment unit, written with mark: a moment
// given at the head (given) or one computed at the node.
std::array<std::string, 2> Moment_And_Capacity_Lines(double moment, double capacity, bool given, Decimal_Mark mark);

}  // namespace quarn
