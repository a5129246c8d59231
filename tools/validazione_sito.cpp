#include "validazione_sito.h"

#include "cedimenti.h"
#include "falda.h"
#include "nondrenato.h"
#include "numeri.h"
#include "reportverifica.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>

namespace zolbrena {
namespace {

// Smith's figures; sc = 1 + (2/4)*1/5.14 = 1.0972762645914... (bc -l), printed as 1.10.
constexpr EsempioNonDrenato smith{2, 4, 1, 20, 24, 5.14, 1.0972762645914397, 1.20, 182.4};
constexpr double scStampatoSmith = 1.10;

// By hand with bc -l: gamma 1800, gammaSat 2000, gammaW 981 (buoyant 1019), D 1.5, B' 1.6,
// base 2 x 3 m.
//   q'    = 1800 min(zw, 1.5) + 1019 max(0, 1.5 - zw)
//   q     = 1800 min(zw, 1.5) + 2000 max(0, 1.5 - zw)
//   gamma' = 1019 (zw <= 1.5); 1019 + (zw - 1.5)/1.6 (1800 - 1019) (below); 1800 (zw >= 3.1)
//   U     = 981 max(0, 1.5 - zw) 2 3
constexpr RigaFalda righeFalda[] = {
    {0, 1528.5, 3000, 1019, 8829}, {0.5, 1919, 2900, 1019, 5886}, {1.5, 2700, 2700, 1019, 0},
    {2.3, 2700, 2700, 1409.5, 0},  {3.1, 2700, 2700, 1800, 0},
};

// Bowles, "Foundation Analysis and Design", Table 5-2, M = 1, as it is usually reproduced.
constexpr RigaSteinbrenner bowles[] = {
    {0.5, 0.049, 0.074}, {1, 0.142, 0.083},  {2, 0.285, 0.064},
    {5, 0.437, 0.031},   {10, 0.498, 0.016},
};

// By hand with bc -l (scale=40), B 2, L 3, q_net 10000, one layer of 6 m, E 150, nu 0.3,
// Eed 200; I1, I2 and Holl's corner stress sv as on the page:
//   elastic 4*10000*1*(1 - 0.09)/(150*10^4)*(i1(1.5, 6) + 0.4/0.7*i2(1.5, 6))*1000
//     = 13.24872113 mm
//   oedometric sum over k = 0..59 of 4*sv(10000, 1.5, 1, (k + 0.5)*0.1)*0.1/(200*10^4)*1000
//     = 11.24577361 mm
constexpr CasoCedimento strato{2, 3, 10000, 6, 150, 0.3, 200, 13.2487, 11.2458};

// 1 kPa = 100 daN/m2, 1 kN/m3 = 100 daN/m3.
constexpr double daNperkN = 100;

std::string cifre(double valore, int decimali) {
    return numeroFisso(valore, decimali, '.').toStdString();
}

std::string riga(std::initializer_list<std::string> celle) {
    std::string t = "|";
    for (const std::string& c : celle) {
        t += " " + c + " |";
    }
    return t + "\n";
}

std::string sezioneNonDrenato(const EsempioNonDrenato& p, std::string& errore) {
    DatiNonDrenato d;
    d.cu = p.cu * daNperkN;
    d.Bp = p.B;
    d.Lp = p.L;
    d.q = p.gamma * p.D * daNperkN;
    const RisultatoNonDrenato r = caricoLimiteNonDrenato(d);
    const std::string dove = "breve termine, esempio 8.3 di Smith: ";
    if (!r.calcolato()) {
        errore = dove + "il calcolo non riesce (motivo " +
                 std::to_string(static_cast<int>(r.motivo)) + ")";
        return {};
    }
    const double q = d.q / daNperkN;
    const double termine = (r.qlim - d.q) / daNperkN;
    const double qSmith = p.gamma * p.D;
    const double termineSmith = p.qu - qSmith;
    const double rapportoNc = r.Nc / p.Nc;
    const double rapportoSc = r.sc / p.sc;
    const double rapportoDc = 1 / p.dc;
    const double prodotto = rapportoNc * rapportoSc * rapportoDc;
    // The named factors explain the whole difference: the program's cu term, brought to
    // Smith's factors, gives Smith's within the printed rounding.
    const double ricostruito = termine / prodotto;
    if (std::fabs(ricostruito - termineSmith) > arrotondamentoSmith) {
        errore = dove + "il termine in cu del programma, riportato ai fattori di Smith, dà " +
                 cifre(ricostruito + qSmith, 2) + " kPa contro " + cifre(p.qu, 1) +
                 " kPa pubblicato";
        return {};
    }
    std::string t = R"(
## Breve termine (condizioni non drenate)

Il nucleo di calcolo ha il carico limite in condizioni non drenate (tensioni totali, φ = 0)
dell'appendice D.3 di EN 1997-1, che la verifica usa nel suo controllo a breve termine:

- qlim = (π + 2)·cu·bc·sc·ic + q, sull'area efficace A′ = B′·L′, con q la pressione totale
  del terreno sul piano di posa;
- bc = 1 − 2α/(π + 2), con α l'inclinazione del piano di posa;
- sc = 1 + 0.2·B′/L′;
- ic = ½·(1 + √(1 − H/(A′·cu))), per H ≤ A′·cu.

Accanto, l'esempio 8.3 (i) di Smith, *Elements of Soil Mechanics* (8ª edizione), come lo
riporta una trascrizione pubblica del foglio di calcolo dell'autore che accompagna il libro
(https://www.scribd.com/doc/83914631/Examples-8-3-and-8-4; riproduzione secondaria), con i
fattori di forma e di profondità di tipo Vesic/Hansen: carico verticale e centrato, piani
orizzontali, )" + cifre(p.B, 0) +
                    " × " + cifre(p.L, 0) + " m, D = " + cifre(p.D, 0) +
                    " m, γ = " + cifre(p.gamma, 0) + " kN/m³, cu = " + cifre(p.cu, 0) +
                    R"( kPa.
Il programma lavora in daN e metri (1 kPa = 100 daN/m², 1 kN/m³ = 100 daN/m³):
cu = )" + cifre(d.cu, 0) +
                    " daN/m², q = γ·D = " + cifre(d.q, 0) +
                    R"( daN/m². Il rapporto è Zolbrena / Smith.

| fattore | Zolbrena (EN 1997-1 D.3) | Smith | rapporto | perché differisce |
|---|---:|---:|---:|---|
)";
    t += riga(
        {"Nc", cifre(r.Nc, 4), cifre(p.Nc, 2), cifre(rapportoNc, 4), "π + 2, che Smith arrotonda"});
    t += riga({"sc", cifre(r.sc, 4),
               cifre(p.sc, 4) + " (stampato " + cifre(scStampatoSmith, 2) + ")",
               cifre(rapportoSc, 4), "D.3: 1 + 0.2·B′/L′; Smith: 1 + (B/L)·Nq/Nc con Nq = 1"});
    t += riga({"dc", "nessuno", cifre(p.dc, 2), cifre(rapportoDc, 4),
               "D.3 non ha fattore di profondità; Smith: 1 + 0.4·D/B"});
    t += riga({"bc, ic", testonum(r.bc) + ", " + testonum(r.ic), "1, 1", testonum(r.bc * r.ic),
               "piano di posa orizzontale, carico verticale"});
    t += riga({"q (kPa)", cifre(q, 2), cifre(qSmith, 0), cifre(q / qSmith, 4), "γ·D in entrambi"});
    t += riga({"termine in cu (kPa)", cifre(termine, 2), cifre(termineSmith, 1),
               cifre(termine / termineSmith, 4),
               "i fattori qui sopra: " + cifre(rapportoNc, 4) + " × " + cifre(rapportoSc, 4) +
                   " × 1/" + cifre(p.dc, 2) + " = " + cifre(prodotto, 4)});
    t += riga({"qu (kPa)", cifre(r.qlim / daNperkN, 2), cifre(p.qu, 1),
               cifre(r.qlim / daNperkN / p.qu, 4), "segue il termine in cu"});
    t += "\nLa differenza è tutta nei tre fattori nominati: il termine in cu del programma, "
         "diviso per il prodotto dei loro rapporti, dà " +
         cifre(ricostruito, 2) + " kPa contro " + cifre(termineSmith, 1) +
         " kPa di Smith, entro l'arrotondamento di qu stampato a un decimale (± " +
         cifre(arrotondamentoSmith, 2) +
         " kPa); il generatore di questa pagina si ferma se non è così. Il più grande è il "
         "fattore di profondità, che l'appendice D.3 non prevede. Il valore di Smith viene da "
         "sc non arrotondato: con sc = " +
         cifre(scStampatoSmith, 2) + " esatto sarebbe " +
         cifre(p.Nc * p.cu * scStampatoSmith * p.dc + qSmith, 1) + " kPa.\n";
    return t;
}

std::string sezioneFalda(const CasoFalda& c, std::string& errore) {
    std::string t = R"(
## Falda

Il nucleo di calcolo ha le regole della falda di Das, *Theoretical Foundation Engineering*,
§4.8 (come le riporta una pagina pubblica di riferimento; riproduzione secondaria), che la
verifica usa quando la falda è presente. Con zw la profondità della falda dal piano
campagna, D l'affondamento del piano di posa, B′ la larghezza della formula e
γw = )" + cifre(pesoAcqua, 0) +
                    R"( daN/m³ (9.81 kN/m³):

- pressione efficace sul piano di posa q′ = γ·min(zw, D) + (γsat − γw)·max(0, D − zw);
- pressione totale, per il breve termine, q = γ·min(zw, D) + γsat·max(0, D − zw);
- peso specifico del termine in B: γ′ = γsat − γw per zw ≤ D;
  γ′ = (γsat − γw) + (zw − D)/B′·(γ − (γsat − γw)) per D < zw < D + B′; γ per zw ≥ D + B′;
- sottospinta sulla base U = γw·max(0, D − zw)·B·L.

Quando saranno collegate alla verifica, il calcolo del carico limite prenderà q′ al posto di
γ·D e γ′ al posto di γ nel termine in B.
Qui sono verificate le regole in sé, su un caso calcolato dal programma e a mano (con
`bc -l`): base )" + testonum(c.B) +
                    " × " + testonum(c.L) + " m, D = " + testonum(c.D) +
                    " m, γ = " + testonum(c.gamma) + " daN/m³, γsat = " + testonum(c.gammaSat) +
                    " daN/m³ (γsat − γw = " + testonum(c.gammaSat - pesoAcqua) +
                    "), B′ = " + testonum(c.Bp) +
                    R"( m.
Pressioni in daN/m², pesi specifici in daN/m³, U in daN.

| zw (m) | q′ Zolbrena | q′ a mano | q Zolbrena | q a mano | γ′ Zolbrena | γ′ a mano | U Zolbrena | U a mano |
|---:|---:|---:|---:|---:|---:|---:|---:|---:|
)";
    for (const RigaFalda& r : c.righe) {
        const Falda f{r.zw, c.gammaSat};
        const double calcolati[] = {
            sovraccaricoEfficace(c.gamma, c.D, f), sovraccaricoTotale(c.gamma, c.D, f),
            pesoEfficace(c.gamma, c.D, c.Bp, f), sottospinta(c.D, c.B, c.L, f)};
        const double aMano[] = {r.qEfficace, r.qTotale, r.gammaEfficace, r.sottospinta};
        const char* nomi[] = {"q′", "q", "γ′", "U"};
        // Appended piece by piece: MinGW's GCC 12 at -O3 warns falsely (-Wrestrict) of the
        // same concatenation in one expression.
        std::string celle = "| ";
        celle += testonum(r.zw);
        celle += " |";
        for (std::size_t i = 0; i < std::size(aMano); ++i) {
            if (!(std::fabs(calcolati[i] - aMano[i]) <= scartoFalda)) {
                errore = "falda, zw = " + testonum(r.zw) + " m: " + nomi[i] + " = " +
                         cifre(calcolati[i], 4) + " contro " + testonum(aMano[i]) + " a mano";
                return {};
            }
            celle += ' ';
            celle += cifre(calcolati[i], 2);
            celle += " | ";
            celle += testonum(aMano[i]);
            celle += " |";
        }
        t += celle + "\n";
    }
    return t + "\nIn ogni riga i valori del programma coincidono con quelli a mano entro " +
           cifre(scartoFalda, 3) + "; il generatore di questa pagina si ferma se non è così.\n";
}

std::string sezioneCedimenti(const DatiSito& d, std::string& errore) {
    std::string t = R"(
## Cedimenti

Il nucleo di calcolo ha i cedimenti sotto il centro di una fondazione rettangolare flessibile
B × L (B ≤ L) su strati sotto il piano di posa, per una pressione netta qnetta, che la
verifica usa con gli strati inseriti nelle combinazioni caratteristica e quasi permanente:

- elastico (Steinbrenner): ogni strato, tra le profondità z1 e z2 sotto il piano di posa, dà
  4·qnetta·(B/2)·(1 − ν²)/E·(Is(z2) − Is(z1)), con Is = I1 + (1 − 2ν)/(1 − ν)·I2 sotto lo
  spigolo di un quarto della fondazione, M = L/B, N = z/(B/2):
  I1 = [M·ln((1 + √(M² + 1))·√(M² + N²)/(M·(1 + √(M² + N² + 1))))
  + ln((M + √(M² + 1))·√(1 + N²)/(M + √(M² + N² + 1)))]/π,
  I2 = N/(2π)·arctan(M/(N·√(M² + N² + 1)));
- edometrico: la somma di Δσz·Δz/Eed su fette di al più 0.1 m, con Δσz a metà di ogni fetta
  dalla soluzione di Holl per lo spigolo di un rettangolo a × b caricato da q, quattro volte
  (a = L/2, b = B/2): Δσz = q/(2π)·[arctan(a·b/(z·R3)) + a·b·z/R3·(1/R1² + 1/R2²)], con
  R1² = a² + z², R2² = b² + z², R3 = √(a² + b² + z²).

Accanto, i fattori I1 e I2 a M = 1 della tabella 5-2 di Bowles, *Foundation Analysis and
Design*, come la tabella è di solito riprodotta (riproduzione secondaria: i valori non sono
stati confrontati con una copia del libro).

| N | I1 Zolbrena | I1 Bowles | I2 Zolbrena | I2 Bowles |
|---:|---:|---:|---:|---:|
)";
    for (const RigaSteinbrenner& r : d.steinbrenner) {
        const double I1 = steinbrennerI1(1, r.N);
        const double I2 = steinbrennerI2(1, r.N);
        const std::tuple<const char*, double, double> fattori[] = {{"I1", I1, r.I1},
                                                                   {"I2", I2, r.I2}};
        for (const auto& [nome, calcolato, pubblicato] : fattori) {
            if (!(std::fabs(calcolato - pubblicato) <= arrotondamentoTerzaCifra)) {
                errore = "cedimenti, N = " + testonum(r.N) + ": " + nome + " = " +
                         cifre(calcolato, 4) + " contro " + cifre(pubblicato, 3) + " pubblicato";
                return {};
            }
        }
        t += riga({testonum(r.N), cifre(I1, 4), cifre(r.I1, 3), cifre(I2, 4), cifre(r.I2, 3)});
    }
    // A square of side 2 m, at z = 2 m: the ratio holds for any side.
    const double sigma = tensioneVerticaleCentro(1, 2, 2, 2);
    if (!(std::fabs(sigma - d.newmark) <= arrotondamentoTerzaCifra)) {
        errore = "cedimenti, Newmark: Δσz/q = " + cifre(sigma, 4) + " contro " +
                 cifre(d.newmark, 3) + " pubblicato";
        return {};
    }
    const CasoCedimento& c = d.cedimento;
    const Strato s{c.h, c.E, c.nu, c.Eed};
    const RisultatoCedimenti r = cedimenti({c.B, c.L, c.qNetta, {&s, 1}});
    const std::tuple<const char*, const CedimentoMetodo&, double> metodi[] = {
        {"elastico (Steinbrenner)", r.elastico, c.sElastico},
        {"edometrico (Holl)", r.edometrico, c.sEdometrico}};
    std::string caso;
    for (const auto& [nome, m, aMano] : metodi) {
        if (r.errore.presente() || !m.calcolato ||
            !(std::fabs(m.totale * 1000 - aMano) <= scartoCedimento)) {
            errore = std::string("cedimenti, caso di prova, ") + nome + ": " +
                     (m.calcolato ? cifre(m.totale * 1000, 4) + " mm contro " + cifre(aMano, 4) +
                                        " mm a mano"
                                  : std::string("non calcolato"));
            return {};
        }
        caso += riga({nome, cifre(m.totale * 1000, 4), cifre(aMano, 4)});
    }
    t += "\nOgni valore del programma, arrotondato a tre decimali, è quello pubblicato (scarto "
         "entro ± " +
         cifre(arrotondamentoTerzaCifra, 4) +
         "); il generatore di questa pagina si ferma se non è così.\n\n"
         "Sotto il centro di una fondazione quadrata di lato B, alla profondità z = B, la "
         "soluzione di Holl (quattro spigoli B/2 × B/2) dà Δσz/q = " +
         cifre(sigma, 4) +
         "; la carta di Newmark, come la riportano i manuali (riproduzione "
         "secondaria), " +
         cifre(d.newmark, 3) +
         ", con la stessa tolleranza.\n\n"
         "Un caso di prova, calcolato dal programma e a mano (con `bc -l`, le stesse "
         "formule e le stesse fette): fondazione " +
         testonum(c.B) + " × " + testonum(c.L) + " m, qnetta = " + testonum(c.qNetta) +
         " daN/m², un solo strato di " + testonum(c.h) + " m con E = " + testonum(c.E) +
         " daN/cm², ν = " + testonum(c.nu) + ", Eed = " + testonum(c.Eed) +
         " daN/cm². I cedimenti del programma coincidono con quelli a mano entro " +
         cifre(scartoCedimento, 3) +
         " mm.\n\n| metodo | Zolbrena (mm) | a mano (mm) |\n|---|---:|---:|\n" + caso +
         "\n"
         "Non si è trovato un esempio pubblicato di cedimento con tutti "
         "i dati e il risultato, da rifare con questi metodi: il "
         "confronto con fonti pubblicate si ferma ai fattori e alle tensioni.\n";
    return t;
}

} // namespace

DatiSito datiSito() {
    return {smith, {2, 3, 1.5, 1.6, 1800, 2000, righeFalda}, bowles, 0.336, strato};
}

std::string sezioneSito(const DatiSito& dati, std::string& errore) {
    std::string t = sezioneNonDrenato(dati.nonDrenato, errore);
    if (errore.empty()) {
        t += sezioneFalda(dati.falda, errore);
    }
    if (errore.empty()) {
        t += sezioneCedimenti(dati, errore);
    }
    return errore.empty() ? t : std::string();
}

} // namespace zolbrena
