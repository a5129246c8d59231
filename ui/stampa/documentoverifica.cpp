#include "documentoverifica.h"

#include "impaginazione.h"
#include "reportverifica.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <optional>

namespace zolbrena {
namespace {

// Words with single blanks between them: two blanks or more part a line's fields.
struct Campo {
    qsizetype inizio = 0;
    qsizetype fine = 0;
    QString testo;
};

QList<Campo> campi(const QString& riga) {
    static const QRegularExpression parole(QStringLiteral("\\S+(?: \\S+)*"));
    QList<Campo> trovati;
    for (auto risultati = parole.globalMatch(riga); risultati.hasNext();) {
        const QRegularExpressionMatch p = risultati.next();
        trovati.append({p.capturedStart(), p.capturedEnd(), p.captured()});
    }
    return trovati;
}

// A figure as the report writes it, with either separator; "-" is a figure that is missing.
bool cifra(const QString& testo) {
    static const QRegularExpression numero(
        QStringLiteral("^(?:-?\\d+(?:[.,]\\d+)?(?:e[+-]\\d+)?|-)$"));
    return numero.match(testo).hasMatch();
}

// A unit or a column's head ("daN/m²", "γG1") is one short word.
constexpr qsizetype parolaBreve = 8;

bool cella(const Campo& c) {
    return cifra(c.testo) || (c.testo.size() <= parolaBreve && !c.testo.contains(u' '));
}

// An indented line that ends in cells after its label.
struct Riga {
    qsizetype indice = 0;
    qsizetype rientro = 0;
    qsizetype fineEtichetta = 0;
    QString testo;
    QList<Campo> celle;
};

std::optional<Riga> rigaDiTabella(const QString& testo, qsizetype indice) {
    const QList<Campo> c = campi(testo);
    qsizetype primaCella = c.size();
    while (primaCella > 1 && cella(c[primaCella - 1])) {
        --primaCella;
    }
    if (primaCella == c.size() || c.first().inizio == 0) {
        return std::nullopt;
    }
    return Riga{indice, c.first().inizio, c[primaCella - 1].fine, testo, c.mid(primaCella)};
}

// A short word left of the longest label is part of its own line's label, as "eB" is in
// "Eccentricità lato B  eB" above "Inclinazione del piano di posa α".
void allineaEtichette(QList<Riga>& corsa) {
    for (bool cambiate = true; cambiate;) {
        cambiate = false;
        qsizetype fine = 0;
        for (const Riga& r : corsa) {
            fine = std::max(fine, r.fineEtichetta);
        }
        for (Riga& r : corsa) {
            while (!r.celle.isEmpty() && r.celle.first().inizio < fine) {
                r.fineEtichetta = r.celle.takeFirst().fine;
                cambiate = true;
            }
        }
    }
}

// A column: where its first cell lies, and how far its cells reach.
struct Colonna {
    qsizetype sinistra = 0;
    qsizetype destra = 0;
    qsizetype da = 0;
    qsizetype a = 0;
};

bool sovrapposti(const Campo& c, const Colonna& k) {
    return c.inizio < k.a && k.da < c.fine;
}

// The column that holds `c`: the one cell under another lines up with it at either edge.
std::optional<qsizetype> colonnaDi(const Campo& c, const QList<Colonna>& colonne) {
    std::optional<qsizetype> trovata;
    for (qsizetype j = 0; j < colonne.size(); ++j) {
        if (sovrapposti(c, colonne[j])) {
            if (trovata) {
                return std::nullopt;
            }
            trovata = j;
        }
    }
    return trovata;
}

// `colonne` with the line's cells in them, each in a column of its own: nothing when a cell
// reaches across a column without lining up with it.
std::optional<QList<Colonna>> conLaRiga(QList<Colonna> colonne, const Riga& r) {
    qsizetype dopo = -1; // the previous cell's column
    for (const Campo& c : r.celle) {
        const bool libero = std::none_of(colonne.cbegin(), colonne.cend(),
                                         [&](const Colonna& k) { return sovrapposti(c, k); });
        if (libero) {
            const auto dove = std::find_if(colonne.begin(), colonne.end(),
                                           [&](const Colonna& k) { return k.da >= c.fine; });
            dopo = dove - colonne.begin();
            colonne.insert(dove, Colonna{c.inizio, c.fine, c.inizio, c.fine});
            continue;
        }
        const std::optional<qsizetype> j = colonnaDi(c, colonne);
        if (!j || *j <= dopo) {
            return std::nullopt;
        }
        Colonna& k = colonne[*j];
        if (k.sinistra != c.inizio && k.destra != c.fine) {
            return std::nullopt;
        }
        k.da = std::min(k.da, c.inizio);
        k.a = std::max(k.a, c.fine);
        dopo = *j;
    }
    return colonne;
}

// The lines as a table, when any of them holds a figure.
std::optional<TabellaReport> tabella(const QList<Riga>& righe, const QList<Colonna>& colonne) {
    TabellaReport t;
    t.prima = righe.first().indice;
    const qsizetype rientro =
        std::min_element(righe.cbegin(), righe.cend(), [](const Riga& a, const Riga& b) {
            return a.rientro < b.rientro;
        })->rientro;
    QList<qsizetype> fini(colonne.size(), -1);
    t.aDestra = QList<bool>(colonne.size() + 1, true);
    QList<bool> cifre(colonne.size() + 1, false);
    for (const Riga& r : righe) {
        QStringList celle(colonne.size() + 1);
        celle[0] = r.testo.left(r.fineEtichetta).trimmed();
        for (const Campo& c : r.celle) {
            const qsizetype j = *colonnaDi(c, colonne);
            celle[j + 1] = c.testo;
            t.aDestra[j + 1] = t.aDestra[j + 1] && (fini[j] < 0 || fini[j] == c.fine);
            fini[j] = c.fine;
            cifre[j + 1] = cifre[j + 1] || cifra(c.testo);
        }
        t.righe.append(celle);
        t.rientri.append(r.rientro - rientro);
    }
    if (!cifre.contains(true)) {
        return std::nullopt;
    }
    // Heads and units line up on the left unless the column holds figures under them.
    for (qsizetype j = 0; j < t.aDestra.size(); ++j) {
        t.aDestra[j] = t.aDestra[j] && cifre[j];
    }
    return t;
}

// A run of lines in tables, each as far as its cells keep to its columns.
void dividi(const QList<Riga>& corsa, QList<TabellaReport>& tabelle) {
    QList<Riga> righe;
    QList<Colonna> colonne;
    const auto chiudi = [&] {
        if (!righe.isEmpty()) {
            if (std::optional<TabellaReport> t = tabella(righe, colonne)) {
                tabelle.append(*t);
            }
        }
        righe.clear();
        colonne.clear();
    };
    for (const Riga& r : corsa) {
        std::optional<QList<Colonna>> con = conLaRiga(colonne, r);
        if (!con) {
            chiudi();
            con = conLaRiga(colonne, r);
        }
        colonne = *con;
        righe.append(r);
    }
    chiudi();
}

// The document's face: the report's, small enough that a page's 60 lines fit a word
// processor's page, A4 or Letter, with its own margins.
constexpr qreal puntiDelDocumento = 9;

// The chart's picture, printed within any word processor's page, A4 or Letter.
constexpr qreal larghezzaGraficoMm = 160;
constexpr qreal altezzaGraficoMm = 225;
constexpr qreal risoluzioneGrafico = 300; // dots to the inch
constexpr qreal mmPerPollice = 25.4;
constexpr qreal puntiPerPollice = 72;
// A text document's lengths are pixels of 96 to the inch.
constexpr qreal pixelPerPollice = 96;
const QString nomeGrafico = QStringLiteral("grafico.png");

// Fills the document from the end, one paragraph or table after another.
class Compositore {
public:
    Compositore(QTextDocument& documento, const QFont& carattere)
        : cursore_(&documento), spazio_(spazioInPunti(carattere)) {
        // On every run of text: the writer keeps no face for the whole document, and names
        // a run's face by the property it had before the list of faces.
        const QString nome = QFontInfo(carattere).family();
        faccia_.setFontFamilies({nome});
        faccia_.setProperty(QTextFormat::OldFontFamily, nome);
        faccia_.setFontPointSize(carattere.pointSizeF());
        faccia_.setFontFixedPitch(true);
    }

    // A line's indent is its paragraph's margin: the writer breaks the line before a run of
    // blanks that begins a paragraph, which a word processor then reads as one more blank.
    void paragrafo(const QString& riga, bool nuovaPagina = false) {
        const QString testo = riga.trimmed();
        blocco(nuovaPagina, testo.isEmpty() ? 0 : riga.indexOf(testo.front()));
        cursore_.insertText(testo, faccia_);
    }

    void tabella(const TabellaReport& t) {
        const auto colonne = static_cast<int>(t.aDestra.size());
        // As wide as the report's columns, plus a blank between them.
        QList<qsizetype> caratteri(colonne, 0);
        for (qsizetype i = 0; i < t.righe.size(); ++i) {
            caratteri[0] = std::max(caratteri[0], t.rientri[i] + t.righe[i][0].size() + 1);
            for (int j = 1; j < colonne; ++j) {
                caratteri[j] = std::max(caratteri[j], t.righe[i][j].size() + 2);
            }
        }
        // Lengths in points, which the writer stores as they are, not shares: it stores a share
        // where a word processor wants a length.
        qreal totale = 0;
        QList<QTextLength> larghezze;
        for (qsizetype c : caratteri) {
            larghezze.append(
                QTextLength(QTextLength::FixedLength, static_cast<qreal>(c) * spazio_));
            totale += static_cast<qreal>(c) * spazio_;
        }
        QTextTableFormat formato;
        // At the margin, as wide as its columns: otherwise a word processor spreads it
        // across the page.
        formato.setAlignment(Qt::AlignLeft);
        formato.setWidth(QTextLength(QTextLength::FixedLength, totale));
        formato.setBorder(0.5);
        formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        formato.setBorderCollapse(true);
        formato.setCellSpacing(0);
        formato.setCellPadding(1);
        formato.setColumnWidthConstraints(larghezze);
        QTextTable* tavola =
            cursore_.insertTable(static_cast<int>(t.righe.size()), colonne, formato);
        for (int i = 0; i < t.righe.size(); ++i) {
            for (int j = 0; j < colonne; ++j) {
                QTextCursor dentro = tavola->cellAt(i, j).firstCursorPosition();
                QTextBlockFormat allineamento;
                allineamento.setAlignment(t.aDestra[j] ? Qt::AlignRight : Qt::AlignLeft);
                if (j == 0) {
                    allineamento.setLeftMargin(margine(t.rientri[i]));
                }
                dentro.setBlockFormat(allineamento);
                dentro.insertText(t.righe[i][j], faccia_);
            }
        }
        // The block after the table, which Qt keeps there, takes what comes next.
        cursore_.movePosition(QTextCursor::End);
        libero_ = true;
    }

    void immagine(const QTextImageFormat& formato) {
        blocco(true, 0);
        cursore_.insertImage(formato);
    }

private:
    void blocco(bool nuovaPagina, qsizetype rientro) {
        QTextBlockFormat formato;
        formato.setLeftMargin(margine(rientro));
        if (nuovaPagina) {
            formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        }
        if (libero_) {
            cursore_.setBlockFormat(formato);
            libero_ = false;
        } else {
            cursore_.insertBlock(formato);
        }
    }

    // A margin of `caratteri` blanks, in the pixels of 96 to the inch the writer turns into
    // points.
    qreal margine(qsizetype caratteri) const {
        return static_cast<qreal>(caratteri) * spazio_ * pixelPerPollice / puntiPerPollice;
    }

    static qreal spazioInPunti(const QFont& carattere) {
        QImage pollice(1, 1, QImage::Format_Mono);
        const int perMetro = qRound(puntiPerPollice / mmPerPollice * 1000);
        pollice.setDotsPerMeterX(perMetro);
        pollice.setDotsPerMeterY(perMetro);
        return QFontMetricsF(carattere, &pollice).horizontalAdvance(u' ');
    }

    QTextCursor cursore_;
    qreal spazio_; // a blank's width in the face, in points
    QTextCharFormat faccia_;
    bool libero_ = true; // the document's first block, or the one after a table, is empty
};

// The attachment painted at print resolution; false when it could not be.
bool aggiungiGrafico(QTextDocument& documento, Compositore& compositore, const Allegato& allegato) {
    const qreal pixel = risoluzioneGrafico / mmPerPollice;
    QImage grafico(qRound(larghezzaGraficoMm * pixel), qRound(altezzaGraficoMm * pixel),
                   QImage::Format_RGB32);
    if (grafico.isNull()) {
        return false;
    }
    const int perMetro = qRound(pixel * 1000);
    grafico.setDotsPerMeterX(perMetro);
    grafico.setDotsPerMeterY(perMetro);
    grafico.fill(Qt::white);
    QPainter pittore;
    if (!pittore.begin(&grafico)) {
        return false;
    }
    allegato(pittore, QRectF(QPointF(0, 0), grafico.size()));
    if (!pittore.end()) {
        return false;
    }
    documento.addResource(QTextDocument::ImageResource, QUrl(nomeGrafico), grafico);
    QTextImageFormat formato;
    formato.setName(nomeGrafico);
    formato.setWidth(larghezzaGraficoMm * pixelPerPollice / mmPerPollice);
    formato.setHeight(altezzaGraficoMm * pixelPerPollice / mmPerPollice);
    compositore.immagine(formato);
    return true;
}

std::optional<QByteArray> odtInMemoria(const QList<QStringList>& pagine, const Allegato& allegato) {
    const std::unique_ptr<QTextDocument> documento = documentoVerifica(pagine, allegato);
    if (!documento) {
        return std::nullopt;
    }
    QByteArray odt;
    QBuffer memoria(&odt);
    if (!memoria.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    QTextDocumentWriter scrittore(&memoria, QByteArrayLiteral("ODF"));
    if (!scrittore.write(documento.get())) {
        return std::nullopt;
    }
    return odt;
}

} // namespace

QList<TabellaReport> tabelleDellaPagina(const QStringList& righe) {
    QList<TabellaReport> tabelle;
    QList<Riga> corsa;
    const auto chiudi = [&] {
        allineaEtichette(corsa);
        dividi(corsa, tabelle);
        corsa.clear();
    };
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (std::optional<Riga> r = rigaDiTabella(righe[i], i)) {
            corsa.append(*r);
        } else {
            chiudi();
        }
    }
    chiudi();
    return tabelle;
}

std::unique_ptr<QTextDocument> documentoVerifica(const QList<QStringList>& pagine,
                                                 const Allegato& allegato) {
    auto documento = std::make_unique<QTextDocument>();
    QFont carattere = carattereFisso();
    carattere.setPointSizeF(puntiDelDocumento);
    documento->setDefaultFont(carattere);
    Compositore compositore(*documento, carattere);
    for (qsizetype n = 0; n < pagine.size(); ++n) {
        const QStringList& righe = pagine[n];
        const QList<TabellaReport> tabelle = tabelleDellaPagina(righe);
        auto prossima = tabelle.cbegin();
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (prossima != tabelle.cend() && prossima->prima == i) {
                compositore.tabella(*prossima);
                i += prossima->righe.size() - 1;
                ++prossima;
                continue;
            }
            compositore.paragrafo(righe[i], n > 0 && i == 0);
        }
    }
    if (allegato && !aggiungiGrafico(*documento, compositore, allegato)) {
        return nullptr;
    }
    return documento;
}

EsitoPdf esportaDocumentoVerifica(const QList<QStringList>& pagine, const QString& percorso,
                                  const Allegato& allegato) {
    const std::optional<QByteArray> odt = odtInMemoria(pagine, allegato);
    if (!odt) {
        return {};
    }
    return {true, salvaIntero(percorso, *odt)};
}

QString fraseDocumento(const QString& percorso, const EsitoPdf& esito) {
    return fraseEsportazione(QStringLiteral("documento"), percorso, esito);
}

} // namespace zolbrena
