// Every input error, runtime error, internal error and warning number of the engine,
// each named once.
//
// To add a code: name it here, in its list and in order of number (k_Inp_ input error,
// k_Run_ runtime error, k_Int_ internal error, k_Warn_ warning), with a line on what raises
// it; write the number nowhere else.
// To stop a run: write the error's own block, then call
//     Stop_Run(Error_Kind::Input, k_Inp_...);          (engine/errors_warnings.h)
// and return; callers test Stopped() after the calls that can stop. Stop_Run derives the
// identifier ("INP000nn", "RUN000nn", "RUN00999") and the stop code (100 + n, 200 + n, 999);
// an error whose rules record the code without the closing line passes Closing_Line::Omit.
// To count a warning: Record_Warning(k_Warn_...).
#pragma once

namespace quarn {

// The three kinds of error that stop a run.
enum class Error_Kind { Input, Runtime, Internal };

// Input errors (stop code 100 + n)
inline constexpr int k_Inp_ApiSandZeroFrictionAngle = 1;      // API sand: friction angle of zero below a layer's top
inline constexpr int k_Inp_ApiSandSlopeOverFriction = 2;      // API sand: batter and slope reach the friction angle
inline constexpr int k_Inp_BelowShearStrengthData = 3;        // a node below the shear strength data
inline constexpr int k_Inp_BelowFrictionAngleData = 4;        // a node below the friction angle data
inline constexpr int k_Inp_BelowStrengthData = 5;             // a node below the strength curve of a layer
inline constexpr int k_Inp_LoadType = 6;                      // a load case's pile-head condition type outside 1 to 5
inline constexpr int k_Inp_FieldTestType = 7;                 // a Piedmont layer's field test type outside 1 to 4
inline constexpr int k_Inp_SandZeroFrictionAngle = 8;         // Reese sand: friction angle of zero
inline constexpr int k_Inp_SandSlopeOverFriction = 9;         // Reese sand: ground slope above the friction angle
inline constexpr int k_Inp_SiltZeroFrictionAngle = 10;       // cemented silt: friction angle of zero
inline constexpr int k_Inp_SiltSlopeWithoutCohesion = 11;    // cemented silt without cohesion: slope as steep as phi
inline constexpr int k_Inp_SoftClayZeroStrength = 12;         // soft clay: strength of zero below a layer's top
inline constexpr int k_Inp_StiffClayZeroStrength = 13;        // stiff clay without free water: zero strength
inline constexpr int k_Inp_StiffClayWaterZeroStrength = 14;   // stiff clay with free water: zero strength
inline constexpr int k_Inp_BelowUnitWeightData = 15;          // a node below the effective unit weight data
inline constexpr int k_Inp_WeakRockZeroStrength = 16;          // weak rock: strength of zero below a layer's top
inline constexpr int k_Inp_SectionEndCount = 17;              // no pile section (no SECTIONS block, or a count
                                                              // below 1); pile property points outside 2 to 40
inline constexpr int k_Inp_SoilProfileAboveTip = 18;          // no soil layer (no SOIL LAYERS block, or a count
                                                              // below 1); the soil profile ends above the pile tip
inline constexpr int k_Inp_UnitWeightTopBelowGround = 19;     // the first unit-weight depth below the ground surface
inline constexpr int k_Inp_SoilProfileTop = 20;               // the first soil profile depth not at the ground surface
inline constexpr int k_Inp_ModifierAboveGround = 21;          // the first p-y modifier row above the ground surface
inline constexpr int k_Inp_SectionNeedsTables = 24;           // a concrete or user-curve section without section tables
inline constexpr int k_Inp_EmptyInputFile = 25;               // the input data file has 0 bytes
inline constexpr int k_Inp_ValueOutOfRange = 26;              // a value outside the range that any soil, rock,
                                                              // section or analysis can have
inline constexpr int k_Inp_ZeroPileProperty = 27;             // a pile property value of zero
inline constexpr int k_Inp_CyclesOutOfRange = 28;             // cycles of loading outside 2 to 5000
inline constexpr int k_Inp_PyDepthAboveGround = 29;           // a p-y output depth above the ground surface
inline constexpr int k_Inp_PyDepthBelowTip = 30;              // a p-y output depth below the pile tip
inline constexpr int k_Inp_BelowRQDData = 31;                 // a node below the RQD data of weak rock
inline constexpr int k_Inp_InputTag = 32;                     // the file does not begin with the input tag
inline constexpr int k_Inp_CountOutOfRange = 33;              // a count above the capacity of its table
inline constexpr int k_Inp_StepCount = 34;                    // step count of a stiffness, pushover or buckling block
inline constexpr int k_Inp_NoUnits = 35;                      // no "Units" option line in the whole file
inline constexpr int k_Inp_UnitsNeeded = 36;                  // a block needs the unit system before OPTIONS set it
inline constexpr int k_Inp_SoilCode = 37;                     // a soil code without a p-y criterion
inline constexpr int k_Inp_SectionTypeCode = 38;              // a section type code that is no section type
inline constexpr int k_Inp_ElasticShape = 39;                 // an elastic shape code outside 1 to 6
inline constexpr int k_Inp_Micropile = 40;                    // a micropile section (type 14)
inline constexpr int k_Inp_RebarArrangement = 41;             // neither "Rebar in circle" nor "Rebar in noncircular pattern"
inline constexpr int k_Inp_StrandTypeCode = 42;               // a strand type code outside 0 to 5
inline constexpr int k_Inp_StrandSize = 43;                   // a strand size code outside the table of its type
inline constexpr int k_Inp_StrandPattern = 44;                // a strand pattern code outside 0 to 2
inline constexpr int k_Inp_SquarePatternCount = 47;           // 2 or 3 strands in a square pattern
inline constexpr int k_Inp_SiltZeroCohesion = 48;            // cemented silt: cohesion of zero below a layer's top
inline constexpr int k_Inp_RQDOutOfRange = 49;               // weak rock: RQD outside 0 to 100 percent
inline constexpr int k_Inp_TipShearCurve = 50;                // a tip shear curve not starting at (0,0) and rising
inline constexpr int k_Inp_UserEI = 51;                       // a user moment-EI point with EI of zero or less
inline constexpr int k_Inp_EndOfFile = 52;                    // the file ends before "END"
inline constexpr int k_Inp_MovementPointCount = 53;          // soil movement points outside 2 to 100
inline constexpr int k_Inp_UnreadableValue = 54;              // a value that cannot be read as its type
inline constexpr int k_Inp_FewPileIncrements = 55;            // fewer than 40 pile increments
inline constexpr int k_Inp_ManyPileIncrements = 56;           // more than 500 pile increments
inline constexpr int k_Inp_LayerDepths = 57;                  // a layer's top differs from the bottom of the layer above
inline constexpr int k_Inp_UserPYCurve = 58;                  // a user p-y curve not starting at the origin with
                                                              // at least two points of rising deflection
inline constexpr int k_Inp_SectionLength = 59;                // a section of zero or negative length
inline constexpr int k_Inp_ZeroDepthIncrement = 60;           // a strength curve with two points at one depth
inline constexpr int k_Inp_LayerAboveHead = 61;               // the first soil layer lies wholly above the pile head
inline constexpr int k_Inp_WeakRockStrengthNotPositive = 62; // weak rock: strength of zero or less
inline constexpr int k_Inp_WeakRockKrmOutOfRange = 63;        // weak rock: k_rm not above 0 or above 0.01
inline constexpr int k_Inp_ShortTitle = 64;                   // a TITLE block whose lines run into a keyword line
inline constexpr int k_Inp_ToleranceSmallUS = 65;             // convergence tolerance below 1E-10 in
inline constexpr int k_Inp_ToleranceLargeUS = 66;             // convergence tolerance above 0.1 in
inline constexpr int k_Inp_ToleranceSmallSI = 67;             // convergence tolerance below 2.5E-12 m
inline constexpr int k_Inp_ToleranceLargeSI = 68;             // convergence tolerance above 2.54E-3 m
inline constexpr int k_Inp_LayerThickness = 69;               // a soil layer whose bottom is not below its top
inline constexpr int k_Inp_LoessCycles = 70;                  // loess under more than 10.1 cycles of loading
inline constexpr int k_Inp_ApiSoftClayZeroStrength = 71;      // API soft clay with J: strength of zero below a layer's top
inline constexpr int k_Inp_LRFDFactorsZero = 72;              // every LRFD load factor is zero
inline constexpr int k_Inp_NotPositive = 73;                  // a section value the laws divide by is zero or negative
inline constexpr int k_Inp_BarOutside = 74;                   // a bar or strand lies outside the section
inline constexpr int k_Inp_DeflectionLimit = 75;              // a deflection limit of zero or less
inline constexpr int k_Inp_DoesNotFit = 76;                   // an inner part does not fit inside the section
inline constexpr int k_Inp_TooManyBars = 77;                  // more bars or strands than a section holds
inline constexpr int k_Inp_CurveThrusts = 78;                 // moment-curve thrusts not ascending or not alike
inline constexpr int k_Inp_Curves = 79;                       // moment curves missing, too many or unusable
inline constexpr int k_Inp_PlasticMoment = 80;                // plastic moment of zero or less
inline constexpr int k_Inp_IterationsLimit = 81;              // iteration limit outside 30 to 1000
inline constexpr int k_Inp_MassiveRockNoModulus = 82;         // massive rock: intact and mass moduli both zero
inline constexpr int k_Inp_MassiveRockDepthOutsideLayer = 83; // massive rock: node outside its layer's depths
inline constexpr int k_Inp_MassiveRockLayerThickness = 84;    // massive rock: layer of no thickness
inline constexpr int k_Inp_MassiveRockPoissonLow = 85;        // massive rock: Poisson's ratio of zero or less
inline constexpr int k_Inp_MassiveRockPoissonHigh = 86;       // massive rock: Poisson's ratio of 0.5 or more
inline constexpr int k_Inp_RockStrengthNotPositive = 87;      // vuggy limestone, massive rock: strength of zero or less
inline constexpr int k_Inp_WeakRockNoStraightPart = 88;       // weak rock: initial modulus of zero or less, or negative
                                                              // strength
inline constexpr int k_Inp_MassiveRockMassModulusNegative = 89;  // massive rock: negative rock mass modulus
inline constexpr int k_Inp_NoThrust = 90;                     // no axial thrust for the section tables; a pile
                                                              // analysis without a load case, or LRFD
                                                              // combinations without a load to combine
inline constexpr int k_Inp_SectionWithoutTables = 91;         // a section type without bending properties
inline constexpr int k_Inp_StrandTypeOutsideTable = 92;       // a strand type outside the strand table
inline constexpr int k_Inp_ControlCode = 93;                  // a mode, head or distribution code of a stiffness,
                                                              // pushover or buckling block outside its range
inline constexpr int k_Inp_LRFDCombinationCount = 94;         // LRFD combinations outside 1 to 100
inline constexpr int k_Inp_SectionLineOrLRFDPoints = 95;      // LRFD distributed-load point count; a strand or rebar
                                                              // line that is out of order or not recognized
inline constexpr int k_Inp_LRFDDistLoadOrder = 96;            // LRFD distributed load out of order
inline constexpr int k_Inp_LRFDLoadOrder = 97;                // LRFD loading out of order
inline constexpr int k_Inp_LRFDLoadCount = 98;                // number of LRFD loads outside its range
inline constexpr int k_Inp_UnrecognizedLine = 99;             // a line unrecognized, out of order, or longer
                                                              // than a line may be

// Runtime errors (stop code 200 + n)
inline constexpr int k_Run_NamesFile = 2;                     // NAMES.DAT cannot be read
inline constexpr int k_Run_InputFileName = 3;                 // the input file name is corrupted
inline constexpr int k_Run_OutputFileName = 4;                // the report file name is corrupted
inline constexpr int k_Run_PlotFileName = 5;                  // the plot file name is corrupted
inline constexpr int k_Run_MessageFileName = 6;               // the run-message file name is corrupted
inline constexpr int k_Run_InputFileOpen = 7;                 // the input file cannot be opened
inline constexpr int k_Run_OutputFileCreate = 8;              // an output file cannot be created
inline constexpr int k_Run_DeflectionLimit = 9;               // head deflection beyond the deflection limit
inline constexpr int k_Run_IterationLimit = 10;               // a load case does not converge
inline constexpr int k_Run_SolveFailed = 11;                  // the solver failed: a small pivot, or a solution it
                                                              // cannot bring into balance
inline constexpr int k_Run_MEINamesFile = 12;                 // the moment-versus-EI name list cannot be opened
inline constexpr int k_Run_PrestressConcreteArea = 14;        // prestress: concrete area not above 0
inline constexpr int k_Run_PrestressSteelArea = 15;           // prestress: steel area not above 0
inline constexpr int k_Run_NeutralAxis = 16;                  // the neutral axis search does not converge
inline constexpr int k_Run_BlankFileName = 17;                // a run file name is blank
inline constexpr int k_Run_WeakRockLayerThickness = 20;       // weak rock: layer of no thickness
inline constexpr int k_Run_WeakRockYrm = 22;                  // weak rock: y_rm of zero or less
inline constexpr int k_Run_SiltSlopeOverFriction = 23;       // cemented silt: ground slope above the friction angle
inline constexpr int k_Run_ThrustOverCompression = 24;        // thrust beyond the compressive capacity
inline constexpr int k_Run_ThrustOverTension = 25;            // thrust beyond the tensile capacity
inline constexpr int k_Run_LRFDThrustOverCompression = 26;    // LRFD thrust beyond the compressive capacity
inline constexpr int k_Run_LRFDThrustOverTension = 27;        // LRFD thrust beyond the tensile capacity
inline constexpr int k_Run_NotANumber = 28;                   // deflections not a number during the iteration
inline constexpr int k_Run_NoInterfaceRule = 30;              // no strength rule for a pair of soil classes
inline constexpr int k_Run_SandModulusNaN = 31;               // Reese sand: secant modulus not a number
inline constexpr int k_Run_SandSlopeModulusNaN = 32;          // Reese sand: modulus on the slope not a number
inline constexpr int k_Run_SoftClayLimitingModulusNaN = 33;   // soft clay: small-deflection modulus not a number
inline constexpr int k_Run_SoftClaySecantModulusNaN = 34;     // soft clay: secant modulus not a number
inline constexpr int k_Run_ApiClayLimitingModulusNaN = 35;    // API soft clay: small-deflection modulus not a number
inline constexpr int k_Run_ApiClaySecantModulusNaN = 36;      // API soft clay: secant modulus not a number
inline constexpr int k_Run_SoftClayE50NaN = 37;               // soft clay: epsilon-50 not a number
inline constexpr int k_Run_ApiClayE50NaN = 38;                // API soft clay: epsilon-50 not a number
inline constexpr int k_Run_BarOverDiameter = 39;              // bar circle: bar diameter above the pile diameter
inline constexpr int k_Run_PileDiameter = 40;                 // bar circle: pile diameter not above zero
inline constexpr int k_Run_CoverBelowZero = 41;               // bar circle: cover not above zero
inline constexpr int k_Run_BundleCount = 42;                  // bar circle: bundle count outside 1 to 300
inline constexpr int k_Run_BarsPerBundle = 43;                // bar circle: bars per bundle outside 1 to 3
inline constexpr int k_Run_CircleRadius = 44;                 // bar circle: circle radius not above zero
inline constexpr int k_Run_StiffnessIterationLimit = 45;       // a pile-head stiffness step reached the iteration limit
inline constexpr int k_Run_SiltCurveShape = 46;              // cemented silt: no curve type fits its points
inline constexpr int k_Run_NoBucklingTrial = 47;              // no buckling trial was successful
inline constexpr int k_Run_PushoverStepFailed = 48;           // a pushover step passed the deflection or iteration limit
inline constexpr int k_Run_NoMPhiTable = 50;                  // no moment-curvature table for a node's thrust
inline constexpr int k_Run_OutputNotWritten = 51;             // an output file cannot be created, written or closed
inline constexpr int k_Run_NodeWithoutStiffness = 52;         // a node's bending stiffness for the solve is not above 0
inline constexpr int k_Run_MomentBeyondCapacity = 53;         // a case: a node's moment beyond its capacity that
                                                              // does not settle within the iteration limit
inline constexpr int k_Run_SlopeBeyondLimit = 54;             // a converged case: a node's or segment's slope
                                                              // beyond 1 radian
inline constexpr int k_Run_EveryThrustSkipped = 55;           // bending only: every thrust beyond a section's capacity
inline constexpr int k_Run_BuckledUnderThrust = 56;           // a converged case: a thrust above the buckling load

// Internal errors (stop code = the number)
inline constexpr int k_Int_LayerInterfaceNotFound = 999;      // no pair of layers meets at an interface depth

// Warnings (counted by their negative number)
inline constexpr int k_Warn_SandFrictionAngle = -302;         // Reese sand friction angle outside 20 to 48 degrees
inline constexpr int k_Warn_ApiSandFrictionAngle = -303;      // API sand friction angle outside 20 to 48 degrees
inline constexpr int k_Warn_TooManyCurvePoints = -305;        // moment-curvature ran to its point limit
inline constexpr int k_Warn_NegativeMoment = -306;            // negative moments in the nonlinear EI computations
inline constexpr int k_Warn_UserMomentInput = -307;           // user nonlinear bending input not increasing
inline constexpr int k_Warn_VuggyStrengthRange = -308;        // vuggy limestone strength outside 1,000 to 2,500 psi
inline constexpr int k_Warn_VuggyStrengthLowUS = -309;        // vuggy limestone strength below 1,000 psi
inline constexpr int k_Warn_VuggyStrengthHighUS = -310;       // vuggy limestone strength above 2,000 psi
inline constexpr int k_Warn_VuggyStrengthLowSI = -311;        // vuggy limestone strength below 3,447 kPa
inline constexpr int k_Warn_VuggyStrengthHighSI = -312;       // vuggy limestone strength above 6,894 kPa
inline constexpr int k_Warn_VuggyFailureDeflection = -315;    // deflection beyond the vuggy limestone failure deflection
inline constexpr int k_Warn_WeakRockKrmLow = -316;            // weak rock k_rm below 0.00005
inline constexpr int k_Warn_WeakRockKrmHigh = -317;           // weak rock k_rm above 0.0005
inline constexpr int k_Warn_SoftClayTinyDeflection = -318;    // soft clay deflection below 1.0E-14
inline constexpr int k_Warn_EqDepthNotFound = -319;           // a layer's equivalent depth could not be found
inline constexpr int k_Warn_BadSoilModulus = -320;            // a secant soil modulus negative or not a number
inline constexpr int k_Warn_UnknownOption = -321;             // an option line that matches no option (counted for
                                                              // the whole run, not per load case)
inline constexpr int k_Warn_MassiveRockMassModulus = -330;    // massive rock: mass modulus ratio unusual
inline constexpr int k_Warn_MassiveRockIntactModulus = -331;  // massive rock: intact modulus ratio unusual
inline constexpr int k_Warn_UnitWeightUS = -351;              // effective unit weight outside 20 to 140 pcf
inline constexpr int k_Warn_UnitWeightSI = -352;              // effective unit weight outside 3.15 to 22 kN/m3
inline constexpr int k_Warn_UnitWeightGeneric = -353;         // unit weights not checked in generic units
inline constexpr int k_Warn_LiquefiedSandDepth = -354;        // liquefied sand deeper than 6 m
inline constexpr int k_Warn_LowCapacityStrain = -355;         // moment capacity reached below a strain of 0.003
inline constexpr int k_Warn_BucklingLoadReduced = -356;       // buckling compression reduced to the capacity
inline constexpr int k_Warn_StiffnessStepNotSolved = -357;    // a pile-head stiffness step has no stiffness values
inline constexpr int k_Warn_StiffnessModeRefused = -358;      // stiffness method refused: largest deflection or rotation 0
inline constexpr int k_Warn_ThrustSkipped = -359;             // bending only: a thrust beyond a section's capacity skipped
inline constexpr int k_Warn_LRFDFailure = -400;               // an LRFD case overloaded the moment capacity
inline constexpr int k_Warn_LRFDLoadTypeUnused = -401;       // an LRFD load group of a type outside 1 to 13
inline constexpr int k_Warn_SoftClayStrengthUS = -3041;       // soft clay strength above 1250 psf
inline constexpr int k_Warn_SoftClayStrengthSI = -3042;       // soft clay strength above 59.85 kPa
inline constexpr int k_Warn_StiffClayWaterLowUS = -3051;      // stiff clay with free water: strength below 500 psf
inline constexpr int k_Warn_StiffClayWaterHighUS = -3052;     // stiff clay with free water: strength above 8000 psf
inline constexpr int k_Warn_StiffClayWaterLowSI = -3053;      // stiff clay with free water: strength below 23.94 kPa
inline constexpr int k_Warn_StiffClayWaterHighSI = -3054;     // stiff clay with free water: strength above 383.04 kPa
inline constexpr int k_Warn_StiffClayLowUS = -3061;           // stiff clay without free water: below 500 psf
inline constexpr int k_Warn_StiffClayHighUS = -3062;          // stiff clay without free water: above 8000 psf
inline constexpr int k_Warn_StiffClayLowSI = -3063;           // stiff clay without free water: below 23.94 kPa
inline constexpr int k_Warn_StiffClayHighSI = -3064;          // stiff clay without free water: above 383.04 kPa
inline constexpr int k_Warn_WeakRockStrengthLowUS = -3071;    // weak rock strength below 100 psi
inline constexpr int k_Warn_WeakRockStrengthHighUS = -3072;   // weak rock strength above 1000 psi
inline constexpr int k_Warn_WeakRockStrengthLowSI = -3073;    // weak rock strength below 689.5 kPa
inline constexpr int k_Warn_WeakRockStrengthHighSI = -3074;   // weak rock strength above 6895 kPa
inline constexpr int k_Warn_ConcreteStrengthUS = -3091;       // concrete strength outside 2,000 to 8,000 psi
inline constexpr int k_Warn_ConcreteStrengthSI = -3092;       // concrete strength outside 13,790 to 55,160 kPa
inline constexpr int k_Warn_SteelModulusUS = -3101;           // rebar modulus outside 27,500 to 30,500 ksi
inline constexpr int k_Warn_SteelModulusSI = -3102;           // rebar modulus outside its SI range
inline constexpr int k_Warn_SteelYieldUS = -3111;             // rebar yield strength outside 38 to 80 ksi
inline constexpr int k_Warn_SteelYieldSI = -3112;             // rebar yield strength outside its SI range
inline constexpr int k_Warn_CoverUS = -3121;                  // cover outside 0.8 to 6 inches
inline constexpr int k_Warn_CoverSI = -3122;                  // cover outside 0.02 to 0.16 m
inline constexpr int k_Warn_StiffClayKLowUS = -3261;          // stiff clay with k: strength below 500 psf
inline constexpr int k_Warn_StiffClayKHighUS = -3262;         // stiff clay with k: strength above 8,000 psf
inline constexpr int k_Warn_StiffClayKLowSI = -3263;          // stiff clay with k: strength below 23.94 kPa
inline constexpr int k_Warn_StiffClayKHighSI = -3264;         // stiff clay with k: strength above 383.04 kPa

// Run status of a run that ended normally with two or more kinds of warning.
inline constexpr int k_Status_ManyWarnings = -300;

}  // namespace quarn
