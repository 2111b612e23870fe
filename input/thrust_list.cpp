// Axial thrust lists: the source values in kips (US) or kN (SI), sorted, without repeats.

#include "input/thrust_list.h"

#include "engine/codes.h"
#include "engine/load_cases.h"
#include "engine/lrfd_load_groups.h"
#include "engine/mphi_tables.h"
#include "engine/run_options.h"
#include "input/exchange_sort.h"
#include "engine/unit_constants.h"

namespace quarn {

namespace {

constexpr int k_AxialColumn = 3;  // axial force column of an LRFD load group

// Clears the list and counts its n source values.
void Start_Thrust_List(int n) {
    MPhi_Tables.ThrustList.Fill(0.0);
    MPhi_Tables.n_Thrusts = n;
}

// Sorts the n_Thrusts entries and keeps the first of every run of exactly equal values.
void Finish_Thrust_List() {
    MPhi_Tables_Data& m = MPhi_Tables;
    const int n = m.n_Thrusts;
    Exchange_Sort(m.ThrustList, n, [](double t) { return t; });
    if (n <= 1) return;
    int kept = 1;
    for (int i = 2; i <= n; ++i) {
        bool repeat = false;
        for (int k = 1; k <= kept; ++k) repeat = repeat || m.ThrustList(i) == m.ThrustList(k);
        if (!repeat) m.ThrustList(++kept) = m.ThrustList(i);
    }
    for (int i = kept + 1; i <= n; ++i) m.ThrustList(i) = 0.0;
    m.n_Thrusts = kept;
}

}  // namespace

void Sort_Axial_Thrust_List() {
    Start_Thrust_List(Load_Cases.n_LoadCases);
    for (int c = 1; c <= Load_Cases.n_LoadCases; ++c) MPhi_Tables.ThrustList(c) = fn_Table_Thrust(Load_Cases.LoadAxial(c));
    Finish_Thrust_List();
}

void Sort_LRFD_Thrust_List() {
    const LRFD_Load_Groups_Data& lg = LRFD_Load_Groups;
    Start_Thrust_List(lg.n_LoadGroups);
    for (int g = 1; g <= lg.n_LoadGroups; ++g) MPhi_Tables.ThrustList(g) = fn_Table_Thrust(lg.LG_HMP(g, k_AxialColumn));
    Finish_Thrust_List();
}

}  // namespace quarn
