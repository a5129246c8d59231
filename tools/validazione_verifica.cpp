#include "validazione_verifica.h"

#include "frasecalcolo.h"
#include "reportverifica.h"
#include "verifica.h"

#include <cmath>
#include <limits>

namespace zolbrena {
namespace {

// A test's docstring: square 2 x 2 m, EC7 factors (Ngamma = 2(Nq - 1)tan phi, sq = 1.5,
// sgamma = 0.7), no depth factors.
constexpr CatenaPubblicata quadrato{2,     2,         1,   18,  30,         0,           30.14,
                                    18.40, 20.093085, 1.5, 0.7, 750.003173, 1304.353345, 500};
// A plinth report: 2 x 3 m, water table at 1.5 m (factor 0.5833 on the gamma term), FHWA
// NHI-06-089 shape factors sc 1.407, sq 1.3849, sgamma 0.7333.
constexpr CatenaPubblicata plinto{2,     3,     1,      18,     30,    5,      30.14,
                                  18.40, 22.40, 1.3849, 0.7333, 843.2, 2199.8, 900};

// 1 daN = 10 N: kN and kPa to daN and daN/m2.
constexpr double daNperkN = 100;

std::string n(double valore, int decimali) {
    return numeroFisso(valore, decimali, '.').toStdString();
}

// The program's chain for the published footing, the design load Ed laid on as G1k.
EsitoCombinazione catena(const CatenaPubblicata& p, std::string& errore) {
    StatoCalcolo s;
    s.B = p.B;
    s.L = p.L;
    s.D = p.D;
    s.gamma = p.gamma * daNperkN;
    s.phi = p.phi;
    s.c = p.c * daNperkN;
    s.eB = s.eL = s.alpha = 0;
    s.omega = 0;
    s.Fs = 3;
    DatiVerifica d;
    d.azioni.G1k = p.Ed * daNperkN / azioniSfavorevoli.G1;
    d.pesoDaGeometria = false;
    d.attritoBase = p.phi;
    EsitoCombinazione c = verifica(s, d)[Combinazione::portanzaSfavorevole];
    if (!c.calcolata()) {
        errore = "verifica NTC 2018: " + fraseRifiutoCalcolo(c.rifiutoCalcolo, '.').toStdString();
    } else if (std::fabs((c.Rd / c.Qlim) / (p.Rd / p.qlim) - 1) > 5e-4) {
        errore = "verifica NTC 2018: Rd/Qlim " + n(c.Rd / c.Qlim, 7) + " contro " +
                 n(p.Rd / p.qlim, 7) + " pubblicato";
    }
    return c;
}

constexpr double nessuno = std::numeric_limits<double>::quiet_NaN();

// By hand with bc -l (scale=30; pi = 4*a(1), e = 2.7182818 as the method truncates it):
// B 2, L 3, D 1, gamma 1800, phi 30 deg (t = tan phi), c 1000, centred, level; G1k 30000,
// Qk 10000, psi2 0.3, VE 5000, HE 8000, no weight of the footing, delta = phi, no adhesion.
//   Nq = tan(pi/4 + phi/2)^2*e^(pi*t) = 18.4011219, Nc = (Nq - 1)/t, Ngamma = 2(Nq + 1)t
//   Sgamma = 1 - 0.5(0.2 + t^6)B/L, Sq = Sc = 1 + (0.2 + t^6)B/L = 1.1580247
//   Dc = 1 + 0.35/(B/D + 0.6/(1 + 7t^4)) = 1.1497326, Dq = Dc - (Dc - 1)/(Nc*t + 1)
//   Iq = e^(-(phi + pi/2 - 2psi)t)(1 + sin phi sin(2psi - phi))/(1 + sin phi), psi = phi/2 +
//   a((sqrt(1 - (H/V/t)^2) - H/V)/(1 + H/V/sin phi)); Ic = Iq - (1 - Iq)/(Nc*t); Igamma = Iq^2
//   zq = zgamma = e(0.35*l(1 - 0.1/t)), zc = 1 - 0.32*0.1
//   Qlim = zgamma*0.5*1800*2*Ngamma*Sgamma*Igamma + zq*1800*1*Nq*Sq*Dq*Iq + zc*1000*Nc*Sc*Dc*Ic
//   S1: V = 30000 + 0.3*10000 + 5000 = 38000, H = 8000, Iq = 0.6494903,
//       Rd = Qlim*2*3/2.3, Ed/Rd = V/Rd
//   S2: V = 38000 - 2*5000 = 28000, Iq = 0.5381321
//   S3: Rd = 28000*tan(30 deg)/1.1, Ed/Rd = 8000/Rd
constexpr double zqAMano = 0.935597881405820;
constexpr CasoSismico sismicoAMano{
    2,
    3,
    1,
    1800,
    30,
    1000,
    30000,
    10000,
    5000,
    8000,
    0.3,
    0.1,
    {{{38000, 8000, zqAMano, zqAMano, 0.968, 65711.7874842791, 171422.054306815, 0.221675093987538},
      {28000, 8000, zqAMano, zqAMano, 0.968, 51980.2463922695, 135600.642762442, 0.206488696731718},
      {28000, 8000, nessuno, nessuno, nessuno, nessuno, 14696.1886702814, 0.544358825235933}}}};

std::string riga(const std::string& voce, const std::string& pubblicato,
                 const std::string& zolbrena, const std::string& perche) {
    return std::string("| ") + voce + " | " + pubblicato + " | " + zolbrena + " | " + perche +
           " |\n";
}

} // namespace

std::string sezioneVerifica(std::string& errore) {
    const EsitoCombinazione q = catena(quadrato, errore);
    const EsitoCombinazione p = catena(plinto, errore);
    if (!errore.empty()) {
        return {};
    }
    const StatoCalcolo& s = q.stato;
    const StatoCalcolo& t = p.stato;
    std::string x;
    x += "\n## Verifica SLU secondo le NTC 2018\n\n"
         "La finestra \"Verifica SLU — NTC 2018\" (menu \"Verifiche\") verifica la fondazione con "
         "l'Approccio 2, combinazione A1+M1+R3 (NTC 2018 §6.4.2.1): coefficienti sulle azioni "
         "della colonna A1 della Tab. 6.2.I (G1 1.3 sfavorevole e 1.0 favorevole; G2 1.5 e 0.8; "
         "Q 1.5 e 0), parametri del terreno ai valori caratteristici (M1), coefficienti γR della "
         "colonna R3 della Tab. 6.4.I (carico limite 2.3; scorrimento 1.1). Il carico limite è "
         "quello di questa pagina, calcolato con le azioni di progetto al posto di Qv e Qh; "
         "Rd = Qlim·B'·L'/γR. I valori delle tabelle sono quelli di trascrizioni pubbliche del "
         "capitolo 6 e di manuali di programmi che citano il §6.4.2.1; la Circolare 21 gennaio "
         "2019 n. 7, §C2.1, conferma il metodo agli stati limite con coefficienti parziali come "
         "riferimento.\n\n"
         "Non si è trovato un esempio pubblico completo, con ogni fattore stampato, che usi i "
         "fattori di questo programma: qui la catena di due esempi pubblici (verifiche di altri "
         "programmi, non riferimenti indipendenti) è rifatta sul carico limite del programma, e "
         "ogni differenza è spiegata fattore per fattore. Unità: 1 daN = 10 N, 1 kPa = "
         "100 daN/m².\n\n";

    x += "### Plinto quadrato 2 × 2 m, D = 1 m, γ = 18 kN/m³, φ = 30°, c = 0, Ed = 500 kN\n\n"
         "| grandezza | pubblicato | Zolbrena | perché differisce |\n|---|---|---|---|\n";
    x += riga("Nq", n(quadrato.Nq, 2), n(s.Nq, 4), "uguale alle cifre stampate");
    x += riga("Nγ", n(quadrato.Ngamma, 6), n(s.Ngamma, 4),
              "l'esempio usa 2(Nq − 1)tan φ (EC7), il programma 2(Nq + 1)tan φ (Vesic)");
    x += riga("sq", n(quadrato.sq, 1), n(s.Sq, 4),
              "l'esempio usa 1 + sin φ per la pianta quadrata, il programma 1 + (0.2 + tan⁶φ)·B/L");
    x += riga("sγ", n(quadrato.sgamma, 1), n(s.Sgamma, 4),
              "l'esempio usa 0.7 per la pianta quadrata, il programma 1 − 0.5(0.2 + tan⁶φ)·B/L");
    x += riga("dq", "1 (nessuno)", n(s.Dq, 4), "il programma ha i fattori di profondità");
    x += riga("qlim (kPa)", n(quadrato.qlim, 6), n(q.Qlim / daNperkN, 2),
              "i fattori qui sopra: termine in q " +
                  n(quadrato.gamma * quadrato.D * quadrato.Nq * quadrato.sq, 1) + " contro " +
                  n(s.q * s.Nq * s.Sq * s.Dq / daNperkN, 1) + ", termine in γ " +
                  n(0.5 * quadrato.gamma * quadrato.B * quadrato.Ngamma * quadrato.sgamma, 1) +
                  " contro " + n(0.5 * s.gamma * s.B * s.Ngamma * s.Sgamma / daNperkN, 1));
    x += riga("Rd/qlim = B'·L'/γR (m²)", n(quadrato.Rd / quadrato.qlim, 6), n(q.Rd / q.Qlim, 6),
              "uguale: 4/2.3");
    x += riga("Rd (kN)", n(quadrato.Rd, 6), n(q.Rd / daNperkN, 2), "segue qlim");
    x += riga("Ed/Rd", n(quadrato.Ed / quadrato.Rd, 6), n(q.rapporto, 6), "segue qlim");
    x += "\nIl passo della resistenza (γR = 2.3 sull'area efficace) riproduce le cifre stampate; "
         "il carico limite del programma è più alto del " +
         n((q.Qlim / daNperkN / quadrato.qlim - 1) * 100, 1) +
         " %: fattori di forma diversi e i fattori di profondità, che l'esempio non usa.\n\n";

    x += "### Plinto 2 × 3 m, D = 1 m, γ = 18 kN/m³, φ′ = 30°, c′ = 5 kPa, falda a 1.5 m, "
         "Ed = 900 kN\n\n"
         "| grandezza | pubblicato | Zolbrena | perché differisce |\n|---|---|---|---|\n";
    x += riga("Nc, Nq, Nγ", "30.14, 18.40, 22.40",
              n(t.Nc, 2) + ", " + n(t.Nq, 2) + ", " + n(t.Ngamma, 2), "uguali (Vesic)");
    x += riga("sc, sq, sγ", "1.407, " + n(plinto.sq, 4) + ", " + n(plinto.sgamma, 4),
              n(t.Sc, 4) + ", " + n(t.Sq, 4) + ", " + n(t.Sgamma, 4),
              "l'esempio usa la variante FHWA NHI-06-089 dei fattori di forma");
    x += riga("falda", "0.5833 sul termine in γ", "nessuna in questo confronto",
              "qui il carico limite è quello senza falda; la verifica la considera con zw e "
              "γsat (Das §4.8), e l'esempio non dà γsat");
    x += riga("qult (kPa)", n(plinto.qlim, 1), n(p.Qlim / daNperkN, 1),
              "forma, falda e i fattori di profondità del programma");
    x += riga("Rd/qlim = B'·L'/γR (m²)", n(plinto.Rd / plinto.qlim, 4), n(p.Rd / p.Qlim, 4),
              "6/2.3; l'esempio arrotonda 843.2/2.3 a 366.6 e stampa 2199.8 (843.2 × 6/2.3 = "
              "2199.65)");
    x += riga("Rd (kN)", n(plinto.Rd, 1), n(p.Rd / daNperkN, 1), "segue qult");
    x += riga("Ed/Rd", n(plinto.Ed / plinto.Rd, 4), n(p.rapporto, 4),
              "entrambi verificati (Ed ≤ Rd)");
    x += "\nFuori dal campo della verifica: le verifiche sismiche del sito (la liquefazione, "
         "NTC 2018 §7.11.3.4, e la stabilità dei pendii, §7.11.3.5), un fattore proprio della "
         "componente verticale del sisma oltre all'azione VE, dei cedimenti il decorso nel tempo "
         "(consolidazione), la compressione secondaria e i cedimenti differenziali tra "
         "fondazioni, la stabilità globale, più azioni variabili con i coefficienti ψ.\n";
    return x;
}

CasoSismico casoSismico() {
    return sismicoAMano;
}

std::string sezioneSismica(const CasoSismico& k, std::string& errore) {
    StatoCalcolo s;
    s.B = k.B;
    s.L = k.L;
    s.D = k.D;
    s.gamma = k.gamma;
    s.phi = k.phi;
    s.c = k.c;
    s.eB = s.eL = s.alpha = 0;
    s.omega = 0;
    s.Fs = 3;
    DatiVerifica d;
    d.azioni.G1k = k.G1k;
    d.azioni.Qk = k.Qk;
    d.pesoDaGeometria = false;
    d.attritoBase = k.phi;
    d.sismica = true;
    d.sisma.VE = k.VE;
    d.sisma.HE = k.HE;
    d.psi2 = k.psi2;
    d.khk = k.khk;
    const RisultatoVerifica r = verifica(s, d);
    if (r.rifiuto != RifiutoVerifica::nessuno) {
        errore = "combinazione sismica: la verifica rifiuta i dati (motivo " +
                 std::to_string(static_cast<int>(r.rifiuto)) + ")";
        return {};
    }
    struct FiguraSismica {
        const char* nome;
        int decimali;
        double (*programma)(const EsitoCombinazione&);
        double SismicaAMano::*aMano;
    };
    const FiguraSismica grandezze[] = {
        {"V (daN)", 2, [](const EsitoCombinazione& e) { return e.Vd; }, &SismicaAMano::V},
        {"H (daN)", 2, [](const EsitoCombinazione& e) { return e.Hd; }, &SismicaAMano::H},
        {"zq", 6, [](const EsitoCombinazione& e) { return e.cinematici.zq; }, &SismicaAMano::zq},
        {"zγ", 6, [](const EsitoCombinazione& e) { return e.cinematici.zgamma; },
         &SismicaAMano::zgamma},
        {"zc", 6, [](const EsitoCombinazione& e) { return e.cinematici.zc; }, &SismicaAMano::zc},
        {"Qlim (daN/m²)", 2, [](const EsitoCombinazione& e) { return e.Qlim; },
         &SismicaAMano::Qlim},
        {"Rd (daN)", 2, [](const EsitoCombinazione& e) { return e.Rd; }, &SismicaAMano::Rd},
        {"Ed/Rd", 6, [](const EsitoCombinazione& e) { return e.rapporto; },
         &SismicaAMano::rapporto},
    };
    std::string tabella = "| grandezza | S1 Zolbrena | S1 a mano | S2 Zolbrena | S2 a mano | "
                          "S3 Zolbrena | S3 a mano |\n|---|---:|---:|---:|---:|---:|---:|\n";
    for (const FiguraSismica& g : grandezze) {
        tabella += std::string("| ") + g.nome + " |";
        for (std::size_t i = 0; i < k.prove.size(); ++i) {
            const EsitoCombinazione& e = r.sismiche[i];
            const std::string dove = "combinazione sismica, S" + std::to_string(i + 1) + ": ";
            if (!e.calcolata()) {
                errore = dove + fraseSenzaRapporto(e, '.').toStdString();
                return {};
            }
            const double aMano = k.prove[i].*g.aMano;
            // Sliding has no limit load, and no kinematic factor acts on it.
            const double calcolato = std::isnan(aMano) ? nessuno : g.programma(e);
            if (!std::isnan(aMano) &&
                !(std::fabs(calcolato - aMano) <= scartoSismica * std::fabs(aMano))) {
                errore = dove + g.nome + " = " + n(calcolato, g.decimali + 4) + " contro " +
                         n(aMano, g.decimali + 4) + " a mano";
                return {};
            }
            // Piece by piece: MinGW's -O3 takes the one expression for an overlapping copy.
            tabella += ' ';
            tabella += n(calcolato, g.decimali);
            tabella += " | ";
            tabella += n(aMano, g.decimali);
            tabella += " |";
        }
        tabella += "\n";
    }
    return "\n## Combinazione sismica\n\n"
           "La verifica ha la combinazione sismica allo stato limite di salvaguardia della vita "
           "(SLV), E + G1 + G2 + ψ2·Qk (NTC 2018 §2.5.3, eq. 2.5.5), con ogni coefficiente "
           "parziale 1 e il peso della fondazione in G1, in tre verifiche: S1, capacità portante "
           "con l'azione sismica verticale VE verso il basso; S2, con VE verso l'alto; S3, "
           "scorrimento con la forza verticale di S2. I coefficienti γR sono quelli della Tab. "
           "7.11.II: 2.3 per la capacità portante, 1.1 per lo scorrimento. L'inerzia della "
           "struttura agisce attraverso H/V negli stessi fattori di inclinazione del carico delle "
           "verifiche statiche (Circolare 2019, C7.11.5.3.1); quella del terreno, con il "
           "coefficiente sismico cinematico khk, con i fattori di Paolucci e Pecker (\"Seismic "
           "bearing capacity of shallow strip foundations on dry soils\", *Soils and "
           "Foundations* 37(3), 1997) sui tre termini del carico limite di questa pagina:\n\n"
           "- zq = zγ = (1 − khk/tan φ)^0.35, sul termine in q e su quello in B;\n"
           "- zc = 1 − 0.32·khk, sul termine in c;\n"
           "- Qlim = zγ·½·γ·B′·Nγ·Sγ·Dγ·Iγ·Bγ·Gγ + zq·q·Nq·Sq·Dq·Iq·Bq·Gq + "
           "zc·c·Nc·Sc·Dc·Ic·Bc·Gc; khk ≥ tan φ è rifiutato.\n\n"
           "Non si è trovato un esempio pubblicato dei fattori di Paolucci e Pecker con tutti i "
           "dati e il risultato, da rifare con questo metodo: qui un caso è calcolato dal "
           "programma e a mano (con `bc -l`, le formule del carico limite di questa pagina, "
           "e = 2.7182818 come lo tronca il metodo), con khk = " +
           n(k.khk, 1) + ": fondazione " + n(k.B, 0) + " × " + n(k.L, 0) + " m, D = " + n(k.D, 0) +
           " m, γ = " + n(k.gamma, 0) + " daN/m³, φ = " + n(k.phi, 0) + "°, c = " + n(k.c, 0) +
           " daN/m², carico centrato, piani orizzontali; G1k = " + n(k.G1k, 0) +
           " daN, Qk = " + n(k.Qk, 0) + " daN, ψ2 = " + n(k.psi2, 1) + ", VE = " + n(k.VE, 0) +
           " daN, HE = " + n(k.HE, 0) +
           " daN; nessun peso della fondazione, attrito alla base δ = φ, nessuna adesione.\n\n" +
           tabella +
           "\nOgni valore del programma coincide con quello a mano entro una parte su un milione; "
           "il generatore di questa pagina si ferma se non è così. Lo scorrimento non ha carico "
           "limite né fattori cinematici: Rd = V·tan δ/γR.\n";
}

} // namespace zolbrena
