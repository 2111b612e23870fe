// The p-y criteria, one routine per soil-criterion code. Each takes a layer number and,
// for the nodes i_LayerFirstNode to i_LayerLastNode of Current_py_Params, sets their
// secant soil moduli (and the soil-movement load) at the current deflections, or, in
// the print pass, writes the layer's p-y curves at the output depths.
#pragma once

namespace quarn {

void py_Soft_Clay(int layer);                     // "SoftClay"
void py_API_Soft_Clay_J(int layer);               // "SoftClyJ"
void py_Stiff_Clay_Free_Water(int layer);         // "StfClyBW"
void py_Stiff_Clay_No_Free_Water(int layer);      // "StfClyAW"
void py_Stiff_Clay_No_Free_Water_k(int layer);    // "StfClyAK"
void py_Sand_Reese(int layer);                    // "Sand"
void py_API_Sand(int layer);                      // "API Sand"
void py_Liquefied_Sand(int layer);                // "Liq Sand"
void py_Hybrid_Liquefied_Sand(int layer);         // "HyLiqSnd"
void py_Weak_Rock(int layer);                     // "WeakRock"
void py_Vuggy_Limestone(int layer);               // "Vuggy LS"
void py_Piedmont_Residual(int layer);             // "Piedmont"
void py_Massive_Rock(int layer);                  // "MassRock"
void py_Loess(int layer);                         // "KS Loess"
void py_Cemented_Silt(int layer);                 // "Cem Silt"
void py_Elastic_Subgrade(int layer);              // "Elast SG"
void py_User_Input_Curves(int layer);             // "User p-y"

}  // namespace quarn
