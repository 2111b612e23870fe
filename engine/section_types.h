// The vocabulary of pile sections shared by the input reader, the echo, the node services
// and the section analysis: the section types of a section record (i_PileSectionType) with
// the two negative input codes that select a variant of a type, the elastic shapes, and the
// slicing cases of the section analysis (i_SectionType) that a type maps to.
#pragma once

namespace quarn {

// Section types (i_PileSectionType), as the input data file codes them
inline constexpr int k_SectionRectangular = 0;             // rectangular concrete pile
inline constexpr int k_SectionDrilledShaft = 1;            // round drilled shaft, bored pile or CIDH pile
inline constexpr int k_SectionCasedShaft = 2;              // drilled shaft with permanent casing
inline constexpr int k_SectionCasedShaftWithCore = 3;      // drilled shaft with casing and a core
inline constexpr int k_SectionSteelPipe = 4;               // steel pipe pile
inline constexpr int k_SectionPrestressedRound = 5;        // round prestressed concrete pile
inline constexpr int k_SectionPrestressedRoundVoid = 6;    // circular prestressed concrete pile with void
inline constexpr int k_SectionPrestressedSquare = 7;       // square prestressed concrete pile
inline constexpr int k_SectionPrestressedSquareVoid = 8;   // square prestressed concrete pile with void
inline constexpr int k_SectionPrestressedOctagon = 9;      // octagonal prestressed concrete pile
inline constexpr int k_SectionPrestressedOctagonVoid = 10; // octagonal prestressed concrete pile with void
inline constexpr int k_SectionElastic = 11;                // elastic section
inline constexpr int k_SectionElasticPlastic = 12;         // elastic section with a given moment capacity
inline constexpr int k_SectionUserBending = 13;            // user-defined nonlinear bending properties
inline constexpr int k_SectionMicropile = 14;              // micropile
inline constexpr int k_SectionFirstPrestressed = k_SectionPrestressedRound;
inline constexpr int k_SectionLastPrestressed = k_SectionPrestressedOctagonVoid;

// Input codes of a variant of a section type
inline constexpr int k_SectionCodeVoidCore = -k_SectionCasedShaftWithCore;      // type 3 with a void core
inline constexpr int k_SectionCodeMomentCurvature = -k_SectionUserBending;     // type 13 given as moment and curvature

// Elastic shapes of an elastic or elastic-plastic section (i_ElasticShape)
inline constexpr int k_ElasticRectangle = 1;     // rectangular
inline constexpr int k_ElasticCircle = 2;        // circular
inline constexpr int k_ElasticPipe = 3;          // circular pipe
inline constexpr int k_ElasticStrongAxisH = 4;   // H-pile bent about its strong axis
inline constexpr int k_ElasticWeakAxisH = 5;     // H-pile bent about its weak axis
inline constexpr int k_ElasticEmbeddedPole = 6;  // pole in a drilled hole

// Slicing cases of the section analysis (i_SectionType): which parts a section has
inline constexpr int k_SquarePile = 1;                        // concrete, bars; rectangle
inline constexpr int k_SquarePileWithCore = 2;                // concrete, bars, one core; rectangle
inline constexpr int k_DrilledShaftOrRoundPile = 3;           // concrete, bars; circle
inline constexpr int k_DrilledShaftWithHPileInsert = 4;       // assigned to no section type
inline constexpr int k_DrilledShaftWithPipeInsert = 5;        // concrete, bars, one core; circle
inline constexpr int k_DrilledShaftWithPermanentCasing = 6;   // concrete, casing, bars; circle
inline constexpr int k_DrilledShaftWithCasingAndCore = 7;     // concrete, casing, bars, one core; circle
inline constexpr int k_DrilledShaftWithCasingAndHPile = 8;    // assigned to no section type
inline constexpr int k_SteelPipePile = 9;                     // the pipe wall only, held as the casing
inline constexpr int k_NoncircularPileShaft = 10;             // concrete, bars; polygon outline
inline constexpr int k_CompositePile = 11;                    // concrete, bars, cores; polygon outline

}  // namespace quarn
