#include "stampaf.h"

#include "stamfile.h"

#include <QFile>
#include <QStringList>

namespace zolbrena {

namespace {

RisultatoStampa stampaFallita(const QString& motivo) {
    return {EsitoStampa::stampaFallita,
            QStringLiteral("Stampa non riuscita: %1. Il report è salvato in \"%2\".")
                .arg(motivo, QString::fromLatin1(nomeReport))};
}

// The report's lines as just written, without CR LF. Its bytes are Windows-1252, of
// which the report uses only ASCII and F8, where Latin-1 agrees.
bool leggiRighe(QStringList& righe, QString& errore) {
    QFile file(QString::fromLatin1(nomeReport));
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            QByteArray riga = file.readLine();
            if (riga.isEmpty()) { // every line has at least its CR LF: a read failed
                break;
            }
            riga.chop(riga.endsWith("\r\n") ? 2 : (riga.endsWith('\n') ? 1 : 0));
            righe.append(QString::fromLatin1(riga));
        }
        if (file.atEnd()) {
            return true;
        }
    }
    errore = QStringLiteral("impossibile rileggere \"%1\" (%2)")
                 .arg(QString::fromLatin1(nomeReport), file.errorString());
    return false;
}

} // namespace

RisultatoStampa STAMPAF(const StatoCalcolo& stato, StampanteRighe& stampante, char separatore) {
    if (!stato.calcolato) {
        return {EsitoStampa::nonCalcolato,
                QStringLiteral("Il report si stampa dopo un calcolo riuscito: premere prima "
                               "\"C A L C O L O\".")};
    }
    const EsitoScrittura scrittura = stamfile(stato, separatore);
    if (!scrittura.riuscita()) {
        return {EsitoStampa::reportNonScritto,
                scrittura.errore + QStringLiteral(" Non è stato stampato nulla.")};
    }
    QStringList righe;
    QString errore;
    if (!leggiRighe(righe, errore)) {
        return stampaFallita(errore);
    }
    if (!stampante.iniziaDocumento()) {
        return stampaFallita(stampante.errore());
    }
    for (const QString& riga : righe) {
        if (!stampante.stampaRiga(riga)) {
            return stampaFallita(stampante.errore());
        }
    }
    if (!stampante.chiudiDocumento()) {
        return stampaFallita(stampante.errore());
    }
    return {EsitoStampa::stampato, QStringLiteral("Report \"%1\" inviato alla stampante.")
                                       .arg(QString::fromLatin1(nomeReport))};
}

} // namespace zolbrena
