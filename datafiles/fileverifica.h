#pragma once

#include "salvataggio.h"
#include "verifica.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The verification's own data file, "verifica.dat": the project's heading, the
// characteristic actions and the base's data, one "name=value" line each, UTF-8 with CR LF.
namespace zolbrena {

inline constexpr char nomeFileVerifica[] = "verifica.dat";

struct DatiProgetto {
    QString progetto;
    QString sito;
    QString committente;
    QString progettista;
};

struct FileVerifica {
    DatiProgetto progetto;
    AzioniCaratteristiche azioni;
    std::optional<double> pesoFondazione; // daN; none: B*L*D*pesoUnitario
    double pesoUnitario = pesoUnitarioFondazione;
    std::optional<double> attritoBase; // degrees; none: the soil's friction angle
    double adesione = 0;
};

// The arithmetic's inputs, the base taking the soil's friction angle `phi` when the file
// names none.
DatiVerifica datiVerifica(const FileVerifica& file, double phi);

// The file's bytes. A heading text loses its line breaks and other control characters,
// which the file cannot hold, to blanks.
QByteArray contenutoVerifica(const FileVerifica& dati);

EsitoScrittura scriviVerifica(const FileVerifica& dati);

enum class GuastoVerifica {
    mancante,    // no such file: nothing saved yet
    cartella,    // a folder has the file's name
    illeggibile, // it exists but cannot be opened
    incompleto,  // fewer lines than the record has
    voceAttesa,  // a line does not begin with the name expected there
    nonNumerico, // a number line's value is not one whole number
    fuoriScala,  // a number too large to compute with
};

struct ProblemaVerifica {
    GuastoVerifica guasto;
    qsizetype riga = 0;   // from 1, the faulty line
    qsizetype righe = 0;  // lines read, for an incomplete file
    qsizetype attese = 0; // lines of the record
    QString voce = {};    // the name expected on the faulty line
    QString sistema = {}; // the system's own words, for an unreadable file
};

// Reads the record from the file's bytes into `dati`, which is left alone on failure.
std::optional<ProblemaVerifica> leggiContenutoVerifica(QByteArrayView contenuto,
                                                       FileVerifica& dati);

struct LetturaVerifica {
    FileVerifica dati; // the defaults when the file could not be read
    std::optional<ProblemaVerifica> problema;
};

LetturaVerifica leggiVerifica();

} // namespace zolbrena
