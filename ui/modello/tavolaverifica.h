#pragma once

#include "fileverifica.h"
#include "verifica.h"

#include <QString>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

// The verification window's inputs, one row each: from this table follow the window's boxes,
// the lines of "verifica.dat", what a screen reader says of each box and how its text is read.
// A new input is a new row here, and its use in the arithmetic (modelloverifica.cpp).
namespace zolbrena {

// The group boxes of the inputs, in the window's order.
enum class GruppoCaselle { progetto, azioni, fondazione, sito, sisma };
inline constexpr const char* titoliGruppi[] = {
    "Progetto, in testa al documento", "Azioni caratteristiche, da \"verifica.dat\"",
    "Fondazione e piano di posa",      "Falda e breve termine",
    "Combinazione sismica (SLV)",
};

enum class TipoCasella {
    testo,         // any text
    numero,        // one whole number
    numeroOParola, // a number, or the file's word while a check box turns the box off
    scelta,        // a check box
};

// Where a number may lie; each bound is included or not.
struct Intervallo {
    double da = -std::numeric_limits<double>::infinity();
    bool daCompreso = true;
    double a = std::numeric_limits<double>::infinity();
    bool aCompreso = true;

    constexpr bool contiene(double v) const {
        return (daCompreso ? v >= da : v > da) && (aCompreso ? v <= a : v < a);
    }
};
inline constexpr Intervallo qualsiasi{};
inline constexpr Intervallo almenoZero{.da = 0};
inline constexpr Intervallo angoloAcuto{.da = 0, .a = 90, .aCompreso = false}; // degrees
inline constexpr Intervallo oltreZero{.da = 0, .daCompreso = false};
inline constexpr Intervallo oltreLAcqua{.da = pesoAcqua, .daCompreso = false}; // daN/m3

// The largest values taken. An action or a weight: 1e8 daN (1e6 kN), a hundred times a large
// building's footing, and small enough that the factored vertical action, at most
// 1.3·(G1k + W) + 1.5·G2k + 1.5·Qk = 5.6e8 daN, keeps within the document's column of nine
// digits and two decimals. A unit weight: 1e5 daN/m3, over four times the densest metal's. The
// adhesion: 1e7 daN/m2 (100 MPa), twice a strong concrete's compressive strength.
inline constexpr double massimaAzione = 1e8;
inline constexpr double massimoPesoUnitario = 1e5;
inline constexpr double massimaAdesione = 1e7;
// The largest action ten metres off the centre.
inline constexpr double massimoMomento = 1e9; // daN·m
// Deeper than any water table a shallow footing meets.
inline constexpr double massimaProfondita = 1e3; // m
// A kinematic coefficient of 1 is a ground acceleration of g, beyond any site's.
inline constexpr double massimoKhk = 1;
inline constexpr Intervallo frazione{.da = 0, .a = 1};

// A box takes typing only while the check box `scelta` is ticked as `spuntata` says.
struct Condizione {
    const char* scelta = nullptr; // none: always
    bool spuntata = false;
};

struct Casella {
    const char* nome;        // the object name
    const char* etichetta;   // the label; with its unit, also the accessible name
    const char* unita;       // empty for none
    const char* spiegazione; // the tooltip and the accessible description
    GruppoCaselle gruppo;
    TipoCasella tipo;
    const char* chiave = nullptr; // the key in "verifica.dat"; none for a check box
    int riga = 0;                 // its line there, from 1
    // A number's value before anything is saved; none: the word.
    std::optional<double> iniziale = 0;
    Intervallo limiti = qualsiasi;
    // The largest value the window takes, beyond which the box is refused by name before
    // anything is saved: far above any real foundation, low enough that every figure derived
    // from it prints in full.
    double massimo = std::numeric_limits<double>::infinity();
    const char* parola = nullptr; // numeroOParola: the file's word
    Condizione attiva = {};
    // A line appended after the first version's: a file written before it reads `iniziale`.
    bool aggiunta = false;
};

// In the window's order, which is also the order of Tab.
inline constexpr Casella caselle[] = {
    {.nome = "progetto",
     .etichetta = "Progetto",
     .unita = "",
     .spiegazione = "nome del progetto, in testa al documento",
     .gruppo = GruppoCaselle::progetto,
     .tipo = TipoCasella::testo,
     .chiave = "progetto",
     .riga = 1},
    {.nome = "sito",
     .etichetta = "Sito",
     .unita = "",
     .spiegazione = "luogo dell'opera",
     .gruppo = GruppoCaselle::progetto,
     .tipo = TipoCasella::testo,
     .chiave = "sito",
     .riga = 2},
    {.nome = "committente",
     .etichetta = "Committente",
     .unita = "",
     .spiegazione = "committente dell'opera",
     .gruppo = GruppoCaselle::progetto,
     .tipo = TipoCasella::testo,
     .chiave = "committente",
     .riga = 3},
    {.nome = "progettista",
     .etichetta = "Progettista",
     .unita = "",
     .spiegazione = "chi firma la verifica",
     .gruppo = GruppoCaselle::progetto,
     .tipo = TipoCasella::testo,
     .chiave = "progettista",
     .riga = 4},
    {.nome = "G1k",
     .etichetta = "G1k permanenti strutturali, verticali",
     .unita = "daN",
     .spiegazione = "azione caratteristica",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "G1k",
     .riga = 5,
     .limiti = almenoZero,
     .massimo = massimaAzione},
    {.nome = "G2k",
     .etichetta = "G2k permanenti non strutturali, verticali",
     .unita = "daN",
     .spiegazione = "azione caratteristica",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "G2k",
     .riga = 6,
     .limiti = almenoZero,
     .massimo = massimaAzione},
    {.nome = "Qk",
     .etichetta = "Qk variabili, verticali",
     .unita = "daN",
     .spiegazione = "azione caratteristica",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "Qk",
     .riga = 7,
     .limiti = almenoZero,
     .massimo = massimaAzione},
    {.nome = "HG1k",
     .etichetta = "HG1k permanenti strutturali, orizzontali",
     .unita = "daN",
     .spiegazione = "azione caratteristica",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "HG1k",
     .riga = 8,
     .limiti = almenoZero,
     .massimo = massimaAzione},
    {.nome = "HG2k",
     .etichetta = "HG2k permanenti non strutturali, orizzontali",
     .unita = "daN",
     .spiegazione = "azione caratteristica",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "HG2k",
     .riga = 9,
     .limiti = almenoZero,
     .massimo = massimaAzione},
    {.nome = "HQk",
     .etichetta = "HQk variabili, orizzontali",
     .unita = "daN",
     .spiegazione = "azione caratteristica",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "HQk",
     .riga = 10,
     .limiti = almenoZero,
     .massimo = massimaAzione},
    {.nome = "MG1Bk",
     .etichetta = "MG1Bk momento di G1 lungo B",
     .unita = "daN·m",
     .spiegazione = "momento caratteristico che sposta la risultante lungo il lato B",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "MG1Bk",
     .riga = 15,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .aggiunta = true},
    {.nome = "MG2Bk",
     .etichetta = "MG2Bk momento di G2 lungo B",
     .unita = "daN·m",
     .spiegazione = "momento caratteristico che sposta la risultante lungo il lato B",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "MG2Bk",
     .riga = 16,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .aggiunta = true},
    {.nome = "MQBk",
     .etichetta = "MQBk momento di Q lungo B",
     .unita = "daN·m",
     .spiegazione = "momento caratteristico che sposta la risultante lungo il lato B",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "MQBk",
     .riga = 17,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .aggiunta = true},
    {.nome = "MG1Lk",
     .etichetta = "MG1Lk momento di G1 lungo L",
     .unita = "daN·m",
     .spiegazione = "momento caratteristico che sposta la risultante lungo il lato L",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "MG1Lk",
     .riga = 18,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .aggiunta = true},
    {.nome = "MG2Lk",
     .etichetta = "MG2Lk momento di G2 lungo L",
     .unita = "daN·m",
     .spiegazione = "momento caratteristico che sposta la risultante lungo il lato L",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "MG2Lk",
     .riga = 19,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .aggiunta = true},
    {.nome = "MQLk",
     .etichetta = "MQLk momento di Q lungo L",
     .unita = "daN·m",
     .spiegazione = "momento caratteristico che sposta la risultante lungo il lato L",
     .gruppo = GruppoCaselle::azioni,
     .tipo = TipoCasella::numero,
     .chiave = "MQLk",
     .riga = 20,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .aggiunta = true},
    {.nome = "pesoCalcolato",
     .etichetta = "Peso W calcolato da B·L·D",
     .unita = "",
     .spiegazione = "W = B·L·D per il peso di volume qui sotto; altrimenti W è quello inserito",
     .gruppo = GruppoCaselle::fondazione,
     .tipo = TipoCasella::scelta},
    {.nome = "pesoUnitario",
     .etichetta = "Peso di volume di fondazione e rinterro",
     .unita = "daN/m³",
     .spiegazione = "per il peso W = B·L·D·peso di volume",
     .gruppo = GruppoCaselle::fondazione,
     .tipo = TipoCasella::numero,
     .chiave = "pesoUnitario",
     .riga = 12,
     .iniziale = pesoUnitarioFondazione,
     .limiti = almenoZero,
     .massimo = massimoPesoUnitario,
     .attiva = {"pesoCalcolato", true}},
    {.nome = "pesoFondazione",
     .etichetta = "Peso W di fondazione e terreno sopra",
     .unita = "daN",
     .spiegazione = "azione permanente strutturale G1",
     .gruppo = GruppoCaselle::fondazione,
     .tipo = TipoCasella::numeroOParola,
     .chiave = "pesoFondazione",
     .riga = 11,
     .iniziale = std::nullopt,
     .limiti = almenoZero,
     .massimo = massimaAzione,
     .parola = "calcolato",
     .attiva = {"pesoCalcolato", false}},
    {.nome = "attritoDelTerreno",
     .etichetta = "δ uguale all'angolo di attrito φ",
     .unita = "",
     .spiegazione = "come per una fondazione gettata sul terreno",
     .gruppo = GruppoCaselle::fondazione,
     .tipo = TipoCasella::scelta},
    {.nome = "attritoBase",
     .etichetta = "Attrito alla base δ",
     .unita = "°",
     .spiegazione = "angolo di attrito tra fondazione e terreno, per lo scorrimento",
     .gruppo = GruppoCaselle::fondazione,
     .tipo = TipoCasella::numeroOParola,
     .chiave = "attritoBase",
     .riga = 13,
     .iniziale = std::nullopt,
     .limiti = angoloAcuto,
     .parola = "phi",
     .attiva = {"attritoDelTerreno", false}},
    {.nome = "adesione",
     .etichetta = "Adesione alla base ca",
     .unita = "daN/m²",
     .spiegazione = "adesione tra fondazione e terreno, per lo scorrimento",
     .gruppo = GruppoCaselle::fondazione,
     .tipo = TipoCasella::numero,
     .chiave = "adesione",
     .riga = 14,
     .limiti = almenoZero,
     .massimo = massimaAdesione},
    {.nome = "faldaPresente",
     .etichetta = "Falda presente",
     .unita = "",
     .spiegazione = "la falda riduce il sovraccarico e il peso sotto la base e spinge la base "
                    "verso l'alto",
     .gruppo = GruppoCaselle::sito,
     .tipo = TipoCasella::scelta},
    {.nome = "zw",
     .etichetta = "Profondità della falda zw",
     .unita = "m",
     .spiegazione = "dal piano campagna, valore di progetto (non fattorizzato)",
     .gruppo = GruppoCaselle::sito,
     .tipo = TipoCasella::numeroOParola,
     .chiave = "zw",
     .riga = 21,
     .iniziale = std::nullopt,
     .limiti = almenoZero,
     .massimo = massimaProfondita,
     .parola = "assente",
     .attiva = {"faldaPresente", true},
     .aggiunta = true},
    {.nome = "gammaSat",
     .etichetta = "Peso di volume saturo γsat",
     .unita = "daN/m³",
     .spiegazione = "del terreno sotto falda: il peso immerso è γsat - 981 daN/m³",
     .gruppo = GruppoCaselle::sito,
     .tipo = TipoCasella::numero,
     .chiave = "gammaSat",
     .riga = 22,
     .iniziale = 2000,
     .limiti = oltreLAcqua,
     .massimo = massimoPesoUnitario,
     .attiva = {"faldaPresente", true},
     .aggiunta = true},
    {.nome = "nonDrenata",
     .etichetta = "Verifica a breve termine (non drenata)",
     .unita = "",
     .spiegazione = "in tensioni totali sulla coesione non drenata cu (EN 1997-1, Annesso D.3)",
     .gruppo = GruppoCaselle::sito,
     .tipo = TipoCasella::scelta},
    {.nome = "cu",
     .etichetta = "Coesione non drenata cu",
     .unita = "daN/m²",
     .spiegazione = "resistenza al taglio non drenata, valore caratteristico",
     .gruppo = GruppoCaselle::sito,
     .tipo = TipoCasella::numeroOParola,
     .chiave = "cu",
     .riga = 23,
     .iniziale = std::nullopt,
     .limiti = oltreZero,
     .massimo = massimaAdesione,
     .parola = "no",
     .attiva = {"nonDrenata", true},
     .aggiunta = true},
    {.nome = "sismica",
     .etichetta = "Combinazione sismica (SLV)",
     .unita = "",
     .spiegazione = "verifiche allo stato limite di salvaguardia della vita con E + G1 + G2 + "
                    "ψ2·Qk e coefficienti parziali unitari (NTC 2018 §7.11.5.3.1)",
     .gruppo = GruppoCaselle::sisma,
     .tipo = TipoCasella::scelta},
    {.nome = "VE",
     .etichetta = "VE azione sismica verticale",
     .unita = "daN",
     .spiegazione = "dall'analisi della struttura allo SLV; presa con entrambi i segni, verso "
                    "il basso e verso l'alto",
     .gruppo = GruppoCaselle::sisma,
     .tipo = TipoCasella::numeroOParola,
     .chiave = "VE",
     .riga = 24,
     .iniziale = std::nullopt,
     .limiti = almenoZero,
     .massimo = massimaAzione,
     .parola = "no",
     .attiva = {"sismica", true},
     .aggiunta = true},
    {.nome = "HE",
     .etichetta = "HE azione sismica orizzontale",
     .unita = "daN",
     .spiegazione = "dall'analisi della struttura allo SLV",
     .gruppo = GruppoCaselle::sisma,
     .tipo = TipoCasella::numero,
     .chiave = "HE",
     .riga = 25,
     .limiti = almenoZero,
     .massimo = massimaAzione,
     .attiva = {"sismica", true},
     .aggiunta = true},
    {.nome = "MEB",
     .etichetta = "MEB momento sismico lungo B",
     .unita = "daN·m",
     .spiegazione = "momento sismico che sposta la risultante lungo il lato B",
     .gruppo = GruppoCaselle::sisma,
     .tipo = TipoCasella::numero,
     .chiave = "MEB",
     .riga = 26,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .attiva = {"sismica", true},
     .aggiunta = true},
    {.nome = "MEL",
     .etichetta = "MEL momento sismico lungo L",
     .unita = "daN·m",
     .spiegazione = "momento sismico che sposta la risultante lungo il lato L",
     .gruppo = GruppoCaselle::sisma,
     .tipo = TipoCasella::numero,
     .chiave = "MEL",
     .riga = 27,
     .limiti = almenoZero,
     .massimo = massimoMomento,
     .attiva = {"sismica", true},
     .aggiunta = true},
    {.nome = "khk",
     .etichetta = "Coefficiente sismico orizzontale khk",
     .unita = "",
     .spiegazione = "inerzia del terreno: khk = βs·S·ag/g dallo studio sismico del sito; "
                    "minore di tan φ",
     .gruppo = GruppoCaselle::sisma,
     .tipo = TipoCasella::numero,
     .chiave = "khk",
     .riga = 28,
     .limiti = almenoZero,
     .massimo = massimoKhk,
     .attiva = {"sismica", true},
     .aggiunta = true},
    {.nome = "psi2",
     .etichetta = "Coefficiente di combinazione ψ2 per Qk",
     .unita = "",
     .spiegazione = "dell'azione variabile nella combinazione sismica; NTC 2018 Tab. 2.5.I: "
                    "0,3 abitazioni e uffici; 0,6 ambienti affollati, "
                    "commerciali e rimesse fino a 30 kN; 0,8 magazzini e archivi; 0,0 coperture, "
                    "vento e neve fino a 1000 m; 0,2 neve oltre 1000 m",
     .gruppo = GruppoCaselle::sisma,
     .tipo = TipoCasella::numero,
     .chiave = "psi2",
     .riga = 29,
     .iniziale = psi2Residenziale,
     .limiti = frazione,
     .aggiunta = true},
};
inline constexpr std::size_t numeroCaselle = std::size(caselle);

// The row of the box named `nome`; a name not in the table does not compile where the index
// is a constant.
constexpr std::size_t casella(std::string_view nome) {
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        if (nome == caselle[i].nome) {
            return i;
        }
    }
    throw "no box of that name";
}

inline constexpr std::size_t numeroVoci = [] {
    std::size_t n = 0;
    for (const Casella& c : caselle) {
        n += c.chiave != nullptr;
    }
    return n;
}();

// The row each line of "verifica.dat" holds, in the file's order.
inline constexpr std::array<std::size_t, numeroVoci> casellaDellaRiga = [] {
    std::array<std::size_t, numeroVoci> righe{};
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        if (caselle[i].chiave) {
            righe.at(static_cast<std::size_t>(caselle[i].riga - 1)) = i;
        }
    }
    return righe;
}();

inline constexpr std::array<VoceFile, numeroVoci> vociFile = [] {
    std::array<VoceFile, numeroVoci> voci{};
    for (std::size_t j = 0; j < numeroVoci; ++j) {
        const Casella& c = caselle[casellaDellaRiga[j]];
        voci[j] = {
            c.chiave,
            c.tipo == TipoCasella::testo
                ? TipoVoce::testo
                : (c.tipo == TipoCasella::numero ? TipoVoce::numero : TipoVoce::numeroOParola),
            c.parola, c.aggiunta, c.iniziale};
    }
    return voci;
}();

// Every line of the file held by one row, a check box by none; a box that a check box turns
// off names a check box of the table; a word for every box that has one; every number bounded
// above, by its largest value or by its limits.
constexpr bool tavolaCoerente() {
    std::array<int, numeroVoci> volte{};
    for (const Casella& c : caselle) {
        if ((c.tipo == TipoCasella::scelta) != (c.chiave == nullptr)) {
            return false;
        }
        if (c.chiave) {
            if (c.riga < 1 || static_cast<std::size_t>(c.riga) > numeroVoci) {
                return false;
            }
            ++volte[static_cast<std::size_t>(c.riga - 1)];
        }
        if ((c.tipo == TipoCasella::numeroOParola) != (c.parola != nullptr)) {
            return false;
        }
        const bool numero = c.tipo == TipoCasella::numero || c.tipo == TipoCasella::numeroOParola;
        if (numero && c.massimo == std::numeric_limits<double>::infinity() &&
            c.limiti.a == std::numeric_limits<double>::infinity()) {
            return false;
        }
        if ((c.tipo == TipoCasella::numeroOParola && !c.attiva.scelta) ||
            (c.attiva.scelta && caselle[casella(c.attiva.scelta)].tipo != TipoCasella::scelta)) {
            return false;
        }
    }
    for (int v : volte) {
        if (v != 1) {
            return false;
        }
    }
    // The lines added later close the file: an older file ends before them.
    for (std::size_t j = 1; j < numeroVoci; ++j) {
        if (caselle[casellaDellaRiga[j - 1]].aggiunta && !caselle[casellaDellaRiga[j]].aggiunta) {
            return false;
        }
    }
    return true;
}
static_assert(tavolaCoerente());

// The label with its unit, as the window shows it and a screen reader says it.
QString etichettaCon(const char* etichetta, const char* unita);
inline QString etichettaCon(const Casella& c) {
    return etichettaCon(c.etichetta, c.unita);
}

} // namespace zolbrena
