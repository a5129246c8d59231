#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The verification's report on paper and in a PDF: one printed page for each page of the
// report, so that its page numbers hold.
namespace zolbrena {

// To the default printer, through the same print service as the calculation report. Empty
// when the service took the document; otherwise why not, in Italian.
QString stampaVerifica(const QList<QStringList>& pagine);

// To a PDF file at `percorso`, with Qt's own writer. Empty on success; otherwise why not.
QString esportaPdfVerifica(const QList<QStringList>& pagine, const QString& percorso);

} // namespace zolbrena
