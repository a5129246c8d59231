#include "reportcedimenti.h"

#include "reportverifica.h"

#include <array>
#include <utility>

namespace zolbrena {
namespace {

// 1 daN/cm2 = 0.1 MPa; 1 daN = 0.01 kN; 1 daN/m2 = 0.01 kPa.
constexpr double daNcm2InMPa = 0.1;
constexpr double daNinkN = 0.01;

class Righe {
public:
    explicit Righe(char separatore) : sep_(separatore) {}

    void testo(const QString& riga = {}) { righe_.append(riga); }

    QString numero(double v, int decimali) const { return numeroFisso(v, decimali, sep_); }

    // A quantity in daN or daN/m2 with its value in kN or kPa beside it, as the report's
    // other quantities.
    void valore(const QString& etichetta, const QString& unita, double v, const QString& si = {},
                double fattore = 0) {
        QString riga = QStringLiteral("    ") + etichetta.leftJustified(36) +
                       unita.leftJustified(8) + numero(v, 2).rightJustified(12);
        if (!si.isEmpty()) {
            riga += QStringLiteral("   ") + si.leftJustified(6) +
                    numero(v * fattore, 2).rightJustified(11);
        }
        testo(riga);
    }

    // A row of the two methods' columns.
    void metodi(const QString& etichetta, const QString& unita,
                const std::array<QString, 2>& colonne) {
        testo(QStringLiteral("    ") + etichetta.leftJustified(36) + unita.leftJustified(8) +
              colonne[0].rightJustified(16) + colonne[1].rightJustified(16));
    }

    QStringList prendi() { return std::exchange(righe_, {}); }

private:
    char sep_;
    QStringList righe_;
};

} // namespace

QString esitoCedimento(const ConfrontoCedimento& c) {
    switch (c.esito) {
    case EsitoConfronto::verificato:
        return QStringLiteral("VERIFICATA");
    case EsitoConfronto::nonVerificato:
        return QStringLiteral("NON VERIFICATA");
    case EsitoConfronto::cedimentoNonCalcolato:
    case EsitoConfronto::ammissibileNonValido:
        break;
    }
    return QStringLiteral("non calcolato");
}

namespace {

// A value of the layer's table: "-" for a modulus not given.
QString facoltativo(const Righe& r, const std::optional<double>& v, double fattore, int decimali) {
    return v ? r.numero(*v * fattore, decimali) : QStringLiteral("-");
}

QStringList strati(Righe& r, std::span<const Strato> s, const RisultatoEsercizio& e, bool falda) {
    r.testo();
    r.testo(QString::fromUtf8(titoloCedimenti));
    r.testo(QStringLiteral("  Azioni caratteristiche con coefficienti parziali unitari; carico"));
    r.testo(QStringLiteral("  centrato sull'intera base B × L, senza le eccentricità."));
    r.testo(QStringLiteral("  Strati sotto il piano di posa (da \"verifica.dat\")"));
    const auto riga = [&](const std::array<QString, 7>& c) {
        r.testo(QStringLiteral("    ") + c[0].leftJustified(6) + c[1].rightJustified(10) +
                c[2].rightJustified(10) + c[3].rightJustified(10) + c[4].rightJustified(9) +
                c[5].rightJustified(10) + c[6].rightJustified(10));
    };
    riga({QStringLiteral("Strato"), QStringLiteral("h"), QStringLiteral("E"), QStringLiteral("E"),
          QStringLiteral("ν"), QStringLiteral("Eed"), QStringLiteral("Eed")});
    riga({QString(), QStringLiteral("m"), QStringLiteral("daN/cm²"), QStringLiteral("MPa"),
          QString(), QStringLiteral("daN/cm²"), QStringLiteral("MPa")});
    double fondo = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        fondo += s[i].h;
        riga({QString::number(i + 1).rightJustified(6), r.numero(s[i].h, 2),
              facoltativo(r, s[i].E, 1, 2), facoltativo(r, s[i].E, daNcm2InMPa, 2),
              facoltativo(r, s[i].nu, 1, 3), facoltativo(r, s[i].Eed, 1, 2),
              facoltativo(r, s[i].Eed, daNcm2InMPa, 2)});
    }
    r.valore(QStringLiteral("Profondità raggiunta sotto la base"), QStringLiteral("m"), fondo);
    r.valore(QStringLiteral("Cedimento ammissibile s_amm"), QStringLiteral("mm"), e.sAmm);
    r.valore(QStringLiteral("W    fondazione e terreno sopra"), QStringLiteral("daN"), e.peso,
             QStringLiteral("kN"), daNinkN);
    if (falda) {
        r.valore(QStringLiteral("Sottospinta U = γw·(D - zw)·B·L"), QStringLiteral("daN"), e.U,
                 QStringLiteral("kN"), daNinkN);
        r.valore(QStringLiteral("Sovraccarico efficace q' a quota D"), QStringLiteral("daN/m²"),
                 e.q, QStringLiteral("kPa"), daNinkN);
    } else {
        r.valore(QStringLiteral("Sovraccarico q' = γ·D"), QStringLiteral("daN/m²"), e.q,
                 QStringLiteral("kPa"), daNinkN);
    }
    return r.prendi();
}

QStringList combinazione(Righe& r, const RisultatoEsercizio& e, CombinazioneEsercizio k,
                         bool falda) {
    const EsitoEsercizio& c = e[k];
    const RisultatoCedimenti& s = c.cedimenti;
    r.testo();
    if (k == CombinazioneEsercizio::rara) {
        r.testo(QStringLiteral("COMBINAZIONE CARATTERISTICA (RARA): V = G1k + W + G2k + Qk"));
    } else {
        r.testo(QStringLiteral("COMBINAZIONE QUASI PERMANENTE: V = G1k + W + G2k + ψ2·Qk,"
                               " ψ2 = %1")
                    .arg(r.numero(e.psi2, 2)));
    }
    r.valore(QStringLiteral("Carico verticale V"), QStringLiteral("daN"), c.V, QStringLiteral("kN"),
             daNinkN);
    r.valore(falda ? QStringLiteral("q_net = (V - U)/(B·L) - q'")
                   : QStringLiteral("q_net = V/(B·L) - q'"),
             QStringLiteral("daN/m²"), c.qNetta, QStringLiteral("kPa"), daNinkN);
    if (s.nessunIncremento) {
        r.testo(QStringLiteral("    Nessun incremento di pressione netta: nessun cedimento."));
    }
    const std::array<const CedimentoMetodo*, 2> metodi{&s.elastico, &s.edometrico};
    const auto mm = [&](const CedimentoMetodo& m, double v) {
        return m.calcolato ? r.numero(v * 1000, 2) : QStringLiteral("-");
    };
    r.metodi(QStringLiteral("Cedimenti"), QString(),
             {QStringLiteral("elastico"), QStringLiteral("edometrico")});
    for (std::size_t i = 0; !s.nessunIncremento && i < s.numeroStrati; ++i) {
        r.metodi(
            QStringLiteral("  strato %1").arg(i + 1), QStringLiteral("mm"),
            {mm(*metodi[0], metodi[0]->perStrato[i]), mm(*metodi[1], metodi[1]->perStrato[i])});
    }
    r.metodi(QStringLiteral("Cedimento totale s"), QStringLiteral("mm"),
             {mm(*metodi[0], metodi[0]->totale), mm(*metodi[1], metodi[1]->totale)});
    r.metodi(QStringLiteral("Rapporto s/s_amm"), QString(),
             {r.numero(c.elastico.rapporto, 3), r.numero(c.edometrico.rapporto, 3)});
    r.metodi(QStringLiteral("Esito"), QString(),
             {esitoCedimento(c.elastico), esitoCedimento(c.edometrico)});
    return r.prendi();
}

QString manca(CampoCedimenti campo) {
    switch (campo) {
    case CampoCedimenti::E:
        return QStringLiteral("il modulo elastico E");
    case CampoCedimenti::nu:
        return QStringLiteral("il coefficiente di Poisson ν");
    default:
        break;
    }
    return QStringLiteral("il modulo edometrico Eed");
}

QStringList note(Righe& r, std::span<const Strato> s, const RisultatoEsercizio& e) {
    const RisultatoCedimenti& c = e[CombinazioneEsercizio::rara].cedimenti;
    r.testo();
    r.testo(QStringLiteral("  Note"));
    for (const auto& [m, nome] : {std::pair{&c.elastico, QStringLiteral("elastico")},
                                  std::pair{&c.edometrico, QStringLiteral("edometrico")}}) {
        // Nothing settles without a net pressure, whatever is missing.
        if (!m->calcolato) {
            r.testo(QStringLiteral("  Metodo %1 non calcolato: lo strato %2 non ha %3.")
                        .arg(nome)
                        .arg(m->stratoMancante + 1)
                        .arg(manca(m->mancante)));
        }
    }
    if (c.profonditaInsufficiente) {
        double fondo = 0;
        for (const Strato& t : s) {
            fondo += t.h;
        }
        r.testo(QStringLiteral("  Gli strati arrivano a %1 m sotto la base, meno di 2·B = %2 m:")
                    .arg(r.numero(fondo, 2), r.numero(2 * c.B, 2)));
        r.testo(QStringLiteral("  i cedimenti degli strati più profondi non sono compresi."));
    }
    r.testo(QStringLiteral("  Metodo elastico: Steinbrenner sotto il centro della fondazione"));
    r.testo(QStringLiteral("  flessibile, senza il fattore di affondamento di Fox (a favore di"));
    r.testo(QStringLiteral("  sicurezza)."));
    r.testo(QStringLiteral("  Metodo edometrico: tensioni di Holl sotto il centro, sommate su"));
    r.testo(QStringLiteral("  fette di spessore non superiore a %1 m.")
                .arg(r.numero(spessoreFetta, 2)));
    return r.prendi();
}

} // namespace

QList<QStringList> bloccoCedimenti(std::span<const Strato> s, const RisultatoEsercizio& e,
                                   bool falda, char separatore) {
    Q_ASSERT(e.calcolato());
    Righe r(separatore);
    return {strati(r, s, e, falda), combinazione(r, e, CombinazioneEsercizio::rara, falda),
            combinazione(r, e, CombinazioneEsercizio::quasiPermanente, falda), note(r, s, e)};
}

} // namespace zolbrena
