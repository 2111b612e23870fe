// Errors of a criterion in the analysis pass of layer 1 of the print-pass model
// (print_pass_model.h): the cases, each with its stop code and its blocks compared whole.
#pragma once

#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print_pass_model.h"

namespace quarn_test {

// The block of an error to the run-message file and the report, the report ending with
// the closing line of the fatal error.
struct Error_Case {
    const char* name;
    int code;
    void (*fill)();
    int stop;
    std::vector<std::string> messages, report;
};

// The block followed by the closing line of the fatal error of identifier id.
inline std::vector<std::string> With_Closing(std::vector<std::string> block, const std::string& id) {
    const bool input = id.rfind("INP", 0) == 0;
    block.insert(block.end(), {"", "", std::string("Quarn ended prematurely due to ") + (input ? "input" : "runtime") +
                                           " error number " + id});
    return block;
}

// Each case's layer of code in US units, filled by the case, stops the run in the analysis
// pass with its stop code and writes its blocks.
inline void Expect_Errors_With_Blocks(std::span<const Error_Case> cases) {
    using namespace quarn;
    for (const Error_Case& e : cases) {
        SCOPED_TRACE(e.name);
        Channel_Capture capture;
        Set_Up_Print_Model(e.code, k_USCS);
        e.fill();
        Run_Criterion_Of_Layer_1();
        EXPECT_EQ(Run_State.i_ErrorFlag, e.stop);
        EXPECT_EQ(capture.Messages(), e.messages);
        EXPECT_EQ(capture.Report(), e.report);
    }
}

}  // namespace quarn_test
