// Unit label texts of the report for the run's unit system.
#pragma once

#include "fixed_array.h"

namespace quarn {

struct Unit_Labels_Data {
    Text<1> c_UnitSlash;            // "/"
    Text<1> c_UnitDash;             // "-"
    Text<1> c_UnitSquare;           // "2"
    Text<1> c_UnitCube;             // "3"
    Text<1> c_UnitFourth;           // "4"
    Text<2> c_UnitPower;            // "**"
    Text<2> c_UnitLengthLarge;      // depths: ft; m
    Text<2> c_UnitLengthSmall;      // small dimensions: in; mm
    Text<3> c_UnitLength;           // internal length: in; m
    Text<3> c_UnitForce;            // lbs; kN
    Text<4> c_UnitStress;           // psi; kPa
    Text<4> c_UnitSoilStress;       // psf; kPa
    Text<5> c_UnitForcePerLength;   // lb/in; kN/m
    Text<5> c_UnitUnitWeight;       // pcf; kN/m3
    Text<5> c_UnitSubgradeModulus;  // pci; kN/m3
    Text<5> c_UnitMoment;           // in-lb; kN-m
    Text<8> c_UnitMomentLong;       // the moment label padded to 8 characters
    Text<8> c_UnitSection;          // the section analysis's own label
};
extern Unit_Labels_Data Unit_Labels;

}  // namespace quarn
