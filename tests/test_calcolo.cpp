#include "calcolo.h"
#include "numeri.h"
#include "stato_uguale.h"

#include <QTest>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

using namespace zolbrena;
using zolbrena::prova::stessoStato;

namespace {

// Positions of the texts in TestiCalcolo.
namespace casella {
enum : std::size_t { B, L, D, gamma, phi, c, eB, eL, Qh, Qv, alpha, omega, Fs };
}

// Text1..Text13 of the worked example: B, L, D, gamma, phi, c, eB, eL, Qh, Qv, alpha, omega, Fs.
TestiCalcolo esempio() {
    return {"2", "3", "1", "1800", "30", "0", "0", "0", "0", "0", "0", "0", "3"};
}

TestiCalcolo esempioCaricato() {
    return {"2", "3", "1", "1800", "30", "500", "0.1", "0.2", "2000", "20000", "0", "0", "3"};
}

// The value agrees with `atteso` to the digits it is written with.
bool allaCifra(double valore, const char* atteso) {
    const char* punto = std::strchr(atteso, '.');
    const int decimali = punto ? static_cast<int>(std::strlen(punto + 1)) : 0;
    return std::fabs(valore - std::atof(atteso)) <= 0.5 * std::pow(10.0, -decimali) + 1e-12;
}

using Cambi = std::initializer_list<std::pair<std::size_t, const char*>>;

// A worked example with some texts changed, kept as bytes for a test table.
QByteArrayList con(const TestiCalcolo& base, Cambi cambi) {
    QByteArrayList testi;
    for (std::string_view t : base) {
        testi.append(QByteArray(t.data(), static_cast<qsizetype>(t.size())));
    }
    for (const auto& [posizione, testo] : cambi) {
        testi[static_cast<qsizetype>(posizione)] = testo;
    }
    return testi;
}

QByteArrayList esempioCon(Cambi cambi) {
    return con(esempio(), cambi);
}

QByteArrayList caricatoCon(Cambi cambi) {
    return con(esempioCaricato(), cambi);
}

// Views of `testi`, which must outlive them.
TestiCalcolo viste(const QByteArrayList& testi) {
    TestiCalcolo v;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const QByteArray& t = testi[static_cast<qsizetype>(i)];
        v[i] = std::string_view(t.constData(), static_cast<std::size_t>(t.size()));
    }
    return v;
}

QString inTesto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

class TestCalcolo : public QObject {
    Q_OBJECT

private slots:
    void esempi_data();
    void esempi();
    void secondaChiamataIdentica();
    void separatoreVirgola();
    void profonditaNulla();
    void caricoSoloInUnaDirezione_data();
    void caricoSoloInUnaDirezione();
    void inclinazioni();
    void fattoriInclinazione_data();
    void fattoriInclinazione();
    void sogliaAttrito_data();
    void sogliaAttrito();
    void divisoreCostante();
    void fattoriPortanzaDelCalcolo();
    void fallimenti_data();
    void fallimenti();
    void fuoriDominio_data();
    void fuoriDominio();
    void bordiDelDominio_data();
    void bordiDelDominio();
    void ogniFattoreSottoZero_data();
    void ogniFattoreSottoZero();
    void confrontoStati();
    void daiValori_data();
    void daiValori();
};

void TestCalcolo::esempi_data() {
    QTest::addColumn<double>("valore");
    QTest::addColumn<QByteArray>("atteso");
    StatoCalcolo s;
    QVERIFY(calcolo(esempio(), s, '.').riuscito());
    QTest::newRow("no loads: q") << s.q << QByteArray("1800");
    QTest::newRow("no loads: Nq") << s.Nq << QByteArray("18.4011");
    QTest::newRow("no loads: Nc") << s.Nc << QByteArray("30.1396");
    QTest::newRow("no loads: Ngamma") << s.Ngamma << QByteArray("22.4025");
    QTest::newRow("no loads: Sgamma") << s.Sgamma << QByteArray("0.920988");
    QTest::newRow("no loads: Sc") << s.Sc << QByteArray("1.158025");
    QTest::newRow("no loads: Sq") << s.Sq << QByteArray("1.158025");
    QTest::newRow("no loads: Dc") << s.Dc << QByteArray("1.149733");
    QTest::newRow("no loads: Dq") << s.Dq << QByteArray("1.141595");
    QTest::newRow("no loads: Qlim") << s.Qlim << QByteArray("80925.51");
    QTest::newRow("no loads: Qamm") << double(s.Qamm) << QByteArray("26975.17");
    QTest::newRow("no loads: phi in radians") << s.phi << QByteArray("0.523599");
    QTest::newRow("no loads: pi") << s.pi << QByteArray("3.14159265358979");
    StatoCalcolo c;
    QVERIFY(calcolo(esempioCaricato(), c, '.').riuscito());
    QTest::newRow("loads: effective B") << c.B << QByteArray("1.8");
    QTest::newRow("loads: effective L") << c.L << QByteArray("2.6");
    QTest::newRow("loads: Iq") << c.Iq << QByteArray("0.828437");
    QTest::newRow("loads: Ic") << c.Ic << QByteArray("0.818578");
    QTest::newRow("loads: Igamma") << c.Igamma << QByteArray("0.686308");
    QTest::newRow("loads: Qlim") << c.Qlim << QByteArray("76463.87");
}

void TestCalcolo::esempi() {
    QFETCH(double, valore);
    QFETCH(QByteArray, atteso);
    QVERIFY2(allaCifra(valore, atteso.constData()),
             qPrintable(QString::number(valore, 'g', 17) + " vs " + atteso));
}

void TestCalcolo::secondaChiamataIdentica() {
    for (const auto& testi : {esempio(), esempioCaricato()}) {
        StatoCalcolo primo;
        const auto r1 = calcolo(testi, primo, '.');
        StatoCalcolo secondo = primo;
        const auto r2 = calcolo(testi, secondo, '.');
        QVERIFY(stessoStato(primo, secondo));
        QCOMPARE(r2.caricoLimite, r1.caricoLimite);
        QCOMPARE(r2.pressioneAmmissibile, r1.pressioneAmmissibile);
        QVERIFY(secondo.calcolato);
    }
    StatoCalcolo s;
    const auto r = calcolo(esempio(), s, '.');
    QCOMPARE(r.caricoLimite, std::string("80925.51"));
    QCOMPARE(r.pressioneAmmissibile, std::string("2.698"));
    // Invariants of a calculation.
    StatoCalcolo c;
    calcolo(esempioCaricato(), c, '.');
    QCOMPARE(c.B + 2 * c.eB, 2.0);
    QCOMPARE(c.Dgamma, 1.0);
    QCOMPARE(c.Bc, c.Bq);
    QCOMPARE(c.Gq, c.Ggamma);
    QCOMPARE(c.Gc, c.Ggamma);
    QCOMPARE(c.Igamma, c.Iq * c.Iq);
    QCOMPARE(c.Fs, 3.0);
}

void TestCalcolo::separatoreVirgola() {
    StatoCalcolo s;
    const auto r = calcolo(esempio(), s, ',');
    QCOMPARE(r.caricoLimite, std::string("80925,51"));
    QCOMPARE(r.pressioneAmmissibile, std::string("2,698"));
}

void TestCalcolo::profonditaNulla() {
    auto testi = esempio();
    testi[2] = "0";
    StatoCalcolo s;
    QVERIFY(calcolo(testi, s, '.').riuscito());
    QCOMPARE(s.Dc, 1.0);
    QCOMPARE(s.Dq, 1.0);
    QCOMPARE(s.q, 0.0);
}

void TestCalcolo::caricoSoloInUnaDirezione_data() {
    QTest::addColumn<QByteArray>("Qh");
    QTest::addColumn<QByteArray>("Qv");
    QTest::newRow("Qh zero") << QByteArray("0") << QByteArray("20000");
    QTest::newRow("both zero") << QByteArray("0") << QByteArray("0");
}

void TestCalcolo::caricoSoloInUnaDirezione() {
    QFETCH(QByteArray, Qh);
    QFETCH(QByteArray, Qv);
    auto testi = esempio();
    testi[8] = Qh.constData();
    testi[9] = Qv.constData();
    StatoCalcolo s;
    QVERIFY(calcolo(testi, s, '.').riuscito());
    QCOMPARE(s.Iq, 1.0);
    QCOMPARE(s.Igamma, 1.0);
    QCOMPARE(s.Ic, 1.0);
}

void TestCalcolo::inclinazioni() {
    StatoCalcolo piano;
    calcolo(esempio(), piano, '.');
    for (double f : {piano.Bgamma, piano.Bq, piano.Bc, piano.Ggamma, piano.Gq, piano.Gc}) {
        QCOMPARE(f, 1.0);
    }

    // alpha counts even without a horizontal load; omega is used in single precision.
    auto testi = esempio();
    testi[10] = "0.1";
    testi[11] = "0.1";
    StatoCalcolo s;
    QVERIFY(calcolo(testi, s, '.').riuscito());
    QCOMPARE(s.Bc, s.Bq);
    QCOMPARE(s.omega, 0.1f);
    QVERIFY(s.Ggamma != std::pow(1 - 0.5 * std::tan(0.1), 5));
    QVERIFY(s.Qlim < piano.Qlim);
}

// Expected factors computed apart from the code, with bc -l at scale=40, from the method's
// formulas with the numbers substituted (E = 2.7182818, t = tan phi, omega as its single
// value: 0.1f = 0.100000001490116119384765625, -0.2f = -0.20000000298023223876953125,
// 0.05f = 0.0500000007450580596923828125):
//   Bgamma = E^(-2.7*alpha*t), Bq = E^(-2*alpha*t), Ggamma = (1 - 0.5*tan omega)^5;
//   tan d = Qh/Qv, u = atan((sqrt(1 - (tan d/t)^2) - tan d)/(1 + tan d/sin phi)),
//   psi = phi/2 + u, Iq = E^(-(phi + pi/2 - 2*psi)*t)*(1 + sin phi*sin(2*psi - phi))/
//   (1 + sin phi), Nq = tan^2(pi/4 + phi/2)*E^(pi*t), Nc = (Nq - 1)/t,
//   Ic = Iq - (1 - Iq)/(Nc*t), Igamma = Iq^2.
// Compared to 12 digits: a full-precision e or a double omega is off in the 9th.
void TestCalcolo::fattoriInclinazione_data() {
    QTest::addColumn<QByteArrayList>("testi");
    QTest::addColumn<double>("Bgamma");
    QTest::addColumn<double>("Bq");
    QTest::addColumn<double>("Ggamma");
    QTest::addColumn<double>("Iq");
    QTest::addColumn<double>("Ic");
    QTest::addColumn<double>("Igamma");
    QTest::newRow("phi 30, alpha 0.1, omega 0.1, no horizontal load")
        << caricatoCon({{casella::Qh, "0"}, {casella::alpha, "0.1"}, {casella::omega, "0.1"}})
        << 0.85565795237062691572 << 0.89094725336548886809 << 0.77309969320839109690 << 1.0 << 1.0
        << 1.0;
    // omega 0.2f = 0.20000000298023223876953125.
    QTest::newRow("phi 25, alpha 0.3, omega 0.2, no horizontal load")
        << caricatoCon({{casella::phi, "25"},
                        {casella::Qh, "0"},
                        {casella::alpha, "0.3"},
                        {casella::omega, "0.2"}})
        << 0.68542979525325333742 << 0.75594656088294509269 << 0.58605822403437194915 << 1.0 << 1.0
        << 1.0;
    QTest::newRow("loaded example: phi 30, Qh 2000, Qv 20000")
        << caricatoCon({}) << 1.0 << 1.0 << 1.0 << 0.82843732236130655401 << 0.81857803403912213795
        << 0.68630839708117135218;
    QTest::newRow("phi 35, alpha 0.05, omega 0.05, Qh 3000, Qv 10000")
        << caricatoCon({{casella::phi, "35"},
                        {casella::Qh, "3000"},
                        {casella::Qv, "10000"},
                        {casella::alpha, "0.05"},
                        {casella::omega, "0.05"}})
        << 0.90980224464093432586 << 0.93237447005584195896 << 0.88100146731807301405
        << 0.49984489367333260297 << 0.48435834111835451030 << 0.24984491773130517523;
}

void TestCalcolo::fattoriInclinazione() {
    QFETCH(QByteArrayList, testi);
    QFETCH(double, Bgamma);
    QFETCH(double, Bq);
    QFETCH(double, Ggamma);
    QFETCH(double, Iq);
    QFETCH(double, Ic);
    QFETCH(double, Igamma);
    StatoCalcolo s;
    QVERIFY(calcolo(viste(testi), s, '.').riuscito());
    QCOMPARE(s.Bgamma, Bgamma);
    QCOMPARE(s.Bq, Bq);
    QCOMPARE(s.Ggamma, Ggamma);
    QCOMPARE(s.Iq, Iq);
    QCOMPARE(s.Ic, Ic);
    QCOMPARE(s.Igamma, Igamma);
}

void TestCalcolo::sogliaAttrito_data() {
    QTest::addColumn<QByteArray>("gradi");
    QTest::addColumn<bool>("ridotto");
    QTest::newRow("25 degrees is above 0.43633") << QByteArray("25") << false;
    QTest::newRow("24.9 degrees") << QByteArray("24.9") << true;
    QTest::newRow("0.43633 rad exactly takes the reduced form")
        << QByteArray("24.99986747494321") << true;
}

void TestCalcolo::sogliaAttrito() {
    QFETCH(QByteArray, gradi);
    QFETCH(bool, ridotto);
    auto testi = esempio();
    testi[4] = gradi.constData();
    StatoCalcolo s;
    QVERIFY(calcolo(testi, s, '.').riuscito());
    if (gradi.startsWith("24.9998")) {
        QCOMPARE(s.phi, 0.43633);
    }
    if (ridotto) {
        QCOMPARE(s.Sq, s.Sc - (s.Sc - 1) / (s.Nq - 1));
        QVERIFY(s.Sq < s.Sc);
    } else {
        QCOMPARE(s.Sq, s.Sc);
    }
}

// Qamm divides by 3 whatever the safety factor box says; Fs is only carried.
void TestCalcolo::divisoreCostante() {
    auto testi = esempio();
    testi[12] = "2";
    StatoCalcolo s;
    const auto r = calcolo(testi, s, '.');
    QCOMPARE(s.Fs, 2.0);
    QCOMPARE(s.Qamm, static_cast<float>(s.Qlim / 3));
    QCOMPARE(r.pressioneAmmissibile, std::string("2.698"));
}

// The factors given on their own are the calculation's, to the last bit.
void TestCalcolo::fattoriPortanzaDelCalcolo() {
    for (const auto& testi : {esempio(), esempioCaricato()}) {
        StatoCalcolo s;
        QVERIFY(calcolo(testi, s, '.').riuscito());
        const FattoriPortanza n = fattoriPortanza(s.phi);
        QCOMPARE(n.Nq, s.Nq);
        QCOMPARE(n.Nc, s.Nc);
        QCOMPARE(n.Ngamma, s.Ngamma);
    }
    const FattoriPortanza nullo = fattoriPortanza(0);
    QCOMPARE(nullo.Nq, 1.0);
    QVERIFY(!std::isfinite(nullo.Nc));
    QCOMPARE(nullo.Ngamma, 0.0);
}

void TestCalcolo::fallimenti_data() {
    QTest::addColumn<int>("casella");
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<QString>("parola"); // a word the user's message must contain
    QTest::newRow("phi zero") << 4 << QByteArray("0") << "attrito";
    QTest::newRow("phi blank") << 4 << QByteArray(" ") << "attrito";
    QTest::newRow("effective length zero") << 7 << QByteArray("1.5") << "lunghezza";
    QTest::newRow("load steeper than friction") << 8 << QByteArray("20000") << "inclinato";
    QTest::newRow("overflowing gamma") << 3 << QByteArray("1e308") << "finito";
    QTest::newRow("infinite cohesion") << 5 << QByteArray("1e999") << "finito";
    QTest::newRow("phi of 90 degrees") << 4 << QByteArray("90") << "90°";
    QTest::newRow("base inclination beyond degrees") << 10 << QByteArray("1e307") << "radianti";
}

void TestCalcolo::fallimenti() {
    QFETCH(int, casella);
    QFETCH(QByteArray, testo);
    QFETCH(QString, parola);
    auto testi = esempioCaricato();
    testi[static_cast<std::size_t>(casella)] = testo.constData();
    StatoCalcolo s;
    calcolo(esempio(), s, '.');
    QVERIFY(s.calcolato);
    const auto r = calcolo(testi, s, '.');
    QVERIFY(!r.riuscito());
    QVERIFY2(QString::fromUtf8(r.errore.data(), qsizetype(r.errore.size())).contains(parola),
             r.errore.data());
    QVERIFY(r.caricoLimite.empty());
    QVERIFY(r.pressioneAmmissibile.empty());
    QVERIFY(!s.calcolato);
}

// Inputs the method cannot use, each refused with the sentence that names it; where two
// are wrong, the order of calcolo.h decides.
void TestCalcolo::fuoriDominio_data() {
    QTest::addColumn<QByteArrayList>("testi");
    QTest::addColumn<QString>("errore");
    const QString latoMinore =
        QStringLiteral("Il lato minore B non è positivo: inserire un valore maggiore di zero.");
    const QString latoMaggiore =
        QStringLiteral("Il lato maggiore L non è positivo: inserire un valore maggiore di zero.");
    const QString larghezza = QStringLiteral(
        "La larghezza efficace non è positiva: ridurre l'eccentricità lato B sotto metà del "
        "lato minore.");
    const QString lunghezza = QStringLiteral(
        "La lunghezza efficace non è positiva: ridurre l'eccentricità lato L sotto metà del "
        "lato maggiore.");
    const auto datoNegativo = [](const char* quantita) {
        return QString::fromUtf8(quantita) +
               QStringLiteral(": inserire zero o un valore positivo.");
    };
    // Until refused, each of these gave a limit load as a result, negative or meaningless,
    // unless its comment says otherwise.
    QTest::newRow("B negative") << caricatoCon({{casella::B, "-2"}}) << latoMinore;
    QTest::newRow("L negative") << caricatoCon({{casella::L, "-3"}}) << latoMaggiore;
    QTest::newRow("D negative") << caricatoCon({{casella::D, "-5"}})
                                << datoNegativo("L'affondamento D è negativo");
    QTest::newRow("gamma negative")
        << caricatoCon({{casella::gamma, "-1800"}}) << datoNegativo("Il peso specifico è negativo");
    // Once "not finite".
    QTest::newRow("gamma minus infinity") << caricatoCon({{casella::gamma, "-1e400"}})
                                          << datoNegativo("Il peso specifico è negativo");
    QTest::newRow("phi negative")
        << caricatoCon({{casella::phi, "-30"}})
        << QStringLiteral("L'angolo di attrito è negativo: inserire un angolo positivo.");
    QTest::newRow("c negative") << caricatoCon({{casella::c, "-500"}})
                                << datoNegativo("La coesione c è negativa");
    QTest::newRow("eB negative") << caricatoCon({{casella::eB, "-0.1"}})
                                 << datoNegativo("L'eccentricità lato B è negativa");
    QTest::newRow("eL negative") << caricatoCon({{casella::eL, "-0.2"}})
                                 << datoNegativo("L'eccentricità lato L è negativa");
    QTest::newRow("Qh negative") << caricatoCon({{casella::Qh, "-2000"}})
                                 << datoNegativo("Il carico orizzontale è negativo");
    QTest::newRow("Qv negative") << caricatoCon({{casella::Qv, "-20000"}})
                                 << datoNegativo("Il carico verticale è negativo");
    QTest::newRow("B zero, with an eccentricity: told as B")
        << caricatoCon({{casella::B, "0"}}) << latoMinore;
    QTest::newRow("B blank reads as zero")
        << caricatoCon({{casella::B, " "}, {casella::eB, "0"}}) << latoMinore;
    QTest::newRow("eB half of B") << caricatoCon({{casella::eB, "1"}}) << larghezza;
    QTest::newRow("eB beyond half of B") << caricatoCon({{casella::eB, "1.5"}}) << larghezza;
    // Once "not finite".
    QTest::newRow("eB whose double overflows")
        << caricatoCon({{casella::eB, "1e308"}}) << larghezza;
    // Once the eccentricity sentence, which did not hold: L itself was 0.
    QTest::newRow("L zero, eL zero: told as L")
        << caricatoCon({{casella::L, "0"}, {casella::eL, "0"}}) << latoMaggiore;
    QTest::newRow("L zero, with an eccentricity: told as L")
        << caricatoCon({{casella::L, "0"}}) << latoMaggiore;
    // Once refused as a zero length, in words that did not cover a negative one.
    QTest::newRow("eL half of L") << caricatoCon({{casella::eL, "1.5"}}) << lunghezza;
    QTest::newRow("eL beyond half of L") << caricatoCon({{casella::eL, "2"}}) << lunghezza;
    QTest::newRow("first negative in the window's order")
        << caricatoCon({{casella::D, "-1"}, {casella::Qh, "-1"}})
        << datoNegativo("L'affondamento D è negativo");
    QTest::newRow("a negative value before a zero B")
        << caricatoCon({{casella::B, "0"}, {casella::Qv, "-1"}})
        << datoNegativo("Il carico verticale è negativo");
    QTest::newRow("the width before the length")
        << caricatoCon({{casella::eB, "1"}, {casella::eL, "1.5"}}) << larghezza;
    QTest::newRow("the length before a zero phi")
        << caricatoCon({{casella::eL, "1.5"}, {casella::phi, "0"}}) << lunghezza;
    QTest::newRow("a zero phi after the dimensions")
        << caricatoCon({{casella::phi, "0"}})
        << QStringLiteral("L'angolo di attrito deve essere diverso da zero.");
    const QString attritoOltre = QStringLiteral(
        "L'angolo di attrito è di 90° o più: inserire un angolo in gradi minore di 90.");
    const auto inclinazione = [](const char* piano) {
        return QStringLiteral(
                   "L'inclinazione del piano di %1 è negativa: inserire zero o un valore "
                   "positivo.")
            .arg(QString::fromUtf8(piano));
    };
    const auto inRadianti = [](const char* piano) {
        return QStringLiteral("L'inclinazione del piano di %1 è di π/2 o più: le inclinazioni sono "
                              "in radianti (10° = 0.1745); inserire un valore minore di π/2.")
            .arg(QString::fromUtf8(piano));
    };
    const QString soloOrizzontale =
        QStringLiteral("Il carico orizzontale non può agire senza un carico verticale: inserire il "
                       "carico verticale o azzerare quello orizzontale.");
    const QString latiScambiati =
        QStringLiteral("La larghezza efficace B − 2·eB supera la lunghezza efficace L − 2·eL: "
                       "scambiare B con L ed eB con eL.");
    const auto sottoZero = [](const char* fattore, const char* valore, const char* causa) {
        return QStringLiteral("Il fattore %1 è negativo (%2): %3.")
            .arg(QString::fromUtf8(fattore), QString::fromUtf8(valore), QString::fromUtf8(causa));
    };
    const char* attritoPiccolo = "l'angolo di attrito è troppo piccolo per il metodo";
    // Until refused, each of these gave a limit load: phi 100 (a typo for 10) gave 219432554.61.
    QTest::newRow("phi 90") << caricatoCon({{casella::phi, "90"}}) << attritoOltre;
    QTest::newRow("phi 100") << esempioCon({{casella::phi, "100"}}) << attritoOltre;
    QTest::newRow("phi 360") << esempioCon({{casella::phi, "360"}}) << attritoOltre;
    QTest::newRow("phi infinite") << esempioCon({{casella::phi, "1e400"}}) << attritoOltre;
    // The inclinations are in radians: alpha -1 multiplied the capacity by 3.17, omega -1.5 by
    // 33,820, alpha 10 (degrees typed) by 0.43.
    QTest::newRow("alpha negative")
        << esempioCon({{casella::alpha, "-1"}}) << inclinazione("fondazione");
    QTest::newRow("alpha pi/2 as typed")
        << esempioCon({{casella::alpha, "1.5707964"}}) << inRadianti("fondazione");
    QTest::newRow("alpha in degrees")
        << esempioCon({{casella::alpha, "10"}}) << inRadianti("fondazione");
    QTest::newRow("omega negative")
        << esempioCon({{casella::omega, "-0.5"}}) << inclinazione("campagna");
    QTest::newRow("omega -1.5") << esempioCon({{casella::omega, "-1.5"}})
                                << inclinazione("campagna");
    // 1.5707963 in single precision is 1.57079625..., below pi/2: the ground factor refuses it.
    QTest::newRow("omega pi/2 in single precision")
        << esempioCon({{casella::omega, "1.5707964"}}) << inRadianti("campagna");
    QTest::newRow("omega in degrees")
        << caricatoCon({{casella::omega, "10"}}) << inRadianti("campagna");
    // Once 80925.51, as with no load at all.
    QTest::newRow("Qh without Qv") << esempioCon({{casella::Qh, "5000"}}) << soloOrizzontale;
    // Once 99084.86, 22 % above the same footing entered as 2 x 3.
    QTest::newRow("B longer than L")
        << esempioCon({{casella::B, "3"}, {casella::L, "2"}}) << latiScambiati;
    QTest::newRow("effective L shorter than effective B")
        << esempioCon({{casella::L, "2"}, {casella::eL, "0.5"}}) << latiScambiati;
    // Factors below zero, with the values computed apart with bc -l (E = 2.7182818):
    // Sq = Sc - (Sc - 1)/(Nq - 1), Sc = 1 + (0.2 + t^6)*B/L, Nq = tan^2(pi/4 + phi/2)*E^(pi*t)
    // gives -13.6582 at phi 0.1 with B/L 2/3 (once 8382.14), -1541.7504 at phi 0.001 with B/L
    // 1.8/2.6; Sgamma = 1 - 0.5*(0.2 + t^6) is -0.53248 at phi 50 on a square (once
    // 2002683.63); Ggamma = (1 - 0.5*tan(1.2f))^5 is -0.0019161.
    QTest::newRow("Sq below zero at phi 0.1")
        << esempioCon({{casella::phi, "0.1"}, {casella::c, "5000"}})
        << sottoZero("di forma Sq", "-13.66", attritoPiccolo);
    QTest::newRow("Sq below zero at phi 0.001")
        << caricatoCon({{casella::phi, "0.001"}, {casella::Qh, "0"}})
        << sottoZero("di forma Sq", "-1541.75", attritoPiccolo);
    // Once computed: without depth the negative Sq multiplied a zero overburden.
    QTest::newRow("Sq below zero without depth")
        << caricatoCon({{casella::phi, "0.001"}, {casella::Qh, "0"}, {casella::D, "0"}})
        << sottoZero("di forma Sq", "-1541.75", attritoPiccolo);
    QTest::newRow("Sgamma below zero at phi 50 on a square")
        << esempioCon({{casella::L, "2"}, {casella::phi, "50"}})
        << sottoZero("di forma Sγ", "-.53",
                     "l'angolo di attrito è troppo grande per il metodo con questa forma della "
                     "fondazione");
    QTest::newRow("ground steeper than tan omega = 2")
        << caricatoCon({{casella::omega, "1.2"}})
        << sottoZero("di inclinazione del piano di campagna Gγ", "-0.0019",
                     "il piano di campagna è troppo inclinato per il metodo (oltre 1.107 radianti, "
                     "63.4°)");
    // Just outside those edges (bc -l: Sq -0.09505 at phi 1.6 on a square, Sgamma -0.0015172
    // at phi 47.81, Ggamma -4.4e-14 at omega 1.108f).
    QTest::newRow("Sq below zero at phi 1.6 on a square")
        << esempioCon({{casella::L, "2"}, {casella::phi, "1.6"}})
        << sottoZero("di forma Sq", "-.1", attritoPiccolo);
    QTest::newRow("Sgamma below zero at phi 47.81 on a square")
        << esempioCon({{casella::L, "2"}, {casella::phi, "47.81"}})
        << sottoZero("di forma Sγ", "-0.0015",
                     "l'angolo di attrito è troppo grande per il metodo con questa forma della "
                     "fondazione");
    QTest::newRow("omega 1.108")
        << caricatoCon({{casella::omega, "1.108"}})
        << sottoZero("di inclinazione del piano di campagna Gγ", "-4.4e-14",
                     "il piano di campagna è troppo inclinato per il metodo (oltre 1.107 radianti, "
                     "63.4°)");
    // Where two are wrong: the boxes alone in the window's order, then the boxes together.
    QTest::newRow("phi 100 before a negative c")
        << caricatoCon({{casella::phi, "100"}, {casella::c, "-1"}}) << attritoOltre;
    QTest::newRow("a negative D before phi 100")
        << caricatoCon({{casella::D, "-1"}, {casella::phi, "100"}})
        << datoNegativo("L'affondamento D è negativo");
    QTest::newRow("alpha before omega")
        << caricatoCon({{casella::alpha, "2"}, {casella::omega, "-1"}}) << inRadianti("fondazione");
    QTest::newRow("a box alone before the effective width")
        << caricatoCon({{casella::eB, "1"}, {casella::omega, "-1"}}) << inclinazione("campagna");
    QTest::newRow("the effective length before the sides' order")
        << esempioCon({{casella::B, "3"}, {casella::L, "2"}, {casella::eL, "1"}}) << lunghezza;
    QTest::newRow("the sides' order before a zero phi")
        << esempioCon({{casella::B, "3"}, {casella::L, "2"}, {casella::phi, "0"}}) << latiScambiati;
    QTest::newRow("a zero phi before Qh without Qv")
        << esempioCon({{casella::phi, "0"}, {casella::Qh, "1"}})
        << QStringLiteral("L'angolo di attrito deve essere diverso da zero.");
    QTest::newRow("Qh without Qv before a factor below zero")
        << esempioCon({{casella::Qh, "1"}, {casella::omega, "1.2"}}) << soloOrizzontale;
    QTest::newRow("a result not finite before a factor below zero")
        << esempioCon({{casella::phi, "0.1"}, {casella::c, "1e308"}})
        << QStringLiteral("Il calcolo non dà un risultato finito: controllare i dati inseriti.");
}

void TestCalcolo::fuoriDominio() {
    QFETCH(QByteArrayList, testi);
    QFETCH(QString, errore);
    StatoCalcolo s;
    QVERIFY(calcolo(esempio(), s, '.').riuscito());
    const auto r = calcolo(viste(testi), s, '.');
    QCOMPARE(inTesto(r.errore), errore);
    QVERIFY(r.caricoLimite.empty());
    QVERIFY(r.pressioneAmmissibile.empty());
    QVERIFY(!s.calcolato);
}

// The edges of what the method accepts still give a positive limit load.
void TestCalcolo::bordiDelDominio_data() {
    QTest::addColumn<QByteArrayList>("testi");
    QTest::newRow("eB just below half of B") << caricatoCon({{casella::eB, "0.9999999"}});
    QTest::newRow("eL just below half of L")
        << caricatoCon({{casella::eB, "0.99999995"}, {casella::eL, "1.4999999"}});
    QTest::newRow("D zero") << caricatoCon({{casella::D, "0"}});
    QTest::newRow("D minus zero is not negative") << caricatoCon({{casella::D, "-0"}});
    QTest::newRow("c zero") << caricatoCon({{casella::c, "0"}});
    QTest::newRow("gamma zero: cohesion alone") << caricatoCon({{casella::gamma, "0"}});
    QTest::newRow("Qh zero") << caricatoCon({{casella::Qh, "0"}});
    QTest::newRow("no load at all") << caricatoCon({{casella::Qh, "0"}, {casella::Qv, "0"}});
    QTest::newRow("a small Qh on a small Qv")
        << esempioCon({{casella::Qh, "1"}, {casella::Qv, "2"}});
    QTest::newRow("no eccentricity") << caricatoCon({{casella::eB, "0"}, {casella::eL, "0"}});
    QTest::newRow("a square footing") << esempioCon({{casella::L, "2"}});
    QTest::newRow("equal effective sides")
        << esempioCon({{casella::L, "2"}, {casella::eB, "0.3"}, {casella::eL, "0.3"}});
    QTest::newRow("B just shorter than L") << esempioCon({{casella::L, "2.0000001"}});
    // Just inside the factors' own edges (bc -l: Sq 0.05946 at phi 1.8 on a square, Sgamma
    // 0.000378 at phi 47.8; Ggamma at tan omega just below 2 is about 1e-17).
    QTest::newRow("phi 1.8 on a square footing")
        << esempioCon({{casella::L, "2"}, {casella::phi, "1.8"}});
    QTest::newRow("phi 47.8 on a square footing")
        << esempioCon({{casella::L, "2"}, {casella::phi, "47.8"}});
    QTest::newRow("phi 60 on a strip") << esempioCon({{casella::L, "200"}, {casella::phi, "60"}});
    QTest::newRow("alpha zero, omega zero") << caricatoCon({});
    QTest::newRow("alpha just below pi/2") << esempioCon({{casella::alpha, "1.5707963"}});
    QTest::newRow("omega with tan just below 2") << caricatoCon({{casella::omega, "1.107"}});
}

void TestCalcolo::bordiDelDominio() {
    QFETCH(QByteArrayList, testi);
    StatoCalcolo s;
    const auto r = calcolo(viste(testi), s, '.');
    QVERIFY2(r.riuscito(), r.errore.data());
    QVERIFY(s.calcolato);
    QVERIFY(s.B > 0 && s.L > 0);
    QVERIFY2(std::isfinite(s.Qlim) && s.Qlim > 0, qPrintable(QString::number(s.Qlim)));
    QVERIFY(!r.caricoLimite.empty());
    QVERIFY(!r.pressioneAmmissibile.empty());
}

// Every factor is checked, in the report's order, and named with its value as the report
// prints it and what most likely drove it there.
void TestCalcolo::ogniFattoreSottoZero_data() {
    QTest::addColumn<int>("fattore"); // its position in the report, from Ngamma
    QTest::addColumn<double>("valore");
    QTest::addColumn<char>("separatore");
    QTest::addColumn<QString>("errore");
    const char* nomi[] = {"di capacità portante Nγ",
                          "di capacità portante Nq",
                          "di capacità portante Nc",
                          "di profondità Dγ",
                          "di profondità Dq",
                          "di profondità Dc",
                          "di forma Sγ",
                          "di forma Sq",
                          "di forma Sc",
                          "di inclinazione del carico Iγ",
                          "di inclinazione del carico Iq",
                          "di inclinazione del carico Ic",
                          "di inclinazione del piano di fondazione Bγ",
                          "di inclinazione del piano di fondazione Bq",
                          "di inclinazione del piano di fondazione Bc",
                          "di inclinazione del piano di campagna Gγ",
                          "di inclinazione del piano di campagna Gq",
                          "di inclinazione del piano di campagna Gc"};
    const QString piccolo = QStringLiteral("l'angolo di attrito è troppo piccolo per il metodo");
    const QString grande = QStringLiteral(
        "l'angolo di attrito è troppo grande per il metodo con questa forma della fondazione");
    const QString carico = QStringLiteral("il carico è troppo inclinato: diminuire il carico "
                                          "orizzontale");
    const QString posa =
        QStringLiteral("il piano di fondazione è troppo inclinato: diminuirne l'inclinazione");
    const QString campagna = QStringLiteral(
        "il piano di campagna è troppo inclinato per il metodo (oltre 1.107 radianti, 63.4°)");
    const QString cause[] = {piccolo, piccolo, piccolo, piccolo,  piccolo,  piccolo,
                             grande,  piccolo, grande,  carico,   carico,   carico,
                             posa,    posa,    posa,    campagna, campagna, campagna};
    for (int i = 0; i < 18; ++i) {
        QTest::addRow("%s", nomi[i]) << i << -0.25 << '.'
                                     << QStringLiteral("Il fattore %1 è negativo (-.25): %2.")
                                            .arg(QString::fromUtf8(nomi[i]), cause[i]);
    }
    QTest::newRow("comma") << 7 << -13.658 << ','
                           << QStringLiteral("Il fattore di forma Sq è negativo (-13,66): ") +
                                  piccolo + '.';
    QTest::newRow("below what two decimals show")
        << 15 << -0.0019160 << ','
        << QStringLiteral("Il fattore di inclinazione del piano di campagna Gγ è negativo "
                          "(-0,0019): ") +
               campagna + '.';
    QTest::newRow("beyond a sentence's digits")
        << 2 << -1.27e286 << '.'
        << QStringLiteral("Il fattore di capacità portante Nc è negativo (-1.3e+286): ") + piccolo +
               '.';
}

void TestCalcolo::ogniFattoreSottoZero() {
    QFETCH(int, fattore);
    QFETCH(double, valore);
    QFETCH(char, separatore);
    QFETCH(QString, errore);
    StatoCalcolo s;
    QVERIFY(calcolo(esempioCaricato(), s, '.').riuscito());
    QVERIFY(fattoreNegativo(s, '.').empty());
    double* campi[] = {&s.Ngamma, &s.Nq, &s.Nc, &s.Dgamma, &s.Dq, &s.Dc, &s.Sgamma, &s.Sq, &s.Sc,
                       &s.Igamma, &s.Iq, &s.Ic, &s.Bgamma, &s.Bq, &s.Bc, &s.Ggamma, &s.Gq, &s.Gc};
    *campi[fattore] = valore;
    QCOMPARE(inTesto(fattoreNegativo(s, separatore)), errore);
    // Zero is a factor the method can have; the first below zero is told.
    *campi[fattore] = 0;
    QVERIFY(fattoreNegativo(s, '.').empty());
    if (fattore < 17) {
        *campi[fattore] = valore;
        *campi[17] = -1;
        QCOMPARE(inTesto(fattoreNegativo(s, separatore)), errore);
    }
}

// The comparison the tests rely on: every field counts, padding does not, NaN equals NaN.
void TestCalcolo::confrontoStati() {
    const StatoCalcolo vuoto;
    QVERIFY(stessoStato(vuoto, StatoCalcolo{}));
    StatoCalcolo s;
    QVERIFY(calcolo(esempioCaricato(), s, '.').riuscito());
    QVERIFY(!stessoStato(s, vuoto));
    StatoCalcolo diverso = s;
    QVERIFY(stessoStato(diverso, s));
    diverso.Qamm = std::nextafter(s.Qamm, 0.0f);
    QVERIFY(!stessoStato(diverso, s));
    diverso = s;
    diverso.calcolato = false;
    QVERIFY(!stessoStato(diverso, s));
    diverso = s;
    diverso.B = StatoCalcolo::nonImpostato;
    QVERIFY(!stessoStato(diverso, s));
    // memcmp would see the sign of a zero too: the field comparison keeps it.
    diverso = s;
    diverso.alpha = -0.0;
    QVERIFY(s.alpha == 0.0 && !stessoStato(diverso, s));
}

// The calculation from the values themselves leaves the state the texts of those values
// leave, bit for bit, and gives the same reason when it fails.
void TestCalcolo::daiValori_data() {
    QTest::addColumn<QList<double>>("valori"); // in the order of the texts
    QTest::newRow("worked example") << QList<double>{2, 3, 1, 1800, 30, 0, 0, 0, 0, 0, 0, 0, 3};
    QTest::newRow("loads and inclinations")
        << QList<double>{2, 3, 1, 1800, 30, 500, 0.1, 0.2, 2000, 20000, 0.05, 0.02, 3};
    QTest::newRow("phi zero") << QList<double>{2, 3, 1, 1800, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    QTest::newRow("B negative") << QList<double>{-2, 3, 1, 1800, 30, 0, 0, 0, 0, 0, 0, 0, 3};
    QTest::newRow("effective width not positive")
        << QList<double>{2, 3, 1, 1800, 30, 0, 1, 0, 0, 0, 0, 0, 3};
    QTest::newRow("load steeper than friction")
        << QList<double>{2, 3, 1, 1800, 30, 500, 0.1, 0.2, 20000, 20000, 0, 0, 3};
}

void TestCalcolo::daiValori() {
    QFETCH(QList<double>, valori);
    std::array<std::string, 13> scritti;
    TestiCalcolo testi;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        scritti[i] = testonum(valori[static_cast<qsizetype>(i)]);
        testi[i] = scritti[i];
    }
    StatoCalcolo dalTesto;
    const auto r = calcolo(testi, dalTesto, '.');

    StatoCalcolo s;
    for (auto [campo, i] : {std::pair{&s.B, 0},
                            {&s.L, 1},
                            {&s.D, 2},
                            {&s.gamma, 3},
                            {&s.phi, 4},
                            {&s.c, 5},
                            {&s.eB, 6},
                            {&s.eL, 7},
                            {&s.Qh, 8},
                            {&s.Qv, 9},
                            {&s.alpha, 10},
                            {&s.Fs, 12}}) {
        *campo = valori[i];
    }
    s.omega = inSingolaPrecisione(valori[11]);
    s.calcolato = r.riuscito();
    QCOMPARE(calcolaDaiValori(s, '.'), r.errore);
    QVERIFY(stessoStato(s, dalTesto));
}

QTEST_APPLESS_MAIN(TestCalcolo)
#include "test_calcolo.moc"
