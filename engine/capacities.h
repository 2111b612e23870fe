// Capacities of the fixed-size model arrays.
#pragma once

namespace quarn {

inline constexpr int k_FileNameLength = 256;     // characters in a file name or title line
inline constexpr int k_MaxMEIReportNames = 2000; // moment-vs-EI names: 20 sections x 100 thrusts
inline constexpr int k_MaxWarningCode = 10000;   // warning codes -1 .. -10000
inline constexpr int k_MaxWarningRepeats = 10000;  // a code's count stops here
inline constexpr int k_NumPyTypes = 20;          // soil-criterion code table

// Pile, nodes and sections
inline constexpr int k_MaxNodes = 505;           // node arrays: 501 nodes (500 increments), the node below the tip, spare
inline constexpr int k_MaxSections = 20;         // pile section records
inline constexpr int k_MaxSectionEnds = 40;      // section depth table: top and bottom end of each section
inline constexpr int k_MaxBars = 300;            // bars or strands of one section (also the section's bar tables)
inline constexpr int k_MaxStrands = 150;         // strand size codes of one section
inline constexpr int k_MaxConcCurvePoints = 100; // points of an input concrete stress-strain curve

// Moment-curvature tables
inline constexpr int k_MaxThrusts = 100;         // axial thrusts (curves) per section
inline constexpr int k_MaxMPhiPoints = 150;      // points of one moment-curvature curve
inline constexpr int k_NumSlices = 100;          // horizontal slices of a section
inline constexpr int k_MaxVertices = 300;        // vertex lists: section outline, core centres, clipping
inline constexpr int k_MaxCores = 12;            // core or void diameters of one section

// Soil
inline constexpr int k_MaxLayers = 40;           // soil layers (two soil points each)
inline constexpr int k_MaxSoilPoints = 80;       // soil points: top and bottom of every layer
inline constexpr int k_LayerSlots = 80;          // rows of the per-layer columns (layers use 1..40, the
                                                 // layer-top shift writes row 41)
inline constexpr int k_MaxUserPYPoints = 50;     // points of a user p-y curve
inline constexpr int k_MaxPyModRows = 80;        // rows of the p-y modification table
inline constexpr int k_MaxPyOutputDepths = 100;  // depths at which p-y curves are reported
inline constexpr int k_MaxPrintedDeflections = 50;  // user deflections listed with one output depth
inline constexpr int k_MaxTipShearPoints = 52;   // points of the tip shear curve
inline constexpr int k_MaxSoilMovementPoints = 100;  // points of one soil movement profile

// Loading
inline constexpr int k_MaxLoadCases = 204;       // load cases and analysis steps (pushover: 2 x 101 steps)
inline constexpr int k_MaxCaseProfiles = 100;    // per-case load and soil movement profiles (profile 0 extra)
inline constexpr int k_MaxDistLoadPoints = 50;   // points of one distributed-load profile
inline constexpr int k_MaxResultCases = 100;     // cases with per-node and per-section results kept
inline constexpr int k_MaxLoadGroups = 100;      // unfactored LRFD load groups
inline constexpr int k_MaxCombos = 100;          // LRFD load combinations
inline constexpr int k_NumLRFDLoadTypes = 13;    // LRFD load types DL, LL, EQ, IM, W, HW, Ice, Hs, Lr, Rn, Sn, Tm, Sp
inline constexpr int k_MaxLRFDDistPoints = 50;   // distributed-load points of one LRFD load group
inline constexpr int k_ComboNameLength = 256;    // characters in an LRFD combination name (a whole input line)
inline constexpr int k_LoadTypeNameLength = 30;  // characters in an LRFD distributed-load type name

// Optional analyses
inline constexpr int k_MaxBucklingTrials = 104;  // trial thrusts of the buckling analysis
inline constexpr int k_MaxLengthStudyPoints = 100;  // result points of one pile-length study

}  // namespace quarn
