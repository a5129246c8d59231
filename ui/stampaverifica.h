#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// The verification's report on paper and in a PDF: one printed page for each page of the
// report, so that its page numbers hold.
namespace zolbrena {

// A fixed-pitch face, so that the report's columns line up on screen and on paper: the
// system's own, or a common one where the system names a proportional face (Wine does).
QFont carattereFisso();

// To the default printer, through the same print service as the calculation report. Empty
// when the service took the document; otherwise why not, in Italian.
QString stampaVerifica(const QList<QStringList>& pagine);

// To a PDF file at `percorso`, with Qt's own writer. Empty on success; otherwise why not.
QString esportaPdfVerifica(const QList<QStringList>& pagine, const QString& percorso);

} // namespace zolbrena
