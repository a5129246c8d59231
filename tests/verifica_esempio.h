#pragma once

#include "stato.h"

namespace zolbrena::prova {

// The worked example's footing and soil as loaded from its files: B 2, L 3, D 1, gamma 1800,
// phi 30 degrees, c 0, no inclinations, with the given eccentricities.
inline StatoCalcolo terrenoEsempio(double eB = 0, double eL = 0) {
    StatoCalcolo s;
    s.B = 2;
    s.L = 3;
    s.D = 1;
    s.gamma = 1800;
    s.phi = 30;
    s.c = 0;
    s.eB = eB;
    s.eL = eL;
    s.alpha = 0;
    s.omega = 0;
    s.Fs = 3;
    return s;
}

} // namespace zolbrena::prova
