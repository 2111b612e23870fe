// The soils of the printed-curve tests: the soil columns of layer 1 of the print-pass
// model (print_pass_model.h) for each criterion, in the units of the run (factors from
// US units).
#pragma once

#include "print_pass_model.h"

namespace quarn_test {

using Soil_Fill = void (*)(const Unit_Factors&);

// Soft clay of 400 psf at the top and 600 psf at the bottom, epsilon-50 0.01.
void Fill_Soft_Clay(const Unit_Factors& f);

// The soft clay with p-multiplier 0.8 and y-multiplier 1.25 over the layer.
void Fill_Soft_Clay_With_Multipliers(const Unit_Factors& f);

// The soft clay with J = 0.25.
void Fill_Soft_Clay_J(const Unit_Factors& f);

// The soft clay with J = 0.25 and epsilon-50 left to its default.
void Fill_Soft_Clay_J_Default_E50(const Unit_Factors& f);

// Stiff clay of 1400 psf at the top and 1600 psf at the bottom, epsilon-50 0.005.
void Fill_Stiff_Clay(const Unit_Factors& f);

// The stiff clay with k = 500 pci.
void Fill_Stiff_Clay_k(const Unit_Factors& f);

// Sand of friction angle 35 degrees, k = 90 pci.
void Fill_Sand(const Unit_Factors& f);

// The sand with k left to its default.
void Fill_Sand_Default_k(const Unit_Factors& f);

// Sand of friction angle 32 degrees, k = 60 pci.
void Fill_API_Sand(const Unit_Factors& f);

// The API sand with k left to its default.
void Fill_API_Sand_Default_k(const Unit_Factors& f);

// Top curve (0, 0), (0.5 in, 500 lb/in), (2 in, 1000 lb/in); bottom curve with three times
// the resistance beyond the origin.
void Fill_User_Curves(const Unit_Factors& f);

// Loess of cone tip resistance 300 psi at the top and 500 psi at the bottom.
void Fill_Loess(const Unit_Factors& f);

// Piedmont residual soil tested by SPT, N60 20 at the top and 30 at the bottom.
void Fill_Piedmont_SPT(const Unit_Factors& f);

// Piedmont residual soil tested by pressuremeter, 1000 psi at the top and 1500 psi at the bottom.
void Fill_Piedmont_PMT(const Unit_Factors& f);

// Liquefied sand: nothing beyond the unit weight of the model.
void Fill_Liquefied_Sand(const Unit_Factors& f);

// Hybrid liquefied sand of (N1)60-cs 10 at the top and 12 at the bottom; residual strength
// and epsilon-50 computed.
void Fill_Hybrid_N10(const Unit_Factors& f);

// Hybrid liquefied sand of (N1)60-cs 3; residual strength and epsilon-50 computed.
void Fill_Hybrid_N3(const Unit_Factors& f);

// Hybrid liquefied sand of (N1)60-cs 10 with residual strength 300 psf and epsilon-50 0.02.
void Fill_Hybrid_Sr300(const Unit_Factors& f);

// Hybrid liquefied sand of (N1)60-cs 10 with residual strength 2000 psf and epsilon-50 0.005.
void Fill_Hybrid_Sr2000(const Unit_Factors& f);

// Hybrid liquefied sand of (N1)60-cs 10 with residual strength 50 psf and epsilon-50 0.002.
void Fill_Hybrid_Sr50(const Unit_Factors& f);

// Hybrid liquefied sand of (N1)60-cs 10 with residual strength 200 psf and epsilon-50 0.002.
void Fill_Hybrid_Sr200(const Unit_Factors& f);

// Hybrid liquefied sand of (N1)60-cs 10 with residual strength 500 psf and epsilon-50 0.02.
void Fill_Hybrid_Sr500(const Unit_Factors& f);

// Cemented silt of cohesion 200 psf and friction angle 30 degrees with k = 100 pci.
void Fill_Cemented_Silt_k100(const Unit_Factors& f);

// The cemented silt with k = 20 pci.
void Fill_Cemented_Silt_k20(const Unit_Factors& f);

// The cemented silt with k = 10 pci.
void Fill_Cemented_Silt_k10(const Unit_Factors& f);

// The cemented silt with k left to its default.
void Fill_Cemented_Silt_Default_k(const Unit_Factors& f);

}  // namespace quarn_test
