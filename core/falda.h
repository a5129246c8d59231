#pragma once

// The water table under a footing: what it takes from the overburden and from the soil's
// weight below the base, and the water's uplift on the base (Das, "Theoretical Foundation
// Engineering" §4.8). Depths from the ground surface, m; unit weights daN/m3.
namespace zolbrena {

// 9.81 kN/m3.
inline constexpr double pesoAcqua = 981; // daN/m3

struct Falda {
    double zw = 0;       // design depth of the water table below the ground surface
    double gammaSat = 0; // saturated unit weight of the soil
};

// Effective overburden at the base, D deep, daN/m2.
double sovraccaricoEfficace(double gamma, double D, const Falda& falda);

// The effective overburden with the water table given, or without one (none): gamma·D.
double sovraccaricoAllaBase(double gamma, double D, const Falda* falda);

// Total overburden at the base, for undrained checks, daN/m2.
double sovraccaricoTotale(double gamma, double D, const Falda& falda);

// The unit weight of the width term: buoyant when the water is at or above the base, the
// soil's own once it lies a width Bp (the formula's width) or more below it, and in
// proportion between.
double pesoEfficace(double gamma, double D, double Bp, const Falda& falda);

// The water's push on a base of B x L at depth D, daN.
double sottospinta(double D, double B, double L, const Falda& falda);

} // namespace zolbrena
