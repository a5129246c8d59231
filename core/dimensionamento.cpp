#include "dimensionamento.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolbrena {
namespace {

constexpr double centimetri = 100; // per metre
// Sides come from typed decimals: a product that is a whole number of centimetres may miss it
// by a few units in the last place.
constexpr double tolleranza = 1e-9;

bool positivo(double v) {
    return v > 0 && std::isfinite(v);
}

bool nelTerzo(PosizioneRisultante lungoB, PosizioneRisultante lungoL) {
    return lungoB != PosizioneRisultante::oltreUnTerzo &&
           lungoL != PosizioneRisultante::oltreUnTerzo;
}

// The resultant of every check run, with its combination's eccentricities.
bool nelTerzo(const RisultatoVerifica& r) {
    const auto dentro = [](const EsitoCombinazione& c) { return nelTerzo(c.lungoB, c.lungoL); };
    const auto insiemi = r.insiemi();
    return nelTerzo(r.lungoB, r.lungoL) &&
           std::all_of(insiemi.begin(), insiemi.end(), [&dentro](const InsiemeVerifiche& v) {
               return !v.eseguito || std::all_of(v.esiti.begin(), v.esiti.end(), dentro);
           });
}

// A check the soil cannot carry is farther from passing than any ratio.
double rapportoGovernante(const RisultatoVerifica& r) {
    const EsitoCombinazione& g = *r.esitoGovernante();
    return g.nonSostenuta() ? std::numeric_limits<double>::infinity() : g.rapporto;
}

// The verification of `prova` with its sides set to `lati`.
RisultatoVerifica verificaCon(StatoCalcolo& prova, Lati lati, const DatiVerifica& d) {
    prova.B = lati.B;
    prova.L = lati.L;
    return verifica(prova, d);
}

} // namespace

Lati latiPer(const StatoCalcolo& dati, LunghezzaL modo, double B) {
    if (modo == LunghezzaL::comeInserita) {
        return {B, dati.L};
    }
    // Rounded up, so that the sides shown are the sides verified and the base is not smaller
    // than the proportion asks.
    return {B, std::ceil(B * dati.L / dati.B * centimetri - tolleranza) / centimetri};
}

double larghezzaLimite(const StatoCalcolo& dati, LunghezzaL modo) {
    if (modo == LunghezzaL::comeInserita) {
        return dati.L >= 1 / centimetri ? std::min(dati.L, larghezzaMassima) : 0;
    }
    return positivo(dati.B) && positivo(dati.L) ? larghezzaMassima : 0;
}

RisultatoDimensionamento dimensiona(const StatoCalcolo& dati, const DatiVerifica& d,
                                    LunghezzaL modo) {
    using enum EsitoDimensionamento;
    RisultatoDimensionamento r;
    r.limite = larghezzaLimite(dati, modo);
    const int larghezze = static_cast<int>(std::floor(r.limite * centimetri + tolleranza));
    if (larghezze < 1) {
        return r;
    }
    r.esito = nessunaCalcolata;
    StatoCalcolo prova = dati;
    const auto tieni = [&r](EsitoDimensionamento esito, Lati lati, const RisultatoVerifica& v) {
        r.esito = esito;
        r.lati = lati;
        r.verifica = v;
    };
    for (int cm = 1; cm <= larghezze; ++cm) {
        const Lati lati = latiPer(dati, modo, cm / centimetri);
        const RisultatoVerifica v = verificaCon(prova, lati, d);
        if (v.verificata() && nelTerzo(v)) {
            tieni(trovata, lati, v);
            break;
        }
        if (v.verificata()) {
            if (r.esito != nessunaNelTerzo) {
                tieni(nessunaNelTerzo, lati, v);
            }
        } else if (r.esito == nessunaNelTerzo) {
            continue;
        } else if (v.calcolata() && (r.esito == nessunaCalcolata ||
                                     rapportoGovernante(v) < rapportoGovernante(r.verifica))) {
            tieni(nessunaVerificata, lati, v);
        }
    }
    // Where no width says why it fails by a ratio, the entered width says why.
    if (r.esito == nessunaCalcolata ||
        (r.esito == nessunaVerificata && std::isinf(rapportoGovernante(r.verifica)))) {
        tieni(r.esito == nessunaCalcolata ? nessunaCalcolata : nessunaSostenuta, {dati.B, dati.L},
              verifica(dati, d));
    }
    return r;
}

IntervalloLarghezze intervalloMargine(const StatoCalcolo& dati,
                                      const RisultatoDimensionamento& dimensionamento) {
    if (dimensionamento.esito != EsitoDimensionamento::trovata) {
        return {0, dimensionamento.limite};
    }
    double a = 2 * dimensionamento.lati.B;
    if (std::isfinite(dati.B)) {
        a = std::max(a, 1.5 * dati.B);
    }
    return {0, std::min(a, dimensionamento.limite)};
}

std::vector<PuntoMargine> serieMargine(const StatoCalcolo& dati, const DatiVerifica& d,
                                       LunghezzaL modo, IntervalloLarghezze intervallo,
                                       std::size_t punti) {
    std::vector<PuntoMargine> serie;
    if (intervallo.vuoto()) {
        return serie;
    }
    serie.reserve(punti);
    StatoCalcolo prova = dati;
    const double passo = (intervallo.a - intervallo.da) / static_cast<double>(punti);
    for (std::size_t i = 1; i <= punti; ++i) {
        PuntoMargine p;
        p.lati = latiPer(dati, modo, intervallo.da + passo * static_cast<double>(i));
        // A combination the calculation refused keeps its ratio unset (NaN).
        const RisultatoVerifica v = verificaCon(prova, p.lati, d);
        for (std::size_t k = 0; k < numeroLineeMargine; ++k) {
            p.rapporto[k] = v.rapportoDellaLinea(k);
        }
        serie.push_back(p);
    }
    return serie;
}

} // namespace zolbrena
