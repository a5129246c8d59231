#include "verifica.h"

#include "calcolo.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zolbrena {
namespace {

struct Fattori {
    CoefficientiAzioni verticali;
    CoefficientiAzioni orizzontali;
    double gammaR;
};

// Horizontal actions push the footing in every check, so they are always unfavourable.
constexpr std::array<Fattori, numeroCombinazioni> fattori{{
    {azioniSfavorevoli, azioniSfavorevoli, gammaRPortanza},
    {azioniFavorevoli, azioniSfavorevoli, gammaRPortanza},
    {azioniFavorevoli, azioniSfavorevoli, gammaRScorrimento},
}};

double combinata(const CoefficientiAzioni& g, double G1, double G2, double Q) {
    return g.G1 * G1 + g.G2 * G2 + g.Q * Q;
}

// The seismic combination: every partial factor 1, the variable action by psi2 (NTC 2018
// eq. 2.5.5), the resistance factors of Tab. 7.11.II.
CoefficientiAzioni azioniSismiche(double psi2) {
    return {1.0, 1.0, psi2};
}
constexpr std::array<double, numeroCombinazioni> gammaRSismici{gammaRPortanza, gammaRPortanza,
                                                               gammaRScorrimento};

bool drenateEseguite(const StatoCalcolo& dati, const DatiVerifica& d) {
    return !(d.nonDrenata && dati.phi == 0);
}

RifiutoVerifica rifiutoDati(const StatoCalcolo& dati, const DatiVerifica& d) {
    const AzioniCaratteristiche& a = d.azioni;
    for (double v : {a.G1k, a.G2k, a.Qk, a.HG1k, a.HG2k, a.HQk}) {
        if (!(v >= 0)) {
            return RifiutoVerifica::azioneNegativa;
        }
    }
    for (double v : {a.MG1Bk, a.MG2Bk, a.MQBk, a.MG1Lk, a.MG2Lk, a.MQLk}) {
        if (!(v >= 0)) {
            return RifiutoVerifica::momentoNegativo;
        }
    }
    if (!(d.pesoDaGeometria ? d.pesoUnitario >= 0 : d.pesoFondazione >= 0)) {
        return RifiutoVerifica::pesoNegativo;
    }
    if (d.faldaPresente && !(d.falda.zw >= 0 && std::isfinite(d.falda.zw))) {
        return RifiutoVerifica::profonditaFaldaNonValida;
    }
    if (d.faldaPresente && !(d.falda.gammaSat > pesoAcqua && std::isfinite(d.falda.gammaSat))) {
        return RifiutoVerifica::pesoSaturoNonValido;
    }
    if (d.nonDrenata && !(d.cu > 0 && std::isfinite(d.cu))) {
        return RifiutoVerifica::coesioneNonDrenataNonValida;
    }
    if (!(d.psi2 >= 0 && d.psi2 <= 1)) {
        return RifiutoVerifica::psi2FuoriCampo;
    }
    if (d.sismica) {
        const AzioniSismiche& e = d.sisma;
        if (!(e.VE >= 0 && e.HE >= 0)) {
            return RifiutoVerifica::azioneSismicaNegativa;
        }
        if (!(e.MEB >= 0 && e.MEL >= 0)) {
            return RifiutoVerifica::momentoSismicoNegativo;
        }
        if (!(d.khk >= 0 && std::isfinite(d.khk))) {
            return RifiutoVerifica::khkNegativo;
        }
        // Undrained, only zc applies, which has no such bound.
        if (drenateEseguite(dati, d) && d.khk > 0 && !(d.khk < std::tan(inRadianti(dati.phi)))) {
            return RifiutoVerifica::khkOltreTanPhi;
        }
    }
    // The base's friction is only the drained sliding check's.
    if (!drenateEseguite(dati, d)) {
        return RifiutoVerifica::nessuno;
    }
    if (!(d.attritoBase >= 0 && d.attritoBase < 90)) {
        return RifiutoVerifica::attritoBaseFuoriCampo;
    }
    // Sliding would then shear the soil under the base, at its own angle.
    if (d.attritoBase > dati.phi) {
        return RifiutoVerifica::attritoBaseOltrePhi;
    }
    return d.adesione >= 0 ? RifiutoVerifica::nessuno : RifiutoVerifica::adesioneNegativa;
}

PosizioneRisultante posizione(double e, double lato) {
    if (e > lato / 3) {
        return PosizioneRisultante::oltreUnTerzo;
    }
    return e > lato / 6 ? PosizioneRisultante::fuoriTerzoMedio : PosizioneRisultante::terzoMedio;
}

// Both eccentricities together: inside the rhombus eB/B + eL/L <= 1/6.
bool nelNocciolo(double eB, double eL, double B, double L) {
    return 6 * (eB * L + eL * B) <= B * L;
}

// The resultant of vertical force V moved by moment M: none without a moment, so that no
// moment on no load is no shift rather than 0/0.
double eccentricita(double e, double M, double V) {
    return M == 0 ? e : e + M / V;
}

// The design moments along B and along L, daN m.
struct Momenti {
    double B;
    double L;
};

// A moment always moves the resultant away from the centre: unfavourable in every
// combination.
Momenti momentiStatici(const AzioniCaratteristiche& a) {
    return {combinata(azioniSfavorevoli, a.MG1Bk, a.MG2Bk, a.MQBk),
            combinata(azioniSfavorevoli, a.MG1Lk, a.MG2Lk, a.MQLk)};
}

Momenti momentiSismici(const DatiVerifica& d) {
    const AzioniCaratteristiche& a = d.azioni;
    const CoefficientiAzioni g = azioniSismiche(d.psi2);
    return {combinata(g, a.MG1Bk, a.MG2Bk, a.MQBk) + d.sisma.MEB,
            combinata(g, a.MG1Lk, a.MG2Lk, a.MQLk) + d.sisma.MEL};
}

// The combination's eccentricities and where they put the resultant; false when the
// vertical force left after the uplift is not positive, which fails the check.
bool posizioneDellaRisultante(const StatoCalcolo& dati, Momenti M, double V,
                              EsitoCombinazione& esito) {
    if (esito.U > 0 && !(V > 0)) {
        esito.causa = CausaEsito::sottospinta;
        return false;
    }
    esito.eB = eccentricita(dati.eB, M.B, V);
    esito.eL = eccentricita(dati.eL, M.L, V);
    esito.lungoB = posizione(esito.eB, dati.B);
    esito.lungoL = posizione(esito.eL, dati.L);
    esito.nelNocciolo = nelNocciolo(esito.eB, esito.eL, dati.B, dati.L);
    return true;
}

// The loaded values with the combination's eccentricities, the sides in the order that makes
// the calculation's B' the shorter effective side.
StatoCalcolo conEccentricita(const StatoCalcolo& dati, EsitoCombinazione& esito) {
    StatoCalcolo s = dati;
    s.eB = esito.eB;
    s.eL = esito.eL;
    esito.latiScambiati = s.B - 2 * s.eB > s.L - 2 * s.eL && s.L - 2 * s.eL > 0;
    if (esito.latiScambiati) {
        std::swap(s.B, s.L);
        std::swap(s.eB, s.eL);
    }
    return s;
}

// A refusal of the effective sides that the moments caused, not the entered eccentricities:
// the resultant falls outside the base, a failed check.
bool fuoriDallaBase(const StatoCalcolo& dati, const RifiutoCalcolo& r) {
    const bool lato = r.motivo == MotivoRifiuto::larghezzaEfficace ||
                      r.motivo == MotivoRifiuto::lunghezzaEfficace;
    StatoCalcolo inseriti = dati; // the loads the verification ignores play no part
    inseriti.Qh = 0;
    inseriti.Qv = 0;
    return lato && !rifiutoDeiLati(inseriti);
}

// The calculation with the design loads in place of the loaded ones: the limit load and the
// effective sides, or the calculation's refusal.
void calcolaCon(const StatoCalcolo& dati, const DatiVerifica& d, double Qv, double Qh,
                EsitoCombinazione& esito) {
    StatoCalcolo& s = esito.stato;
    s = conEccentricita(dati, esito);
    s.Qv = Qv;
    s.Qh = Qh;
    esito.rifiutoCalcolo = d.faldaPresente ? calcolaDaiValori(s, d.falda) : calcolaDaiValori(s);
    if (fuoriDallaBase(dati, esito.rifiutoCalcolo)) {
        esito.rifiutoCalcolo = {};
        esito.causa = CausaEsito::fuoriDallaBase;
    }
    s.calcolato = esito.calcolata();
    if (esito.calcolata()) {
        esito.Bp = s.B;
        esito.Lp = s.L;
        esito.q = s.q;
        esito.gammaLarghezza =
            d.faldaPresente ? pesoEfficace(dati.gamma, dati.D, s.B, d.falda) : dati.gamma;
        const TerminiCaricoLimite t = terminiCaricoLimite(s, esito.gammaLarghezza);
        const FattoriCinematici& z = esito.cinematici;
        esito.Qlim = (t.larghezza * z.zgamma + t.sovraccarico * z.zq) + t.coesione * z.zc;
    }
}

void portanza(const StatoCalcolo& dati, const DatiVerifica& d, double V, EsitoCombinazione& esito) {
    calcolaCon(dati, d, V, esito.Hd, esito);
    if (esito.calcolata()) {
        esito.Rd = esito.Qlim * esito.Bp * esito.Lp / esito.gammaR;
        esito.Ed = V;
    }
}

// Sliding needs only the effective area: the load's inclination is the bearing checks'
// concern, so the calculation runs here without the horizontal load.
void scorrimento(const StatoCalcolo& dati, const DatiVerifica& d, double V,
                 EsitoCombinazione& esito) {
    calcolaCon(dati, d, V, 0, esito);
    esito.Qlim = StatoCalcolo::nonImpostato;
    if (esito.calcolata()) {
        const double tanDelta = std::tan(d.attritoBase * (4 * std::atan(1.0) / 180));
        esito.Rd = (V * tanDelta + d.adesione * esito.Bp * esito.Lp) / esito.gammaR;
        esito.Ed = esito.Hd;
    }
}

// The overburden at the base in total stresses.
double sovraccaricoNonDrenato(const StatoCalcolo& dati, const DatiVerifica& d) {
    return d.faldaPresente ? sovraccaricoTotale(dati.gamma, dati.D, d.falda) : dati.D * dati.gamma;
}

CausaEsito causaNonDrenata(MotivoNonDrenato m) {
    switch (m) {
    case MotivoNonDrenato::nessuno:
        return CausaEsito::nessuna;
    case MotivoNonDrenato::orizzontaleOltreResistenza:
        return CausaEsito::orizzontaleOltreResistenza;
    case MotivoNonDrenato::inclinazioneTerreno:
        return CausaEsito::inclinazioneTerreno;
    default:
        // The inputs were checked before: only a value that is not finite is left.
        return CausaEsito::nonFinito;
    }
}

// The short-term check of one combination: the effective sides as the calculation refuses
// them, then EN 1997-1 Annex D.3 for bearing, cu A' for sliding.
void nonDrenata(const StatoCalcolo& dati, const DatiVerifica& d, Combinazione c,
                EsitoCombinazione& esito) {
    StatoCalcolo s = conEccentricita(dati, esito);
    s.Qv = esito.Vd;
    s.Qh = esito.Hd;
    esito.rifiutoCalcolo = rifiutoDeiLati(s);
    if (fuoriDallaBase(dati, esito.rifiutoCalcolo)) {
        esito.rifiutoCalcolo = {};
        esito.causa = CausaEsito::fuoriDallaBase;
    }
    if (!esito.calcolata()) {
        return;
    }
    esito.Bp = s.B - 2 * s.eB;
    esito.Lp = s.L - 2 * s.eL;
    esito.q = sovraccaricoNonDrenato(dati, d);
    const double area = esito.Bp * esito.Lp;
    if (c == Combinazione::scorrimento) {
        esito.Rd = d.cu * area / esito.gammaR;
        esito.Ed = esito.Hd;
        return;
    }
    esito.nonDrenato = caricoLimiteNonDrenato({.cu = d.cu,
                                               .Bp = esito.Bp,
                                               .Lp = esito.Lp,
                                               .q = esito.q,
                                               .H = esito.Hd,
                                               .alpha = dati.alpha,
                                               .omega = static_cast<double>(dati.omega),
                                               .zc = esito.cinematici.zc});
    esito.causa = causaNonDrenata(esito.nonDrenato.motivo);
    if (esito.calcolata()) {
        esito.Qlim = esito.nonDrenato.qlim;
        esito.Rd = esito.Qlim * area / esito.gammaR;
        esito.Ed = esito.Vd;
    }
}

// Whether `esito` governs over `finora`, the combination governing so far (none if null): a
// load the soil cannot carry before any ratio, the larger ratio among the others.
bool governa(const EsitoCombinazione& esito, const EsitoCombinazione* finora) {
    if (!esito.determinata()) {
        return false;
    }
    if (finora == nullptr) {
        return true;
    }
    if (finora->nonSostenuta()) {
        return false;
    }
    return esito.nonSostenuta() || esito.rapporto > finora->rapporto;
}

void predisponi(std::size_t i, const DatiVerifica& d, double peso, EsitoCombinazione& esito) {
    const AzioniCaratteristiche& a = d.azioni;
    esito.verticali = fattori[i].verticali;
    esito.orizzontali = fattori[i].orizzontali;
    esito.gammaR = fattori[i].gammaR;
    // The footing's weight is a permanent structural action.
    esito.Vd = combinata(esito.verticali, a.G1k + peso, a.G2k, a.Qk);
    esito.Hd = combinata(esito.orizzontali, a.HG1k, a.HG2k, a.HQk);
}

void predisponiSismica(std::size_t i, const StatoCalcolo& dati, const DatiVerifica& d, double peso,
                       EsitoCombinazione& esito) {
    const AzioniCaratteristiche& a = d.azioni;
    esito.verticali = azioniSismiche(d.psi2);
    esito.orizzontali = esito.verticali;
    esito.gammaR = gammaRSismici[i];
    esito.VE =
        static_cast<ProvaSismica>(i) == ProvaSismica::portanzaConVE ? d.sisma.VE : -d.sisma.VE;
    esito.Vd = combinata(esito.verticali, a.G1k + peso, a.G2k, a.Qk) + esito.VE;
    esito.Hd = combinata(esito.orizzontali, a.HG1k, a.HG2k, a.HQk) + d.sisma.HE;
    esito.cinematici = fattoriCinematici(d.khk, dati.phi);
}

void rapporto(EsitoCombinazione& esito) {
    // No verdict on a figure that is not a number.
    if (esito.calcolata() && !(std::isfinite(esito.Rd) && std::isfinite(esito.Ed))) {
        esito.causa = CausaEsito::resistenzaNonFinita;
    }
    if (esito.calcolata()) {
        // No action against no resistance (a base without friction or adhesion) is no
        // demand at all, not 0/0.
        esito.rapporto = esito.Ed == 0 ? 0 : esito.Ed / esito.Rd;
    }
}

// Every check run satisfies `prova`.
bool tutte(const RisultatoVerifica& r, bool (EsitoCombinazione::*prova)() const) {
    const auto insiemi = r.insiemi();
    return std::all_of(insiemi.begin(), insiemi.end(), [prova](const InsiemeVerifiche& v) {
        return !v.eseguito ||
               std::all_of(v.esiti.begin(), v.esiti.end(),
                           [prova](const EsitoCombinazione& c) { return (c.*prova)(); });
    });
}

// The governing check of each set within it, by `governa`, as the checks are run.
template <typename Calcolo>
std::size_t esegui(bool eseguito, std::array<EsitoCombinazione, numeroCombinazioni>& esiti,
                   Calcolo calcola) {
    std::size_t g = numeroCombinazioni;
    for (std::size_t i = 0; eseguito && i < numeroCombinazioni; ++i) {
        calcola(i, esiti[i]);
        rapporto(esiti[i]);
        if (governa(esiti[i], g < numeroCombinazioni ? &esiti[g] : nullptr)) {
            g = i;
        }
    }
    return g;
}

// Bearing or sliding, drained, on the vertical force left after the uplift.
void drenata(const StatoCalcolo& dati, const DatiVerifica& d, std::size_t i, Momenti M,
             EsitoCombinazione& esito) {
    const double V = esito.Vd - esito.U;
    if (posizioneDellaRisultante(dati, M, V, esito)) {
        if (static_cast<Combinazione>(i) == Combinazione::scorrimento) {
            scorrimento(dati, d, V, esito);
        } else {
            portanza(dati, d, V, esito);
        }
    }
}

// A seismic vertical action up that lifts the whole load fails the check whatever the water.
bool caricoSismicoPositivo(EsitoCombinazione& esito) {
    if (!(esito.Vd > 0)) {
        esito.causa = CausaEsito::caricoSismicoNonPositivo;
        return false;
    }
    return true;
}

} // namespace

double sottospintaSullaBase(const StatoCalcolo& dati, const DatiVerifica& d) {
    return d.faldaPresente ? sottospinta(dati.D, dati.B, dati.L, d.falda) : 0;
}

FattoriCinematici fattoriCinematici(double khk, double phi) {
    if (khk == 0) {
        return {};
    }
    const double zq = std::pow(1 - khk / std::tan(inRadianti(phi)), 0.35);
    return {.zq = zq, .zgamma = zq, .zc = 1 - 0.32 * khk};
}

bool EsitoCombinazione::nonSostenuta() const {
    if (causa == CausaEsito::fuoriDallaBase || causa == CausaEsito::sottospinta ||
        causa == CausaEsito::caricoSismicoNonPositivo ||
        causa == CausaEsito::orizzontaleOltreResistenza) {
        return true;
    }
    const RifiutoCalcolo& r = rifiutoCalcolo;
    const bool fattoreDelCarico =
        r.fattore == Fattore::Igamma || r.fattore == Fattore::Iq || r.fattore == Fattore::Ic;
    return r.motivo == MotivoRifiuto::caricoInclinato ||
           (r.motivo == MotivoRifiuto::fattoreNegativo && fattoreDelCarico);
}

std::array<InsiemeVerifiche, numeroRegimi> RisultatoVerifica::insiemi() const {
    return {{
        {Regime::drenato, drenateEseguite, combinazioni, governante},
        {Regime::nonDrenato, nonDrenateEseguite, nonDrenate, governanteNonDrenata},
        {Regime::sismico, sismicheEseguite, sismiche, governanteSismica},
        {Regime::sismicoNonDrenato, sismicheNonDrenateEseguite, sismicheNonDrenate,
         governanteSismicaNonDrenata},
    }};
}

const EsitoCombinazione* RisultatoVerifica::esitoGovernante() const {
    const EsitoCombinazione* g = nullptr;
    for (const InsiemeVerifiche& v : insiemi()) {
        if (v.eseguito && v.governante < numeroCombinazioni && governa(v.esiti[v.governante], g)) {
            g = &v.esiti[v.governante];
        }
    }
    return g;
}

RisultatoVerifica::PostoGovernante RisultatoVerifica::postoGovernante() const {
    const EsitoCombinazione* g = esitoGovernante();
    for (const InsiemeVerifiche& v : insiemi()) {
        if (g >= v.esiti.data() && g < v.esiti.data() + numeroCombinazioni) {
            return {v.regime, static_cast<std::size_t>(g - v.esiti.data())};
        }
    }
    return {};
}

Regime RisultatoVerifica::regimeGovernante() const {
    return postoGovernante().regime;
}

std::size_t RisultatoVerifica::combinazioneGovernante() const {
    return postoGovernante().combinazione;
}

double RisultatoVerifica::rapportoDellaLinea(std::size_t linea) const {
    // The first three lines are the static combinations, the last two the seismic checks:
    // bearing, the larger of its two, and sliding.
    const bool sismica = linea >= numeroCombinazioni;
    double massimo = StatoCalcolo::nonImpostato;
    for (const InsiemeVerifiche& v : insiemi()) {
        if (!v.eseguito || sismico(v.regime) != sismica) {
            continue;
        }
        if (!sismica) {
            massimo = std::fmax(massimo, v.esiti[linea].rapporto);
        } else if (linea == numeroCombinazioni) {
            massimo = std::fmax(massimo, std::fmax(v.esiti[0].rapporto, v.esiti[1].rapporto));
        } else {
            massimo = std::fmax(massimo, v.esiti[2].rapporto);
        }
    }
    return massimo;
}

bool RisultatoVerifica::calcolata() const {
    return rifiuto == RifiutoVerifica::nessuno && tutte(*this, &EsitoCombinazione::determinata);
}

bool RisultatoVerifica::verificata() const {
    return calcolata() && tutte(*this, &EsitoCombinazione::verificata);
}

bool RisultatoVerifica::nonVerificata() const {
    const auto insiemi = this->insiemi();
    return std::any_of(insiemi.begin(), insiemi.end(), [](const InsiemeVerifiche& v) {
        return v.eseguito && std::any_of(v.esiti.begin(), v.esiti.end(), [](const auto& c) {
                   return c.determinata() && !c.verificata();
               });
    });
}

RisultatoVerifica verifica(const StatoCalcolo& dati, const DatiVerifica& d) {
    RisultatoVerifica r;
    r.rifiuto = rifiutoDati(dati, d);
    if (r.rifiuto != RifiutoVerifica::nessuno) {
        return r;
    }
    r.peso = d.pesoDaGeometria ? pesoDallaGeometria(dati, d.pesoUnitario) : d.pesoFondazione;
    r.lungoB = posizione(dati.eB, dati.B);
    r.lungoL = posizione(dati.eL, dati.L);
    r.nelNocciolo = nelNocciolo(dati.eB, dati.eL, dati.B, dati.L);
    r.drenateEseguite = drenateEseguite(dati, d);
    r.nonDrenateEseguite = d.nonDrenata;
    r.sismicheEseguite = d.sismica && r.drenateEseguite;
    r.sismicheNonDrenateEseguite = d.sismica && d.nonDrenata;
    const double U = sottospintaSullaBase(dati, d);
    const Momenti statici = momentiStatici(d.azioni);
    const Momenti sismici = momentiSismici(d);

    r.governante = esegui(r.drenateEseguite, r.combinazioni, [&](std::size_t i, auto& esito) {
        predisponi(i, d, r.peso, esito);
        esito.U = U;
        drenata(dati, d, i, statici, esito);
    });
    // Total stresses: the water's push is part of the soil's, not taken off the load.
    const auto nonDrenataCon = [&](std::size_t i, Momenti M, EsitoCombinazione& esito) {
        if (posizioneDellaRisultante(dati, M, esito.Vd, esito)) {
            nonDrenata(dati, d, static_cast<Combinazione>(i), esito);
        }
    };
    r.governanteNonDrenata =
        esegui(r.nonDrenateEseguite, r.nonDrenate, [&](std::size_t i, auto& esito) {
            predisponi(i, d, r.peso, esito);
            nonDrenataCon(i, statici, esito);
        });
    r.governanteSismica = esegui(r.sismicheEseguite, r.sismiche, [&](std::size_t i, auto& esito) {
        predisponiSismica(i, dati, d, r.peso, esito);
        esito.U = U;
        if (caricoSismicoPositivo(esito)) {
            drenata(dati, d, i, sismici, esito);
        }
    });
    r.governanteSismicaNonDrenata =
        esegui(r.sismicheNonDrenateEseguite, r.sismicheNonDrenate, [&](std::size_t i, auto& esito) {
            predisponiSismica(i, dati, d, r.peso, esito);
            // Only the cohesion term is left in total stresses.
            esito.cinematici.zq = StatoCalcolo::nonImpostato;
            esito.cinematici.zgamma = StatoCalcolo::nonImpostato;
            if (caricoSismicoPositivo(esito)) {
                nonDrenataCon(i, sismici, esito);
            }
        });
    for (const InsiemeVerifiche& v : r.insiemi()) {
        for (const EsitoCombinazione& c : v.esiti) {
            if (v.eseguito && !std::isnan(c.eB)) {
                r.lungoB = std::max(r.lungoB, c.lungoB);
                r.lungoL = std::max(r.lungoL, c.lungoL);
                r.nelNocciolo = r.nelNocciolo && c.nelNocciolo;
            }
        }
    }
    return r;
}

} // namespace zolbrena
