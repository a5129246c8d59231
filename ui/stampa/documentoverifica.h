#pragma once

#include "stampaverifica.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;

// The verification's report as a text document that a word processor edits: the same pages
// as the PDF, their columns of figures as tables.
namespace zolbrena {

// A block of the report's lines that lines up as a table: the first column is the lines'
// labels, the others the fields aligned under one another. Only indented lines are rows, as
// in the report's tables (its heading and its titles begin at the margin). A line's label is
// everything left of its first cell; a cell is a figure ("133133.34", "-") or a short word
// such as a unit, after two blanks or more. Lines whose cells do not fall into the same
// columns (left or right edges alike) begin another block; a block without figures is no
// table.
struct TabellaReport {
    qsizetype prima = 0; // the block's first line on its page
    // Each line's cells, the label first; an empty text where the line has no such cell.
    QList<QStringList> righe;
    QList<qsizetype> rientri; // each label's indent, in characters beyond the block's least
    QList<bool> aDestra;      // each column's alignment: figures and their heads to the right
};

// The tables of a page of the report, in order.
QList<TabellaReport> tabelleDellaPagina(const QStringList& righe);

// The pages in a document, each after a page break: the heading and the text in the report's
// fixed-pitch face, the tables as tables, and `allegato`, when given, as a picture painted at
// print resolution on a page of its own.
std::unique_ptr<QTextDocument> documentoVerifica(const QList<QStringList>& pagine,
                                                 const Allegato& allegato = {});

// To an OpenDocument text at `percorso`, made whole in memory with Qt's own writer, then
// written the way the PDF is: an earlier file of that name is replaced only by the whole new
// one.
EsitoPdf esportaDocumentoVerifica(const QList<QStringList>& pagine, const QString& percorso,
                                  const Allegato& allegato = {});

// What the user is told of a document written at `percorso`.
QString fraseDocumento(const QString& percorso, const EsitoPdf& esito);

} // namespace zolbrena
