#include "formverifica.h"
#include "graficomargine.h"
#include "risultativerifica.h"
#include "test_ui_comune.h"
#include "test_verifica_finestra.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// The footing of the worked example, centred, without cohesion: B 2, L 3, D 1, gamma 1800,
// phi 30, c 0; no moments, no water, the weight from the geometry, 2·3·1·2000 = 12000 daN.
void mettiDatiCentrati() {
    mettiDati("1800\r\n30\r\n0\r\n", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

// Ticks the seismic combination as a user does from the keyboard (the check box may lie below
// the scrolled view, where a click would not reach it).
void spuntaSismica(QWidget* f) {
    auto* s = controllo<QCheckBox>(f, "sismica");
    QVERIFY(s);
    QVERIFY(!s->isChecked());
    s->setFocus(Qt::TabFocusReason);
    QTest::keyClick(s, Qt::Key_Space);
    QVERIFY(s->isChecked());
}

// The cells of a row from the name to the ratio, and the outcome.
QStringList riga(const QWidget* f, int r) {
    QStringList celle;
    for (int c : {0, 1, 2, 3, 5, 7, 8}) {
        celle.append(cella(f, r, c));
    }
    return celle;
}

} // namespace

class TestSismicaFinestra : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void verificaSismica();
    void caselleRifiutate_data();
    void caselleRifiutate();
    void aPhiNullo();
    void schermoPiccolo();

private:
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
};

void TestSismicaFinestra::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
}

void TestSismicaFinestra::cleanup() {
    registro_.reset();
    cartella_.reset();
}

// G1k 20000, VE 5000, HE 5000, khk 0.1, the rest 0, typed in the window: the static rows as
// without the seismic check, then under their heading S1 to S3 with the figures worked by
// hand, S3 governing the outcome. With bc -l (the calculation's e is 2.7182818, its powers
// e(y*l(x))):
//   pi=4*a(1); ee=2.7182818
//   define pw(x,y) { return (e(y*l(x))); }
//   phi=30*pi/180; t=s(phi)/c(phi)
//   nq=(s(pi/4+phi/2)/c(pi/4+phi/2))^2*pw(ee,pi*t); ng=2*(nq+1)*t
//   sg=1-0.5*(0.2+t^6)*2/3; sq=1+(0.2+t^6)*2/3
//   dc=1+0.35/(2/1+0.6/(1+7*t^4)); dq=dc-(dc-1)/((nq-1)/t*t+1)
//   define iq(h,v) { auto d,u,p; d=h/v; u=a((sqrt(1-(d/t)^2)-d)/(1+d/s(phi))); p=phi/2+u;
//     return (pw(ee,-(phi+0.5*pi-2*p)*t)*(1+s(phi)*s(2*p-phi))/(1+s(phi))) }
//   z=pw(1-0.1/t,0.35)                                  /* zq = zgamma = 0.9355978814 */
//   define rd(h,v) { auto i; i=iq(h,v);
//     return ((0.5*1800*2*ng*sg*i^2*z + 1800*nq*sq*dq*i*z)*2*3/2.3) }
//   rd(5000,37000)   /* S1, V = 20000 + 12000 + 5000:   136008.04, Ed/Rd 0.272 */
//   rd(5000,27000)   /* S2, V = 20000 + 12000 - 5000:   116680.20, Ed/Rd 0.231 */
//   27000*t/1.1      /* S3, delta = phi, gammaR 1.1:     14171.32, Ed/Rd 5000/that 0.353 */
void TestSismicaFinestra::verificaSismica() {
    mettiDatiCentrati();
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "20000"));
    QVERIFY(premi(&f, "Verifica"));
    auto* t = controllo<QTableWidget>(&f, "tabella");
    QCOMPARE(t->rowCount(), 3);
    const QList<QStringList> statiche{riga(&f, 0), riga(&f, 1), riga(&f, 2)};

    for (const char* spenta : {"VE", "HE", "MEB", "MEL", "khk"}) {
        QVERIFY2(controllo<QLineEdit>(&f, QString::fromLatin1(spenta))->isReadOnly(), spenta);
    }
    QVERIFY(!controllo<QLineEdit>(&f, "psi2")->isReadOnly());
    spuntaSismica(&f);
    for (const auto& [nome, valore] :
         {std::pair{"VE", "5000"}, {"HE", "5000"}, {"MEB", "0"}, {"MEL", "0"}, {"khk", "0,1"}}) {
        QVERIFY2(digita(&f, QString::fromLatin1(nome), QString::fromLatin1(valore)), nome);
    }
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(), QStringList());
    QCOMPARE(t->rowCount(), 3 + 1 + 3);
    // The static figures as they were; the outcome no longer marks the static bearing as the
    // check that governs.
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(riga(&f, r).mid(0, 6), statiche[r].mid(0, 6));
        QCOMPARE(cella(&f, r, 8), QStringLiteral("VERIFICATA"));
    }
    QCOMPARE(statiche[0][6], QStringLiteral("VERIFICATA (più gravosa)"));
    QCOMPARE(cella(&f, 3, 0), QStringLiteral("Combinazione sismica (SLV)"));
    QCOMPARE(t->columnSpan(3, 0), t->columnCount());
    // A screen reader reads the heading as the row's one cell.
    QAccessibleInterface* tabella = QAccessible::queryAccessibleInterface(t);
    QVERIFY(tabella && tabella->tableInterface());
    QCOMPARE(tabella->tableInterface()->cellAt(3, 0)->text(QAccessible::Name),
             QStringLiteral("Combinazione sismica (SLV)"));
    QCOMPARE(riga(&f, 4), QStringList({"S1 portanza sismica, +VE", "37000.00", "5000.00",
                                       "136008.04", "37000.00", "0.272", "VERIFICATA"}));
    QCOMPARE(riga(&f, 5), QStringList({"S2 portanza sismica, −VE", "27000.00", "5000.00",
                                       "116680.20", "27000.00", "0.231", "VERIFICATA"}));
    QCOMPARE(riga(&f, 6), QStringList({"S3 scorrimento sismico", "27000.00", "5000.00", "14171.32",
                                       "5000.00", "0.353", "VERIFICATA (più gravosa)"}));
    QCOMPARE(testoCome(&f, "esito"),
             QStringLiteral("VERIFICATA (combinazione più gravosa: S3 sismica (SLV))"));
    // The keyboard enters the table on the row that decides the outcome.
    t->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(t->currentRow(), 6);
    QVERIFY(f.risultato());
    QCOMPARE(annuncioEsito(*f.risultato()),
             QStringLiteral("VERIFICATA (combinazione più gravosa: S3 sismica (SLV)). Verifica "
                            "S3 scorrimento sismico: Ed/Rd 0.353"));
    // The chart's fourth and fifth lines at the entered width: the larger seismic bearing
    // ratio, S1's, and S3's.
    const DatiGrafico& g = controllo<GraficoMargine>(&f, "graficoMargine")->dati();
    QVERIFY(g.sismica);
    QVERIFY(qAbs(g.rapportiInseriti[3] - 37000 / 136008.040301656) < 1e-9);
    QVERIFY(qAbs(g.rapportiInseriti[4] - 5000 / 14171.3247891999) < 1e-9);

    // Off again: the static rows alone, as they were.
    controllo<QCheckBox>(&f, "sismica")->setChecked(false);
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(t->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(riga(&f, r), statiche[r]);
    }
    QVERIFY(!controllo<GraficoMargine>(&f, "graficoMargine")->dati().sismica);
}

void TestSismicaFinestra::caselleRifiutate_data() {
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("messaggio");
    const QString nulla =
        QStringLiteral("Nulla è stato salvato né verificato: correggere questi valori.\n");
    QTest::newRow("VE 20.000")
        << "VE"
        << "20.000"
        << nulla +
               QStringLiteral("«VE azione sismica verticale (daN)»: \"20.000\" si può leggere 20 "
                              "o 20000: scrivere 20000 oppure 20,0");
    QTest::newRow("VE a word")
        << "VE"
        << "cinque"
        << nulla +
               QStringLiteral("«VE azione sismica verticale (daN)»: \"cinque\" non è un numero\n"
                              "Un numero si scrive con le sole cifre, senza separatore delle "
                              "migliaia, e per i decimali la virgola o il punto: per esempio "
                              "2500 (non 2.500); 2,5 oppure 2.5.");
    QTest::newRow("khk above 1")
        << "khk"
        << "1,5"
        << nulla + QStringLiteral("«Coefficiente sismico orizzontale khk»: \"1,5\" supera il "
                                  "massimo accettato, 1");
    QTest::newRow("HE negative")
        << "HE"
        << "-1"
        << QStringLiteral("Un'azione sismica VE o HE è negativa o non è un numero: inserire zero "
                          "o un valore positivo (VE è presa con entrambi i segni).\n«HE azione "
                          "sismica orizzontale (daN)»: -1 è negativo");
    QTest::newRow("MEL negative, with the comma")
        << "MEL"
        << "-2,5"
        << QStringLiteral("Un momento sismico MEB o MEL è negativo o non è un numero: inserire "
                          "zero o un valore positivo.\n«MEL momento sismico lungo L (daN·m)»: "
                          "-2,5 è negativo");
    QTest::newRow("khk negative")
        << "khk"
        << "-0.1"
        << QStringLiteral("Il coefficiente sismico orizzontale khk è negativo o non è un numero: "
                          "inserire zero o un valore positivo.\n«Coefficiente sismico "
                          "orizzontale khk»: -0.1 è negativo");
    // tan 30° = 0.577
    QTest::newRow("khk above tan phi")
        << "khk"
        << "0,58"
        << QStringLiteral("«Coefficiente sismico orizzontale khk» deve essere minore di tan φ: "
                          "con khk ≥ tan φ l'inerzia del terreno basta da sola a rompere il "
                          "terreno e i fattori di Paolucci e Pecker non hanno valore.");
    QTest::newRow("psi2 above 1")
        << "psi2"
        << "1,2"
        << QStringLiteral("Il coefficiente di combinazione ψ2 deve essere compreso tra 0 e 1.\n"
                          "«Coefficiente di combinazione ψ2 per Qk»: 1,2 è fuori dai limiti: "
                          "deve essere almeno 0 e al più 1");
    QTest::newRow("psi2 negative")
        << "psi2"
        << "-0.1"
        << QStringLiteral("Il coefficiente di combinazione ψ2 deve essere compreso tra 0 e 1.\n"
                          "«Coefficiente di combinazione ψ2 per Qk»: -0.1 è fuori dai limiti: "
                          "deve essere almeno 0 e al più 1");
}

// Each bad seismic box is told by one message that names it; nothing is shown as verified.
void TestSismicaFinestra::caselleRifiutate() {
    QFETCH(QString, casella);
    QFETCH(QString, testo);
    QFETCH(QString, messaggio);
    mettiDatiCentrati();
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "20000"));
    spuntaSismica(&f);
    QVERIFY(digita(&f, casella, testo));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(), QStringList{messaggio});
    QVERIFY(!f.risultato());
    QCOMPARE(cella(&f, 0, 8), QString());
}

// phi 0 with the short-term check: the drained seismic rows say, as the static ones, that they
// were not run; the undrained seismic rows follow them.
void TestSismicaFinestra::aPhiNullo() {
    mettiDati("1800\r\n0\r\n0\r\n", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "30000"));
    controllo<QCheckBox>(&f, "nonDrenata")->setChecked(true);
    QVERIFY(digita(&f, "cu", "2000"));
    spuntaSismica(&f);
    QVERIFY(digita(&f, "VE", "1000"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(), QStringList());
    QCOMPARE(controllo<QTableWidget>(&f, "tabella")->rowCount(), 13);
    const QString nonEseguita = QStringLiteral("φ = 0: verifica a lungo termine non eseguita");
    const QStringList nomi{"1 portanza, V sfavorevoli",
                           "2 portanza, V favorevoli",
                           "3 scorrimento",
                           "1 portanza non drenata, V sfavorevoli",
                           "2 portanza non drenata, V favorevoli",
                           "3 scorrimento non drenato",
                           "Combinazione sismica (SLV)",
                           "S1 portanza sismica, +VE",
                           "S2 portanza sismica, −VE",
                           "S3 scorrimento sismico",
                           "S1 portanza sismica non drenata, +VE",
                           "S2 portanza sismica non drenata, −VE",
                           "S3 scorrimento sismico non drenato"};
    for (int r = 0; r < 13; ++r) {
        QCOMPARE(cella(&f, r, 0), nomi[r]);
        const bool drenata = r < 3 || (r > 6 && r < 10);
        QCOMPARE(cella(&f, r, 8) == nonEseguita, drenata);
    }
}

// A 1280 x 720 laptop screen with every set of checks in the table, the static and the
// seismic, drained and undrained: the window fits the screen, the whole table is shown
// without scrolling of its own, and the window's scroll area reaches its last row.
void TestSismicaFinestra::schermoPiccolo() {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1280, 720)) {
        QSKIP("needs the 1280 x 720 screen of test_sismica_finestra_schermo");
    }
    mettiDatiCentrati();
    FormVerifica f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(digita(&f, "G1k", "20000"));
    controllo<QCheckBox>(&f, "nonDrenata")->setChecked(true);
    QVERIFY(digita(&f, "cu", "2000"));
    spuntaSismica(&f);
    QVERIFY(digita(&f, "VE", "5000"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(), QStringList());
    // The layouts as the event loop leaves them once the table has grown.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* t = controllo<QTableWidget>(&f, "tabella");
    QCOMPARE(t->rowCount(), 3 + 3 + 1 + 3 + 3);
    QCOMPARE(cella(&f, 12, 0), QStringLiteral("S3 scorrimento sismico non drenato"));
    QVERIFY(f.screen()->availableGeometry().contains(f.frameGeometry()));
    QVERIFY(!t->horizontalScrollBar()->isVisible());
    QVERIFY(!t->verticalScrollBar()->isVisible());
    QCOMPARE(t->rowViewportPosition(12) + t->rowHeight(12), t->viewport()->height());
    auto* scorrimento = controllo<QScrollArea>(&f, "scorrimento");
    QVERIFY(scorrimento);
    scorrimento->ensureVisible(0, t->mapTo(scorrimento->widget(), QPoint(0, t->height())).y(), 0,
                               0);
    const QWidget* vista = scorrimento->viewport();
    QVERIFY(t->mapTo(vista, QPoint(0, t->height() - 1)).y() < vista->height());
    // Taller than the screen, the window scrolls up and down only: never across.
    QVERIFY(!scorrimento->horizontalScrollBar()->isVisible());
}

ZOLBRENA_TEST_MAIN(TestSismicaFinestra)
#include "test_sismica_finestra.moc"
