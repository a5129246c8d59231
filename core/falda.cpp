#include "falda.h"

#include <algorithm>

namespace zolbrena {

double sovraccaricoEfficace(double gamma, double D, const Falda& f) {
    return gamma * std::min(f.zw, D) + (f.gammaSat - pesoAcqua) * std::max(0.0, D - f.zw);
}

double sovraccaricoAllaBase(double gamma, double D, const Falda* f) {
    return f ? sovraccaricoEfficace(gamma, D, *f) : gamma * D;
}

double sovraccaricoTotale(double gamma, double D, const Falda& f) {
    return gamma * std::min(f.zw, D) + f.gammaSat * std::max(0.0, D - f.zw);
}

double pesoEfficace(double gamma, double D, double Bp, const Falda& f) {
    const double immerso = f.gammaSat - pesoAcqua;
    if (f.zw <= D) {
        return immerso;
    }
    if (f.zw >= D + Bp) {
        return gamma;
    }
    return immerso + (f.zw - D) / Bp * (gamma - immerso);
}

double sottospinta(double D, double B, double L, const Falda& f) {
    return pesoAcqua * std::max(0.0, D - f.zw) * B * L;
}

} // namespace zolbrena
