#pragma once

#include <array>
#include <string>

// The validation page's sections on the NTC 2018 verification: the program's chain beside
// two public ones, and the seismic combination beside a case worked out by hand.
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

// One seismic check of the page's case as worked out by hand: daN, daN/m2; NaN where the
// check has none (sliding has no limit load and no kinematic factor).
struct SismicaAMano {
    double V, H;
    double zq, zgamma, zc;
    double Qlim;
    double Rd;
    double rapporto; // Ed/Rd
};

// A centred footing on level ground in the seismic combination, and its three checks S1 to
// S3 by hand: m, daN/m3, degrees, daN/m2, daN.
struct CasoSismico {
    double B, L, D;
    double gamma, phi, c;
    double G1k, Qk;
    double VE, HE;
    double psi2, khk;
    std::array<SismicaAMano, 3> prove;
};

// The program's figures agree with those by hand within this part of them.
inline constexpr double scartoSismica = 1e-6;

CasoSismico casoSismico();

// The section "Combinazione sismica", or none with `errore` naming the check and figure: when
// the verification refuses the case or a check, or a figure does not agree with the one by
// hand.
std::string sezioneSismica(const CasoSismico& caso, std::string& errore);

} // namespace zolbrena
