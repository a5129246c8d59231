#include "stampaverifica.h"

#include "reportverifica.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <optional>

namespace zolbrena {
namespace {

// The report's lines and columns on the device's page.
Righe righeVerifica(QPaintDevice& foglio) {
    return righeAdattate(foglio, righePerPagina, colonneReport);
}

// The attachment on a new page, in the whole printable area; false when no page was given.
bool disegnaAllegato(QPainter& pittore, QPagedPaintDevice& foglio, const Allegato& allegato) {
    if (!foglio.newPage()) {
        return false;
    }
    allegato(pittore, QRectF(0, 0, foglio.width(), foglio.height()));
    return true;
}

// Why a PDF could not be written where the user chose. The folder is named: it is any
// folder, not the working directory the data files are in.
QString motivoPdf(const EsitoScrittura& esito) {
    const QString cartella =
        u'"' + QDir::toNativeSeparators(QFileInfo(esito.file).absolutePath()) + u'"';
    switch (esito.causa) {
    case CausaScrittura::cartellaInesistente:
        return QStringLiteral("la cartella %1 non esiste").arg(cartella);
    case CausaScrittura::cartellaOmonima:
        return QStringLiteral("c'è una cartella con lo stesso nome");
    case CausaScrittura::fileSpeciale:
        return QStringLiteral("c'è un file speciale (una pipe o un dispositivo) con lo stesso "
                              "nome, che non viene sostituito");
    case CausaScrittura::solaLettura:
        return QStringLiteral("la cartella %1 è in sola lettura").arg(cartella);
    case CausaScrittura::discoPieno:
        return QStringLiteral("il disco è pieno");
    case CausaScrittura::permessoNegato:
        return QStringLiteral("mancano i permessi per scrivere nella cartella %1").arg(cartella);
    case CausaScrittura::fileSolaLettura:
        return QStringLiteral("il file esistente è in sola lettura");
    case CausaScrittura::altra:
    case CausaScrittura::nessuna:
        break;
    }
    QString sistema = esito.sistema.trimmed();
    if (sistema.endsWith(u'.')) {
        sistema.chop(1);
    }
    return QStringLiteral("la scrittura non è riuscita (%1)").arg(sistema);
}

// Only what was checked of the earlier file.
QString precedente(const QString& cosa, Precedente precedente) {
    switch (precedente) {
    case Precedente::assente:
        return {};
    case Precedente::invariato:
        return QStringLiteral(" Il %1 precedente è rimasto invariato.").arg(cosa);
    case Precedente::nonVerificato:
        return QStringLiteral(" Non è stato possibile verificare che il %1 precedente sia "
                              "rimasto invariato.")
            .arg(cosa);
    }
    Q_UNREACHABLE();
}

// The report as a PDF made in memory, so that the disk gets it whole or not at all; nothing
// when it could not be composed.
std::optional<QByteArray> pdfInMemoria(const QList<QStringList>& pagine, const Allegato& allegato) {
    QByteArray pdf;
    QBuffer memoria(&pdf);
    if (!memoria.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    bool disegnate = false;
    {
        QPdfWriter scrittore(&memoria);
        scrittore.setTitle(QString::fromLatin1(nomeReportVerifica));
        scrittore.setCreator(QStringLiteral("Zolbrena"));
        scrittore.setPageSize(QPageSize(QPageSize::A4));
        scrittore.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        QPainter pittore;
        if (pittore.begin(&scrittore)) {
            Impaginatore impaginatore(pittore, scrittore, righeVerifica(scrittore));
            disegnate = impagina(impaginatore, pagine);
            if (disegnate && allegato) {
                disegnate = disegnaAllegato(pittore, scrittore, allegato);
            }
            disegnate = pittore.end() && disegnate;
        }
    }
    if (!disegnate) {
        return std::nullopt;
    }
    return pdf;
}

} // namespace

EsitoConsegna stampaVerifica(const QList<QStringList>& pagine) {
    LavoroDiStampa lavoro;
    if (QString errore = lavoro.inizia(QString::fromLatin1(nomeReportVerifica), &righeVerifica);
        !errore.isEmpty()) {
        return {errore, {}};
    }
    if (!impagina(lavoro.pagine(), pagine)) {
        lavoro.abbandona();
        return {QStringLiteral("impossibile iniziare una nuova pagina"), {}};
    }
    return lavoro.consegna();
}

EsitoPdf esportaPdfVerifica(const QList<QStringList>& pagine, const QString& percorso,
                            const Allegato& allegato) {
    const std::optional<QByteArray> pdf = pdfInMemoria(pagine, allegato);
    if (!pdf) {
        return {};
    }
    return {true, salvaIntero(percorso, *pdf)};
}

QString fraseEsportazione(const QString& cosa, const QString& percorso, const EsitoPdf& esito) {
    if (esito.riuscito()) {
        return QStringLiteral("Il %1 \"%2\" è stato salvato.").arg(cosa, percorso);
    }
    if (!esito.composto) {
        return QStringLiteral("Il %1 \"%2\" non è stato salvato: il documento non si è potuto "
                              "comporre.")
            .arg(cosa, percorso);
    }
    return QStringLiteral("Il %1 \"%2\" non è stato salvato: %3.%4")
        .arg(cosa, percorso, motivoPdf(esito.scrittura),
             precedente(cosa, esito.scrittura.precedente));
}

QString frasePdf(const QString& percorso, const EsitoPdf& esito) {
    return fraseEsportazione(QStringLiteral("PDF"), percorso, esito);
}

} // namespace zolbrena
