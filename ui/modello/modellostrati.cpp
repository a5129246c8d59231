#include "modellostrati.h"

#include "digitato.h"
#include "frasilettura.h"
#include "tavolaverifica.h"

#include <algorithm>
#include <cmath>

namespace zolbrena {
namespace {

constexpr std::size_t indice(CellaStrato g) {
    return static_cast<std::size_t>(g);
}

constexpr CellaStrato colonna(std::size_t j) {
    return static_cast<CellaStrato>(j);
}

// A cell's value: none for an empty optional cell, or its fault.
struct LetturaCella {
    std::optional<double> valore;
    std::optional<ErroreStrato> errore;
};

LetturaCella leggiCella(std::size_t strato, CellaStrato g, const QString& testo) {
    const DescrizioneCella& c = descrizione(g);
    const LetturaDigitato l = leggiDigitato(testo.toStdString());
    const auto errore = [&](MotivoStrato motivo) {
        return LetturaCella{std::nullopt, ErroreStrato{strato, g, motivo, testo.trimmed(),
                                                       l.comeDecimale, l.comeMigliaia}};
    };
    switch (l.causa) {
    case CausaDigitato::vuoto:
        return c.facoltativa ? LetturaCella{} : errore(MotivoStrato::mancante);
    case CausaDigitato::nonNumero:
        return errore(MotivoStrato::nonNumero);
    case CausaDigitato::spazio:
        return errore(MotivoStrato::spazio);
    case CausaDigitato::ambiguo:
        return errore(MotivoStrato::ambiguo);
    case CausaDigitato::fuoriScala:
        return errore(MotivoStrato::fuoriScala);
    case CausaDigitato::nessuna:
        break;
    }
    // Poisson's ratio has its range; the others must be above zero, and none too large.
    if (g == CellaStrato::nu) {
        if (!(l.valore >= 0 && l.valore < c.massimo)) {
            return errore(MotivoStrato::fuoriCampo);
        }
    } else if (!(l.valore > 0)) {
        return errore(MotivoStrato::nonPositivo);
    } else if (l.valore > c.massimo) {
        return errore(MotivoStrato::oltreMassimo);
    }
    return {l.valore, std::nullopt};
}

// A value as a cell shows it: the point, and never a text that reads as ambiguous.
QString numeroInCella(double valore) {
    return QString::fromStdString(scriviDigitato(valore, '.'));
}

// What a line gives a cell: a number as the cell shows it, the word as nothing, a bad line
// as it holds it.
QString testoDellaVoce(const VoceLetta& v) {
    switch (v.stato) {
    case VoceLetta::Stato::letta:
        return v.valore.numero ? numeroInCella(*v.valore.numero) : QString();
    case VoceLetta::Stato::guasta:
        return v.testo;
    case VoceLetta::Stato::assente:
        break;
    }
    return {};
}

// Whether a line of the file stands for something in its cell: a number, or a bad line.
bool conValore(const VoceLetta& v) {
    return v.stato == VoceLetta::Stato::guasta ||
           (v.stato == VoceLetta::Stato::letta && v.valore.numero);
}

} // namespace

QString intestazioneColonna(CellaStrato g) {
    const DescrizioneCella& c = descrizione(g);
    return etichettaCon(c.simbolo, c.unita);
}

QString nomeCella(std::size_t strato, CellaStrato g) {
    const DescrizioneCella& c = descrizione(g);
    QString nome = QStringLiteral("strato %1, %2").arg(strato + 1).arg(QString::fromUtf8(c.nome));
    if (*c.unita) {
        nome += QStringLiteral(", ") + QString::fromUtf8(c.unita);
    }
    return nome;
}

QString fraseStrato(const ErroreStrato& e) {
    const DescrizioneCella& c = descrizione(e.cella);
    const QString cella =
        e.cella == CellaStrato::sAmm
            ? QString::fromUtf8(c.nome)
            : QStringLiteral("strato %1, %2").arg(e.strato + 1).arg(QString::fromUtf8(c.nome));
    const QString testo = u'"' + e.testo + u'"';
    QString frase;
    switch (e.motivo) {
    case MotivoStrato::mancante:
        frase = QStringLiteral("manca il valore");
        break;
    case MotivoStrato::nonNumero:
        frase = fraseLettura(MotivoLettura::nonNumero, testo);
        break;
    case MotivoStrato::spazio:
        frase = fraseLettura(MotivoLettura::spazio, testo);
        break;
    case MotivoStrato::ambiguo:
        frase = fraseLettura(MotivoLettura::ambiguo, testo, e.comeDecimale, e.comeMigliaia);
        break;
    case MotivoStrato::fuoriScala:
        frase = fraseLettura(MotivoLettura::fuoriScala, testo);
        break;
    case MotivoStrato::nonPositivo:
        frase = QStringLiteral("%1 non è maggiore di zero").arg(testo);
        break;
    case MotivoStrato::fuoriCampo:
        frase = QStringLiteral("%1 non è tra 0 (compreso) e %2 (escluso)")
                    .arg(testo, comeDigitato(c.massimo));
        break;
    case MotivoStrato::oltreMassimo:
        frase = fraseOltreMassimo(testo, c.massimo, QString::fromUtf8(c.unita));
        break;
    }
    return cella + QStringLiteral(": ") + frase;
}

bool ModelloStrati::aggiungi(std::size_t prima) {
    if (testi_.size() >= stratiMassimi || prima > testi_.size()) {
        return false;
    }
    testi_.insert(testi_.begin() + static_cast<std::ptrdiff_t>(prima),
                  std::array<QString, colonneStrati>{});
    return true;
}

bool ModelloStrati::rimuovi(std::size_t strato) {
    if (strato >= testi_.size()) {
        return false;
    }
    testi_.erase(testi_.begin() + static_cast<std::ptrdiff_t>(strato));
    return true;
}

void ModelloStrati::digita(std::size_t strato, CellaStrato g, const QString& testo) {
    testi_.at(strato).at(indice(g)) = testo;
}

const QString& ModelloStrati::testo(std::size_t strato, CellaStrato g) const {
    return testi_.at(strato).at(indice(g));
}

std::vector<ErroreStrato> ModelloStrati::errori() const {
    std::vector<ErroreStrato> trovati;
    for (std::size_t i = 0; i < testi_.size(); ++i) {
        for (std::size_t j = 0; j < colonneStrati; ++j) {
            if (LetturaCella l = leggiCella(i, colonna(j), testi_[i][j]); l.errore) {
                trovati.push_back(*l.errore);
            }
        }
    }
    if (!testi_.empty() || !ammissibile_.trimmed().isEmpty()) {
        if (LetturaCella l = leggiCella(0, CellaStrato::sAmm, ammissibile_); l.errore) {
            trovati.push_back(*l.errore);
        }
    }
    return trovati;
}

std::optional<std::vector<Strato>> ModelloStrati::strati() const {
    if (testi_.empty() || !errori().empty()) {
        return std::nullopt;
    }
    std::vector<Strato> s(testi_.size());
    for (std::size_t i = 0; i < testi_.size(); ++i) {
        s[i].h = *leggiCella(i, CellaStrato::h, testi_[i][indice(CellaStrato::h)]).valore;
        s[i].E = leggiCella(i, CellaStrato::E, testi_[i][indice(CellaStrato::E)]).valore;
        s[i].nu = leggiCella(i, CellaStrato::nu, testi_[i][indice(CellaStrato::nu)]).valore;
        s[i].Eed = leggiCella(i, CellaStrato::Eed, testi_[i][indice(CellaStrato::Eed)]).valore;
    }
    return s;
}

std::optional<double> ModelloStrati::ammissibile() const {
    if (testi_.empty() || !errori().empty()) {
        return std::nullopt;
    }
    return leggiCella(0, CellaStrato::sAmm, ammissibile_).valore;
}

std::optional<std::vector<ValoreVoce>> ModelloStrati::valoriFile() const {
    if (!errori().empty()) {
        return std::nullopt;
    }
    std::vector<ValoreVoce> valori(numeroVociStrati);
    valori[0].numero = leggiCella(0, CellaStrato::sAmm, ammissibile_).valore;
    valori[1].numero = static_cast<double>(testi_.size());
    for (std::size_t i = 0; i < testi_.size(); ++i) {
        for (std::size_t j = 0; j < colonneStrati; ++j) {
            valori[2 + i * colonneStrati + j].numero =
                leggiCella(i, colonna(j), testi_[i][j]).valore;
        }
    }
    return valori;
}

void ModelloStrati::metti(std::span<const VoceLetta> voci) {
    Q_ASSERT(voci.size() == numeroVociStrati);
    const std::span<const VoceLetta> celle = voci.subspan(2);
    std::size_t n = 0;
    const std::optional<double> numero =
        voci[1].stato == VoceLetta::Stato::letta ? voci[1].valore.numero : std::nullopt;
    if (numero && *numero >= 0 && *numero <= static_cast<double>(stratiMassimi) &&
        std::trunc(*numero) == *numero) {
        n = static_cast<std::size_t>(*numero);
    } else if (voci[1].stato != VoceLetta::Stato::assente) {
        const auto ultima = std::find_if(celle.rbegin(), celle.rend(), conValore);
        n = (static_cast<std::size_t>(celle.rend() - ultima) + colonneStrati - 1) / colonneStrati;
    }
    testi_.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < colonneStrati; ++j) {
            testi_[i][j] = testoDellaVoce(celle[i * colonneStrati + j]);
        }
    }
    ammissibile_ = testoDellaVoce(voci[0]);
}

} // namespace zolbrena
