#pragma once

#include "cedimenti.h"
#include "fileverifica.h"

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The soil below the base as the verification window's table of layers holds it, without its
// widgets: the texts typed in each layer's four cells and in the admissible settlement's box,
// what they are as values or why they are not, and their lines of "verifica.dat".
namespace zolbrena {

// A layer's cells in the table's order, then the admissible settlement's box.
enum class CellaStrato : std::size_t { h, E, nu, Eed, sAmm };
inline constexpr std::size_t colonneStrati = 4;

struct DescrizioneCella {
    const char* simbolo; // the table's heading, with the unit
    const char* nome;    // in sentences and for a screen reader
    const char* unita;   // empty for a pure number
    const char* chiave;  // the key of "verifica.dat", after "strato<N>" for a layer's cell
    bool facoltativa;    // may stay empty: the method that needs it is then not computed
    double massimo;      // the largest value taken; for nu the one it stays below
};

// h bounds the oedometric slices of a layer (one per 0.1 m); the moduli go well past steel's
// 2.1e6 daN/cm2.
inline constexpr std::array<DescrizioneCella, 5> descrizioniCelle{{
    {"h", "spessore", "m", "h", false, 200},
    {"E", "modulo elastico", "daN/cm²", "E", true, 1e7},
    {"ν", "coefficiente di Poisson", "", "nu", true, 0.5},
    {"Eed", "modulo edometrico", "daN/cm²", "Eed", true, 1e7},
    {"s_amm", "cedimento ammissibile", "mm", "sAmm", false, 1000},
}};

constexpr const DescrizioneCella& descrizione(CellaStrato g) {
    return descrizioniCelle[static_cast<std::size_t>(g)];
}

// The table's heading of a column, e.g. "Eed (daN/cm²)".
QString intestazioneColonna(CellaStrato g);
// What a screen reader says of a cell, e.g. "strato 2, modulo edometrico, daN/cm²"; the layer
// from 0, the one under the base.
QString nomeCella(std::size_t strato, CellaStrato g);

// Why a cell's text is not a value the settlements take.
enum class MotivoStrato {
    mancante,     // empty where a value is needed
    nonNumero,    // not one number: letters, two separators, "inf", "nan"
    spazio,       // a blank inside the number, "2 5"
    ambiguo,      // "20.000": a decimal or a thousands separator
    fuoriScala,   // beyond the range of a double, "1e400"
    nonPositivo,  // zero or below
    fuoriCampo,   // Poisson's ratio outside 0 <= nu < 0.5
    oltreMassimo, // above the largest value taken
};

struct ErroreStrato {
    std::size_t strato = 0; // from 0; not used for sAmm
    CellaStrato cella = CellaStrato::h;
    MotivoStrato motivo = MotivoStrato::mancante;
    QString testo = {}; // as typed, trimmed
    // ambiguo: the separator read as a decimal point (20) and as a thousands separator (20000).
    double comeDecimale = 0;
    double comeMigliaia = 0;
};

// The error in Italian, naming the layer and the cell: "strato 2, modulo edometrico: "abc"
// non è un numero".
QString fraseStrato(const ErroreStrato& errore);

// The lines of "verifica.dat" after the boxes': the admissible settlement, the number of
// layers, then the four cells of each of stratiMassimi layers ("strato1h", "strato1E",
// "strato1nu", "strato1Eed", ...). An empty cell, and every cell of a layer beyond the
// number, holds the word "vuoto". All added later: an older file reads as no layers.
inline constexpr char parolaVuoto[] = "vuoto";
inline constexpr std::size_t numeroVociStrati = 2 + stratiMassimi * colonneStrati;

namespace dettaglio {
inline constexpr std::size_t lunghezzaNome = 16;
inline constexpr auto nomiCelle = [] {
    std::array<std::array<char, lunghezzaNome>, stratiMassimi * colonneStrati> nomi{};
    for (std::size_t i = 0; i < stratiMassimi; ++i) {
        for (std::size_t j = 0; j < colonneStrati; ++j) {
            std::array<char, lunghezzaNome>& n = nomi[i * colonneStrati + j];
            std::size_t k = 0;
            for (const char* p = "strato"; *p; ++p) {
                n[k++] = *p;
            }
            if (i + 1 >= 10) {
                n[k++] = static_cast<char>('0' + (i + 1) / 10);
            }
            n[k++] = static_cast<char>('0' + (i + 1) % 10);
            for (const char* p = descrizioniCelle[j].chiave; *p; ++p) {
                n[k++] = *p;
            }
        }
    }
    return nomi;
}();
} // namespace dettaglio

inline constexpr std::array<VoceFile, numeroVociStrati> vociStrati = [] {
    std::array<VoceFile, numeroVociStrati> voci{};
    voci[0] = {descrizione(CellaStrato::sAmm).chiave, TipoVoce::numeroOParola, parolaVuoto, true};
    voci[1] = {"strati", TipoVoce::numero, nullptr, true, 0.0};
    for (std::size_t k = 0; k < stratiMassimi * colonneStrati; ++k) {
        voci[2 + k] = {dettaglio::nomiCelle[k].data(), TipoVoce::numeroOParola, parolaVuoto, true};
    }
    return voci;
}();

class ModelloStrati {
public:
    std::size_t numeroStrati() const { return testi_.size(); }
    // An empty layer before `prima` (numeroStrati(): at the bottom); false, with nothing
    // done, when the table is full or `prima` is beyond its end.
    bool aggiungi(std::size_t prima);
    // false, with nothing done, for a layer that is not there.
    bool rimuovi(std::size_t strato);

    void digita(std::size_t strato, CellaStrato g, const QString& testo);
    const QString& testo(std::size_t strato, CellaStrato g) const;
    void digitaAmmissibile(const QString& testo) { ammissibile_ = testo; }
    const QString& testoAmmissibile() const { return ammissibile_; }

    // Every cell's fault, layer by layer, then the admissible settlement's. Without layers
    // the admissible settlement may stay empty: nothing is checked.
    std::vector<ErroreStrato> errori() const;
    // The layers and s_amm (mm) as the settlements take them; none while a cell has a fault
    // or there are no layers.
    std::optional<std::vector<Strato>> strati() const;
    std::optional<double> ammissibile() const;

    // One value for each of vociStrati; none while a cell has a fault.
    std::optional<std::vector<ValoreVoce>> valoriFile() const;
    // What the file gave for each of vociStrati (leggiVerifica's voci for those lines): a
    // value as the box shows it, a bad line as it holds it, so that errori names it. A number
    // of layers that is not a whole number from 0 to stratiMassimi takes as many as reach
    // the last layer with a line of its own.
    void metti(std::span<const VoceLetta> voci);

    bool operator==(const ModelloStrati&) const = default;

private:
    std::vector<std::array<QString, colonneStrati>> testi_;
    QString ammissibile_;
};

} // namespace zolbrena
