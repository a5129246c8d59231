#include "frasecalcolo.h"

#include "numeri.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace zolbrena {
namespace {

constexpr char latoMinore[] =
    "Il lato minore B non è positivo: inserire un valore maggiore di zero.";
constexpr char latoMaggiore[] =
    "Il lato maggiore L non è positivo: inserire un valore maggiore di zero.";

// What each input's range refuses: below its lower bound, at or past its upper one (only
// the angles have one). In the order of Grandezza.
struct FrasiIntervallo {
    const char* sotto;
    const char* oltre = nullptr;
};

constexpr FrasiIntervallo frasiIntervalli[] = {
    {latoMinore},
    {latoMaggiore},
    {"L'affondamento D è negativo: inserire zero o un valore positivo."},
    {"Il peso specifico è negativo: inserire zero o un valore positivo."},
    {"L'angolo di attrito è negativo: inserire un angolo positivo.",
     "L'angolo di attrito è di 90° o più: inserire un angolo in gradi minore di 90."},
    {"La coesione c è negativa: inserire zero o un valore positivo."},
    {"L'eccentricità lato B è negativa: inserire zero o un valore positivo."},
    {"L'eccentricità lato L è negativa: inserire zero o un valore positivo."},
    {"Il carico orizzontale è negativo: inserire zero o un valore positivo."},
    {"Il carico verticale è negativo: inserire zero o un valore positivo."},
    {"L'inclinazione del piano di fondazione è negativa: inserire zero o un valore positivo.",
     "L'inclinazione del piano di fondazione è di π/2 o più: le inclinazioni sono in radianti "
     "(10° = 0.1745); inserire un valore minore di π/2."},
    {"L'inclinazione del piano di campagna è negativa: inserire zero o un valore positivo.",
     "L'inclinazione del piano di campagna è di π/2 o più: le inclinazioni sono in radianti "
     "(10° = 0.1745); inserire un valore minore di π/2."},
};
static_assert(std::size(frasiIntervalli) == numeroGrandezze);

// What most likely drives a factor below zero.
constexpr char attritoPiccolo[] = "l'angolo di attrito è troppo piccolo per il metodo";
constexpr char attritoGrande[] =
    "l'angolo di attrito è troppo grande per il metodo con questa forma della fondazione";
constexpr char caricoTroppoInclinato[] =
    "il carico è troppo inclinato: diminuire il carico orizzontale";
constexpr char posaTroppoInclinata[] =
    "il piano di fondazione è troppo inclinato: diminuirne l'inclinazione";
constexpr char campagnaTroppoInclinata[] =
    "il piano di campagna è troppo inclinato per il metodo (oltre 1.107 radianti, 63.4°)";

struct FraseFattore {
    const char* nome;
    const char* causa;
};

// In the order of Fattore, the report's.
constexpr FraseFattore frasiFattori[] = {
    {"di capacità portante Nγ", attritoPiccolo},
    {"di capacità portante Nq", attritoPiccolo},
    {"di capacità portante Nc", attritoPiccolo},
    {"di profondità Dγ", attritoPiccolo},
    {"di profondità Dq", attritoPiccolo},
    {"di profondità Dc", attritoPiccolo},
    {"di forma Sγ", attritoGrande},
    {"di forma Sq", attritoPiccolo},
    {"di forma Sc", attritoGrande},
    {"di inclinazione del carico Iγ", caricoTroppoInclinato},
    {"di inclinazione del carico Iq", caricoTroppoInclinato},
    {"di inclinazione del carico Ic", caricoTroppoInclinato},
    {"di inclinazione del piano di fondazione Bγ", posaTroppoInclinata},
    {"di inclinazione del piano di fondazione Bq", posaTroppoInclinata},
    {"di inclinazione del piano di fondazione Bc", posaTroppoInclinata},
    {"di inclinazione del piano di campagna Gγ", campagnaTroppoInclinata},
    {"di inclinazione del piano di campagna Gq", campagnaTroppoInclinata},
    {"di inclinazione del piano di campagna Gc", campagnaTroppoInclinata},
};
static_assert(std::size(frasiFattori) == numeroFattori);

// As the report prints a factor, two decimals; a value that would print as zero there, or
// with more digits than a sentence should carry, is given to two significant digits.
QString valoreFattore(double v, char separatore) {
    if (std::fabs(v) >= 0.005 && std::fabs(v) < 1e9) {
        return QString::fromStdString(formatta(v, "########.##", separatore));
    }
    char testo[32];
    const auto fine = std::to_chars(testo, testo + sizeof testo, v, std::chars_format::general, 2);
    std::string t(testo, fine.ptr);
    for (char& c : t) {
        c = c == '.' ? separatore : c;
    }
    return QString::fromStdString(t);
}

QString frase(const char* testo) {
    return QString::fromUtf8(testo);
}

} // namespace

QString fraseRifiutoCalcolo(const RifiutoCalcolo& r, char separatore) {
    using enum MotivoRifiuto;
    switch (r.motivo) {
    case nessuno:
        return {};
    case sottoIlMinimo:
        return frase(frasiIntervalli[static_cast<std::size_t>(r.grandezza)].sotto);
    case oltreIlMassimo:
        return frase(frasiIntervalli[static_cast<std::size_t>(r.grandezza)].oltre);
    case larghezzaEfficace:
        return frase("La larghezza efficace non è positiva: ridurre l'eccentricità lato B sotto "
                     "metà del lato minore.");
    case lunghezzaEfficace:
        return frase("La lunghezza efficace non è positiva: ridurre l'eccentricità lato L sotto "
                     "metà del lato maggiore.");
    case latiScambiati:
        return frase("La larghezza efficace B − 2·eB supera la lunghezza efficace L − 2·eL: "
                     "scambiare B con L ed eB con eL.");
    case attritoNullo:
        return frase("L'angolo di attrito deve essere diverso da zero.");
    case soloOrizzontale:
        return frase("Il carico orizzontale non può agire senza un carico verticale: inserire il "
                     "carico verticale o azzerare quello orizzontale.");
    case caricoInclinato:
        return frase("Il carico è troppo inclinato per l'angolo di attrito: diminuire il carico "
                     "orizzontale.");
    case nonFinito:
        return frase("Il calcolo non dà un risultato finito: controllare i dati inseriti.");
    case fattoreNegativo: {
        const FraseFattore& f = frasiFattori[static_cast<std::size_t>(r.fattore)];
        return QStringLiteral("Il fattore %1 è negativo (%2): %3.")
            .arg(frase(f.nome), valoreFattore(r.valore, separatore), frase(f.causa));
    }
    }
    return {};
}

QString fraseSenzaRapporto(const EsitoCombinazione& e, char separatore) {
    switch (e.causa) {
    case CausaEsito::nessuna:
        return fraseRifiutoCalcolo(e.rifiutoCalcolo, separatore);
    case CausaEsito::fuoriDallaBase:
        return QStringLiteral("la risultante cade fuori dalla base: con i momenti B - 2·eB,d o "
                              "L - 2·eL,d non è positivo.");
    case CausaEsito::sottospinta:
        return QStringLiteral("la sottospinta supera i carichi verticali: V - U non è positivo.");
    case CausaEsito::caricoSismicoNonPositivo:
        return QStringLiteral("il carico verticale sismico è nullo o di trazione.");
    case CausaEsito::orizzontaleOltreResistenza:
        return QStringLiteral("il carico orizzontale supera la resistenza non drenata della base "
                              "(H > A'·cu).");
    case CausaEsito::inclinazioneTerreno:
        return QStringLiteral("l'EN 1997-1, Annesso D.3, non ha un fattore per il piano campagna "
                              "inclinato (ω diverso da 0): la verifica non drenata della capacità "
                              "portante non ha esito.");
    case CausaEsito::nonFinito:
        return QStringLiteral("il carico limite non drenato non è un numero finito.");
    case CausaEsito::resistenzaNonFinita:
        return QStringLiteral("la resistenza Rd o l'azione Ed non è un numero finito.");
    }
    return {};
}

} // namespace zolbrena
