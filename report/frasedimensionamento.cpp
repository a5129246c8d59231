#include "frasedimensionamento.h"

#include "frasecalcolo.h"
#include "reportverifica.h"

#include <cmath>

namespace zolbrena {
namespace {

constexpr const char* verifiche[numeroCombinazioni] = {
    "della capacità portante con azioni verticali sfavorevoli",
    "della capacità portante con azioni verticali favorevoli",
    "allo scorrimento sul piano di posa",
};

constexpr const char* verificheSismiche[numeroCombinazioni] = {
    "sismica S1 della capacità portante con VE verso il basso",
    "sismica S2 della capacità portante con VE verso l'alto",
    "sismica S3 allo scorrimento sul piano di posa",
};

// Widths to the centimetre, ratios to the thousandth, as the verification shows them.
QString metri(double v, char separatore) {
    return numeroFisso(v, 2, separatore);
}
QString rapporto(double v, char separatore) {
    return numeroFisso(v, 3, separatore);
}

QString modoL(LunghezzaL modo) {
    return modo == LunghezzaL::comeInserita ? QStringLiteral("L come inserito")
                                            : QStringLiteral("L in proporzione a B");
}

// The calculation's own sentence at the entered width: the first check it refused.
QString rifiutoDelCalcolo(const RisultatoVerifica& v, char separatore) {
    for (const InsiemeVerifiche& insieme : v.insiemi()) {
        if (!insieme.eseguito) {
            continue;
        }
        for (const EsitoCombinazione& c : insieme.esiti) {
            if (!c.calcolata()) {
                return fraseSenzaRapporto(c, separatore);
            }
        }
    }
    return QStringLiteral("i dati della verifica non sono accettati.");
}

// The governing check's name: its combination's or seismic check's, and its regime when
// short-term.
QString verificaGovernante(const RisultatoVerifica& v) {
    const Regime regime = v.regimeGovernante();
    const std::size_t i = v.combinazioneGovernante();
    return (sismico(regime) ? QString::fromUtf8(verificheSismiche[i])
                            : verificaDellaCombinazione(i)) +
           (drenato(regime) ? QString() : QStringLiteral(" a breve termine"));
}

// Why the entered width fails, by the governing check: the load the soil cannot carry, or
// its ratio.
QString motivoNonVerifica(const RisultatoVerifica& v, char separatore) {
    const EsitoCombinazione* c = v.esitoGovernante();
    if (c == nullptr) {
        return rifiutoDelCalcolo(v, separatore);
    }
    return c->nonSostenuta() ? QStringLiteral("non supera la verifica %1: «%2»")
                                   .arg(verificaGovernante(v), fraseSenzaRapporto(*c, separatore))
                             : QStringLiteral("non supera la verifica %1 (Ed/Rd = %2).")
                                   .arg(verificaGovernante(v), rapporto(c->rapporto, separatore));
}

// Where the resultant falls at the width found, when not in the middle third of both sides
// and in the kern: the footing passes, but part of its base is not in compression.
QString notePosizione(const RisultatoVerifica& v) {
    QStringList note;
    for (const auto& [posizione, lato] :
         {std::pair{v.lungoB, QStringLiteral("B")}, std::pair{v.lungoL, QStringLiteral("L")}}) {
        if (posizione == PosizioneRisultante::fuoriTerzoMedio) {
            note.append(QStringLiteral("fuori dal terzo medio del lato %1").arg(lato));
        }
    }
    if (note.isEmpty() && !v.nelNocciolo) {
        note.append(QStringLiteral("fuori dal nocciolo centrale"));
    }
    return note.isEmpty() ? QString()
                          : QStringLiteral(" A questa larghezza la risultante è %1: parte della "
                                           "base non è compressa.")
                                .arg(note.join(QStringLiteral(" e ")));
}

// The side along which the resultant lies beyond a third, B first.
QString latoOltreUnTerzo(const RisultatoVerifica& v) {
    return v.lungoB == PosizioneRisultante::oltreUnTerzo ? QStringLiteral("B")
                                                         : QStringLiteral("L");
}

} // namespace

QString verificaDellaCombinazione(std::size_t combinazione) {
    return QString::fromUtf8(verifiche[combinazione]);
}

QString fraseDimensionamento(const RisultatoDimensionamento& r, LunghezzaL modo, char separatore) {
    const QString limite = metri(r.limite, separatore);
    switch (r.esito) {
    case EsitoDimensionamento::trovata:
        return QStringLiteral("Larghezza minima che verifica: B = %1 m, L = %2 m (%3).")
                   .arg(metri(r.lati.B, separatore), metri(r.lati.L, separatore), modoL(modo)) +
               notePosizione(r.verifica);
    case EsitoDimensionamento::nessunaNelTerzo:
        return QStringLiteral("Nessuna larghezza fino a %1 m (%2) tiene la risultante entro un "
                              "terzo di ogni lato dal centro: da B = %3 m le verifiche sono "
                              "soddisfatte, ma lungo il lato %4 la risultante è oltre un terzo "
                              "del lato (e > %4/3).")
            .arg(limite, modoL(modo), metri(r.lati.B, separatore), latoOltreUnTerzo(r.verifica));
    case EsitoDimensionamento::nessunaVerificata:
        return QStringLiteral("Nessuna larghezza fino a %1 m verifica (%2): la più vicina, B = %3 "
                              "m, non supera la verifica %4 (Ed/Rd = %5).")
            .arg(limite, modoL(modo), metri(r.lati.B, separatore), verificaGovernante(r.verifica),
                 rapporto(r.verifica.esitoGovernante()->rapporto, separatore));
    case EsitoDimensionamento::nessunaSostenuta:
        return QStringLiteral("Nessuna larghezza fino a %1 m verifica (%2): a ogni larghezza il "
                              "terreno non sostiene il carico. Alla larghezza inserita, B = %3 m, "
                              "la fondazione %4")
            .arg(limite, modoL(modo), metri(r.lati.B, separatore),
                 motivoNonVerifica(r.verifica, separatore));
    case EsitoDimensionamento::nessunaCalcolata:
        return QStringLiteral("Nessuna larghezza fino a %1 m si può calcolare (%2); alla larghezza "
                              "inserita, B = %3 m: «%4»")
            .arg(limite, modoL(modo), metri(r.lati.B, separatore),
                 rifiutoDelCalcolo(r.verifica, separatore));
    case EsitoDimensionamento::latiNonValidi:
        break;
    }
    return modo == LunghezzaL::comeInserita
               ? QStringLiteral("La larghezza minima non si può cercare con L come inserito: L "
                                "deve essere di almeno 1 cm.")
               : QStringLiteral("La larghezza minima non si può cercare con L in proporzione a "
                                "B: B e L inseriti devono essere positivi.");
}

QString fraseRapporti(double B, const std::array<double, numeroCombinazioni>& rapporti,
                      char separatore) {
    QStringList parti;
    for (std::size_t k = 0; k < numeroCombinazioni; ++k) {
        parti.append(QStringLiteral("%1 nella verifica %2")
                         .arg(std::isfinite(rapporti[k]) ? rapporto(rapporti[k], separatore)
                                                         : QStringLiteral("non calcolato"),
                              verificaDellaCombinazione(k)));
    }
    return QStringLiteral("Alla larghezza inserita, B = %1 m, Ed/Rd vale: %2.")
        .arg(metri(B, separatore), parti.join(QStringLiteral("; ")));
}

} // namespace zolbrena
