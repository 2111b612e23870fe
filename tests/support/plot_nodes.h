// The node records of the plot file (Line 10), case by case in node order.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace quarn_test {

struct Node_Record {
    double depth, y, moment, shear, p, ei;  // (ft, in, in-lb, lb, lb/in, lb-in^2; m, m, kN-m, kN, kN/m, kN-m^2)
};

// Each case's Line 10 records: depth, deflection, moment, shear, soil reaction and bending
// stiffness of every printed node.
inline std::vector<std::vector<Node_Record>> Plot_Node_Cases(const std::vector<std::string>& plot) {
    std::vector<std::vector<Node_Record>> cases;
    for (const std::string& line : plot) {
        if (line.find("Line 10(") == std::string::npos) continue;
        if (line.find("Line 10(  1)") != std::string::npos) cases.emplace_back();
        std::istringstream in(line.substr(0, 90));
        Node_Record r{};
        in >> r.depth >> r.y >> r.moment >> r.shear >> r.p >> r.ei;
        cases.back().push_back(r);
    }
    return cases;
}

}  // namespace quarn_test
