#pragma once

#include "impaginazione.h"
#include "lavoro.h"
#include "salvataggio.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

// The verification's report on paper and in a PDF: one printed page for each page of the
// report, so that its page numbers hold.
namespace zolbrena {

// To the default printer, the same way as the calculation report.
EsitoConsegna stampaVerifica(const QList<QStringList>& pagine);

// What a page after the report's shows, painted in its printable area.
using Allegato = std::function<void(QPainter&, const QRectF&)>;

// What became of a PDF: composed whole in memory, then written whole.
struct EsitoPdf {
    bool composto = false;
    EsitoScrittura scrittura; // once composed

    bool riuscito() const { return composto && scrittura.riuscita(); }
};

// To a PDF file at `percorso`, made whole in memory with Qt's own writer, with `allegato` on
// a page of its own when given, then written the way the data files are: an earlier file of
// that name is replaced only by the whole new one.
EsitoPdf esportaPdfVerifica(const QList<QStringList>& pagine, const QString& percorso,
                            const Allegato& allegato = {});

// What the user is told of a document written at `percorso`, in Italian, naming it as `cosa`
// ("PDF", "documento"): on a failure, why, and what was checked of an earlier file.
QString fraseEsportazione(const QString& cosa, const QString& percorso, const EsitoPdf& esito);
QString frasePdf(const QString& percorso, const EsitoPdf& esito);

} // namespace zolbrena
