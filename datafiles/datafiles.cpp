#include "datafiles.h"

#include "numeri.h"

#include <QFile>
#include <QFileInfo>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zolbrena {
namespace {

// How a line is read back: the whole line as the window's text, or its number only.
enum class Modo { Testo, Numero, NumeroSingolo };

struct Riga {
    Modo modo;
    std::size_t testo; // index in LetturaDati::testi
};

constexpr std::array<Riga, 3> righeFondazione{
    {{Modo::Testo, 0}, {Modo::Numero, 1}, {Modo::Numero, 2}}};
constexpr std::array<Riga, 6> righeCarichi{{{Modo::Testo, 6},
                                            {Modo::Testo, 7},
                                            {Modo::Testo, 8},
                                            {Modo::Testo, 9},
                                            {Modo::Testo, 10},
                                            {Modo::NumeroSingolo, 11}}};
constexpr std::array<Riga, 3> righeTerreno{
    {{Modo::Numero, 3}, {Modo::Numero, 4}, {Modo::Numero, 5}}};

// The menu item whose dialog writes the file, so a message can say how to mend it.
QString voceMenu(FileDati file) {
    switch (file) {
    case FileDati::Fondazione:
        return QStringLiteral("Geometria fondazioni");
    case FileDati::Carichi:
        return QStringLiteral("Carichi agenti");
    case FileDati::Terreno:
        return QStringLiteral("Caratteristiche terreno");
    }
    return {};
}

std::span<const Riga> righe(FileDati file) {
    switch (file) {
    case FileDati::Fondazione:
        return righeFondazione;
    case FileDati::Carichi:
        return righeCarichi;
    case FileDati::Terreno:
        return righeTerreno;
    }
    return {};
}

QString virgolette(FileDati file) {
    return u'"' + nomeFileDati(file) + u'"';
}

EsitoScrittura scrivi(FileDati file, std::initializer_list<std::string> testi) {
    QByteArray contenuto;
    for (const std::string& testo : testi) {
        contenuto.append(testo.data(), static_cast<qsizetype>(testo.size()));
        contenuto.append("\r\n");
    }
    const QString motivo = salvaIntero(nomeFileDati(file), contenuto);
    if (motivo.isEmpty()) {
        return {};
    }
    return {QStringLiteral("Il file %1 non è stato salvato: %2. I dati salvati in "
                           "precedenza sono rimasti invariati.")
                .arg(virgolette(file), motivo)};
}

// The first `quante` lines of a file, each without its CR LF or bare LF; a last line
// without its line end counts as a line. Nothing after them is read, so a file that goes
// on for gigabytes costs no more than its record.
std::vector<QByteArray> primeRighe(QFile& dati, std::size_t quante) {
    std::vector<QByteArray> risultato;
    while (risultato.size() < quante && !dati.atEnd()) {
        QByteArray riga = dati.readLine();
        if (riga.isEmpty()) { // every line has at least its line end: a read failed
            break;
        }
        if (riga.endsWith('\n')) {
            riga.chop(1);
        }
        if (riga.endsWith('\r')) {
            riga.chop(1);
        }
        risultato.push_back(riga);
    }
    return risultato;
}

double numeroDellaRiga(const QByteArray& riga) {
    const std::string_view testo(riga.constData(), static_cast<std::size_t>(riga.size()));
    return legginum(testo.substr(0, testo.find(',')));
}

QString nonEsiste(FileDati file) {
    return QStringLiteral("Il file %1 non esiste: inserire i dati con \"%2\" e confermarli "
                          "con \"O K\".")
        .arg(virgolette(file), voceMenu(file));
}

// Reads one file into `valori` and the window's texts; an empty result sentence means
// the file was read.
QString leggiFile(FileDati file, std::vector<double>& valori, LetturaDati& lettura) {
    QFile dati(nomeFileDati(file));
    if (!dati.exists()) {
        return nonEsiste(file);
    }
    if (!dati.open(QIODevice::ReadOnly)) {
        return QStringLiteral("Il file %1 non si può leggere (%2).")
            .arg(virgolette(file), dati.errorString());
    }
    const std::span<const Riga> formato = righe(file);
    const std::vector<QByteArray> linee = primeRighe(dati, formato.size());
    dati.close();
    if (linee.size() < formato.size()) {
        return QStringLiteral("Il file %1 è incompleto (%2 %3 su %4): confermare di nuovo i "
                              "dati con \"%5\".")
            .arg(virgolette(file))
            .arg(linee.size())
            .arg(linee.size() == 1 ? QStringLiteral("riga") : QStringLiteral("righe"))
            .arg(formato.size())
            .arg(voceMenu(file));
    }
    for (std::size_t i = 0; i < formato.size(); ++i) {
        const QByteArray& riga = linee[i];
        QString& testo = lettura.testi[formato[i].testo];
        switch (formato[i].modo) {
        case Modo::Testo:
            valori.push_back(legginum(
                std::string_view(riga.constData(), static_cast<std::size_t>(riga.size()))));
            testo = QString::fromLatin1(riga);
            break;
        case Modo::Numero:
            valori.push_back(numeroDellaRiga(riga));
            testo = QString::fromStdString(testonum(valori.back()));
            break;
        case Modo::NumeroSingolo: {
            const float singolo = inSingolaPrecisione(numeroDellaRiga(riga));
            valori.push_back(singolo);
            testo = QString::fromStdString(testonum(singolo));
            break;
        }
        }
    }
    return {};
}

void assegna(FileDati file, const std::vector<double>& v, LetturaDati& lettura) {
    switch (file) {
    case FileDati::Fondazione:
        lettura.fondazione = {v[0], v[1], v[2]};
        break;
    case FileDati::Carichi:
        // omega was rounded to single precision when it was read: the narrowing is exact.
        lettura.carichi = {v[0], v[1], v[2], v[3], v[4], static_cast<float>(v[5])};
        break;
    case FileDati::Terreno:
        lettura.terreno = {v[0], v[1], v[2]};
        break;
    }
}

} // namespace

QString nomeFileDati(FileDati file) {
    switch (file) {
    case FileDati::Fondazione:
        return QStringLiteral("fondaz.dat");
    case FileDati::Carichi:
        return QStringLiteral("carichi.dat");
    case FileDati::Terreno:
        return QStringLiteral("terreno.dat");
    }
    return {};
}

EsitoScrittura scriviFondazione(const DatiFondazione& dati) {
    return scrivi(FileDati::Fondazione, {testonum(dati.B), testonum(dati.L), testonum(dati.D)});
}

EsitoScrittura scriviCarichi(const DatiCarichi& dati) {
    return scrivi(FileDati::Carichi,
                  {testonum(dati.eB), testonum(dati.eL), testonum(dati.Qh), testonum(dati.Qv),
                   testonum(dati.alpha), testonum(dati.omega)});
}

EsitoScrittura scriviTerreno(const DatiTerreno& dati) {
    return scrivi(FileDati::Terreno, {testonum(dati.gamma), testonum(dati.phi), testonum(dati.c)});
}

LetturaDati leggiDati() {
    LetturaDati lettura;
    for (const FileDati file : {FileDati::Fondazione, FileDati::Carichi, FileDati::Terreno}) {
        if (lettura.completa()) {
            std::vector<double> v;
            const QString problema = leggiFile(file, v, lettura);
            if (problema.isEmpty()) {
                assegna(file, v, lettura);
                continue;
            }
            lettura.mancanti.append(file);
            lettura.problemi.append(problema);
        } else if (!QFileInfo::exists(nomeFileDati(file))) {
            // Nothing more is read, but the user learns at once what else is missing.
            lettura.mancanti.append(file);
            lettura.problemi.append(nonEsiste(file));
        }
    }
    return lettura;
}

} // namespace zolbrena
