#pragma once

#include "numeri.h"

#include <limits>

namespace zolbrena {

// The ground inclination omega is kept in single precision wherever it is held: the state,
// its data file, the text a window shows of it.
inline float inclinazioneSingola(double omega) {
    return inSingolaPrecisione(omega);
}

// The calculation window's record. Fields are in their documented order; a field that
// has not been set holds NaN, and only a successful calculation sets `calcolato`.
struct StatoCalcolo {
    static constexpr double nonImpostato = std::numeric_limits<double>::quiet_NaN();

    double B = nonImpostato;
    double eB = nonImpostato;
    double L = nonImpostato;
    double eL = nonImpostato;
    double D = nonImpostato;
    double gamma = nonImpostato;
    double phi = nonImpostato; // degrees after loading, radians after a calculation
    double rad = nonImpostato;
    double pi = nonImpostato;
    double c = nonImpostato;
    double Qh = nonImpostato;
    double Qv = nonImpostato;
    double q = nonImpostato;
    double Fs = nonImpostato;
    double alpha = nonImpostato;
    float omega = std::numeric_limits<float>::quiet_NaN();
    double Ngamma = nonImpostato;
    double Nq = nonImpostato;
    double Nc = nonImpostato;
    double Dgamma = nonImpostato;
    double Dq = nonImpostato;
    double Dc = nonImpostato;
    double Sgamma = nonImpostato;
    double Sq = nonImpostato;
    double Sc = nonImpostato;
    double Igamma = nonImpostato;
    double Iq = nonImpostato;
    double Ic = nonImpostato;
    double Bgamma = nonImpostato;
    double Bq = nonImpostato;
    double Bc = nonImpostato;
    double Ggamma = nonImpostato;
    double Gq = nonImpostato;
    double Gc = nonImpostato;
    double Qlim = nonImpostato;
    float Qamm = std::numeric_limits<float>::quiet_NaN();

    bool calcolato = false;
};

} // namespace zolbrena
