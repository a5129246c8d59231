#pragma once

#include <string>

// The validation page's section on the NTC 2018 verification: the program's chain beside
// two public ones.
namespace zolbrena {

// A chain of the verification as a public source prints it, kN and kPa.
struct CatenaPubblicata {
    double B, L, D;        // m
    double gamma;          // kN/m3
    double phi;            // degrees
    double c;              // kPa
    double Nc, Nq, Ngamma; // as printed
    double sq, sgamma;     // as printed
    double qlim;           // kPa
    double Rd;             // kN
    double Ed;             // kN
};

// The section, or none with `errore` saying why: when the program's chain refuses, or when
// its resistance step, Rd = Qlim*B'*L'/gammaR, does not give the published Rd/qlim.
std::string sezioneVerifica(std::string& errore);

} // namespace zolbrena
