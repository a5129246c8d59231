#include "stampaf.h"

#include "stamfile.h"

#include <QFile>
#include <QStringList>
#include <optional>

namespace zolbrena {

namespace {

// The report's lines as just written, without CR LF. Its bytes are Windows-1252, of
// which the report uses only ASCII and F8, where Latin-1 agrees.
std::optional<QStringList> leggiRighe(QString& errore) {
    QFile file(QString::fromLatin1(nomeReport));
    QStringList righe;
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
            return righe;
        }
    }
    errore = file.errorString();
    return std::nullopt;
}

bool stampaRighe(StampanteRighe& stampante, const QStringList& righe) {
    for (const QString& riga : righe) {
        if (!stampante.stampaRiga(riga)) {
            return false;
        }
    }
    return stampante.chiudiDocumento();
}

} // namespace

RisultatoStampa STAMPAF(const StatoCalcolo& stato, StampanteRighe& stampante, char separatore) {
    if (!stato.calcolato) {
        return {EsitoStampa::nonCalcolato};
    }
    const EsitoScrittura scrittura = stamfile(stato, separatore);
    if (!scrittura.riuscita()) {
        return {EsitoStampa::reportNonScritto, scrittura};
    }
    QString errore;
    const std::optional<QStringList> righe = leggiRighe(errore);
    if (!righe) {
        return {EsitoStampa::reportNonRiletto, {}, errore};
    }
    if (!stampante.iniziaDocumento()) {
        return {EsitoStampa::stampaFallita, {}, stampante.errore()};
    }
    if (!stampaRighe(stampante, *righe)) {
        const QString motivo = stampante.errore();
        stampante.abbandonaDocumento();
        return {EsitoStampa::stampaFallita, {}, motivo};
    }
    return {EsitoStampa::stampato};
}

} // namespace zolbrena
