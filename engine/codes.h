// Code values compared instead of literals (unit systems, analysis types, the section
// analysis's steel and concrete models) and the table of soil-criterion codes, rebuilt at
// every run start. Section types and slicing cases: engine/section_types.h.
#pragma once

#include "capacities.h"
#include "fixed_array.h"

namespace quarn {

// Unit systems (IUNITS)
inline constexpr int k_USCS = 1;  // US customary
inline constexpr int k_SI = 2;    // SI

// Analysis types (i_Analysis_Type)
inline constexpr int k_AnalysisEIOnly = 2;        // bending properties of the sections only
inline constexpr int k_AnalysisNonlinearEI = 3;   // section tables first, then the pile analysis

// Steel models of the section analysis (i_SectionKind)
inline constexpr int k_KindSteelPipe = 1;         // steel pipe pile: no bars
inline constexpr int k_KindReinforcingBars = 2;   // elastic-perfectly-plastic reinforcing bars
inline constexpr int k_KindStrand250 = 4;         // strand type 0: 250 ksi seven-wire strand
inline constexpr int k_KindStrand270 = 5;         // strand type 1: 270 ksi seven-wire strand
inline constexpr int k_KindStrand300 = 6;         // strand type 2: 300 ksi strand
inline constexpr int k_KindSmoothBar145 = 7;      // strand type 3: smooth 145 ksi bar
inline constexpr int k_KindSmoothBar160 = 8;      // strand type 4: smooth 160 ksi bar
inline constexpr int k_KindDeformedBar = 9;       // strand type 5: deformed bar

// Concrete models of the section analysis (i_ConcreteModel, i_InnerConcreteModel)
inline constexpr int k_ConcreteNone = 1;          // no concrete
inline constexpr int k_ConcreteParabolic = 2;     // the parabolic concrete law

struct Criterion_Codes_Data {
    Arr1<Text<10>, k_NumPyTypes> c_pyTypeName;  // code name of criterion 1..20, blank-padded ("SoftClay" ..)
};
extern Criterion_Codes_Data Criterion_Codes;

}  // namespace quarn
