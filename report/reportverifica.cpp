#include "reportverifica.h"

#include "frasecalcolo.h"
#include "frasedimensionamento.h"
#include "impagina.h"
#include "reportcedimenti.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zolbrena {

QString numeroFisso(double valore, int decimali, char separatore) {
    if (!std::isfinite(valore)) {
        return QStringLiteral("-");
    }
    // A value that rounds to zero carries no minus sign.
    if (std::fabs(valore) < 0.5 * std::pow(10.0, -decimali)) {
        valore = 0;
    }
    // From 1e15 a double holds no more digits than these: written in full, they would only
    // widen the columns, and from about 1e61 overflow the text.
    const std::chars_format forma =
        std::fabs(valore) < 1e15 ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 64> testo{};
    const auto fine = std::to_chars(testo.begin(), testo.end(), valore, forma, decimali);
    Q_ASSERT(fine.ec == std::errc{});
    QString risultato = QString::fromLatin1(testo.data(), fine.ptr - testo.data());
    risultato.replace(u'.', QChar::fromLatin1(separatore));
    return risultato;
}

namespace {

// `testo` after `voce`, broken at blanks into lines of the report's width, the later ones
// indented as far as the first.
QStringList aCapo(const QString& voce, QString testo) {
    const qsizetype larghezza = colonneReport - voce.size();
    QStringList righe;
    QString prefisso = voce;
    do {
        qsizetype taglio = testo.size();
        if (taglio > larghezza) {
            taglio = testo.lastIndexOf(u' ', larghezza);
            taglio = taglio > 0 ? taglio : larghezza;
        }
        righe.append(prefisso + testo.left(taglio));
        testo = testo.mid(taglio).trimmed();
        prefisso = QString(voce.size(), u' ');
    } while (!testo.isEmpty());
    return righe;
}

// The other unit written beside a value in daN, daN/m2 or daN/m3: 1 daN = 10 N.
struct UnitaSI {
    const char* daN;
    const char* si;
};
constexpr UnitaSI unitaSI[] = {{"daN", "kN"}, {"daN/m²", "kPa"}, {"daN/m³", "kN/m³"}};
constexpr double daNinkN = 0.01;

// The report's body in fixed columns, as blocks that a page keeps together.
class Corpo {
public:
    explicit Corpo(char separatore) : sep_(separatore) {}

    void blocco() { blocchi_.append(QStringList()); }
    void testo(const QString& riga = {}) { blocchi_.last().append(riga); }
    void testi(const QStringList& righe) { blocchi_.last().append(righe); }

    // A quantity: its label, unit and value, and beside them the value in kN or kPa when
    // the unit has one.
    void valore(const QString& etichetta, const QString& unita, double v, int decimali = 2) {
        QString riga = QStringLiteral("    ") + etichetta.leftJustified(36) +
                       unita.leftJustified(8) + numero(v, decimali).rightJustified(12);
        for (const UnitaSI& u : unitaSI) {
            if (unita == QString::fromUtf8(u.daN)) {
                riga += QStringLiteral("   ") + QString::fromUtf8(u.si).leftJustified(6) +
                        numero(v * daNinkN, decimali).rightJustified(11);
            }
        }
        testo(riga);
    }

    // A row of a small table of at most three columns.
    void terna(const QString& etichetta, const QStringList& colonne) {
        QString riga = QStringLiteral("    ") + etichetta.leftJustified(36);
        for (qsizetype k = 0; k < colonne.size(); ++k) {
            riga += colonne[k].rightJustified(k == 0 ? 8 : 10);
        }
        testo(riga);
    }
    void terna(const QString& etichetta, double a, double b, double c, int decimali) {
        terna(etichetta, {numero(a, decimali), numero(b, decimali), numero(c, decimali)});
    }

    QString numero(double v, int decimali) const { return numeroFisso(v, decimali, sep_); }
    char separatore() const { return sep_; }
    const QList<QStringList>& blocchi() const { return blocchi_; }

private:
    char sep_;
    QList<QStringList> blocchi_{QStringList()};
};

// Each set's checks, in the order of Regime.
constexpr const char* titoli[numeroRegimi][numeroCombinazioni] = {
    {"COMBINAZIONE 1: CAPACITA' PORTANTE, AZIONI VERTICALI SFAVOREVOLI",
     "COMBINAZIONE 2: CAPACITA' PORTANTE, AZIONI VERTICALI FAVOREVOLI",
     "COMBINAZIONE 3: SCORRIMENTO SUL PIANO DI POSA"},
    {"COMBINAZIONE 1 NON DRENATA: CAPACITA' PORTANTE, AZIONI VERTICALI SFAVOREVOLI",
     "COMBINAZIONE 2 NON DRENATA: CAPACITA' PORTANTE, AZIONI VERTICALI FAVOREVOLI",
     "COMBINAZIONE 3 NON DRENATA: SCORRIMENTO SUL PIANO DI POSA"},
    {"VERIFICA S1: CAPACITA' PORTANTE SISMICA, VE VERSO IL BASSO",
     "VERIFICA S2: CAPACITA' PORTANTE SISMICA, VE VERSO L'ALTO",
     "VERIFICA S3: SCORRIMENTO SISMICO SUL PIANO DI POSA"},
    {"VERIFICA S1 NON DRENATA: CAPACITA' PORTANTE SISMICA, VE VERSO IL BASSO",
     "VERIFICA S2 NON DRENATA: CAPACITA' PORTANTE SISMICA, VE VERSO L'ALTO",
     "VERIFICA S3 NON DRENATA: SCORRIMENTO SISMICO SUL PIANO DI POSA"},
};

// "combinazione 1", "verifica S2 non drenata": how the document names a check.
QString nomeVerifica(Regime regime, std::size_t i) {
    return (sismico(regime) ? QStringLiteral("verifica S%1") : QStringLiteral("combinazione %1"))
               .arg(i + 1) +
           (drenato(regime) ? QString() : QStringLiteral(" non drenata"));
}

bool conMomenti(const DatiVerifica& f) {
    const AzioniCaratteristiche& a = f.azioni;
    return a.MG1Bk != 0 || a.MG2Bk != 0 || a.MQBk != 0 || a.MG1Lk != 0 || a.MG2Lk != 0 ||
           a.MQLk != 0;
}

// The seismic checks add the structure's moments to the characteristic ones.
bool conMomentiSismici(const DatiVerifica& f) {
    return conMomenti(f) || f.sisma.MEB != 0 || f.sisma.MEL != 0;
}

bool conMomenti(const DatiVerifica& f, Regime regime) {
    return sismico(regime) ? conMomentiSismici(f) : conMomenti(f);
}

QString esito(bool verificata) {
    return verificata ? QStringLiteral("VERIFICATA") : QStringLiteral("NON VERIFICATA");
}

void dati(Corpo& c, const ContenutoVerifica& v) {
    const StatoCalcolo& s = v.dati;
    const DatiVerifica& f = v.verifica;
    c.testo(QStringLiteral("DATI DI INGRESSO"));
    c.testo(QStringLiteral("  Geometria (da \"fondaz.dat\")"));
    c.valore(QStringLiteral("Lato minore B"), QStringLiteral("m"), s.B);
    c.valore(QStringLiteral("Lato maggiore L"), QStringLiteral("m"), s.L);
    c.valore(QStringLiteral("Affondamento del piano di posa D"), QStringLiteral("m"), s.D);
    c.testo(QStringLiteral("  Carichi (da \"carichi.dat\"; i suoi Qh e Qv non sono usati)"));
    c.valore(QStringLiteral("Eccentricità lato B  eB"), QStringLiteral("m"), s.eB);
    c.valore(QStringLiteral("Eccentricità lato L  eL"), QStringLiteral("m"), s.eL);
    c.valore(QStringLiteral("Inclinazione del piano di posa α"), QStringLiteral("rad"), s.alpha, 4);
    c.valore(QStringLiteral("Inclinazione del piano campagna ω"), QStringLiteral("rad"),
             static_cast<double>(s.omega), 4);
    c.testo(QStringLiteral("  Terreno (da \"terreno.dat\"; M1: valori caratteristici)"));
    c.valore(QStringLiteral("Peso di volume γ"), QStringLiteral("daN/m³"), s.gamma);
    c.valore(QStringLiteral("Angolo di attrito φ"), QStringLiteral("°"), s.phi);
    c.valore(QStringLiteral("Coesione c"), QStringLiteral("daN/m²"), s.c);
    c.testo(QStringLiteral("  Azioni caratteristiche (da \"verifica.dat\")"));
    const AzioniCaratteristiche& a = f.azioni;
    c.valore(QStringLiteral("G1k  permanenti strutturali, vert."), QStringLiteral("daN"), a.G1k);
    c.valore(QStringLiteral("G2k  permanenti non strutt., vert."), QStringLiteral("daN"), a.G2k);
    c.valore(QStringLiteral("Qk   variabili, verticali"), QStringLiteral("daN"), a.Qk);
    c.valore(QStringLiteral("HG1k permanenti strutturali, oriz."), QStringLiteral("daN"), a.HG1k);
    c.valore(QStringLiteral("HG2k permanenti non strutt., oriz."), QStringLiteral("daN"), a.HG2k);
    c.valore(QStringLiteral("HQk  variabili, orizzontali"), QStringLiteral("daN"), a.HQk);
    if (conMomenti(f)) {
        const QString daNm = QStringLiteral("daN·m");
        c.valore(QStringLiteral("MG1Bk momento di G1 lungo B"), daNm, a.MG1Bk);
        c.valore(QStringLiteral("MG2Bk momento di G2 lungo B"), daNm, a.MG2Bk);
        c.valore(QStringLiteral("MQBk  momento di Q lungo B"), daNm, a.MQBk);
        c.valore(QStringLiteral("MG1Lk momento di G1 lungo L"), daNm, a.MG1Lk);
        c.valore(QStringLiteral("MG2Lk momento di G2 lungo L"), daNm, a.MG2Lk);
        c.valore(QStringLiteral("MQLk  momento di Q lungo L"), daNm, a.MQLk);
    }
    c.valore(QStringLiteral("W    fondazione e terreno sopra"), QStringLiteral("daN"),
             v.risultato.peso);
    c.testo(!f.pesoDaGeometria
                ? QStringLiteral("         (valore inserito; azione permanente strutturale G1)")
                : QStringLiteral("         (B·L·D·%1 daN/m³; azione permanente strutturale G1)")
                      .arg(c.numero(f.pesoUnitario, 2)));
    c.valore(QStringLiteral("Attrito alla base δ"), QStringLiteral("°"), f.attritoBase);
    if (v.attritoDelTerreno) {
        c.testo(QStringLiteral("         (uguale all'angolo di attrito φ del terreno)"));
    }
    c.valore(QStringLiteral("Adesione alla base ca"), QStringLiteral("daN/m²"), f.adesione);
    if (f.faldaPresente) {
        c.testo(QStringLiteral("  Falda (da \"verifica.dat\")"));
        c.valore(QStringLiteral("Profondità dal piano campagna zw"), QStringLiteral("m"),
                 f.falda.zw);
        c.valore(QStringLiteral("Peso di volume saturo γsat"), QStringLiteral("daN/m³"),
                 f.falda.gammaSat);
        c.testo(QStringLiteral("         (γw = %1 daN/m³; zw di progetto, non fattorizzata)")
                    .arg(c.numero(pesoAcqua, 0)));
    }
    if (f.nonDrenata) {
        c.testo(QStringLiteral("  Breve termine (da \"verifica.dat\")"));
        c.valore(QStringLiteral("Coesione non drenata cu"), QStringLiteral("daN/m²"), f.cu);
    }
    if (f.sismica) {
        const AzioniSismiche& e = f.sisma;
        c.testo(QStringLiteral("  Combinazione sismica SLV (da \"verifica.dat\")"));
        c.valore(QStringLiteral("VE   verticale, con i due segni"), QStringLiteral("daN"), e.VE);
        c.valore(QStringLiteral("HE   sismica orizzontale"), QStringLiteral("daN"), e.HE);
        c.valore(QStringLiteral("MEB  momento sismico lungo B"), QStringLiteral("daN·m"), e.MEB);
        c.valore(QStringLiteral("MEL  momento sismico lungo L"), QStringLiteral("daN·m"), e.MEL);
        c.valore(QStringLiteral("ψ2   coefficiente di Qk (Tab. 2.5.I)"), QString(), f.psi2);
        c.valore(QStringLiteral("khk  coefficiente sismico cinematico"), QString(), f.khk, 3);
    }
}

void fattoriMetodo(Corpo& c, const StatoCalcolo& s) {
    c.terna(QStringLiteral("Fattori del metodo"),
            {QStringLiteral("q"), QStringLiteral("c"), QStringLiteral("γ")});
    c.terna(QStringLiteral("  N  capacità portante"), s.Nq, s.Nc, s.Ngamma, 3);
    c.terna(QStringLiteral("  S  forma"), s.Sq, s.Sc, s.Sgamma, 3);
    c.terna(QStringLiteral("  D  profondità"), s.Dq, s.Dc, s.Dgamma, 3);
    c.terna(QStringLiteral("  I  inclinazione del carico"), s.Iq, s.Ic, s.Igamma, 3);
    c.terna(QStringLiteral("  B  inclinazione del piano di posa"), s.Bq, s.Bc, s.Bgamma, 3);
    c.terna(QStringLiteral("  G  inclinazione del piano campagna"), s.Gq, s.Gc, s.Ggamma, 3);
}

// The soil's inertia in the seismic checks; in total stresses only zc has a term to act on.
void fattoriCinematici(Corpo& c, const FattoriCinematici& z, bool drenata) {
    if (drenata) {
        c.valore(QStringLiteral("zq = (1 - khk/tan φ)^0,35"), QString(), z.zq, 3);
        c.valore(QStringLiteral("zγ = zq"), QString(), z.zgamma, 3);
    }
    c.valore(QStringLiteral("zc = 1 - 0,32·khk"), QString(), z.zc, 3);
    c.testo(QStringLiteral("         (Paolucci e Pecker 1997, Soils and Foundations 37(3))"));
}

// The eccentricities of a check, on the vertical force left after the uplift.
void eccentricita(Corpo& c, const EsitoCombinazione& e, bool sottospinta) {
    if (!std::isnan(e.eB)) {
        c.valore(sottospinta ? QStringLiteral("eB,d = eB + MBd/(Vd - U)")
                             : QStringLiteral("eB,d = eB + MBd/Vd"),
                 QStringLiteral("m"), e.eB, 3);
        c.valore(sottospinta ? QStringLiteral("eL,d = eL + MLd/(Vd - U)")
                             : QStringLiteral("eL,d = eL + MLd/Vd"),
                 QStringLiteral("m"), e.eL, 3);
    }
}

// The actions of a static combination: its factors, actions and eccentricities.
void azioniDellaCombinazione(Corpo& c, const ContenutoVerifica& v, const EsitoCombinazione& e,
                             bool drenata) {
    // The uplift comes off the drained checks' vertical load only.
    const bool sottospinta = drenata && v.verifica.faldaPresente;
    c.terna(QStringLiteral("Coeff. parziali A1 (Tab. 6.2.I)"),
            {QStringLiteral("γG1"), QStringLiteral("γG2"), QStringLiteral("γQ")});
    c.terna(QStringLiteral("  azioni verticali"), e.verticali.G1, e.verticali.G2, e.verticali.Q, 2);
    c.terna(QStringLiteral("  azioni orizzontali"), e.orizzontali.G1, e.orizzontali.G2,
            e.orizzontali.Q, 2);
    c.valore(QStringLiteral("Coefficiente R3 (Tab. 6.4.I) γR"), QString(), e.gammaR);
    c.valore(QStringLiteral("Azione verticale di progetto Vd"), QStringLiteral("daN"), e.Vd);
    c.valore(QStringLiteral("Azione orizzontale di progetto Hd"), QStringLiteral("daN"), e.Hd);
    if (sottospinta) {
        c.valore(QStringLiteral("Sottospinta U = γw·(D - zw)·B·L"), QStringLiteral("daN"), e.U);
    }
    if (conMomenti(v.verifica)) {
        eccentricita(c, e, sottospinta);
    }
}

// The actions of a seismic check: E + G1 + G2 + psi2 Qk, the vertical seismic action with the
// check's sign, and the moments with the structure's.
void azioniSismiche(Corpo& c, const ContenutoVerifica& v, const EsitoCombinazione& e,
                    bool drenata) {
    const DatiVerifica& f = v.verifica;
    const AzioniCaratteristiche& a = f.azioni;
    const bool sottospinta = drenata && f.faldaPresente;
    c.terna(QStringLiteral("Coefficienti (§2.5.3, eq. 2.5.5)"),
            {QStringLiteral("γG1"), QStringLiteral("γG2"), QStringLiteral("ψ2")});
    c.terna(QStringLiteral("  azioni verticali"), e.verticali.G1, e.verticali.G2, e.verticali.Q, 2);
    c.terna(QStringLiteral("  azioni orizzontali"), e.orizzontali.G1, e.orizzontali.G2,
            e.orizzontali.Q, 2);
    c.valore(QStringLiteral("γR (NTC 2018 Tab. 7.11.II)"), QString(), e.gammaR);
    c.valore(QStringLiteral("VE con il suo verso (+ in basso)"), QStringLiteral("daN"), e.VE);
    c.valore(QStringLiteral("Vd = G1k + W + G2k + ψ2·Qk + VE"), QStringLiteral("daN"), e.Vd);
    c.valore(QStringLiteral("Hd = HG1k + HG2k + ψ2·HQk + HE"), QStringLiteral("daN"), e.Hd);
    if (conMomentiSismici(f)) {
        const QString daNm = QStringLiteral("daN·m");
        c.valore(QStringLiteral("MBd = MG1Bk + MG2Bk + ψ2·MQBk + MEB"), daNm,
                 a.MG1Bk + a.MG2Bk + f.psi2 * a.MQBk + f.sisma.MEB);
        c.valore(QStringLiteral("MLd = MG1Lk + MG2Lk + ψ2·MQLk + MEL"), daNm,
                 a.MG1Lk + a.MG2Lk + f.psi2 * a.MQLk + f.sisma.MEL);
    }
    if (sottospinta) {
        c.valore(QStringLiteral("Sottospinta U = γw·(D - zw)·B·L"), QStringLiteral("daN"), e.U);
    }
    if (conMomentiSismici(f)) {
        eccentricita(c, e, sottospinta);
    }
}

// A check without Ed/Rd: why, and its outcome where it has one.
void senzaRapporto(Corpo& c, const EsitoCombinazione& e) {
    if (e.causa != CausaEsito::nessuna && e.nonSostenuta()) {
        c.testo(QStringLiteral("    Verifica non soddisfatta:"));
    } else {
        c.testo(e.nonSostenuta() ? QStringLiteral("    Il terreno non sostiene il carico:")
                                 : QStringLiteral("    Non calcolabile:"));
    }
    c.testi(aCapo(QStringLiteral("    "), fraseSenzaRapporto(e, c.separatore())));
    if (e.nonSostenuta()) {
        c.testo(QStringLiteral("    ") + QStringLiteral("Esito").leftJustified(44) + esito(false));
    }
}

// B' is the shorter effective side, whichever side it lies along; with moments the
// eccentricities are the check's.
void latiEfficaci(Corpo& c, bool momenti, const EsitoCombinazione& e) {
    const QString d = momenti ? QStringLiteral(",d") : QString();
    const QString B = QStringLiteral("B - 2·eB") + d;
    const QString L = QStringLiteral("L - 2·eL") + d;
    c.valore(QStringLiteral("Larghezza efficace B' = ") + (e.latiScambiati ? L : B),
             QStringLiteral("m"), e.Bp);
    c.valore(QStringLiteral("Lunghezza efficace L' = ") + (e.latiScambiati ? B : L),
             QStringLiteral("m"), e.Lp);
}

void chiusura(Corpo& c, const EsitoCombinazione& e) {
    c.valore(QStringLiteral("Rapporto Ed/Rd"), QString(), e.rapporto, 3);
    c.testo(QStringLiteral("    ") + QStringLiteral("Esito").leftJustified(44) +
            esito(e.verificata()));
}

// Brinch-Hansen's limit load on the vertical force left after the uplift, or sliding on it.
void resistenzaDrenata(Corpo& c, const ContenutoVerifica& v, const EsitoCombinazione& e,
                       bool scorrimento, bool sismica) {
    const bool falda = v.verifica.faldaPresente;
    if (scorrimento) {
        c.valore(falda ? QStringLiteral("Rd = ((Vd - U)·tan δ + ca·B'·L')/γR")
                       : QStringLiteral("Rd = (Vd·tan δ + ca·B'·L')/γR"),
                 QStringLiteral("daN"), e.Rd);
        c.valore(QStringLiteral("Ed = Hd"), QStringLiteral("daN"), e.Ed);
        return;
    }
    if (falda) {
        c.valore(QStringLiteral("Sovraccarico efficace q' a quota D"), QStringLiteral("daN/m²"),
                 e.q);
        c.valore(QStringLiteral("Peso nel termine in B', γ'"), QStringLiteral("daN/m³"),
                 e.gammaLarghezza);
    }
    fattoriMetodo(c, e.stato);
    if (sismica) {
        fattoriCinematici(c, e.cinematici, true);
    }
    c.valore(sismica ? QStringLiteral("Carico limite Qlim, con zγ, zq, zc")
                     : QStringLiteral("Carico limite Qlim"),
             QStringLiteral("daN/m²"), e.Qlim);
    c.valore(QStringLiteral("Rd = Qlim·B'·L'/γR"), QStringLiteral("daN"), e.Rd);
    c.valore(falda ? QStringLiteral("Ed = Vd - U") : QStringLiteral("Ed = Vd"),
             QStringLiteral("daN"), e.Ed);
}

// EN 1997-1 Annex D.3 for bearing, cu·A' for sliding, in total stresses.
void resistenzaNonDrenata(Corpo& c, const EsitoCombinazione& e, bool scorrimento, bool sismica) {
    if (scorrimento) {
        c.valore(QStringLiteral("Rd = cu·B'·L'/γR"), QStringLiteral("daN"), e.Rd);
        c.valore(QStringLiteral("Ed = Hd"), QStringLiteral("daN"), e.Ed);
        return;
    }
    const RisultatoNonDrenato& n = e.nonDrenato;
    c.valore(QStringLiteral("Sovraccarico totale q a quota D"), QStringLiteral("daN/m²"), e.q);
    c.valore(QStringLiteral("Nc = π + 2"), QString(), n.Nc, 3);
    c.valore(QStringLiteral("bc = 1 - 2α/(π + 2)"), QString(), n.bc, 3);
    c.valore(QStringLiteral("sc = 1 + 0,2·B'/L'"), QString(), n.sc, 3);
    c.valore(QStringLiteral("ic = (1 + √(1 - Hd/(B'·L'·cu)))/2"), QString(), n.ic, 3);
    if (sismica) {
        fattoriCinematici(c, e.cinematici, false);
    }
    c.valore(sismica ? QStringLiteral("qlim = Nc·cu·bc·sc·ic·zc + q")
                     : QStringLiteral("qlim = Nc·cu·bc·sc·ic + q"),
             QStringLiteral("daN/m²"), e.Qlim);
    c.valore(QStringLiteral("Rd = qlim·B'·L'/γR"), QStringLiteral("daN"), e.Rd);
    c.valore(QStringLiteral("Ed = Vd"), QStringLiteral("daN"), e.Ed);
}

// The seismic part's heading, before the first seismic check run.
void aperturaSismica(Corpo& c) {
    c.testo();
    c.testo(QStringLiteral("Combinazione sismica (SLV)"));
    c.testi(aCapo(
        QStringLiteral("  "),
        QStringLiteral("E + G1 + G2 + ψ2·Qk (NTC 2018 §2.5.3, eq. 2.5.5): ogni coefficiente "
                       "parziale 1,0, il peso W in G1, VE con entrambi i segni. γR dalla Tab. "
                       "7.11.II: 2,3 capacità portante, 1,1 scorrimento. L'inerzia della "
                       "struttura agisce attraverso H/V negli stessi fattori di inclinazione del "
                       "carico (Circolare 2019 C7.11.5.3.1); quella del terreno con i fattori "
                       "cinematici zq, zγ, zc di Paolucci e Pecker (1997, Soils and Foundations "
                       "37(3)).")));
}

// What opens a set of checks, before its first.
void aperturaInsieme(Corpo& c, const ContenutoVerifica& v, Regime regime) {
    switch (regime) {
    case Regime::drenato:
        if (v.verifica.nonDrenata) {
            c.testo();
            c.testo(QStringLiteral("Lungo termine (condizioni drenate)"));
        }
        return;
    case Regime::nonDrenato:
        c.testo();
        c.testo(QStringLiteral("Breve termine (condizioni non drenate)"));
        c.testo(
            QStringLiteral("  In tensioni totali (EN 1997-1, Annesso D.3), sulla coesione non"));
        c.testo(QStringLiteral("  drenata cu; nessuna sottospinta sottratta."));
        return;
    case Regime::sismico:
        aperturaSismica(c);
        return;
    case Regime::sismicoNonDrenato:
        if (!v.risultato.sismicheEseguite) {
            aperturaSismica(c);
            c.testo(QStringLiteral("  φ = 0: verifica sismica a lungo termine non eseguita"));
        }
        c.testo();
        c.testo(QStringLiteral("Combinazione sismica, breve termine (condizioni non drenate)"));
        c.testi(aCapo(QStringLiteral("  "),
                      QStringLiteral("In tensioni totali (EN 1997-1, Annesso D.3): zc moltiplica "
                                     "il termine in cu, zq e zγ non hanno termine su cui agire; "
                                     "nessuna sottospinta sottratta.")));
        return;
    }
}

// One check of a set: its actions, the limit load with every factor, the ratio and outcome.
void verificaDelRegime(Corpo& c, const ContenutoVerifica& v, const InsiemeVerifiche& insieme,
                       std::size_t i) {
    const Regime regime = insieme.regime;
    const EsitoCombinazione& e = insieme.esiti[i];
    const bool drenata = drenato(regime);
    const bool sismica = sismico(regime);
    c.blocco();
    if (i == 0) {
        aperturaInsieme(c, v, regime);
    }
    c.testo();
    c.testo(QString::fromUtf8(titoli[static_cast<std::size_t>(regime)][i]));
    if (v.risultato.esitoGovernante() == &e) {
        c.testo(sismica ? QStringLiteral("  (verifica più gravosa)")
                        : QStringLiteral("  (combinazione più gravosa)"));
    }
    if (sismica) {
        azioniSismiche(c, v, e, drenata);
    } else {
        azioniDellaCombinazione(c, v, e, drenata);
    }
    if (!e.calcolata()) {
        senzaRapporto(c, e);
        return;
    }
    latiEfficaci(c, conMomenti(v.verifica, regime), e);
    const bool scorrimento = static_cast<Combinazione>(i) == Combinazione::scorrimento;
    if (drenata) {
        resistenzaDrenata(c, v, e, scorrimento, sismica);
    } else {
        resistenzaNonDrenata(c, e, scorrimento, sismica);
    }
    chiusura(c, e);
}

QString posizione(PosizioneRisultante p, bool nelNocciolo) {
    switch (p) {
    case PosizioneRisultante::terzoMedio:
        return nelNocciolo ? QStringLiteral("nel terzo medio: tutta la base è compressa")
                           : QStringLiteral("nel terzo medio di questo lato");
    case PosizioneRisultante::fuoriTerzoMedio:
        return QStringLiteral("FUORI DAL TERZO MEDIO: parte della base non è compressa");
    case PosizioneRisultante::oltreUnTerzo:
        return QStringLiteral("OLTRE UN TERZO DEL LATO: meno di metà della base è compressa");
    }
    return {};
}

// Moments in some check run: each check then has its own eccentricities.
bool momentiNelleVerifiche(const DatiVerifica& f) {
    return f.sismica ? conMomentiSismici(f) : conMomenti(f);
}

// With moments, each check's own eccentricities and where they put the resultant.
void risultantePerCombinazione(Corpo& c, const ContenutoVerifica& v) {
    const StatoCalcolo& s = v.dati;
    const RisultatoVerifica& r = v.risultato;
    c.testo(QStringLiteral("  B/6 = %1 m, B/3 = %2 m; L/6 = %3 m, L/3 = %4 m")
                .arg(c.numero(s.B / 6, 3), c.numero(s.B / 3, 3), c.numero(s.L / 6, 3),
                     c.numero(s.L / 3, 3)));
    for (const InsiemeVerifiche& insieme : r.insiemi()) {
        if (!insieme.eseguito) {
            continue;
        }
        for (std::size_t i = 0; i < numeroCombinazioni; ++i) {
            const EsitoCombinazione& e = insieme.esiti[i];
            if (std::isnan(e.eB)) {
                continue;
            }
            c.testo(
                QStringLiteral("  %1: eB,d = %2 m, eL,d = %3 m")
                    .arg(nomeVerifica(insieme.regime, i), c.numero(e.eB, 3), c.numero(e.eL, 3)));
            c.testo(QStringLiteral("          lato B: ") + posizione(e.lungoB, e.nelNocciolo));
            c.testo(QStringLiteral("          lato L: ") + posizione(e.lungoL, e.nelNocciolo));
            if (!e.nelNocciolo && e.lungoB == PosizioneRisultante::terzoMedio &&
                e.lungoL == PosizioneRisultante::terzoMedio) {
                c.testo(QStringLiteral("          FUORI DAL NOCCIOLO CENTRALE: parte della base "
                                       "non è compressa"));
            }
        }
    }
}

void risultante(Corpo& c, const ContenutoVerifica& v) {
    const StatoCalcolo& s = v.dati;
    c.testo();
    c.testo(QStringLiteral("POSIZIONE DELLA RISULTANTE"));
    if (momentiNelleVerifiche(v.verifica)) {
        risultantePerCombinazione(c, v);
        return;
    }
    c.testo(QStringLiteral("  lato B: eB = %1 m, B/6 = %2 m, B/3 = %3 m")
                .arg(c.numero(s.eB, 3), c.numero(s.B / 6, 3), c.numero(s.B / 3, 3)));
    const RisultatoVerifica& r = v.risultato;
    c.testo(QStringLiteral("          ") + posizione(r.lungoB, r.nelNocciolo));
    c.testo(QStringLiteral("  lato L: eL = %1 m, L/6 = %2 m, L/3 = %3 m")
                .arg(c.numero(s.eL, 3), c.numero(s.L / 6, 3), c.numero(s.L / 3, 3)));
    c.testo(QStringLiteral("          ") + posizione(r.lungoL, r.nelNocciolo));
    // Each side inside its middle third says nothing of the two eccentricities together.
    if (!r.nelNocciolo && r.lungoB == PosizioneRisultante::terzoMedio &&
        r.lungoL == PosizioneRisultante::terzoMedio) {
        c.testo(QStringLiteral("  insieme: eB/B + eL/L = %1 > 1/6 = %2")
                    .arg(c.numero(s.eB / s.B + s.eL / s.L, 3), c.numero(1.0 / 6, 3)));
        c.testo(QStringLiteral("          FUORI DAL NOCCIOLO CENTRALE: parte della base non è "
                               "compressa"));
    }
}

void complessivo(Corpo& c, const RisultatoVerifica& r) {
    c.testo();
    // One check that fails decides, even when another could not be computed.
    if (!r.nonVerificata() && !r.calcolata()) {
        c.testo(QStringLiteral("ESITO COMPLESSIVO: NON DETERMINATO (una combinazione non è "
                               "calcolabile)"));
        return;
    }
    const EsitoCombinazione& g = *r.esitoGovernante();
    const QString nome = nomeVerifica(r.regimeGovernante(), r.combinazioneGovernante());
    if (g.nonSostenuta()) {
        c.testi(aCapo(
            QString(),
            QStringLiteral("ESITO COMPLESSIVO: NON VERIFICATA (più gravosa la %1)").arg(nome)));
        c.testi(aCapo(QStringLiteral("  "),
                      g.causa != CausaEsito::nessuna
                          ? fraseSenzaRapporto(g, c.separatore())
                          : QStringLiteral("il terreno non sostiene il carico di progetto")));
    } else {
        c.testi(
            aCapo(QString(), QStringLiteral("ESITO COMPLESSIVO: %1 (più gravosa la %2, Ed/Rd = %3)")
                                 .arg(esito(!r.nonVerificata()), nome, c.numero(g.rapporto, 3))));
    }
    if (!r.drenateEseguite) {
        c.testo(QStringLiteral("  φ = 0: verifica a lungo termine non eseguita"));
    }
}

// The smallest width that passes the same checks, searched on the verified data.
void larghezzaMinima(Corpo& c, const ContenutoVerifica& v, char separatore) {
    const RisultatoDimensionamento d = dimensiona(v.dati, v.verifica, v.modo);
    c.blocco();
    c.testo();
    c.testo(QStringLiteral("LARGHEZZA MINIMA CHE VERIFICA"));
    c.testi(aCapo(QStringLiteral("  "), fraseDimensionamento(d, v.modo, separatore)));
    if (d.esito == EsitoDimensionamento::trovata) {
        c.terna(QStringLiteral("Combinazione"),
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        const RisultatoVerifica& k = d.verifica;
        c.terna(QStringLiteral("  Ed/Rd alla larghezza minima"), k.rapportoDellaLinea(0),
                k.rapportoDellaLinea(1), k.rapportoDellaLinea(2), 3);
        if (v.verifica.sismica) {
            // The chart's seismic lines: the larger of the two bearing checks, and sliding.
            c.terna(QStringLiteral("Verifica sismica"),
                    {QStringLiteral("S1, S2"), QStringLiteral("S3")});
            c.terna(QStringLiteral("  Ed/Rd alla larghezza minima"),
                    {c.numero(k.rapportoDellaLinea(numeroCombinazioni), 3),
                     c.numero(k.rapportoDellaLinea(numeroCombinazioni + 1), 3)});
            c.testo(QStringLiteral("    (S1, S2: il maggiore dei due rapporti)"));
        }
    }
    QString metodo = QStringLiteral("Provate tutte le larghezze al centimetro da %1 m a %2 m con "
                                    "le stesse verifiche; il peso W, se calcolato, segue B e L.")
                         .arg(c.numero(0.01, 2), c.numero(d.limite, 2));
    if (v.modo == LunghezzaL::comeInserita) {
        metodo += QStringLiteral(" B non supera L, il lato maggiore.");
    }
    c.testi(aCapo(QStringLiteral("  "), metodo));
}

void sezione(Corpo& c, const QString& titolo, const QStringList& righe) {
    c.blocco();
    c.testo();
    c.testo(titolo);
    c.testi(righe);
}

// The sources of the real site's rules, for the inputs in use.
QStringList riferimentiSito(const ContenutoVerifica& v) {
    QStringList righe;
    if (conMomenti(v.verifica)) {
        righe << QStringLiteral("  Momenti: con i coefficienti sfavorevoli (1,3; 1,5; 1,5) in ogni")
              << QStringLiteral(
                     "    combinazione; nella 2, dove il peso G1 ha 1,0, questo è a favore")
              << QStringLiteral(
                     "    di sicurezza. eB,d = eB + MBd/V, eL,d = eL + MLd/V (con la falda")
              << QStringLiteral("    V = Vd - U).");
    }
    if (v.verifica.faldaPresente) {
        righe << QStringLiteral(
                     "  Falda: Das, \"Theoretical Foundation Engineering\", §4.8: q' e γ'")
              << QStringLiteral("    nel carico limite; la sottospinta U, con coefficiente 1,0, è")
              << QStringLiteral("    sottratta al carico verticale.");
    }
    if (v.verifica.nonDrenata) {
        righe << QStringLiteral("  EN 1997-1:2004, Annesso D.3: carico limite non drenato,")
              << QStringLiteral("    (π + 2)·cu·bc·sc·ic + q; scorrimento cu·A'/γR.");
    }
    if (v.verifica.sismica) {
        righe << QStringLiteral(
                     "  Combinazione sismica: NTC 2018 §2.5.3, eq. 2.5.5, E + G1 + G2 + ψ2·Qk")
              << QStringLiteral(
                     "    con i coefficienti parziali 1,0; §7.11.5.3.1 e Tab. 7.11.II, γR 2,3")
              << QStringLiteral(
                     "    capacità portante e 1,1 scorrimento. Circolare 21 gennaio 2019 n. 7,")
              << QStringLiteral("    C7.11.5.3.1: l'inerzia della struttura con H/V nei fattori di")
              << QStringLiteral(
                     "    inclinazione del carico. Paolucci R., Pecker A., \"Seismic bearing")
              << QStringLiteral(
                     "    capacity of shallow strip foundations on dry soils\", Soils and")
              << QStringLiteral("    Foundations 37(3), 1997: zq = zγ = (1 - khk/tan φ)^0,35,")
              << QStringLiteral("    zc = 1 - 0,32·khk.");
    }
    if (v.esercizio) {
        righe << QStringLiteral(
                     "  Cedimenti: NTC 2018 §6.4.2.2, stati limite di esercizio; §2.5.3,")
              << QStringLiteral("    combinazioni caratteristica (rara) e quasi permanente; Tab.")
              << QStringLiteral("    2.5.I, coefficienti ψ2.");
    }
    return righe;
}

// The settlements' block, or why there is none: the document never leaves them unsaid.
void cedimenti(Corpo& c, const ContenutoVerifica& v, char separatore) {
    if (v.esercizio && v.esercizio->calcolato()) {
        for (const QStringList& b :
             bloccoCedimenti(v.strati, *v.esercizio, v.verifica.faldaPresente, separatore)) {
            c.blocco();
            c.testi(b);
        }
        return;
    }
    c.blocco();
    c.testo();
    c.testo(QString::fromUtf8(titoloCedimenti));
    if (v.esercizio) {
        c.testo(QStringLiteral("  Cedimenti non calcolati (NTC 2018 §6.4.2.2 chiede di"));
        c.testo(QStringLiteral("  verificarne la compatibilità con l'opera)."));
        return;
    }
    c.testo(QStringLiteral("  Nessuno strato sotto la base: cedimenti non calcolati"));
    c.testo(QStringLiteral(
        "  (NTC 2018 §6.4.2.2 chiede di verificarne la compatibilità con l'opera)."));
}

QList<QStringList> corpo(const IntestazioneVerifica& intestazione, const ContenutoVerifica& v,
                         char separatore) {
    Corpo c(separatore);
    const DatiProgetto& p = intestazione.progetto;
    for (const auto& [voce, testo] : {std::pair{"Progetto:    ", p.progetto},
                                      {"Sito:        ", p.sito},
                                      {"Committente: ", p.committente},
                                      {"Progettista: ", p.progettista}}) {
        c.testi(aCapo(QString::fromLatin1(voce), testo));
    }
    c.testo();
    c.testo(QStringLiteral("VERIFICA AGLI STATI LIMITE ULTIMI DI UNA FONDAZIONE SUPERFICIALE"));
    c.testo(QStringLiteral("NTC 2018 §6.4.2.1, Approccio 2, combinazione A1+M1+R3. Carico limite"));
    c.testo(QStringLiteral("con l'espressione di Brinch-Hansen del calcolo di \"zolbren.lst\","));
    c.testo(QStringLiteral("con le azioni di progetto al posto dei carichi Qv e Qh."));
    c.testo();
    dati(c, v);
    if (!v.risultato.drenateEseguite) {
        c.testo();
        c.testo(QStringLiteral("Lungo termine (condizioni drenate)"));
        c.testo(QStringLiteral("  φ = 0: verifica a lungo termine non eseguita"));
    }
    for (const InsiemeVerifiche& insieme : v.risultato.insiemi()) {
        for (std::size_t i = 0; insieme.eseguito && i < numeroCombinazioni; ++i) {
            verificaDelRegime(c, v, insieme, i);
        }
    }
    c.blocco();
    complessivo(c, v.risultato);
    risultante(c, v);
    larghezzaMinima(c, v, separatore);
    cedimenti(c, v, separatore);
    sezione(c, QStringLiteral("RIFERIMENTI NORMATIVI"), riferimentiNorma() + riferimentiSito(v));
    sezione(c, QStringLiteral("FUORI DAL CAMPO DI QUESTA VERIFICA"), fuoriCampoVerifica());
    return c.blocchi();
}

// The page heading's project line: a long name is cut there, and given whole on page 1.
QString elisa(const QString& riga) {
    return riga.size() <= colonneReport ? riga
                                        : riga.left(colonneReport - 3) + QStringLiteral("...");
}

QStringList testata(const IntestazioneVerifica& i, qsizetype pagina, qsizetype pagine) {
    const QString sinistra = QStringLiteral("Zolbrena %1 - Verifica SLU NTC 2018 - %2")
                                 .arg(i.versione, i.data.toString(QStringLiteral("dd/MM/yyyy")));
    const QString destra = QStringLiteral("Pagina %1 di %2").arg(pagina).arg(pagine);
    return {sinistra + destra.rightJustified(colonneReport - sinistra.size()),
            elisa(QStringLiteral("Progetto: ") + i.progetto.progetto),
            QString(colonneReport, u'-')};
}

constexpr qsizetype righeTestata = 3;

} // namespace

QStringList riferimentiNorma() {
    return {
        QStringLiteral("  D.M. 17 gennaio 2018, Norme tecniche per le costruzioni (NTC 2018):"),
        QStringLiteral(
            "    §6.4.2.1  fondazioni superficiali, verifiche SLU: Approccio 2, A1+M1+R3"),
        QStringLiteral("    Tab. 6.2.I  coefficienti parziali per le azioni, colonna A1"),
        QStringLiteral("    §6.2.4.1.2  M1: parametri del terreno ai valori caratteristici"),
        QStringLiteral(
            "    Tab. 6.4.I  coefficienti γR, colonna R3: carico limite 2,3; scorrimento 1,1"),
        QStringLiteral(
            "  Circolare 21 gennaio 2019 n. 7 C.S.LL.PP., §C2.1: il metodo di riferimento è"),
        QStringLiteral("    quello agli stati limite con coefficienti parziali."),
        QStringLiteral("  Unità: 1 daN = 10 N, dunque 1 kN = 100 daN e 1 kPa = 100 daN/m²."),
    };
}

QStringList fuoriCampoVerifica() {
    return {
        QStringLiteral("  - le verifiche sismiche del sito: la liquefazione del terreno (NTC 2018"),
        QStringLiteral("    §7.11.3.4) e la stabilità dei pendii (§7.11.3.5);"),
        QStringLiteral("  - un fattore proprio della componente verticale del sisma oltre a VE;"),
        QStringLiteral("  - dei cedimenti: il loro decorso nel tempo (consolidazione), la"),
        QStringLiteral("    compressione secondaria e i cedimenti differenziali tra fondazioni;"),
        QStringLiteral("  - la stabilità globale del complesso opera-terreno;"),
        QStringLiteral(
            "  - più azioni variabili con i loro coefficienti di combinazione ψ: Qk e HQk"),
        QStringLiteral("    sono trattate come una sola azione variabile."),
    };
}

QList<QStringList> pagineVerifica(const IntestazioneVerifica& intestazione,
                                  const ContenutoVerifica& contenuto, char separatore) {
    QList<QStringList> pagine =
        impagina(corpo(intestazione, contenuto, separatore), righePerPagina - righeTestata);
    for (qsizetype p = 0; p < pagine.size(); ++p) {
        pagine[p] = testata(intestazione, p + 1, pagine.size()) + pagine[p];
    }
    return pagine;
}

QByteArray testoVerifica(const QList<QStringList>& pagine) {
    QByteArray testo;
    for (qsizetype p = 0; p < pagine.size(); ++p) {
        if (p > 0) {
            testo += '\f';
        }
        for (const QString& riga : pagine[p]) {
            testo += riga.toUtf8();
            testo += "\r\n";
        }
    }
    return testo;
}

EsitoScrittura scriviReportVerifica(const QList<QStringList>& pagine) {
    return salvaIntero(QString::fromLatin1(nomeReportVerifica), testoVerifica(pagine));
}

} // namespace zolbrena
