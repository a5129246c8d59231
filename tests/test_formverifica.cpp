#include "calcolo.h"
#include "form1.h"
#include "formverifica.h"
#include "frasecalcolo.h"
#include "frasiverifica.h"
#include "reportverifica.h"
#include "risultativerifica.h"
#include "tavolaverifica.h"
#include "test_ui_comune.h"
#include "test_verifica_finestra.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <optional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using namespace zolbrena;
using namespace zolbrena::prova;

class TestFormVerifica : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void datiDaiFileSolaLettura();
    void ogniCasellaHaNomeUnitaEAiuto();
    void caselleDallaTavola();
    void verificaDaTastiera();
    void ritrovaIDati();
    void rifiutoDelCalcolo();
    void caricoTroppoInclinato();
    void numeroNonValido();
    void datiMancanti();
    void terzoMedio();
    void pesoCalcolatoNellaCasella();
    void documentoAPassoFisso();
    void nocciolo_data();
    void nocciolo();
    void breveTermineAPhiNullo();
    void primaDellaVerifica();
    void azioneNegativa();
    void fileVerificaGuasto();
    void virgolaDecimale();
    void numeroAmbiguo_data();
    void numeroAmbiguo();
    void valoriEnormi();
    void risultatiSuperati();
    void fileDatiRiletti();
    void rifiutoSvuota_data();
    void rifiutoSvuota();
    void salvataggioFallito();
    void chiusura_data();
    void chiusura();
    void chiusuraSenzaModifiche();
    void chiusuraSalvataggioFallito();
    void righeGuasteDelFile();
    void frasiDelleRighe_data();
    void frasiDelleRighe();
    void fileVerificaSpeciale();
    void dalMenu();
    void schermoPiccolo();
    void relazioneDaTastiera();
    void carattereDelleAltreFinestre();
    void attritoBaseOltrePhi();
    void fuoriLimitiNominati();

private:
    std::optional<CartellaDiLavoro> cartella_;
    std::optional<RegistroMessaggi> registro_;
};

void TestFormVerifica::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
    registro_.emplace();
}

void TestFormVerifica::cleanup() {
    registro_.reset();
    cartella_.reset();
}

void TestFormVerifica::datiDaiFileSolaLettura() {
    mettiDati();
    FormVerifica f;
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Verifica SLU — NTC 2018"));
    for (const auto& [nome, atteso] : {std::pair{"B", "2"},
                                       {"L", "3"},
                                       {"D", "1"},
                                       {"eB", "0.1"},
                                       {"eL", "0.2"},
                                       {"gamma", "1800"},
                                       {"phi", "30"},
                                       {"c", "0"}}) {
        auto* c = controllo<QLineEdit>(&f, QString::fromLatin1(nome));
        QVERIFY2(c, nome);
        QCOMPARE(c->text(), QString::fromLatin1(atteso));
        QVERIFY(c->isReadOnly());
        QVERIFY2(c->toolTip().contains(QStringLiteral(".dat\"")), qPrintable(c->toolTip()));
    }
    QVERIFY(!digita(&f, "B", "5"));
    // Before anything is saved: the defaults, the base friction as the soil's.
    QCOMPARE(testo(&f, "pesoUnitario"), QStringLiteral("2000"));
    QCOMPARE(testo(&f, "attritoBase"), QStringLiteral("30"));
    QVERIFY(controllo<QLineEdit>(&f, "attritoBase")->isReadOnly());
    QVERIFY(testoCome(&f, "fuoriCampo").contains(QStringLiteral("sismiche")));
    QVERIFY(registro_->messaggi().isEmpty());
}

// What a screen reader and a keyboard user need of every box.
void TestFormVerifica::ogniCasellaHaNomeUnitaEAiuto() {
    mettiDati();
    FormVerifica f;
    f.show();
    const QList<QLineEdit*> caselle = f.findChildren<QLineEdit*>();
    // The data files' 10, the heading's 4, 6 actions and 6 moments, 4 of the footing, the
    // water table's 2 and cu, the seismic combination's 4 actions, khk and psi2, the admissible
    // settlement (its own test has it, with the layers' table).
    QCOMPARE(caselle.size(), 10 + 4 + 12 + 4 + 3 + 6 + 1);
    for (QLineEdit* c : caselle) {
        if (c->objectName() == u"sAmm") {
            continue;
        }
        QVERIFY2(!c->toolTip().isEmpty(), qPrintable(c->objectName()));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a);
        const QString nome = a->text(QAccessible::Name);
        QVERIFY2(!nome.isEmpty(), qPrintable(c->objectName()));
        const auto* modulo = qobject_cast<QFormLayout*>(c->parentWidget()->layout());
        QVERIFY(modulo);
        const auto* etichetta = qobject_cast<QLabel*>(modulo->labelForField(c));
        QVERIFY(etichetta);
        QCOMPARE(etichetta->buddy(), c);
        QCOMPARE(etichetta->text(), nome);
    }
    for (const char* conUnita : {"B", "gamma", "G1k", "adesione", "attritoBase"}) {
        const QString nome =
            controllo<QLineEdit>(&f, QString::fromLatin1(conUnita))->accessibleName();
        QVERIFY2(nome.endsWith(u')'), qPrintable(nome));
    }
    // Tab reaches every box the user can change, in order, and the buttons.
    QWidget* w = &f;
    QStringList raggiunti;
    for (int i = 0; i < 500 && (i == 0 || w != &f); ++i) {
        w = w->nextInFocusChain();
        if (w->isEnabled() && w->focusPolicy() & Qt::TabFocus && w->isVisible()) {
            raggiunti.append(w->objectName());
        }
    }
    for (const char* nome : {"progetto", "G1k", "HQk", "pesoCalcolato", "adesione", "Verifica",
                             "Stampa", "Salva PDF", "Chiudi"}) {
        QVERIFY2(raggiunti.contains(QString::fromLatin1(nome)), nome);
    }
    QVERIFY(raggiunti.indexOf("G1k") < raggiunti.indexOf("Verifica"));
}

// Each row of the table of inputs is a box or a check box with the row's name, label, help,
// group and place in the Tab order; the window shows what the model says, and every key and
// tick reaches the model.
void TestFormVerifica::caselleDallaTavola() {
    mettiDati();
    FormVerifica f;
    f.show();
    QStringList catena;
    QWidget* w = &f;
    for (int i = 0; i < 500 && (i == 0 || w != &f); ++i) {
        w = w->nextInFocusChain();
        catena.append(w->objectName());
    }
    const ModelloVerifica& m = f.modello();
    qsizetype prima = -1;
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        const Casella& c = caselle[i];
        const QString nome = QString::fromLatin1(c.nome);
        const QString aiuto = QString::fromUtf8(c.spiegazione);
        QWidget* campo = nullptr;
        if (c.tipo == TipoCasella::scelta) {
            auto* s = controllo<QCheckBox>(&f, nome);
            QVERIFY2(s, c.nome);
            QCOMPARE(s->text(), QString::fromUtf8(c.etichetta));
            QCOMPARE(s->isChecked(), m.spuntata(i));
            s->click();
            QCOMPARE(m.spuntata(i), s->isChecked());
            s->click();
            campo = s;
        } else {
            auto* e = controllo<QLineEdit>(&f, nome);
            QVERIFY2(e, c.nome);
            QCOMPARE(e->accessibleName(), etichettaCon(c));
            QCOMPARE(e->accessibleDescription(), aiuto);
            QCOMPARE(e->text(), m.mostrato(i));
            QCOMPARE(!e->isReadOnly(), m.attiva(i));
            if (!e->isReadOnly()) {
                QVERIFY(digita(&f, nome, QStringLiteral("12.5")));
                QCOMPARE(m.testo(i), QStringLiteral("12.5"));
            }
            campo = e;
        }
        QCOMPARE(campo->toolTip(), aiuto);
        const auto* riquadro = qobject_cast<const QGroupBox*>(campo->parentWidget());
        QVERIFY2(riquadro, c.nome);
        QCOMPARE(riquadro->title(),
                 QString::fromUtf8(titoliGruppi[static_cast<std::size_t>(c.gruppo)]));
        const qsizetype posto = catena.indexOf(nome);
        QVERIFY2(posto > prima, c.nome);
        prima = posto;
    }
}

// The checks worked with bc, typed and confirmed with the keyboard alone: Enter in a box.
void TestFormVerifica::verificaDaTastiera() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(digita(&f, "progetto", "Capannone Nembro"));
    QTest::keyClick(controllo<QLineEdit>(&f, "progetto"), Qt::Key_Return);
    QVERIFY(f.risultato().has_value());
    QVERIFY2(registro_->messaggi().isEmpty(), qPrintable(registro_->messaggi().join('\n')));
    // Rd and ratios: 133133.336347167, 115048.356749152, 16537.3415396181; 0.48147,
    // 0.31291, 0.26002.
    QCOMPARE(cella(&f, 0, 1), QStringLiteral("64100.00"));
    QCOMPARE(cella(&f, 0, 3), QStringLiteral("133133.34"));
    QCOMPARE(cella(&f, 0, 4), QStringLiteral("1331.33"));
    QCOMPARE(cella(&f, 0, 7), QStringLiteral("0.481"));
    QCOMPARE(cella(&f, 0, 8), QStringLiteral("VERIFICATA (più gravosa)"));
    QCOMPARE(cella(&f, 1, 3), QStringLiteral("115048.36"));
    QCOMPARE(cella(&f, 1, 7), QStringLiteral("0.313"));
    QCOMPARE(cella(&f, 2, 3), QStringLiteral("16537.34"));
    QCOMPARE(cella(&f, 2, 6), QStringLiteral("43.00"));
    QCOMPARE(cella(&f, 2, 7), QStringLiteral("0.260"));
    QCOMPARE(cella(&f, 2, 8), QStringLiteral("VERIFICATA"));
    QCOMPARE(testoCome(&f, "esito"), QStringLiteral("VERIFICATA (combinazione più gravosa: 1)"));
    QVERIFY(testoCome(&f, "avvisi").isEmpty());
    const QString documento = controllo<QPlainTextEdit>(&f, "documento")->toPlainText();
    QVERIFY(documento.contains(QStringLiteral("Progetto: Capannone Nembro")));
    QVERIFY(documento.contains(QStringLiteral("Pagina 3 di 3")));
    // Saved for the next time, the report only on "Stampa".
    QVERIFY(contenuto("verifica.dat").contains("G2k=5000\r\n"));
    QVERIFY(contenuto("verifica.dat").contains("attritoBase=25\r\n"));
    QVERIFY(!QFile::exists(nomeReportVerifica));
}

void TestFormVerifica::ritrovaIDati() {
    mettiDati();
    {
        FormVerifica f;
        f.show();
        digitaAzioni(&f);
        controllo<QCheckBox>(&f, "pesoCalcolato")->setChecked(false);
        QVERIFY(digita(&f, "pesoFondazione", "777"));
        QVERIFY(digita(&f, "committente", "Societa Pero"));
        QVERIFY(premi(&f, "Verifica"));
    }
    FormVerifica f;
    f.show();
    QCOMPARE(testo(&f, "HG2k"), QStringLiteral("500"));
    QCOMPARE(testo(&f, "committente"), QStringLiteral("Societa Pero"));
    QCOMPARE(testo(&f, "pesoFondazione"), QStringLiteral("777"));
    QVERIFY(!controllo<QCheckBox>(&f, "pesoCalcolato")->isChecked());
    QVERIFY(!controllo<QLineEdit>(&f, "pesoFondazione")->isReadOnly());
    QCOMPARE(testo(&f, "attritoBase"), QStringLiteral("25"));
}

// The calculation's refusal, as the calculation window says it.
void TestFormVerifica::rifiutoDelCalcolo() {
    mettiDati("1800\r\n0\r\n0\r\n");
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "10000"));
    QVERIFY(premi(&f, "Verifica"));
    StatoCalcolo s;
    const RisultatoCalcolo atteso = calcolo(
        {"2", "3", "1", "1800", "0", "0", "0.1", "0.2", "0", "22000", "0", "0", "3"}, s, '.');
    QVERIFY(!atteso.riuscito());
    QCOMPARE(registro_->messaggi(), QStringList{fraseRifiutoCalcolo(atteso.rifiuto, '.')});
    QVERIFY(cella(&f, 0, 8).endsWith(registro_->messaggi().first()));
    QVERIFY(testoCome(&f, "esito").contains(QStringLiteral("non determinato")));
}

// The favourable bearing check's load is too inclined for the soil: a failed check, shown
// with the calculation's reason and marked as governing, not a refusal told in a message;
// the other checks are shown with their ratios.
void TestFormVerifica::caricoTroppoInclinato() {
    mettiDati("1800\r\n30\r\n0\r\n", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "30000"));
    QVERIFY(digita(&f, "HQk", "12000"));
    controllo<QCheckBox>(&f, "pesoCalcolato")->setChecked(false);
    QVERIFY(digita(&f, "pesoFondazione", "0"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(), QStringList());
    StatoCalcolo s;
    const RisultatoCalcolo inclinato = calcolo(
        {"2", "3", "1", "1800", "30", "0", "0", "0", "18000", "30000", "0", "0", "3"}, s, '.');
    QCOMPARE(inclinato.rifiuto.motivo, MotivoRifiuto::caricoInclinato);
    QCOMPARE(cella(&f, 1, 8), QStringLiteral("NON VERIFICATA: %1 (più gravosa)")
                                  .arg(fraseRifiutoCalcolo(inclinato.rifiuto, '.')));
    QCOMPARE(cella(&f, 1, 7), QStringLiteral("-"));
    QCOMPARE(cella(&f, 0, 7), QStringLiteral("0.860")); // 0.859678440833472
    QCOMPARE(cella(&f, 2, 7), QStringLiteral("1.143")); // 1.14315353299546
    QCOMPARE(cella(&f, 2, 8), QStringLiteral("NON VERIFICATA"));
    QCOMPARE(testoCome(&f, "esito"),
             QStringLiteral("NON VERIFICATA (combinazione più gravosa: 2)"));
}

void TestFormVerifica::numeroNonValido() {
    mettiDati();
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G2k", "5.000,5"));
    QVERIFY(digita(&f, "adesione", "tre"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    QVERIFY(registro_->messaggi().first().contains(QStringLiteral("«G2k permanenti")));
    QVERIFY(registro_->messaggi().first().contains(QStringLiteral("«Adesione alla base ca")));
    QVERIFY(!f.risultato());
    QVERIFY(!QFile::exists("verifica.dat"));
}

void TestFormVerifica::datiMancanti() {
    QVERIFY(scriviFile("fondaz.dat", "2\r\n3\r\n1\r\n"));
    FormVerifica f;
    f.show();
    QVERIFY(testoCome(&f, "esito").contains(QStringLiteral("carichi.dat")));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    const QString detto = registro_->messaggi().first();
    QVERIFY2(detto.contains(QStringLiteral("\"carichi.dat\" non esiste")), qPrintable(detto));
    QVERIFY2(detto.contains(QStringLiteral("\"terreno.dat\" non esiste")), qPrintable(detto));
    QVERIFY2(detto.endsWith(QStringLiteral("riaprirla con \"Verifiche\".")), qPrintable(detto));
    QVERIFY(!f.risultato());
}

void TestFormVerifica::terzoMedio() {
    mettiDati("1800\r\n30\r\n0\r\n", "0.4\r\n1.1\r\n0\r\n0\r\n0\r\n0\r\n");
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "10000"));
    QVERIFY(premi(&f, "Verifica"));
    const QString avvisi = testoCome(&f, "avvisi");
    QVERIFY2(avvisi.contains(QStringLiteral("lato B la risultante è fuori dal terzo medio")),
             qPrintable(avvisi));
    QVERIFY2(avvisi.contains(QStringLiteral("lato L la risultante è oltre un terzo")),
             qPrintable(avvisi));
}

// With the weight from the geometry the disabled weight box shows that weight (2·3·1·2000 =
// 12000, then 2·3·1·2500 = 15000), never a 0 that reads as no weight; a typed weight comes
// back when the user types it again, and is the one the checks use.
void TestFormVerifica::pesoCalcolatoNellaCasella() {
    mettiDati();
    FormVerifica f;
    f.show();
    auto* calcolato = controllo<QCheckBox>(&f, "pesoCalcolato");
    QVERIFY(calcolato && calcolato->isChecked());
    QVERIFY(controllo<QLineEdit>(&f, "pesoFondazione")->isReadOnly());
    QCOMPARE(testo(&f, "pesoFondazione"), QStringLiteral("12000"));
    QVERIFY(digita(&f, "pesoUnitario", "2500"));
    QCOMPARE(testo(&f, "pesoFondazione"), QStringLiteral("15000"));
    QVERIFY(digita(&f, "pesoUnitario", "25x"));
    QCOMPARE(testo(&f, "pesoFondazione"), QString());
    QVERIFY(digita(&f, "pesoUnitario", "2500"));

    QTest::keyClick(calcolato, Qt::Key_Space);
    QVERIFY(!calcolato->isChecked());
    QVERIFY(digita(&f, "pesoFondazione", "9000"));
    QTest::keyClick(calcolato, Qt::Key_Space);
    QCOMPARE(testo(&f, "pesoFondazione"), QStringLiteral("15000"));
    QTest::keyClick(calcolato, Qt::Key_Space);
    QCOMPARE(testo(&f, "pesoFondazione"), QStringLiteral("9000"));

    QVERIFY(digita(&f, "G1k", "10000"));
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY(f.risultato());
    QCOMPARE(f.risultato()->peso, 9000.0);
    QCOMPARE(cella(&f, 1, 1), QStringLiteral("19000.00"));
}

// The report's columns line up in the window only in a fixed-pitch face: a narrow and a wide
// letter take the same room (under Wine the system's fixed font is a proportional one).
void TestFormVerifica::documentoAPassoFisso() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    const auto* documento = controllo<QPlainTextEdit>(&f, "documento");
    QVERIFY(documento && documento->toPlainText().contains(QStringLiteral("Rd = Qlim")));
    const QFontMetricsF metriche(documento->font());
    QCOMPARE(metriche.horizontalAdvance(QStringLiteral("iiiiiiiiii")),
             metriche.horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
}

// B 2, L 3: eB 0.25 and eL 0.4 are each inside their middle thirds, together outside the
// kern (0.25/2 + 0.4/3 = 0.258 > 1/6); eB 0.1 and eL 0.2 are inside it (0.117).
void TestFormVerifica::nocciolo_data() {
    QTest::addColumn<QByteArray>("carichi");
    QTest::addColumn<QString>("avvisi");
    QTest::newRow("outside the kern")
        << QByteArray("0.25\r\n0.4\r\n0\r\n0\r\n0\r\n0\r\n")
        << QStringLiteral("Attenzione: con le due eccentricità insieme la risultante è fuori dal "
                          "nocciolo centrale (eB/B + eL/L > 1/6): parte della base non è "
                          "compressa.");
    QTest::newRow("inside the kern")
        << QByteArray("0.1\r\n0.2\r\n0\r\n0\r\n0\r\n0\r\n") << QString();
}

void TestFormVerifica::nocciolo() {
    QFETCH(QByteArray, carichi);
    QFETCH(QString, avvisi);
    mettiDati("1800\r\n30\r\n0\r\n", carichi);
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "10000"));
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY(!cella(&f, 0, 0).isEmpty());
    QCOMPARE(testoCome(&f, "avvisi"), avvisi);
}

// "Stampa" and "Salva PDF…" verify first: a box that is not a number is named, and nothing
// is written, nor a file asked for.
void TestFormVerifica::primaDellaVerifica() {
    mettiDati();
    FormVerifica f;
    f.show();
    bool chiesto = false;
    f.sceltaPdf = [&](QWidget*) {
        chiesto = true;
        return QStringLiteral("uscita.pdf");
    };
    QVERIFY(digita(&f, "G1k", "abc"));
    QVERIFY(premi(&f, "Stampa"));
    QVERIFY(premi(&f, "Salva PDF"));
    QCOMPARE(registro_->messaggi().size(), 2);
    for (const QString& detto : registro_->messaggi()) {
        QVERIFY2(detto.contains(QStringLiteral("«G1k")), qPrintable(detto));
    }
    QVERIFY(!chiesto);
    QVERIFY(!QFile::exists(nomeReportVerifica));
    QVERIFY(!QFile::exists("uscita.pdf"));
    QVERIFY(!QFile::exists("verifica.dat"));
}

// Once a box or a check box changes, the results on screen say that they are of other data,
// until "Verifica"; a box typed back as it was makes them true again.
void TestFormVerifica::risultatiSuperati() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    const QString superati =
        QStringLiteral("I risultati non corrispondono più ai dati: premere \"Verifica\".");
    const auto* tabella = controllo<QTableWidget>(&f, "tabella");
    const auto* documento = controllo<QPlainTextEdit>(&f, "documento");
    const QString esito = testoCome(&f, "esito");
    QVERIFY(esito.startsWith(QStringLiteral("VERIFICATA")));
    QVERIFY(tabella->isEnabled());
    QVERIFY(!documento->toPlainText().contains(superati));

    QVERIFY(digita(&f, "G1k", "600000"));
    QCOMPARE(testoCome(&f, "esito"), superati);
    QVERIFY(!tabella->isEnabled());
    QVERIFY(documento->toPlainText().startsWith(superati));
    // Still there to compare with.
    QCOMPARE(cella(&f, 0, 3), QStringLiteral("133133.34"));
    QVERIFY(digita(&f, "G1k", "20000"));
    QCOMPARE(testoCome(&f, "esito"), esito);
    QVERIFY(tabella->isEnabled());
    QVERIFY(!documento->toPlainText().contains(superati));

    controllo<QCheckBox>(&f, "attritoDelTerreno")->click();
    QCOMPARE(testoCome(&f, "esito"), superati);
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY(testoCome(&f, "esito").startsWith(QStringLiteral("VERIFICATA")));
    QVERIFY(tabella->isEnabled());
    QVERIFY(registro_->messaggi().isEmpty());
}

// "Verifica" reads the three data files as they are now, shows them, and verifies as a
// window opened afresh does.
void TestFormVerifica::fileDatiRiletti() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    const QString prima = cella(&f, 0, 7);
    mettiDati("1800\r\n30\r\n0\r\n", "0.4\r\n0.2\r\n2000\r\n20000\r\n0\r\n0\r\n");
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(testo(&f, "eB"), QStringLiteral("0.4"));
    FormVerifica riaperta;
    riaperta.show();
    QVERIFY(premi(&riaperta, "Verifica"));
    QVERIFY(registro_->messaggi().isEmpty());
    QVERIFY(cella(&riaperta, 0, 7) != prima);
    for (int colonna = 1; colonna < 9; ++colonna) {
        QCOMPARE(cella(&f, 0, colonna), cella(&riaperta, 0, colonna));
    }
    QCOMPARE(testoCome(&f, "esito"), testoCome(&riaperta, "esito"));
}

void TestFormVerifica::rifiutoSvuota_data() {
    QTest::addColumn<QString>("qk");
    QTest::newRow("a word") << QStringLiteral("abc");
    QTest::newRow("infinity") << QStringLiteral("inf");
    QTest::newRow("not a number") << QStringLiteral("nan");
}

// A refused "Verifica" leaves no result of other boxes on screen, and nothing to print or save.
void TestFormVerifica::rifiutoSvuota() {
    QFETCH(QString, qk);
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY(!cella(&f, 0, 3).isEmpty());
    QVERIFY(digita(&f, "Qk", qk));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    QVERIFY2(registro_->messaggi().first().contains(QStringLiteral("«Qk")),
             qPrintable(registro_->messaggi().first()));
    QVERIFY(!f.risultato());
    for (int colonna = 0; colonna < 9; ++colonna) {
        QCOMPARE(cella(&f, 0, colonna), QString());
    }
    QCOMPARE(testoCome(&f, "esito"), QString());
    QCOMPARE(controllo<QPlainTextEdit>(&f, "documento")->toPlainText(), QString());
    bool chiesto = false;
    f.sceltaPdf = [&](QWidget*) {
        chiesto = true;
        return QStringLiteral("uscita.pdf");
    };
    QVERIFY(premi(&f, "Stampa"));
    QVERIFY(premi(&f, "Salva PDF"));
    QCOMPARE(registro_->messaggi().size(), 3);
    QVERIFY(!chiesto);
    QVERIFY(!QFile::exists(nomeReportVerifica));
}

// "verifica.dat" cannot be replaced (a folder has its name): the verification is shown all
// the same, and the message says what was not saved and why.
void TestFormVerifica::salvataggioFallito() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(QDir().mkdir("verifica.dat"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    const QString detto = registro_->messaggi().first();
    QVERIFY2(detto.startsWith(QStringLiteral("Il file \"verifica.dat\" non è stato salvato: ")),
             qPrintable(detto));
    QVERIFY(f.risultato());
    QCOMPARE(cella(&f, 0, 3), QStringLiteral("133133.34"));
    QCOMPARE(testoCome(&f, "esito"), QStringLiteral("VERIFICATA (combinazione più gravosa: 1)"));
}

enum class Chiusura { chiudi, esc, cornice };
Q_DECLARE_METATYPE(Chiusura)
Q_DECLARE_METATYPE(Risposta)

void TestFormVerifica::chiusura_data() {
    QTest::addColumn<Chiusura>("come");
    QTest::addColumn<Risposta>("risposta");
    for (const auto& [nome, come] : {std::pair{"Chiudi", Chiusura::chiudi},
                                     {"Esc", Chiusura::esc},
                                     {"frame", Chiusura::cornice}}) {
        for (const auto& [parola, risposta] : {std::pair{"Salva", Risposta::salva},
                                               {"Non salvare", Risposta::nonSalvare},
                                               {"Annulla", Risposta::annulla}}) {
            QTest::addRow("%s, %s", nome, parola) << come << risposta;
        }
    }
}

// A box typed and not saved: closing asks, and does what the answer says.
void TestFormVerifica::chiusura() {
    QFETCH(Chiusura, come);
    QFETCH(Risposta, risposta);
    mettiDati();
    QPointer<FormVerifica> f = new FormVerifica;
    f->show();
    f->activateWindow(); // Esc is the window's shortcut
    QVERIFY(QTest::qWaitForWindowActive(f));
    QVERIFY(digita(f, "G1k", "1234"));
    registro_->rispondi(risposta);
    switch (come) {
    case Chiusura::chiudi:
        QVERIFY(premi(f, "Chiudi"));
        break;
    case Chiusura::esc:
        QTest::keyClick(controllo<QLineEdit>(f, "G1k"), Qt::Key_Escape);
        break;
    case Chiusura::cornice:
        f->close();
        break;
    }
    eseguiEliminazioni();
    QCOMPARE(registro_->messaggi(), QStringList{QStringLiteral("Salvare i dati della verifica?")});
    QCOMPARE(registro_->finestre(), QStringList{QStringLiteral("FormVerifica")});
    QCOMPARE(f.isNull(), risposta != Risposta::annulla);
    QCOMPARE(QFile::exists("verifica.dat"), risposta == Risposta::salva);
    if (risposta == Risposta::salva) {
        QVERIFY(contenuto("verifica.dat").contains("\r\nG1k=1234\r\n"));
    }
    if (f) {
        QVERIFY(f->isVisible());
        QCOMPARE(testo(f, "G1k"), QStringLiteral("1234"));
        delete f;
    }
}

// Nothing typed since "verifica.dat" was read or saved: closing asks nothing.
void TestFormVerifica::chiusuraSenzaModifiche() {
    mettiDati();
    QPointer<FormVerifica> f = new FormVerifica;
    f->show();
    QVERIFY(premi(f, "Chiudi"));
    eseguiEliminazioni();
    QVERIFY(!f);
    f = new FormVerifica;
    f->show();
    QVERIFY(digita(f, "G1k", "1234"));
    QVERIFY(premi(f, "Verifica"));
    QVERIFY(premi(f, "Chiudi"));
    eseguiEliminazioni();
    QVERIFY(!f);
    QVERIFY(registro_->messaggi().isEmpty());
}

// "Salva" that cannot save keeps the window with what was typed, and tells why.
void TestFormVerifica::chiusuraSalvataggioFallito() {
    mettiDati();
    QPointer<FormVerifica> f = new FormVerifica;
    f->show();
    QVERIFY(digita(f, "G1k", "1234"));
    QVERIFY(QDir().mkdir("verifica.dat"));
    registro_->rispondi(Risposta::salva);
    QVERIFY(premi(f, "Chiudi"));
    eseguiEliminazioni();
    QVERIFY(f && f->isVisible());
    QCOMPARE(registro_->messaggi().size(), 2);
    QVERIFY2(registro_->messaggi()[1].startsWith(
                 QStringLiteral("Il file \"verifica.dat\" non è stato salvato: ")),
             qPrintable(registro_->messaggi()[1]));
    QCOMPARE(testo(f, "G1k"), QStringLiteral("1234"));
    // A box that is not a number is not saved as some other number: named, kept.
    QVERIFY(QDir().rmdir("verifica.dat"));
    QVERIFY(digita(f, "G1k", "12x"));
    registro_->svuota();
    registro_->rispondi(Risposta::salva);
    QVERIFY(premi(f, "Chiudi"));
    eseguiEliminazioni();
    QVERIFY(f && f->isVisible());
    QCOMPARE(registro_->messaggi().size(), 2);
    QVERIFY(registro_->messaggi()[1].contains(QStringLiteral("«G1k")));
    QVERIFY(!QFile::exists("verifica.dat"));
    delete f;
}

void TestFormVerifica::azioneNegativa() {
    mettiDati();
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "HG2k", "-5"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    QVERIFY2(registro_->messaggi().first().contains(QStringLiteral("azione caratteristica è "
                                                                   "negativa")),
             qPrintable(registro_->messaggi().first()));
    QVERIFY(!f.risultato());
    QVERIFY(cella(&f, 0, 1).isEmpty());
}

// A damaged "verifica.dat" is said at once, with its line; the other boxes keep the file's values.
void TestFormVerifica::fileVerificaGuasto() {
    mettiDati();
    QVERIFY(scriviFile("verifica.dat", "progetto=a\r\nsito=b\r\ncommittente=c\r\n"
                                       "progettista=d\r\nG1k=dieci\r\nG2k=0\r\nQk=0\r\n"
                                       "HG1k=0\r\nHG2k=0\r\nHQk=0\r\npesoFondazione=calcolato\r\n"
                                       "pesoUnitario=2000\r\nattritoBase=phi\r\nadesione=0\r\n"));
    FormVerifica f;
    f.show();
    const QString avvisi = testoCome(&f, "avvisi");
    QVERIFY2(avvisi.contains(QStringLiteral("riga 5 (G1k, «G1k permanenti strutturali, verticali "
                                            "(daN)»): \"dieci\" non è un numero scritto per "
                                            "intero")),
             qPrintable(avvisi));
    QCOMPARE(testo(&f, "progetto"), QStringLiteral("a"));
    QCOMPARE(testo(&f, "G1k"), QStringLiteral("dieci"));
}

// Notepad's byte order mark, a value with a unit, a negative action: each bad line is told at
// the opening with its cause, every good line is kept, and "Verifica" saves no default over a
// bad one: it names the box until the user corrects it.
void TestFormVerifica::righeGuasteDelFile() {
    mettiDati();
    const QByteArray bytes = "\xEF\xBB\xBFprogetto=Capannone\r\nsito=b\r\ncommittente=c\r\n"
                             "progettista=d\r\nG1k=2.5m\r\nG2k=-5\r\nQk=10000\r\nHG1k=1000\r\n"
                             "HG2k=500\r\nHQk=1500\r\npesoFondazione=calcolato\r\n"
                             "pesoUnitario=2000\r\nattritoBase=25\r\nadesione=300\r\n";
    QVERIFY(scriviFile("verifica.dat", bytes));
    FormVerifica f;
    f.show();
    const QString avvisi = testoCome(&f, "avvisi");
    const QStringList righe = avvisi.split(u'\n');
    QCOMPARE(righe.size(), 4);
    QCOMPARE(righe[1],
             QStringLiteral("riga 5 (G1k, «G1k permanenti strutturali, verticali (daN)»): "
                            "\"2.5m\" non è un numero scritto per intero"));
    QCOMPARE(righe[2], QStringLiteral("riga 6 (G2k, «G2k permanenti non strutturali, verticali "
                                      "(daN)»): -5 è negativo"));
    QCOMPARE(testo(&f, "progetto"), QStringLiteral("Capannone"));
    QCOMPARE(testo(&f, "G1k"), QStringLiteral("2.5m"));
    QCOMPARE(testo(&f, "G2k"), QStringLiteral("-5"));
    QCOMPARE(testo(&f, "Qk"), QStringLiteral("10000"));
    QCOMPARE(testo(&f, "attritoBase"), QStringLiteral("25"));
    QVERIFY(registro_->messaggi().isEmpty());

    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    QVERIFY2(registro_->messaggi().first().contains(
                 QStringLiteral("«G1k permanenti strutturali, verticali (daN)»")),
             qPrintable(registro_->messaggi().first()));
    QCOMPARE(contenuto("verifica.dat"), bytes);
    QVERIFY(!f.risultato());
}

void TestFormVerifica::frasiDelleRighe_data() {
    QTest::addColumn<QByteArray>("da"); // a line of the example's file, replaced by `a`
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QString>("frase"); // the avvisi's line
    QTest::newRow("no name") << QByteArray("sito=b") << QByteArray("Bergamo")
                             << "riga 2: \"Bergamo\" non ha la forma nome=valore ed è ignorata";
    QTest::newRow("a name not of the file")
        << QByteArray("sito=b") << QByteArray("luogo=Bergamo")
        << "riga 2: \"luogo\" non è un nome di questo file; la riga è ignorata, e \"Verifica\" "
           "non la salva";
    QTest::newRow("a name twice") << QByteArray("sito=b") << QByteArray("progetto=x")
                                  << "riga 2 (progetto, «Progetto»): ripete il nome della riga 1; "
                                     "conta la prima, questa è ignorata";
    QTest::newRow("beyond the double range")
        << QByteArray("HQk=0") << QByteArray("HQk=1e999")
        << "riga 10 (HQk, «HQk variabili, orizzontali (daN)»): \"1e999\" è un numero troppo "
           "grande per il calcolo";
    QTest::newRow("an angle beyond its limits")
        << QByteArray("attritoBase=phi") << QByteArray("attritoBase=95")
        << "riga 13 (attritoBase, «Attrito alla base δ (°)»): 95 è fuori dai limiti: deve essere "
           "almeno 0 e minore di 90";
    QTest::newRow("a line missing") << QByteArray("adesione=0\r\n") << QByteArray()
                                    << "nessuna riga per «Adesione alla base ca (daN/m²)»: mostra "
                                       "il valore iniziale";
    QTest::newRow("a long text cut short")
        << QByteArray("G1k=0") << "G1k=" + QByteArray(40, '7') + "x"
        << "riga 5 (G1k, «G1k permanenti strutturali, verticali (daN)»): \"" + QString(30, u'7') +
               "…\" non è un numero scritto per intero";
}

// Each kind of bad line said in its own words, with its line and its box.
void TestFormVerifica::frasiDelleRighe() {
    QFETCH(QByteArray, da);
    QFETCH(QByteArray, a);
    QFETCH(QString, frase);
    mettiDati();
    QByteArray bytes = "progetto=a\r\nsito=b\r\ncommittente=c\r\nprogettista=d\r\nG1k=0\r\n"
                       "G2k=0\r\nQk=0\r\nHG1k=0\r\nHG2k=0\r\nHQk=0\r\n"
                       "pesoFondazione=calcolato\r\npesoUnitario=2000\r\nattritoBase=phi\r\n"
                       "adesione=0\r\n";
    QVERIFY(bytes.contains(da));
    QVERIFY(scriviFile("verifica.dat", bytes.replace(da, a)));
    FormVerifica f;
    f.show();
    const QStringList righe = testoCome(&f, "avvisi").split(u'\n');
    QCOMPARE(righe.value(0), QStringLiteral("Il file \"verifica.dat\" è stato letto, ma non del "
                                            "tutto:"));
    QCOMPARE(righe.value(1), frase);
}

// A pipe named "verifica.dat" is never opened, which would hold the program until someone
// wrote into it: the window opens with the initial values and says why.
void TestFormVerifica::fileVerificaSpeciale() {
#ifdef Q_OS_WIN
    QSKIP("named pipes in a folder are POSIX");
#else
    mettiDati();
    QVERIFY(mkfifo("verifica.dat", 0644) == 0);
    FormVerifica f;
    f.show();
    QVERIFY2(testoCome(&f, "avvisi")
                 .startsWith(QStringLiteral(
                     "Il file \"verifica.dat\" non si può leggere: nella cartella di "
                     "lavoro c'è un file speciale (una pipe o un dispositivo) con "
                     "questo nome.")),
             qPrintable(testoCome(&f, "avvisi")));
    QCOMPARE(testo(&f, "G1k"), QStringLiteral("0"));
    QCOMPARE(testo(&f, "pesoUnitario"), QStringLiteral("2000"));
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY2(registro_->messaggi().value(0).contains(QStringLiteral("file speciale")),
             qPrintable(registro_->messaggi().value(0)));
    QVERIFY(!QFileInfo("verifica.dat").isFile());
#endif
}

// "Verifiche", before "Fine" with its own mnemonic, opens one window however often it is
// chosen; "Chiudi" unloads it and the next choice reads the files afresh; "Fine" ends it.
void TestFormVerifica::dalMenu() {
    mettiDati();
    Form1 principale;
    principale.show();
    const QList<QAction*> barra = principale.menuBar()->actions();
    QCOMPARE(barra.size(), 4);
    QCOMPARE(barra[2]->objectName(), QStringLiteral("mnuverifiche"));
    QCOMPARE(barra[2]->text(), QStringLiteral("&Verifiche"));
    QCOMPARE(barra[3]->objectName(), QStringLiteral("mnufine"));
    QVERIFY(scegli(&principale, "mnuverifiche"));
    FormVerifica* f = principale.formVerifica();
    QVERIFY(f && f->isVisible());
    QVERIFY(digita(f, "G1k", "1234"));
    QVERIFY(scegli(&principale, "mnuverifiche"));
    QCOMPARE(principale.formVerifica(), f);
    QCOMPARE(testo(f, "G1k"), QStringLiteral("1234"));
    QCOMPARE(principale.findChildren<FormVerifica*>().size(), 1);
    registro_->rispondi(Risposta::nonSalvare);
    QVERIFY(premi(f, "Chiudi"));
    QCOMPARE(registro_->messaggi(), QStringList{QStringLiteral("Salvare i dati della verifica?")});
    eseguiEliminazioni();
    QVERIFY(!principale.formVerifica());
    QVERIFY(scegli(&principale, "mnuverifiche"));
    QCOMPARE(testo(principale.formVerifica(), "G1k"), QStringLiteral("0"));
    // Esc is "Chiudi" too.
    QTest::keyClick(controllo<QLineEdit>(principale.formVerifica(), "G1k"), Qt::Key_Escape);
    eseguiEliminazioni();
    QVERIFY(!principale.formVerifica());
    QVERIFY(scegli(&principale, "mnuverifiche"));
    QVERIFY(scegli(&principale, "mnufine"));
    QVERIFY(!principale.formVerifica());
}

// On the 1280 x 720 screen that test_formverifica_schermo configures: the window and its
// frame on the screen, every column of the results in view without scrolling.
void TestFormVerifica::schermoPiccolo() {
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1280, 720)) {
        QSKIP("needs the 1280 x 720 screen of test_formverifica_schermo");
    }
    mettiDati();
    FormVerifica f;
    // Where Qt on Windows puts it, centred on the small main window at the screen's corner.
    f.move(-356, -48);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    const QRect schermo = f.screen()->availableGeometry();
    QVERIFY2(schermo.contains(f.frameGeometry()),
             qPrintable(QStringLiteral("frame %1 x %2 at %3, %4")
                            .arg(f.frameGeometry().width())
                            .arg(f.frameGeometry().height())
                            .arg(f.frameGeometry().x())
                            .arg(f.frameGeometry().y())));
    const auto* scorrimento = controllo<QScrollArea>(&f, "scorrimento");
    QVERIFY(scorrimento);
    QVERIFY(!scorrimento->horizontalScrollBar()->isVisible());
    const auto* t = controllo<QTableWidget>(&f, "tabella");
    QVERIFY(t && t->isVisible());
    QVERIFY(!t->horizontalScrollBar()->isVisible());
    const QWidget* vista = scorrimento->viewport();
    const QRect tabellaInVista(t->mapTo(vista, QPoint(0, 0)), t->size());
    QVERIFY2(vista->rect().contains(tabellaInVista),
             qPrintable(QStringLiteral("table from x %1 to %2, window's view %3 wide")
                            .arg(tabellaInVista.left())
                            .arg(tabellaInVista.right())
                            .arg(vista->width())));
    for (int c = 0; c < t->columnCount(); ++c) {
        const int inizio = t->columnViewportPosition(c);
        QVERIFY2(inizio >= 0 && inizio + t->columnWidth(c) <= t->viewport()->width(),
                 qPrintable(t->horizontalHeaderItem(c)->text()));
    }
    QCOMPARE(cella(&f, 0, 8), QStringLiteral("VERIFICATA (più gravosa)"));
}

// The report is a tab away, by keyboard alone.
void TestFormVerifica::relazioneDaTastiera() {
    mettiDati();
    FormVerifica f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    const auto* documento = controllo<QPlainTextEdit>(&f, "documento");
    QVERIFY(!documento->isVisible());
    QTest::keyClick(controllo<QLineEdit>(&f, "G1k"), Qt::Key_E, Qt::AltModifier);
    QVERIFY(documento->isVisible());
    QVERIFY(documento->toPlainText().contains(QStringLiteral("Pagina 3 di 3")));
    QVERIFY(!controllo<QTableWidget>(&f, "tabella")->isVisible());
    QTest::keyClick(controllo<QLineEdit>(&f, "G1k"), Qt::Key_U, Qt::AltModifier);
    QVERIFY(controllo<QTableWidget>(&f, "tabella")->isVisible());
}

// The older windows' family, found through the same substitutes, at the system's size: the
// system's own face may be a serif (Wine's is).
void TestFormVerifica::carattereDelleAltreFinestre() {
    mettiDati();
    FormVerifica f;
    f.show();
    const QStringList sostituti = QFont::substitutes(QString::fromLatin1(famigliaCaratteri));
    QVERIFY(!sostituti.isEmpty());
    QCOMPARE(f.font().pointSizeF(), QApplication::font().pointSizeF());
    // Every text but the report's, which is fixed-pitch.
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(w) && !qobject_cast<const QLineEdit*>(w) &&
            !qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QTableWidget*>(w) &&
            !qobject_cast<const QHeaderView*>(w)) {
            continue;
        }
        const QString famiglia = QFontInfo(w->font()).family();
        QVERIFY2(sostituti.contains(famiglia, Qt::CaseInsensitive),
                 qPrintable(w->objectName() + u' ' + famiglia));
    }
}

// δ 45° on a soil of φ 30° would resist sliding 1.73 times more than the soil: refused with
// its sentence, nothing shown as verified.
void TestFormVerifica::attritoBaseOltrePhi() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(digita(&f, "attritoBase", "45"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(),
             QStringList{fraseRifiutoVerifica(RifiutoVerifica::attritoBaseOltrePhi)});
    QVERIFY(!f.risultato());
    QCOMPARE(cella(&f, 0, 8), QString());
    registro_->svuota();
    QVERIFY(digita(&f, "attritoBase", "30"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(), QStringList());
    QVERIFY(f.risultato());
}

namespace {

// The results table's cells, row by row.
QStringList celle(const QWidget* f) {
    const auto* t = controllo<QTableWidget>(f, "tabella");
    QStringList testi;
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int c = 0; c < t->columnCount(); ++c) {
            testi.append(cella(f, r, c));
        }
    }
    return testi;
}

} // namespace

// The comma is a decimal separator as the point is: the same values typed either way verify
// alike and save the same bytes, the point in the file.
void TestFormVerifica::virgolaDecimale() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(premi(&f, "Verifica"));
    const QByteArray salvato = contenuto("verifica.dat");
    const QStringList risultati = celle(&f);
    QVERIFY(!risultati.first().isEmpty());
    for (const auto& [nome, valore] : {std::pair{"G1k", "20000,0"},
                                       {"Qk", "10000,00"},
                                       {"HG2k", "500,0"},
                                       {"adesione", "300,0000"},
                                       {"attritoBase", "25,0"}}) {
        QVERIFY2(digita(&f, QString::fromLatin1(nome), QString::fromLatin1(valore)), nome);
    }
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY2(registro_->messaggi().isEmpty(), qPrintable(registro_->messaggi().join(u'\n')));
    QCOMPARE(contenuto("verifica.dat"), salvato);
    QCOMPARE(celle(&f), risultati);

    QVERIFY(digita(&f, "G1k", "20000,5"));
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY(registro_->messaggi().isEmpty());
    QVERIFY(f.risultato());
    QVERIFY(contenuto("verifica.dat").contains("\r\nG1k=20000.5\r\n"));
}

void TestFormVerifica::numeroAmbiguo_data() {
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("riga"); // of the message
    QTest::newRow("20.000") << "G1k"
                            << "20.000"
                            << "«G1k permanenti strutturali, verticali (daN)»: \"20.000\" si può "
                               "leggere 20 o 20000: scrivere 20000 oppure 20,0";
    QTest::newRow("1.500") << "HQk"
                           << "1.500"
                           << "«HQk variabili, orizzontali (daN)»: \"1.500\" si può leggere 1,5 o "
                              "1500: scrivere 1500 oppure 1,5";
    QTest::newRow("2,500") << "adesione"
                           << "2,500"
                           << "«Adesione alla base ca (daN/m²)»: \"2,500\" si può leggere 2,5 o "
                              "2500: scrivere 2500 oppure 2,5";
    // 1,234 itself would be ambiguous: a zero more makes it decimal.
    QTest::newRow("1.234") << "Qk"
                           << "1.234"
                           << "«Qk variabili, verticali (daN)»: \"1.234\" si può leggere 1,234 o "
                              "1234: scrivere 1234 oppure 1,2340";
    QTest::newRow("2 5") << "Qk"
                         << "2 5"
                         << "«Qk variabili, verticali (daN)»: \"2 5\" ha uno spazio tra le cifre: "
                            "scrivere il numero senza spazi";
    QTest::newRow("inf") << "G2k"
                         << "inf"
                         << "«G2k permanenti non strutturali, verticali (daN)»: \"inf\" non è un "
                            "numero";
    QTest::newRow("1e400") << "G1k"
                           << "1e400"
                           << "«G1k permanenti strutturali, verticali (daN)»: \"1e400\" è un "
                              "numero troppo grande (o troppo vicino a zero) per il calcolo";
    QTest::newRow("nan") << "HG1k"
                         << "nan"
                         << "«HG1k permanenti strutturali, orizzontali (daN)»: \"nan\" non è un "
                            "numero";
}

// A number an Italian engineer could mean otherwise is not guessed: the box is named with
// what it could mean, nothing is saved or verified.
void TestFormVerifica::numeroAmbiguo() {
    QFETCH(QString, casella);
    QFETCH(QString, scritto);
    QFETCH(QString, riga);
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(digita(&f, casella, scritto));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    const QString messaggio = QString(registro_->messaggi().first()).replace(QChar::Nbsp, u' ');
    QVERIFY2(messaggio.split(u'\n').contains(riga), qPrintable(messaggio));
    QVERIFY2(!messaggio.contains(QStringLiteral("è il punto")), qPrintable(messaggio));
    // Not a number: how one is written, either separator.
    QCOMPARE(messaggio.contains(QStringLiteral("per i decimali la virgola o il punto")),
             riga.endsWith(QStringLiteral("non è un numero")));
    QVERIFY(!f.risultato());
    QVERIFY(cella(&f, 0, 1).isEmpty());
    QVERIFY(!QFile::exists("verifica.dat"));
}

// An action beyond the largest the window takes is refused by its box; the largest itself
// prints every figure in full, with no stray bytes.
void TestFormVerifica::valoriEnormi() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(digita(&f, "G1k", "1e61"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    QVERIFY2(QString(registro_->messaggi().first())
                 .replace(QChar::Nbsp, u' ')
                 .contains(QStringLiteral("«G1k permanenti strutturali, verticali (daN)»: "
                                          "\"1e61\" supera il massimo accettato, 100000000 "
                                          "daN")),
             qPrintable(registro_->messaggi().first()));
    QVERIFY(!f.risultato());
    QVERIFY(!QFile::exists("verifica.dat"));

    // The largest vertical actions and weight, horizontal ones a tenth of them.
    controllo<QCheckBox>(&f, "pesoCalcolato")->setChecked(false);
    for (const auto& [azione, valore] : {std::pair{"G1k", "1e8"},
                                         {"G2k", "1e8"},
                                         {"Qk", "1e8"},
                                         {"HG1k", "1e7"},
                                         {"HG2k", "1e7"},
                                         {"HQk", "1e7"},
                                         {"pesoFondazione", "1e8"}}) {
        QVERIFY(digita(&f, QString::fromLatin1(azione), QString::fromLatin1(valore)));
    }
    QVERIFY(premi(&f, "Verifica"));
    QVERIFY(f.risultato());
    const QRegularExpression numero(QStringLiteral("^-?[0-9]{1,16}([.,][0-9]{1,3})?$"));
    const int colonne = controllo<QTableWidget>(&f, "tabella")->columnCount();
    const QStringList risultati = celle(&f);
    for (int i = 0; i < risultati.size(); ++i) {
        // Every column but the combination's name and its outcome holds a number.
        if (i % colonne > 0 && i % colonne < colonne - 1) {
            QVERIFY2(numero.match(risultati[i]).hasMatch(), qPrintable(risultati[i]));
        }
    }
    QVERIFY(!testoCome(&f, "larghezzaMinima").contains(QChar(0)));
    const QString documento = controllo<QPlainTextEdit>(&f, "documento")->toPlainText();
    QVERIFY(!documento.contains(QChar(0)));
    // Each value in daN and in kN within its column.
    for (const QString& r : documento.split(u'\n')) {
        if (r.contains(QStringLiteral(" daN "))) {
            QVERIFY2(r.size() <= colonneReport, qPrintable(r));
        }
    }
}

// phi 0 with the short-term check ticked, cu 2000 typed: the drained rows say they were not
// run, the undrained rows follow with the ratios worked with bc in test_verifica (G1k 30000,
// HG1k 2000, no weight: 1.16938366663847, 0.899525897414207, 0.238333333333333); the
// document has its heading. A water table typed above the surface names its box.
void TestFormVerifica::breveTermineAPhiNullo() {
    mettiDati("1800\r\n0\r\n0\r\n", "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    FormVerifica f;
    f.show();
    QVERIFY(digita(&f, "G1k", "30000"));
    QVERIFY(digita(&f, "HG1k", "2000"));
    controllo<QCheckBox>(&f, "pesoCalcolato")->setChecked(false);
    QVERIFY(digita(&f, "pesoFondazione", "0"));
    QVERIFY(controllo<QLineEdit>(&f, "cu")->isReadOnly());
    controllo<QCheckBox>(&f, "nonDrenata")->setChecked(true);
    QVERIFY(!controllo<QLineEdit>(&f, "cu")->isReadOnly());
    QVERIFY(digita(&f, "cu", "2000"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi(), QStringList());
    const auto* tabella = controllo<QTableWidget>(&f, "tabella");
    QCOMPARE(tabella->rowCount(), 6);
    for (int riga = 0; riga < 3; ++riga) {
        QCOMPARE(cella(&f, riga, 8),
                 QStringLiteral("φ = 0: verifica a lungo termine non eseguita"));
    }
    QCOMPARE(cella(&f, 3, 0), QStringLiteral("1 portanza non drenata, V sfavorevoli"));
    QCOMPARE(cella(&f, 3, 7), QStringLiteral("1.169"));
    QCOMPARE(cella(&f, 3, 8), QStringLiteral("NON VERIFICATA (più gravosa)"));
    QCOMPARE(cella(&f, 4, 7), QStringLiteral("0.900"));
    QCOMPARE(cella(&f, 5, 7), QStringLiteral("0.238"));
    QVERIFY2(
        testoCome(&f, "esito")
            .startsWith(QStringLiteral("NON VERIFICATA (combinazione più gravosa: 1 non drenata)")),
        qPrintable(testoCome(&f, "esito")));
    // A screen reader hears the undrained check that governs, and the keyboard enters the
    // table on its row.
    QVERIFY(f.risultato());
    QCOMPARE(annuncioEsito(*f.risultato()),
             QStringLiteral("NON VERIFICATA (combinazione più gravosa: 1 non drenata). φ = 0: "
                            "verifica a lungo termine non eseguita. Combinazione 1 portanza non "
                            "drenata, V sfavorevoli: Ed/Rd 1.169"));
    auto* righe = controllo<QTableWidget>(&f, "tabella");
    righe->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(righe->currentRow(), 3);
    const auto* documento = controllo<QPlainTextEdit>(&f, "documento");
    QVERIFY(documento->toPlainText().contains(
        QStringLiteral("Breve termine (condizioni non drenate)")));
    QVERIFY(contenuto("verifica.dat")
                .endsWith("cu=2000\r\nVE=no\r\nHE=0\r\nMEB=0\r\nMEL=0\r\nkhk=0\r\npsi2=0.3\r\nsAmm="
                          "vuoto\r\nstrati=0\r\n"));

    controllo<QCheckBox>(&f, "faldaPresente")->setChecked(true);
    QVERIFY(digita(&f, "zw", "-1"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    QVERIFY2(registro_->messaggi().first().contains(QStringLiteral("profondità della falda zw")),
             qPrintable(registro_->messaggi().first()));
}

// A negative moment is refused by the verification's sentence, and the box it came from is
// named with its limit: six moment boxes share one sentence.
void TestFormVerifica::fuoriLimitiNominati() {
    mettiDati();
    FormVerifica f;
    f.show();
    digitaAzioni(&f);
    QVERIFY(digita(&f, "MQLk", "-5"));
    QVERIFY(premi(&f, "Verifica"));
    QCOMPARE(registro_->messaggi().size(), 1);
    const QStringList righe = registro_->messaggi().first().split(u'\n');
    QCOMPARE(righe.size(), 2);
    QCOMPARE(righe[1], QStringLiteral("«MQLk momento di Q lungo L (daN·m)»: -5 è negativo"));
    QVERIFY(!f.risultato());
}

ZOLBRENA_TEST_MAIN(TestFormVerifica)
#include "test_formverifica.moc"
