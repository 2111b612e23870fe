// The block of runtime error 56, a pile past its buckling load, as the report and the
// run-message file give it, and the check of a run that ended on it.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vod_run.h"

namespace quarn_test {

// How error 56's block judges a case, as the block prints it: the case's name and thrust;
// the notional head shear it was judged under (empty: its own); the buckling load of the
// solution judged, or why the solution under the notional shear failed.
struct Buckled {
    std::string name;
    std::string thrust;
    std::string unit;
    std::string notional = "";
    std::string load = "";
    std::string failure = "";
};

// The error 56 block (the report's and the run-message file's).
inline std::vector<std::string> Buckled_Block(const Buckled& b) {
    const std::string unit = " " + b.unit;
    std::vector<std::string> block = {"**** Runtime Error No. 56 ****", "",
                                      "Problem:  The pile buckles under the axial thrust of " + b.name + "."};
    if (!b.notional.empty()) {
        block.insert(block.end(),
                     {"          Its head shear is less than 0.2 % of the thrust, so the pile was judged under a",
                      "          notional head shear of " + b.notional + unit + " (0.2 % of the thrust) in place of its own:",
                      "          no real pile is perfectly straight."});
    }
    if (!b.failure.empty()) {
        block.insert(block.end(),
                     {"          Under the axial thrust of " + b.thrust + unit + " and that shear the pile cannot be brought",
                      "          to equilibrium: " + b.failure + ".",
                      "          Without a converged solution no buckling load of its finite-difference equations",
                      "          can be given."});
    } else {
        block.insert(block.end(),
                     {"          The axial thrust is " + b.thrust + unit + ", above the buckling load of the pile",
                      std::string("          with the bending stiffness and soil moduli of its solution") +
                          (b.notional.empty() ? "," : " under that shear,"),
                      "          which is " + b.load + unit + " for its finite-difference equations (found within 0.1 %).",
                      "          Past that load the pile has no stable shape, so no results are given for it."});
    }
    block.insert(block.end(),
                 {"Solution: Use a stiffer pile section, a shorter unsupported length (bracing, a fixed head),",
                  "          a longer embedment where the soil governs, or a smaller axial thrust. The pile",
                  "          buckling analysis (ComputePileBuckling YES in OPTIONS, with its block PILE BUCKLING",
                  "          ANALYSIS DATA) traces the head deflection as the thrust grows.",
                  ""});
    return block;
}

// The run ended with the whole error 56 block in the report and the run-message file.
inline void Expect_Buckled(const Vod_Run& run, const Buckled& b) {
    EXPECT_EQ(run.status, 256);
    std::vector<std::string> report = Buckled_Block(b);
    report.insert(report.end(), {"", "Quarn ended prematurely due to runtime error number RUN00056", "",
                                 "The analysis ended due to runtime error No. 56."});
    EXPECT_EQ(Lines_From(run.report, report.front(), report.size()), report);
    std::vector<std::string> messages = Buckled_Block(b);
    messages.push_back("The analysis ended due to runtime error No. 56.");
    EXPECT_EQ(Lines_From(run.messages, messages.front(), messages.size()), messages);
}

}  // namespace quarn_test
