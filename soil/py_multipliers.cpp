// p- and y-multipliers of the p-y curves by depth.

#include "soil/py_multipliers.h"

#include "engine/py_modifiers.h"
#include "engine/run_options.h"

namespace quarn {

namespace {

// Linear in depth between the rows of the table; at a depth given twice the deeper row
// wins. A table of fewer than two rows spans no depth range and gives 1 everywhere.
double Multiplier_At(const Arr1<double, k_MaxPyModRows>& column, double x) {
    const py_Modifiers_Data& t = py_Modifiers;
    const int m = t.n_pyModRows;
    if (!Run_Options.b_UsePYModifiers || m < 2) return 1.0;
    if (x < t.X_pyMod(1) || x > t.X_pyMod(m)) return 1.0;
    int r = 2;
    while (r < m && x > t.X_pyMod(r)) ++r;
    if (x == t.X_pyMod(m)) return column(r);
    if (x != t.X_pyMod(r)) {
        return column(r - 1) + (x - t.X_pyMod(r - 1)) * (column(r) - column(r - 1)) / (t.X_pyMod(r) - t.X_pyMod(r - 1));
    }
    return r < m && t.X_pyMod(r + 1) == t.X_pyMod(r) ? column(r + 1) : column(r);
}

}  // namespace

double fn_pMultiplier_at_Depth_X(double x) { return Multiplier_At(py_Modifiers.pMult_pyMod, x); }

double fn_yMultiplier_at_Depth_X(double x) { return Multiplier_At(py_Modifiers.yMult_pyMod, x); }

}  // namespace quarn
