#include "fileverifica.h"

#include "numeri.h"
#include "righe.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cmath>
#include <string_view>

namespace zolbrena {
namespace {

// A value the file writes as a word instead of a number: the weight from the geometry, the
// base friction from the soil.
constexpr char pesoCalcolato[] = "calcolato";
constexpr char attritoDelTerreno[] = "phi";

enum class Tipo { testo, numero, numeroOParola };

struct Voce {
    const char* nome;
    Tipo tipo;
    const char* parola = nullptr; // for numeroOParola
};

// The lines in their order.
constexpr Voce voci[] = {
    {"progetto", Tipo::testo},
    {"sito", Tipo::testo},
    {"committente", Tipo::testo},
    {"progettista", Tipo::testo},
    {"G1k", Tipo::numero},
    {"G2k", Tipo::numero},
    {"Qk", Tipo::numero},
    {"HG1k", Tipo::numero},
    {"HG2k", Tipo::numero},
    {"HQk", Tipo::numero},
    {"pesoFondazione", Tipo::numeroOParola, pesoCalcolato},
    {"pesoUnitario", Tipo::numero},
    {"attritoBase", Tipo::numeroOParola, attritoDelTerreno},
    {"adesione", Tipo::numero},
};
constexpr qsizetype numeroVoci = std::size(voci);

// A well-made file is a few hundred bytes: nothing beyond this is read.
constexpr qint64 letturaMassima = qint64{64} * 1024;

// The value of each line, in the order of `voci`, as the record holds it.
struct Valori {
    std::array<QString, 4> testi;
    std::array<std::optional<double>, numeroVoci - 4> numeri;
};

Valori valori(const FileVerifica& d) {
    const AzioniCaratteristiche& a = d.azioni;
    return {{d.progetto.progetto, d.progetto.sito, d.progetto.committente, d.progetto.progettista},
            {a.G1k, a.G2k, a.Qk, a.HG1k, a.HG2k, a.HQk, d.pesoFondazione, d.pesoUnitario,
             d.attritoBase, d.adesione}};
}

FileVerifica record(const Valori& v) {
    FileVerifica d;
    d.progetto = {v.testi[0], v.testi[1], v.testi[2], v.testi[3]};
    const auto& n = v.numeri;
    d.azioni = {*n[0], *n[1], *n[2], *n[3], *n[4], *n[5]};
    d.pesoFondazione = n[6];
    d.pesoUnitario = *n[7];
    d.attritoBase = n[8];
    d.adesione = *n[9];
    return d;
}

QString inUnaRiga(QString testo) {
    for (QChar& ch : testo) {
        if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator ||
            ch == QChar::ParagraphSeparator) {
            ch = u' ';
        }
    }
    return testo;
}

std::string_view vista(QByteArrayView riga) {
    return {riga.data(), static_cast<std::size_t>(riga.size())};
}

} // namespace

DatiVerifica datiVerifica(const FileVerifica& file, double phi) {
    DatiVerifica d;
    d.azioni = file.azioni;
    d.pesoDaGeometria = !file.pesoFondazione;
    d.pesoUnitario = file.pesoUnitario;
    d.pesoFondazione = file.pesoFondazione.value_or(0);
    d.attritoBase = file.attritoBase.value_or(phi);
    d.adesione = file.adesione;
    return d;
}

QByteArray contenutoVerifica(const FileVerifica& dati) {
    const Valori v = valori(dati);
    QByteArray contenuto;
    for (qsizetype i = 0; i < numeroVoci; ++i) {
        const Voce& voce = voci[i];
        contenuto += voce.nome;
        contenuto += '=';
        if (voce.tipo == Tipo::testo) {
            contenuto += inUnaRiga(v.testi[static_cast<std::size_t>(i)]).toUtf8();
        } else {
            const std::optional<double>& n = v.numeri[static_cast<std::size_t>(i - 4)];
            contenuto += n ? QByteArray::fromStdString(testonum(*n)) : QByteArray(voce.parola);
        }
        contenuto += "\r\n";
    }
    return contenuto;
}

EsitoScrittura scriviVerifica(const FileVerifica& dati) {
    return salvaIntero(QString::fromLatin1(nomeFileVerifica), contenutoVerifica(dati));
}

std::optional<ProblemaVerifica> leggiContenutoVerifica(QByteArrayView contenuto,
                                                       FileVerifica& dati) {
    const std::vector<QByteArrayView> linee =
        primeRighe(contenuto, static_cast<std::size_t>(numeroVoci));
    if (linee.size() < static_cast<std::size_t>(numeroVoci)) {
        return ProblemaVerifica{GuastoVerifica::incompleto, 0, static_cast<qsizetype>(linee.size()),
                                numeroVoci};
    }
    Valori v;
    for (qsizetype i = 0; i < numeroVoci; ++i) {
        const Voce& voce = voci[i];
        const QByteArray inizio = QByteArray(voce.nome) + '=';
        const auto guasto = [&](GuastoVerifica g) {
            return ProblemaVerifica{g, i + 1, 0, numeroVoci, QString::fromLatin1(voce.nome)};
        };
        if (!linee[static_cast<std::size_t>(i)].startsWith(inizio)) {
            return guasto(GuastoVerifica::voceAttesa);
        }
        const QByteArrayView valore = linee[static_cast<std::size_t>(i)].sliced(inizio.size());
        if (voce.tipo == Tipo::testo) {
            v.testi[static_cast<std::size_t>(i)] = QString::fromUtf8(valore);
            continue;
        }
        std::optional<double>& numero = v.numeri[static_cast<std::size_t>(i - 4)];
        if (voce.parola && valore == QByteArrayView(voce.parola)) {
            numero.reset();
            continue;
        }
        if (formaNumero(vista(valore)) != FormaNumero::numero) {
            return guasto(GuastoVerifica::nonNumerico);
        }
        numero = legginum(vista(valore));
        if (std::isinf(*numero)) {
            return guasto(GuastoVerifica::fuoriScala);
        }
    }
    dati = record(v);
    return std::nullopt;
}

LetturaVerifica leggiVerifica() {
    LetturaVerifica lettura;
    QFile file(QString::fromLatin1(nomeFileVerifica));
    if (!file.exists()) {
        lettura.problema = ProblemaVerifica{GuastoVerifica::mancante};
        return lettura;
    }
    if (QFileInfo(file).isDir()) {
        lettura.problema = ProblemaVerifica{GuastoVerifica::cartella};
        return lettura;
    }
    QByteArray contenuto;
    if (file.open(QIODevice::ReadOnly)) {
        contenuto = file.read(letturaMassima);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ProblemaVerifica problema{GuastoVerifica::illeggibile};
        problema.sistema = file.errorString();
        lettura.problema = problema;
        return lettura;
    }
    lettura.problema = leggiContenutoVerifica(contenuto, lettura.dati);
    return lettura;
}

} // namespace zolbrena
