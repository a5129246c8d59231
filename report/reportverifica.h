#pragma once

#include "dimensionamento.h"
#include "esercizio.h"
#include "salvataggio.h"
#include "stato.h"
#include "verifica.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace zolbrena {

// The verification's report, opened by bare name in the working directory.
inline constexpr char nomeReportVerifica[] = "verifica.lst";

// Lines a page holds, its heading included, and the widest line: what a fixed-pitch page
// shows whole.
inline constexpr qsizetype righePerPagina = 60;
inline constexpr qsizetype colonneReport = 80;

// The project's heading, as the user typed it.
struct DatiProgetto {
    QString progetto;
    QString sito;
    QString committente;
    QString progettista;
};

struct IntestazioneVerifica {
    DatiProgetto progetto;
    QDate data;
    QString versione; // the program's
};

// What was verified: the loaded values (phi in degrees), the verification's inputs and its
// result, which must carry no refusal of the inputs.
struct ContenutoVerifica {
    const StatoCalcolo& dati;
    const DatiVerifica& verifica;
    // The base's friction is the soil's angle phi, not one the user typed.
    bool attritoDelTerreno;
    const RisultatoVerifica& risultato;
    // How L follows B in the search for the smallest width that passes.
    LunghezzaL modo = LunghezzaL::comeInserita;
    // The layers below the base and their settlements; none without layers.
    std::span<const Strato> strati = {};
    const RisultatoEsercizio* esercizio = nullptr;
};

// Fixed decimals (0 to 20) with the user's separator, never the locale's; "-" for no value. A
// value that rounds to zero carries no minus sign. From 1e15 the scientific form, with as
// many decimals: "1,00e+61".
QString numeroFisso(double valore, int decimali, char separatore);

// The norm's references and what the verification leaves out, as the report prints them
// (indented lines of the report's width).
QStringList riferimentiNorma();
QStringList fuoriCampoVerifica();

// The report's pages, each of at most righePerPagina lines of at most colonneReport
// characters, each beginning with the heading and its page number.
QList<QStringList> pagineVerifica(const IntestazioneVerifica& intestazione,
                                  const ContenutoVerifica& contenuto, char separatore);

// The pages as the file holds them: UTF-8, CR LF after every line, a form feed before
// every page after the first.
QByteArray testoVerifica(const QList<QStringList>& pagine);

EsitoScrittura scriviReportVerifica(const QList<QStringList>& pagine);

} // namespace zolbrena
