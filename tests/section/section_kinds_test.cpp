// Every kind of section through the moment-curvature computation, in both unit systems:
// the curves rise in curvature and moment, soften, and end inside the tables.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/codes.h"
#include "engine/model.h"
#include "section/section_work.h"
#include "section/slice_forces.h"
#include "section_run.h"

using namespace quarn;

namespace quarn_test {
namespace {

// The US section converted to SI (m, kPa, kN) as the reader stores it.
void To_SI(Section_Record& r) {
    // Factors from inches to metres and from psi to kPa. The record is changed in place, so it may
    // be converted only once after it is made.
    const double m = 0.0254, kpa = 6.894757291;
    for (double* length : {&r.SectionWidth, &r.SectionDepth, &r.PileDiameter, &r.CornerChamfer, &r.CasingThickness,
                           &r.CoreDiameter, &r.CoreThickness, &r.VoidDiameter, &r.StrandCover})
        *length *= m;
    for (double* stress : {&r.CasingFy, &r.CasingE, &r.CoreFy, &r.CoreE, &r.RebarFy, &r.ConcreteFc}) *stress *= kpa;
    // The type decides the unit RebarE is read in, so it has to be final before the conversion:
    // 29,000 ksi in a prestressed type and 29,000,000 psi in the others both become about
    // 199,948,000 kPa.
    if (r.i_PileSectionType >= 5) r.RebarE *= 1000.0 * kpa;  // strand modulus: ksi to kPa
    else r.RebarE *= kpa;
    r.PrestressForce *= 0.0044482216;
    r.StrandArea *= m * m;
    // Strands share these arrays with bars but are counted in n_Strands instead of NumBars, so all
    // 300 places are converted and neither count is consulted.
    for (int i = 1; i <= 300; ++i) {
        r.BarDiameter(i) *= m;
        r.BarArea(i) *= m * m;
        r.BarX(i) *= m;
        r.BarY(i) *= m;
    }
}

Section_Record& Cased_Shaft(int s, int type) {
    Section_Record& r = Drilled_Shaft(s, 36.0, 8, 13.5);
    r.i_PileSectionType = type;
    r.CasingThickness = 0.5;
    r.CasingFy = 36000.0;
    r.CasingE = 29e6;
    // Type 2 stops at the casing; type 3 adds a core pipe filled with concrete. The table gets its
    // void core by clearing the fill flag through the returned reference.
    if (type == 3) {
        r.CoreDiameter = 12.0;
        r.CoreThickness = 0.5;
        r.CoreFy = 50000.0;
        r.CoreE = 29e6;
        r.b_FillCoreWithConcrete = true;
    }
    return r;
}

Section_Record& Hollow_Prestressed(int s, int type, double chamfer) {
    Section_Record& r = Square_Prestressed_Pile(s);
    r.i_PileSectionType = type;
    r.CornerChamfer = chamfer;
    // The void is stored for every type, also for those the table does not call hollow, so the two
    // kinds of a pair differ in their type alone.
    r.VoidDiameter = 5.0;
    return r;
}

struct Kind {
    const char* name;
    void (*make)();
};

// Every entry builds section 1, the number the checks below read, and an entry added here goes
// through all three tests.
const Kind k_Kinds[] = {
    {"rectangular", [] { Rectangular_Section(1, 12.0, 24.0, {{-4.0, -9.5}, {4.0, -9.5}, {-4.0, 9.5}, {4.0, 9.5}}); }},
    {"drilled shaft", [] { Drilled_Shaft(1, 36.0, 12, 14.5); }},
    {"cased shaft", [] { Cased_Shaft(1, 2); }},
    {"cased shaft with core", [] { Cased_Shaft(1, 3); }},
    {"cased shaft with void core", [] { Cased_Shaft(1, 3).b_FillCoreWithConcrete = false; }},
    {"steel pipe", [] { Steel_Pipe(1, 24.0, 0.5, 50000.0, 29e6); }},
    {"circular prestressed", [] { Hollow_Prestressed(1, 5, 0.0); }},
    {"hollow circular prestressed", [] { Hollow_Prestressed(1, 6, 0.0); }},
    {"square prestressed", [] { Hollow_Prestressed(1, 7, 0.0); }},
    {"chamfered square prestressed", [] { Hollow_Prestressed(1, 7, 1.0); }},
    {"hollow square prestressed", [] { Hollow_Prestressed(1, 8, 0.0); }},
    {"hollow chamfered square prestressed", [] { Hollow_Prestressed(1, 8, 1.0); }},
    {"octagonal prestressed", [] { Hollow_Prestressed(1, 9, 0.0); }},
    {"hollow octagonal prestressed", [] { Hollow_Prestressed(1, 10, 0.0); }},
};

void Expect_Softening_Curves(const char* name) {
    for (int t = 1; t <= MPhi_Tables.n_Thrusts; ++t) {
        const int n = MPhi_Tables.n_MPhiPoints(1, t);
        // The loop and the last check need two points or more. A failed ASSERT leaves only this
        // helper, so the calling test goes on with its next kind.
        ASSERT_GE(n, 2) << name << " thrust " << t;
        ASSERT_LE(n, 150) << name;
        double ei_max = MPhi_Tables.MPhi_EI(1, t, 1);
        for (int k = 2; k <= n; ++k) {
            // Curvature has to rise strictly from point to point, while the moment may stay level,
            // as on a yield plateau.
            EXPECT_GT(MPhi_Tables.MPhi_Curvature(1, t, k), MPhi_Tables.MPhi_Curvature(1, t, k - 1)) << name;
            EXPECT_GE(MPhi_Tables.MPhi_Moment(1, t, k), MPhi_Tables.MPhi_Moment(1, t, k - 1)) << name << " " << k;
            ei_max = std::max(ei_max, MPhi_Tables.MPhi_EI(1, t, k));
        }
        EXPECT_GT(MPhi_Tables.MPhi_NomMomentCap(1, t), 0.0) << name;
        // The largest stiffness is sought over the whole curve, since it need not be at the first
        // point. With a maximum of 1e10, the last point has to lie below 8e9.
        EXPECT_LT(MPhi_Tables.MPhi_EI(1, t, n), 0.8 * ei_max) << name;
    }
}

TEST(SectionKinds, EveryKindInUSUnits) {
    for (const Kind& kind : k_Kinds) {
        Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
        Set_Thrusts({0.0, 100.0});
        kind.make();
        ASSERT_TRUE(Analyse_Sections()) << kind.name << " stop code " << Run_State.i_ErrorFlag;
        Finish_Section_Run();
        Expect_Softening_Curves(kind.name);
    }
}

// The same sections in SI: capacities and moments converted by 4.4482216 N/lb and 0.0254 m/in.
TEST(SectionKinds, SIRunsGiveTheUSResultsConverted) {
    for (const Kind& kind : k_Kinds) {
        Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
        Set_Thrusts({0.0});
        kind.make();
        ASSERT_TRUE(Analyse_Sections()) << kind.name;
        Finish_Section_Run();
        // The US results are copied out here because the SI run writes to the same global tables
        // and the same section record.
        const double capacity_us = MPhi_Tables.MPhi_NomMomentCap(1, 1);  // in-lb
        const double axial_us = Pile_Sections.SectionRecord(1).AxialCapacity;  // lb
        Start_Section_Run(k_SI, k_AnalysisNonlinearEI);
        // A zero thrust is the same in kips and kN, so the list needs no conversion.
        Set_Thrusts({0.0});
        kind.make();
        // The kind is built in US units even in the SI run, so it has to be converted before the
        // analysis reads it.
        To_SI(Pile_Sections.SectionRecord(1));
        ASSERT_TRUE(Analyse_Sections()) << kind.name << " SI stop code " << Run_State.i_ErrorFlag;
        Finish_Section_Run();
        Expect_Softening_Curves(kind.name);
        // From in-lb to kN-m; the two factors of 1000 cancel. A capacity of 1,000,000 in-lb
        // becomes 112.98 kN-m and may differ by 1 percent, while the axial capacity is held to 0.1
        // percent.
        const double kn_m_per_in_lb = 0.0044482216 * 0.0254 / 1000.0 * 1000.0;
        EXPECT_NEAR(MPhi_Tables.MPhi_NomMomentCap(1, 1), capacity_us * kn_m_per_in_lb / 1000.0 * 1000.0,
                    0.01 * capacity_us * kn_m_per_in_lb)
            << kind.name;
        EXPECT_NEAR(Pile_Sections.SectionRecord(1).AxialCapacity, axial_us * 0.0044482216, 1e-3 * axial_us * 0.0044482216)
            << kind.name;
    }
}

// The search sums the part forces without filling the slice tables, three depths at a time:
// at points of every kind's curves (uncracked, cracked, yielded, crushed) and at depths from
// the edge to the far side, each sum equals that of the depth alone and that of the tables,
// and the cracking and yield flags end the same.
TEST(SectionKinds, SearchSumsEqualTheSliceTables) {
    for (const Kind& kind : k_Kinds) {
        Start_Section_Run(k_USCS, k_AnalysisNonlinearEI);
        Set_Thrusts({0.0, 100.0});
        kind.make();
        ASSERT_TRUE(Analyse_Sections()) << kind.name;
        Finish_Section_Run();
        Section_Work_Data& w = Section_Work;
        for (int k = 1; k <= w.n_CurveThrusts; ++k) {
            const int n = w.n_CurvePoints(k);
            // The first, middle and last points of the curve; n / 2 needs at least two points to
            // stay a valid index, and with exactly two it repeats the first.
            for (int i : {1, n / 2, n}) {
                w.i_Thrust = k;
                w.i_Curv = i;
                w.c_NA_Trial = w.Cur_MPhi_NADepth(i, k);
                for (double c : {0.02 * w.D_Section, 0.3 * w.D_Section, w.c_NA_Trial, 0.7 * w.D_Section, w.D_Section}) {
                    // The three depths differ by only 1e-7, so a mix-up between them would show in
                    // the exact comparisons below.
                    const double depths[k_SearchDepths] = {c, c - 1e-7, c + 1e-7};
                    // The force computation can change the cracking flag, so its value is kept and
                    // put back before the depths are replayed one by one.
                    const bool cracked = w.b_ConcreteCracked;
                    double together[k_SearchDepths];
                    bool cracked_before_last;
                    Compute_Axial_Thrust_Forces(k_SearchDepths, depths, together, cracked_before_last);
                    const bool cracked_after_all = w.b_ConcreteCracked;
                    w.b_ConcreteCracked = cracked;
                    // The replay keeps the order of the joint call and lets the cracking flag
                    // carry over from one depth to the next; resetting it each time would lose
                    // cracking caused by an earlier depth.
                    for (int j = 0; j < k_SearchDepths; ++j) {
                        const std::string where = std::string(kind.name) + " curve " + std::to_string(k) + " point " +
                                                  std::to_string(i) + " depth " + std::to_string(depths[j]);
                        if (j == k_SearchDepths - 1) {
                            EXPECT_EQ(w.b_ConcreteCracked, cracked_before_last) << where;
                        }
                        const bool cracked_before = w.b_ConcreteCracked;
                        double alone;
                        bool unused;
                        w.b_SteelYielded = false;
                        Compute_Axial_Thrust_Forces(1, &depths[j], &alone, unused);
                        const bool cracked_after = w.b_ConcreteCracked, yielded = w.b_SteelYielded;
                        // Both computations of a depth have to start from the same flags,
                        // otherwise the table sum could see concrete already cracked by the sum
                        // before it.
                        w.b_ConcreteCracked = cracked_before;
                        w.b_SteelYielded = false;
                        Compute_Trial_Slice_State(depths[j]);
                        // The sums are compared exactly, without a tolerance, so adding the forces
                        // in another order in one of the routines can fail this test through
                        // rounding alone.
                        EXPECT_EQ(alone, together[j]) << where;
                        EXPECT_EQ(w.F_TotalAxial, alone) << where;
                        EXPECT_EQ(w.b_ConcreteCracked, cracked_after) << where;
                        EXPECT_EQ(w.b_SteelYielded, yielded) << where;
                    }
                    // After the last replayed depth the flag has to match what the joint call left
                    // behind.
                    EXPECT_EQ(w.b_ConcreteCracked, cracked_after_all) << kind.name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quarn_test
