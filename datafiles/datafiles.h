#pragma once

#include "salvataggio.h"

#include <QString>
#include <QStringList>
#include <array>

// The three data files that carry the user's data from the dialogs to the calculation
// window: "fondaz.dat", "carichi.dat", "terreno.dat", by bare name in the working directory.
namespace zolbrena {

struct DatiFondazione {
    double B = 0;
    double L = 0;
    double D = 0;
};

struct DatiCarichi {
    double eB = 0;
    double eL = 0;
    double Qh = 0;
    double Qv = 0;
    double alpha = 0;
    float omega = 0;
};

struct DatiTerreno {
    double gamma = 0;
    double phi = 0; // degrees
    double c = 0;
};

EsitoScrittura scriviFondazione(const DatiFondazione& dati);
EsitoScrittura scriviCarichi(const DatiCarichi& dati);
EsitoScrittura scriviTerreno(const DatiTerreno& dati);

enum class FileDati { Fondazione, Carichi, Terreno };

// The file's bare name, e.g. "fondaz.dat".
QString nomeFileDati(FileDati file);

// What the calculation window loads: the three records and, in the order of Text1 to
// Text12 (B, L, D, gamma, phi, c, eB, eL, Qh, Qv, alpha, omega), the text it shows for
// each value. Reading stops at the first file that is missing, short or unreadable;
// `mancanti` lists that file and every later one that does not exist, in reading order.
// Values not read stay 0 and their texts null.
struct LetturaDati {
    DatiFondazione fondazione;
    DatiCarichi carichi;
    DatiTerreno terreno;
    std::array<QString, 12> testi;
    QList<FileDati> mancanti;
    QStringList problemi; // one Italian sentence for each file in `mancanti`

    bool completa() const { return mancanti.isEmpty(); }
    // Reading stops at the first file that could not be read: only the files before it
    // were read (FileDati is in reading order).
    bool letto(FileDati file) const { return completa() || file < mancanti.front(); }
};

LetturaDati leggiDati();

} // namespace zolbrena
