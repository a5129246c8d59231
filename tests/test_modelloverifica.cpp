#include "modelloverifica.h"
#include "prova_cartella.h"
#include "tavoladati.h"
#include "verifica_esempio.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// The worked example's files: B 2, L 3, D 1; eB 0.1, eL 0.2; gamma 1800, phi 30, c 0.
void mettiDati() {
    QVERIFY(scriviFile("fondaz.dat", "2\r\n3\r\n1\r\n"));
    QVERIFY(scriviFile("carichi.dat", "0.1\r\n0.2\r\n2000\r\n20000\r\n0\r\n0\r\n"));
    QVERIFY(scriviFile("terreno.dat", "1800\r\n30\r\n0\r\n"));
}

// Types `testo` in the box `nome`, turned on first by its check box where it has one; its row.
std::size_t digitaAcceso(ModelloVerifica& m, const char* nome, const QString& testo) {
    const std::size_t i = casella(nome);
    if (const char* scelta = caselle[i].attiva.scelta) {
        m.spunta(casella(scelta), caselle[i].attiva.spuntata);
    }
    m.digita(i, testo);
    return i;
}

// The example's "verifica.dat", as the window wrote it before it had a table.
const QByteArray fileEsempio = "progetto=Capannone Nembro\r\n"
                               "sito=Localit\xC3\xA0 Ca' Bianca\r\n"
                               "committente=Societ\xC3\xA0 Agricola Per\xC3\xB2\r\n"
                               "progettista=Ing. Zo\xC3\xAB Rossi\r\n"
                               "G1k=20000\r\n"
                               "G2k=5000\r\n"
                               "Qk=10000\r\n"
                               "HG1k=1000\r\n"
                               "HG2k=500\r\n"
                               "HQk=1500\r\n"
                               "pesoFondazione=12000.5\r\n"
                               "pesoUnitario=2500\r\n"
                               "attritoBase=phi\r\n"
                               "adesione=300\r\n";

void digita(ModelloVerifica& m, const char* nome, const char* testo) {
    m.digita(casella(nome), QString::fromUtf8(testo));
}

// The actions of the checks worked with bc in test_verifica, as digitaAzioni types them.
void digitaAzioni(ModelloVerifica& m) {
    for (const auto& [nome, valore] : {std::pair{"G1k", "20000"},
                                       {"G2k", "5000"},
                                       {"Qk", "10000"},
                                       {"HG1k", "1000"},
                                       {"HG2k", "500"},
                                       {"HQk", "1500"},
                                       {"adesione", "300"}}) {
        digita(m, nome, valore);
    }
    m.spunta(casella("attritoDelTerreno"), false);
    digita(m, "attritoBase", "25");
}

} // namespace

class TestModelloVerifica : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tavolaCompleta();
    void iniziali();
    void errori_data();
    void errori();
    void limitiComeIlCalcolo_data();
    void limitiComeIlCalcolo();
    void fileDiSempre();
    void ogniRigaTornaDalFile_data();
    void ogniRigaTornaDalFile();
    void fileGuasto();
    void paroleDelFile();
    void casellaSpenta();
    void verificaComeIlNucleo();
    void nonNumeriNonVerificano();
    void fileDiPrimaENuoveCaselle();
    void virgolaDecimale_data();
    void virgolaDecimale();
    void casellaRifiutata_data();
    void casellaRifiutata();
    void numeroDelFileSiRilegge();
    void attualeFinoAlCambio();
    void verificaRileggeIDati();
    void modificatoFinoAlSalvataggio();
    void rigaGuastaNonSiSalva_data();
    void rigaGuastaNonSiSalva();
    void fuoriLimitiDalFile_data();
    void fuoriLimitiDalFile();
    void fileDiPrima();
    void sismicaDalFileEDalleCaselle();

private:
    std::optional<CartellaDiLavoro> cartella_;
};

void TestModelloVerifica::init() {
    cartella_.emplace();
    QVERIFY(cartella_->valida());
}

void TestModelloVerifica::cleanup() {
    cartella_.reset();
}

// Every row can be told apart by a test, a screen reader and the file.
void TestModelloVerifica::tavolaCompleta() {
    QSet<QString> nomi;
    QSet<QString> chiavi;
    for (const CasellaDato& d : caselleDati) {
        nomi.insert(QString::fromLatin1(d.nome));
    }
    for (const Casella& c : caselle) {
        const QString nome = QString::fromLatin1(c.nome);
        QVERIFY2(!nome.isEmpty() && !nomi.contains(nome), c.nome);
        nomi.insert(nome);
        QVERIFY2(*c.etichetta && !etichettaCon(c).trimmed().isEmpty(), c.nome);
        QVERIFY2(*c.spiegazione, c.nome);
        if (c.tipo == TipoCasella::scelta) {
            QVERIFY2(!c.chiave, c.nome);
            continue;
        }
        const QString chiave = QString::fromLatin1(c.chiave);
        QVERIFY2(!chiave.isEmpty() && !chiavi.contains(chiave), c.nome);
        chiavi.insert(chiave);
    }
    QCOMPARE(chiavi.size(), qsizetype(numeroVoci));
    for (const VoceFile& v : vociFile) {
        QVERIFY2(chiavi.contains(QString::fromLatin1(v.nome)), v.nome);
    }
}

// Nothing saved yet: zero actions, 2000 daN/m3 (pesoUnitarioFondazione), the weight from the
// geometry (2·3·1·2000 = 12000) and the soil's friction (30) shown in their boxes, off.
void TestModelloVerifica::iniziali() {
    mettiDati();
    ModelloVerifica m;
    m.carica();
    QVERIFY(m.datiCompleti());
    QVERIFY(m.problemaFile());
    QCOMPARE(m.problemaFile()->guasto, GuastoVerifica::mancante);
    QCOMPARE(m.testo(casella("progetto")), QString());
    QCOMPARE(m.testo(casella("G1k")), QStringLiteral("0"));
    QCOMPARE(m.testo(casella("pesoUnitario")), QStringLiteral("2000"));
    QVERIFY(m.spuntata(casella("pesoCalcolato")));
    QVERIFY(m.spuntata(casella("attritoDelTerreno")));
    QVERIFY(!m.attiva(casella("pesoFondazione")));
    QVERIFY(!m.attiva(casella("attritoBase")));
    QVERIFY(m.attiva(casella("pesoUnitario")));
    QCOMPARE(m.mostrato(casella("pesoFondazione")), QStringLiteral("12000"));
    QCOMPARE(m.mostrato(casella("attritoBase")), QStringLiteral("30"));
    QVERIFY(m.errori().empty());
}

void TestModelloVerifica::errori_data() {
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("pesoCalcolato");
    QTest::addColumn<bool>("attritoDelTerreno");
    QTest::addColumn<int>("motivo"); // -1 for none
    const int nessuno = -1;
    const int nonNumero = int(MotivoCasella::nonNumero);
    const int fuori = int(MotivoCasella::fuoriLimiti);
    QTest::newRow("an action") << QByteArray("G1k") << "20000" << true << true << nessuno;
    QTest::newRow("an empty box is zero") << QByteArray("G2k") << "" << true << true << nessuno;
    QTest::newRow("zero action") << QByteArray("HG1k") << "0" << true << true << nessuno;
    QTest::newRow("comma separator") << QByteArray("G2k") << "5000,5" << true << true << nessuno;
    QTest::newRow("a word") << QByteArray("adesione") << "tre" << true << true << nonNumero;
    QTest::newRow("letters after the number")
        << QByteArray("Qk") << "10000 daN" << true << true << nonNumero;
    QTest::newRow("negative action") << QByteArray("HQk") << "-1" << true << true << fuori;
    QTest::newRow("negative adhesion")
        << QByteArray("adesione") << "-0.01" << true << true << fuori;
    QTest::newRow("negative unit weight")
        << QByteArray("pesoUnitario") << "-1" << true << true << fuori;
    QTest::newRow("unit weight not used: not bounded")
        << QByteArray("pesoUnitario") << "-1" << false << true << nessuno;
    QTest::newRow("unit weight not used, still kept: read")
        << QByteArray("pesoUnitario") << "x" << false << true << nonNumero;
    QTest::newRow("negative typed weight")
        << QByteArray("pesoFondazione") << "-5" << false << true << fuori;
    QTest::newRow("weight from the geometry: its box not read")
        << QByteArray("pesoFondazione") << "x" << true << true << nessuno;
    QTest::newRow("delta 0") << QByteArray("attritoBase") << "0" << true << false << nessuno;
    QTest::newRow("delta 89.99") << QByteArray("attritoBase") << "89.99" << true << false
                                 << nessuno;
    QTest::newRow("delta 90") << QByteArray("attritoBase") << "90" << true << false << fuori;
    QTest::newRow("delta below 0") << QByteArray("attritoBase") << "-0.5" << true << false << fuori;
    QTest::newRow("delta the soil's: its box not read")
        << QByteArray("attritoBase") << "x" << true << true << nessuno;
    // The seismic check is off here: its boxes are kept, so read, but not bounded; psi2 is
    // always bounded.
    QTest::newRow("khk 0,1") << QByteArray("khk") << "0,1" << true << true << nessuno;
    QTest::newRow("HE negative, not used: not bounded")
        << QByteArray("HE") << "-1" << true << true << nessuno;
    QTest::newRow("khk not used, still kept: read")
        << QByteArray("khk") << "zero" << true << true << nonNumero;
    QTest::newRow("VE not used: its box not read")
        << QByteArray("VE") << "x" << true << true << nessuno;
    QTest::newRow("psi2 1,5") << QByteArray("psi2") << "1,5" << true << true << fuori;
}

// A box's text is a value or an error that names that box, and no other.
void TestModelloVerifica::errori() {
    QFETCH(QByteArray, nome);
    QFETCH(QString, testo);
    QFETCH(bool, pesoCalcolato);
    QFETCH(bool, attritoDelTerreno);
    QFETCH(int, motivo);
    mettiDati();
    ModelloVerifica m;
    m.carica();
    m.spunta(casella("pesoCalcolato"), pesoCalcolato);
    m.spunta(casella("attritoDelTerreno"), attritoDelTerreno);
    m.digita(casella(nome.constData()), testo);
    const std::vector<ErroreCasella> e = m.errori();
    if (motivo < 0) {
        QVERIFY(e.empty());
        QVERIFY(m.datiVerifica());
        return;
    }
    QCOMPARE(e.size(), std::size_t{1});
    QCOMPARE(QString::fromLatin1(caselle[e[0].casella].nome), QString::fromLatin1(nome));
    QCOMPARE(int(e[0].motivo), motivo);
    QCOMPARE(m.datiVerifica().has_value(), !bloccante(e[0]));
}

void TestModelloVerifica::limitiComeIlCalcolo_data() {
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("rifiutato");
    QTest::newRow("action 0") << QByteArray("G2k") << "0" << false;
    QTest::newRow("action -0.001") << QByteArray("G2k") << "-0.001" << true;
    QTest::newRow("unit weight 0") << QByteArray("pesoUnitario") << "0" << false;
    QTest::newRow("unit weight -1") << QByteArray("pesoUnitario") << "-1" << true;
    QTest::newRow("weight 0") << QByteArray("pesoFondazione") << "0" << false;
    QTest::newRow("weight -1") << QByteArray("pesoFondazione") << "-1" << true;
    QTest::newRow("delta 0") << QByteArray("attritoBase") << "0" << false;
    QTest::newRow("delta 30, the soil's phi") << QByteArray("attritoBase") << "30" << false;
    QTest::newRow("delta 90") << QByteArray("attritoBase") << "90" << true;
    QTest::newRow("delta -0.1") << QByteArray("attritoBase") << "-0.1" << true;
    QTest::newRow("adhesion 0") << QByteArray("adesione") << "0" << false;
    QTest::newRow("adhesion -1") << QByteArray("adesione") << "-1" << true;
    QTest::newRow("moment 0") << QByteArray("MQLk") << "0" << false;
    QTest::newRow("moment -0.001") << QByteArray("MG1Bk") << "-0.001" << true;
    QTest::newRow("zw 0, the surface") << QByteArray("zw") << "0" << false;
    QTest::newRow("zw -0.01") << QByteArray("zw") << "-0.01" << true;
    QTest::newRow("gammaSat 981, the water's") << QByteArray("gammaSat") << "981" << true;
    QTest::newRow("gammaSat 981.5") << QByteArray("gammaSat") << "981.5" << false;
    QTest::newRow("cu 0") << QByteArray("cu") << "0" << true;
    QTest::newRow("cu 0.001") << QByteArray("cu") << "0.001" << false;
    QTest::newRow("VE 0") << QByteArray("VE") << "0" << false;
    QTest::newRow("VE -0.001") << QByteArray("VE") << "-0.001" << true;
    QTest::newRow("HE -1") << QByteArray("HE") << "-1" << true;
    QTest::newRow("MEB -0.001") << QByteArray("MEB") << "-0.001" << true;
    QTest::newRow("MEL 0") << QByteArray("MEL") << "0" << false;
    QTest::newRow("MEL -2,5") << QByteArray("MEL") << "-2,5" << true;
    QTest::newRow("khk 0") << QByteArray("khk") << "0" << false;
    QTest::newRow("khk -0.01") << QByteArray("khk") << "-0.01" << true;
    QTest::newRow("psi2 0") << QByteArray("psi2") << "0" << false;
    QTest::newRow("psi2 1") << QByteArray("psi2") << "1" << false;
    QTest::newRow("psi2 -0.01") << QByteArray("psi2") << "-0.01" << true;
    QTest::newRow("psi2 1,01") << QByteArray("psi2") << "1,01" << true;
}

// The table's limits are where the verification refuses its inputs: the box is named before
// the checks refuse, and never a value they take.
void TestModelloVerifica::limitiComeIlCalcolo() {
    QFETCH(QByteArray, nome);
    QFETCH(QString, testo);
    QFETCH(bool, rifiutato);
    mettiDati();
    ModelloVerifica m;
    m.carica();
    const std::size_t i = digitaAcceso(m, nome.constData(), testo);
    QVERIFY(m.attiva(i));
    const std::vector<ErroreCasella> e = m.errori();
    const bool nominata = std::any_of(e.begin(), e.end(), [i](const ErroreCasella& x) {
        return x.casella == i && x.motivo == MotivoCasella::fuoriLimiti;
    });
    QCOMPARE(nominata, rifiutato);
    QCOMPARE(verifica(m.dati(), *m.datiVerifica()).rifiuto != RifiutoVerifica::nessuno, rifiutato);
}

// The example typed in the boxes writes the bytes the window wrote before its table: the
// order, the keys, the numbers as testonum writes them, CR LF, the word of the soil's friction.
void TestModelloVerifica::fileDiSempre() {
    mettiDati();
    ModelloVerifica m;
    m.carica();
    for (const auto& [nome, valore] : {std::pair{"progetto", "Capannone Nembro"},
                                       {"sito", "Località Ca' Bianca"},
                                       {"committente", "Società Agricola Però"},
                                       {"progettista", "Ing. Zoë Rossi"},
                                       {"G1k", "20000"},
                                       {"G2k", "5000"},
                                       {"Qk", "10000"},
                                       {"HG1k", "1000"},
                                       {"HG2k", "500"},
                                       {"HQk", "1500"},
                                       {"pesoUnitario", "2500"},
                                       {"adesione", "300"}}) {
        digita(m, nome, valore);
    }
    m.spunta(casella("pesoCalcolato"), false);
    digita(m, "pesoFondazione", "12000.50");
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    // The lines added since follow, at their initial values: no moment, no water table, no
    // short-term check, no seismic combination, psi2 of a dwelling, no layer.
    QCOMPARE(
        contenuto("verifica.dat"),
        fileEsempio +
            "MG1Bk=0\r\nMG2Bk=0\r\nMQBk=0\r\nMG1Lk=0\r\nMG2Lk=0\r\nMQLk=0\r\n"
            "zw=assente\r\ngammaSat=2000\r\ncu=no\r\n"
            "VE=no\r\nHE=0\r\nMEB=0\r\nMEL=0\r\nkhk=0\r\npsi2=0.3\r\nsAmm=vuoto\r\nstrati=0\r\n");

    ModelloVerifica letto;
    letto.carica();
    QVERIFY(!letto.problemaFile());
    QCOMPARE(letto.testo(casella("sito")), QStringLiteral("Località Ca' Bianca"));
    QCOMPARE(letto.testo(casella("pesoFondazione")), QStringLiteral("12000.5"));
    QVERIFY(!letto.spuntata(casella("pesoCalcolato")));
    QVERIFY(letto.spuntata(casella("attritoDelTerreno")));
}

void TestModelloVerifica::ogniRigaTornaDalFile_data() {
    QTest::addColumn<bool>("spunte");
    QTest::newRow("every box on") << false;
    QTest::newRow("the words") << true;
}

// Whatever the table holds, each row comes back from the file as it was typed.
void TestModelloVerifica::ogniRigaTornaDalFile() {
    QFETCH(bool, spunte);
    mettiDati();
    ModelloVerifica m;
    m.carica();
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        if (caselle[i].tipo == TipoCasella::scelta) {
            m.spunta(i, spunte);
        }
    }
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        switch (caselle[i].tipo) {
        case TipoCasella::testo:
            m.digita(i, QStringLiteral("testo di ") + QString::fromLatin1(caselle[i].nome));
            break;
        case TipoCasella::numero:
        case TipoCasella::numeroOParola: {
            // A value each row takes: a saturated unit weight is above the water's, psi2 and
            // khk are at most 1.
            const Casella& c = caselle[i];
            const auto prende = [&c](double x) { return c.limiti.contiene(x) && x <= c.massimo; };
            double v = static_cast<double>(i) + 1.25;
            for (double x : {c.limiti.da + 1.25, c.limiti.da + 0.25}) {
                v = prende(v) ? v : x;
            }
            m.digita(i, QString::number(v, 'f', 2));
            break;
        }
        case TipoCasella::scelta:
            break;
        }
    }
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    ModelloVerifica letto;
    letto.carica();
    QVERIFY(!letto.problemaFile());
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        const Casella& c = caselle[i];
        QCOMPARE(letto.spuntata(i), m.spuntata(i));
        QCOMPARE(letto.attiva(i), m.attiva(i));
        // A box that is off keeps its word in the file, not its text.
        if (c.tipo != TipoCasella::scelta &&
            (c.tipo != TipoCasella::numeroOParola || m.attiva(i))) {
            QCOMPARE(letto.testo(i), m.testo(i));
        }
    }
    const QByteArray bytes = contenuto("verifica.dat");
    QCOMPARE(bytes.contains("pesoFondazione=calcolato\r\n"), spunte);
    QCOMPARE(bytes.contains("attritoBase=phi\r\n"), spunte);
}

// A damaged line is said with its line; its box shows what the line holds, the others the file's
// values.
void TestModelloVerifica::fileGuasto() {
    mettiDati();
    QByteArray guasto = fileEsempio;
    guasto.replace("G1k=20000", "G1k=dieci");
    QVERIFY(scriviFile("verifica.dat", guasto));
    ModelloVerifica m;
    m.carica();
    QVERIFY(m.problemaFile());
    QCOMPARE(m.problemaFile()->guasto, GuastoVerifica::righe);
    QCOMPARE(m.problemaFile()->righe.size(), std::size_t{1});
    QCOMPARE(m.problemaFile()->righe[0].guasto, GuastoRiga::nonNumerico);
    QCOMPARE(m.problemaFile()->righe[0].riga, 5);
    QCOMPARE(m.problemaFile()->righe[0].voce, QStringLiteral("G1k"));
    QCOMPARE(m.testo(casella("G1k")), QStringLiteral("dieci"));
    QCOMPARE(m.testo(casella("progetto")), QStringLiteral("Capannone Nembro"));
    QCOMPARE(m.testo(casella("pesoUnitario")), QStringLiteral("2500"));
    QVERIFY(!m.spuntata(casella("pesoCalcolato")));
}

// The words in the file hand the arithmetic the geometry's weight and the soil's friction.
void TestModelloVerifica::paroleDelFile() {
    mettiDati();
    QVERIFY(scriviFile("verifica.dat", fileEsempio));
    ModelloVerifica m;
    m.carica();
    std::optional<DatiVerifica> v = m.datiVerifica();
    QVERIFY(v);
    QCOMPARE(v->attritoBase, 30.0);
    QVERIFY(!v->pesoDaGeometria);
    QCOMPARE(v->pesoFondazione, 12000.5);
    QByteArray altro = fileEsempio;
    altro.replace("pesoFondazione=12000.5", "pesoFondazione=calcolato");
    altro.replace("attritoBase=phi", "attritoBase=18");
    QVERIFY(scriviFile("verifica.dat", altro));
    m.carica();
    v = m.datiVerifica();
    QVERIFY(v);
    QCOMPARE(v->attritoBase, 18.0);
    QVERIFY(v->pesoDaGeometria);
    QCOMPARE(v->pesoUnitario, 2500.0);
}

// A box that is off shows what its word stands for, the value the checks use; turned on with
// nothing typed it starts from that value, and what was typed comes back.
void TestModelloVerifica::casellaSpenta() {
    mettiDati();
    ModelloVerifica m;
    m.carica();
    const std::size_t peso = casella("pesoFondazione");
    const std::size_t calcolato = casella("pesoCalcolato");
    digita(m, "pesoUnitario", "2500"); // 2·3·1·2500 = 15000
    QCOMPARE(m.mostrato(peso), QStringLiteral("15000"));
    digita(m, "pesoUnitario", "25x");
    QCOMPARE(m.mostrato(peso), QString());
    digita(m, "pesoUnitario", "2500");
    m.spunta(calcolato, false);
    QVERIFY(m.attiva(peso));
    QCOMPARE(m.mostrato(peso), QStringLiteral("15000"));
    digita(m, "pesoFondazione", "9000");
    m.spunta(calcolato, true);
    QCOMPARE(m.mostrato(peso), QStringLiteral("15000"));
    m.spunta(calcolato, false);
    QCOMPARE(m.mostrato(peso), QStringLiteral("9000"));

    const std::size_t attrito = casella("attritoBase");
    const std::size_t delTerreno = casella("attritoDelTerreno");
    m.spunta(delTerreno, false);
    QCOMPARE(m.mostrato(attrito), QStringLiteral("30"));
    digita(m, "attritoBase", "25");
    m.spunta(delTerreno, true);
    QCOMPARE(m.mostrato(attrito), QStringLiteral("30"));
    QCOMPARE(m.datiVerifica()->attritoBase, 30.0);
    m.spunta(delTerreno, false);
    QCOMPARE(m.mostrato(attrito), QStringLiteral("25"));
}

// The verification of the typed texts is core's verification of the same values, and the
// document and the PDF's chart are of what was verified.
void TestModelloVerifica::verificaComeIlNucleo() {
    mettiDati();
    ModelloVerifica m;
    m.carica();
    digitaAzioni(m);
    const RichiestaVerifica r = m.verifica();
    QCOMPARE(r.passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(r.scrittura.riuscita());
    QVERIFY(m.verificata());

    DatiVerifica d;
    d.azioni = {20000, 5000, 10000, 1000, 500, 1500};
    d.attritoBase = 25;
    d.adesione = 300;
    const RisultatoVerifica atteso = verifica(terrenoEsempio(0.1, 0.2), d);
    const RisultatoVerifica& ottenuto = m.verificata()->risultato;
    QCOMPARE(ottenuto.peso, atteso.peso);
    QCOMPARE(ottenuto.governante, atteso.governante);
    for (std::size_t k = 0; k < numeroCombinazioni; ++k) {
        QCOMPARE(ottenuto.combinazioni[k].Vd, atteso.combinazioni[k].Vd);
        QCOMPARE(ottenuto.combinazioni[k].Rd, atteso.combinazioni[k].Rd);
        QCOMPARE(ottenuto.combinazioni[k].rapporto, atteso.combinazioni[k].rapporto);
    }
    // Rd of the first combination, worked with bc in test_verifica: 133133.336347167.
    QVERIFY(qAbs(ottenuto.combinazioni[0].Rd - 133133.336347167) < 1e-6);

    // A box changed after the verification changes neither the document nor the chart.
    digita(m, "G1k", "60000");
    const QList<QStringList> pagine = m.pagine(QDate(2026, 12, 20), QStringLiteral("1.0.0"), '.');
    QVERIFY(!pagine.isEmpty());
    QCOMPARE(pagine, pagineVerifica({{}, QDate(2026, 12, 20), QStringLiteral("1.0.0")},
                                    {terrenoEsempio(0.1, 0.2), d, false, atteso}, '.'));
    QCOMPARE(m.graficoVerificato('.').dimensionamento.lati.B,
             dimensiona(terrenoEsempio(0.1, 0.2), d, LunghezzaL::comeInserita).lati.B);
    QVERIFY(m.grafico('.')->dimensionamento.lati.B >
            m.graficoVerificato('.').dimensionamento.lati.B);
}

// A box that is not a number: nothing saved, nothing verified, the box named; the last
// verification goes, since it is not of these boxes.
void TestModelloVerifica::nonNumeriNonVerificano() {
    mettiDati();
    ModelloVerifica m;
    m.carica();
    digitaAzioni(m);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    const QByteArray salvato = contenuto("verifica.dat");
    // Seven thousand, or seven: not guessed.
    digita(m, "G2k", "7.000");
    const RichiestaVerifica r = m.verifica();
    QCOMPARE(r.passo, RichiestaVerifica::Passo::nonNumeri);
    QCOMPARE(r.errori.size(), std::size_t{1});
    QCOMPARE(r.errori[0].casella, casella("G2k"));
    QCOMPARE(contenuto("verifica.dat"), salvato);
    QVERIFY(!m.verificata());
    QVERIFY(!m.grafico('.'));
}

// The verification is of the boxes and the data files until either changes; a box typed
// back as it was makes it so again.
void TestModelloVerifica::attualeFinoAlCambio() {
    mettiDati();
    ModelloVerifica m;
    m.carica();
    QVERIFY(!m.attuale());
    digitaAzioni(m);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(m.attuale());
    digita(m, "G1k", "600000");
    QVERIFY(!m.attuale());
    digita(m, "G1k", "20000");
    QVERIFY(m.attuale());
    digita(m, "progetto", "Capannone");
    QVERIFY(!m.attuale());
    digita(m, "progetto", "");
    m.spunta(casella("attritoDelTerreno"), true);
    QVERIFY(!m.attuale());
    m.spunta(casella("attritoDelTerreno"), false);
    QVERIFY(m.attuale());
    QVERIFY(scriviFile("carichi.dat", "0.4\r\n0.2\r\n2000\r\n20000\r\n0\r\n0\r\n"));
    m.rileggiDati();
    QVERIFY(!m.attuale());
}

// "Verifica" reads the data files as they are; the document and the chart stay of the files
// it verified with until it runs again.
void TestModelloVerifica::verificaRileggeIDati() {
    mettiDati();
    ModelloVerifica m;
    m.carica();
    digitaAzioni(m);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    DatiVerifica d;
    d.azioni = {20000, 5000, 10000, 1000, 500, 1500};
    d.attritoBase = 25;
    d.adesione = 300;
    const QList<QStringList> prima = m.pagine(QDate(2026, 12, 20), QStringLiteral("1.0.0"), '.');
    QCOMPARE(prima,
             pagineVerifica(
                 {{}, QDate(2026, 12, 20), QStringLiteral("1.0.0")},
                 {terrenoEsempio(0.1, 0.2), d, false, verifica(terrenoEsempio(0.1, 0.2), d)}, '.'));
    QVERIFY(scriviFile("carichi.dat", "0.4\r\n0.2\r\n2000\r\n20000\r\n0\r\n0\r\n"));
    m.rileggiDati();
    QCOMPARE(m.letturaDati().carichi.eB, 0.4);
    QCOMPARE(m.pagine(QDate(2026, 12, 20), QStringLiteral("1.0.0"), '.'), prima);
    QCOMPARE(m.graficoVerificato('.').dimensionamento.lati.B,
             dimensiona(terrenoEsempio(0.1, 0.2), d, LunghezzaL::comeInserita).lati.B);

    QVERIFY(scriviFile("carichi.dat", "0.3\r\n0.2\r\n2000\r\n20000\r\n0\r\n0\r\n"));
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    const RisultatoVerifica atteso = verifica(terrenoEsempio(0.3, 0.2), d);
    for (std::size_t k = 0; k < numeroCombinazioni; ++k) {
        QCOMPARE(m.verificata()->risultato.combinazioni[k].rapporto,
                 atteso.combinazioni[k].rapporto);
    }
    QVERIFY(m.attuale());
}

// Typed but not saved until "verifica.dat" holds it; a box that is not a number saves
// nothing.
void TestModelloVerifica::modificatoFinoAlSalvataggio() {
    mettiDati();
    QVERIFY(scriviFile("verifica.dat", fileEsempio));
    ModelloVerifica m;
    m.carica();
    QVERIFY(!m.modificato());
    digita(m, "G1k", "20000");
    QVERIFY(!m.modificato());
    m.spunta(casella("pesoCalcolato"), true);
    QVERIFY(m.modificato());
    m.spunta(casella("pesoCalcolato"), false);
    QVERIFY(!m.modificato());
    digita(m, "G1k", "abc");
    QVERIFY(m.modificato());
    const RichiestaSalvataggio rifiutato = m.salva();
    QCOMPARE(rifiutato.errori.size(), std::size_t{1});
    QCOMPARE(contenuto("verifica.dat"), fileEsempio);
    digita(m, "G1k", "1234");
    QVERIFY(m.salva().riuscita());
    QVERIFY(!m.modificato());
    QVERIFY(contenuto("verifica.dat").contains("\r\nG1k=1234\r\n"));
    ModelloVerifica riaperto;
    riaperto.carica();
    QVERIFY(!riaperto.modificato());
    QCOMPARE(riaperto.testo(casella("G1k")), QStringLiteral("1234"));
}

void TestModelloVerifica::rigaGuastaNonSiSalva_data() {
    QTest::addColumn<QByteArray>("riga"); // in place of the example's line of `nome`
    QTest::addColumn<QByteArray>("nome");
    QTest::newRow("2.5m") << QByteArray("G1k=2.5m") << QByteArray("G1k");
    QTest::newRow("nan") << QByteArray("Qk=nan") << QByteArray("Qk");
    QTest::newRow("beyond the double range") << QByteArray("HG2k=1e999") << QByteArray("HG2k");
    // The box of a bad word line is turned on, so that the word does not replace it unseen.
    QTest::newRow("a word misspelt")
        << QByteArray("pesoFondazione=calcolat") << QByteArray("pesoFondazione");
}

// One bad line: every other row keeps the file's value, the bad one shows what the file holds,
// and "Verifica" names that box and leaves the file as it is.
void TestModelloVerifica::rigaGuastaNonSiSalva() {
    QFETCH(QByteArray, riga);
    QFETCH(QByteArray, nome);
    mettiDati();
    QByteArray bytes;
    for (const QByteArray& linea : fileEsempio.split('\n')) {
        if (!linea.isEmpty()) {
            bytes += (linea.startsWith(nome + '=') ? riga + '\r' : linea) + '\n';
        }
    }
    QVERIFY(scriviFile("verifica.dat", bytes));
    ModelloVerifica m;
    m.carica();
    const std::size_t i = casella(nome.constData());
    QCOMPARE(m.testo(i), QString::fromUtf8(riga.mid(nome.size() + 1)));
    QVERIFY(m.attiva(i));
    ModelloVerifica esempio;
    QVERIFY(scriviFile("verifica.dat", fileEsempio));
    esempio.carica();
    QVERIFY(scriviFile("verifica.dat", bytes));
    for (std::size_t k = 0; k < numeroCaselle; ++k) {
        if (k != i && caselle[k].tipo != TipoCasella::scelta) {
            QCOMPARE(m.testo(k), esempio.testo(k));
        }
    }
    // A number beyond the double range is the box reading's to refuse; the others are not
    // numbers in any reading.
    if (nome != "HG2k") {
        const RichiestaVerifica r = m.verifica();
        QCOMPARE(r.passo, RichiestaVerifica::Passo::nonNumeri);
        QCOMPARE(r.errori.size(), std::size_t{1});
        QCOMPARE(r.errori[0].casella, i);
        QCOMPARE(contenuto("verifica.dat"), bytes);
    }
}

void TestModelloVerifica::fuoriLimitiDalFile_data() {
    QTest::addColumn<QByteArray>("da");
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<int>("riga"); // the line told; 0: none
    QTest::newRow("a negative action") << QByteArray("G2k=5000") << QByteArray("G2k=-5") << 6;
    QTest::newRow("delta 90") << QByteArray("attritoBase=phi") << QByteArray("attritoBase=90")
                              << 13;
    QTest::newRow("a negative typed weight")
        << QByteArray("pesoFondazione=12000.5") << QByteArray("pesoFondazione=-1") << 11;
    // Kept by the file, but not used while the weight is typed: its box does not bound it.
    QTest::newRow("a negative unit weight not used")
        << QByteArray("pesoUnitario=2500") << QByteArray("pesoUnitario=-5") << 0;
}

// A number its box does not take is a bad line too, told with its line; its box shows it.
void TestModelloVerifica::fuoriLimitiDalFile() {
    QFETCH(QByteArray, da);
    QFETCH(QByteArray, a);
    QFETCH(int, riga);
    mettiDati();
    QVERIFY(scriviFile("verifica.dat", QByteArray(fileEsempio).replace(da, a)));
    ModelloVerifica m;
    m.carica();
    if (riga == 0) {
        QVERIFY(!m.problemaFile());
        return;
    }
    QVERIFY(m.problemaFile());
    QCOMPARE(m.problemaFile()->righe.size(), std::size_t{1});
    const RigaGuasta& r = m.problemaFile()->righe[0];
    QCOMPARE(r.guasto, GuastoRiga::fuoriLimiti);
    QCOMPARE(r.riga, riga);
    const QByteArray nome = a.left(a.indexOf('='));
    QCOMPARE(r.voce, QString::fromLatin1(nome));
    QCOMPARE(m.testo(casella(nome.constData())), QString::fromLatin1(a.mid(nome.size() + 1)));
}

// A file of an earlier version, without a line of today's table: that row takes its initial
// value, told; the others are read.
void TestModelloVerifica::fileDiPrima() {
    mettiDati();
    QVERIFY(scriviFile("verifica.dat", QByteArray(fileEsempio).replace("adesione=300\r\n", "")));
    ModelloVerifica m;
    m.carica();
    QCOMPARE(m.testo(casella("adesione")), QStringLiteral("0"));
    QCOMPARE(m.testo(casella("G1k")), QStringLiteral("20000"));
    QVERIFY(m.problemaFile());
    QCOMPARE(m.problemaFile()->righe.size(), std::size_t{1});
    QCOMPARE(m.problemaFile()->righe[0].guasto, GuastoRiga::assente);
    QCOMPARE(m.problemaFile()->righe[0].voce, QStringLiteral("adesione"));
}

void TestModelloVerifica::virgolaDecimale_data() {
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("valore");
    QTest::addColumn<QByteArray>("riga"); // in "verifica.dat"
    QTest::newRow("20000,5") << QByteArray("G1k") << "20000,5" << 20000.5
                             << QByteArray("G1k=20000.5\r\n");
    QTest::newRow("2,5") << QByteArray("HQk") << "2,5" << 2.5 << QByteArray("HQk=2.5\r\n");
    QTest::newRow("0.125") << QByteArray("adesione") << "0.125" << 0.125
                           << QByteArray("adesione=0.125\r\n");
    QTest::newRow("0,125") << QByteArray("adesione") << "0,125" << 0.125
                           << QByteArray("adesione=0.125\r\n");
    QTest::newRow("1e3") << QByteArray("Qk") << "1e3" << 1000.0 << QByteArray("Qk=1000\r\n");
    QTest::newRow("20000") << QByteArray("G2k") << "20000" << 20000.0
                           << QByteArray("G2k=20000\r\n");
    QTest::newRow("500,0 is 500") << QByteArray("HG2k") << "500,0" << 500.0
                                  << QByteArray("HG2k=500\r\n");
    QTest::newRow("the largest action, 1e8")
        << QByteArray("HG1k") << "1e8" << 1e8 << QByteArray("HG1k=100000000\r\n");
    QTest::newRow("the largest unit weight, 100000,0")
        << QByteArray("pesoUnitario") << "100000,0" << 1e5 << QByteArray("pesoUnitario=100000\r\n");
    QTest::newRow("HE 2500,5") << QByteArray("HE") << "2500,5" << 2500.5
                               << QByteArray("HE=2500.5\r\n");
    QTest::newRow("khk 0,15") << QByteArray("khk") << "0,15" << 0.15 << QByteArray("khk=0.15\r\n");
    QTest::newRow("psi2 0,6") << QByteArray("psi2") << "0,6" << 0.6 << QByteArray("psi2=0.6\r\n");
    QTest::newRow("the largest khk, 1")
        << QByteArray("khk") << "1" << 1.0 << QByteArray("khk=1\r\n");
}

// The comma and the point are both decimal separators; the file keeps writing the point.
void TestModelloVerifica::virgolaDecimale() {
    QFETCH(QByteArray, nome);
    QFETCH(QString, testo);
    QFETCH(double, valore);
    QFETCH(QByteArray, riga);
    mettiDati();
    ModelloVerifica m;
    m.carica();
    const std::size_t i = casella(nome.constData());
    m.digita(i, testo);
    QVERIFY(m.errori().empty());
    QVERIFY(m.datiVerifica());
    QCOMPARE((*m.valoriFile())[std::size_t(caselle[i].riga - 1)].numero, std::optional(valore));
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QVERIFY2(contenuto("verifica.dat").contains(riga), contenuto("verifica.dat").constData());
}

void TestModelloVerifica::casellaRifiutata_data() {
    QTest::addColumn<QByteArray>("nome");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("motivo");
    QTest::addColumn<double>("decimale");
    QTest::addColumn<double>("migliaia");
    const int ambiguo = int(MotivoCasella::ambiguo);
    const int oltre = int(MotivoCasella::oltreMassimo);
    QTest::newRow("20.000") << QByteArray("G1k") << "20.000" << ambiguo << 20.0 << 20000.0;
    QTest::newRow("1.500") << QByteArray("HQk") << "1.500" << ambiguo << 1.5 << 1500.0;
    QTest::newRow("2,500") << QByteArray("adesione") << " 2,500 " << ambiguo << 2.5 << 2500.0;
    QTest::newRow("2 5") << QByteArray("Qk") << "2 5" << int(MotivoCasella::spazio) << 0.0 << 0.0;
    QTest::newRow("inf") << QByteArray("G2k") << "inf" << int(MotivoCasella::nonNumero) << 0.0
                         << 0.0;
    QTest::newRow("nan") << QByteArray("HG1k") << "nan" << int(MotivoCasella::nonNumero) << 0.0
                         << 0.0;
    QTest::newRow("-inf") << QByteArray("HG2k") << "-inf" << int(MotivoCasella::nonNumero) << 0.0
                          << 0.0;
    QTest::newRow("5.000,5") << QByteArray("G2k") << "5.000,5" << int(MotivoCasella::nonNumero)
                             << 0.0 << 0.0;
    QTest::newRow("1e400") << QByteArray("G1k") << "1e400" << int(MotivoCasella::fuoriScala) << 0.0
                           << 0.0;
    QTest::newRow("an action of 1e61 daN") << QByteArray("G1k") << "1e61" << oltre << 0.0 << 0.0;
    QTest::newRow("an action just above 1e8 daN")
        << QByteArray("HQk") << "100000000,01" << oltre << 0.0 << 0.0;
    QTest::newRow("a typed weight above 1e8 daN")
        << QByteArray("pesoFondazione") << "2e8" << oltre << 0.0 << 0.0;
    QTest::newRow("a unit weight above 1e5 daN/m3")
        << QByteArray("pesoUnitario") << "100001" << oltre << 0.0 << 0.0;
    QTest::newRow("an adhesion above 1e7 daN/m2")
        << QByteArray("adesione") << "1,1e7" << oltre << 0.0 << 0.0;
    QTest::newRow("VE 20.000") << QByteArray("VE") << "20.000" << ambiguo << 20.0 << 20000.0;
    QTest::newRow("MEL 1.500") << QByteArray("MEL") << "1.500" << ambiguo << 1.5 << 1500.0;
    QTest::newRow("a seismic action above 1e8 daN")
        << QByteArray("HE") << "1,5e8" << oltre << 0.0 << 0.0;
    QTest::newRow("a seismic moment above 1e9 daN m")
        << QByteArray("MEB") << "2e9" << oltre << 0.0 << 0.0;
    QTest::newRow("khk above 1") << QByteArray("khk") << "1,01" << oltre << 0.0 << 0.0;
    QTest::newRow("psi2 a word") << QByteArray("psi2") << "tre" << int(MotivoCasella::nonNumero)
                                 << 0.0 << 0.0;
}

// A text an Italian engineer could mean otherwise, or too large to print in full, names its
// box: nothing saved, nothing verified.
void TestModelloVerifica::casellaRifiutata() {
    QFETCH(QByteArray, nome);
    QFETCH(QString, testo);
    QFETCH(int, motivo);
    QFETCH(double, decimale);
    QFETCH(double, migliaia);
    mettiDati();
    ModelloVerifica m;
    m.carica();
    const std::size_t i = digitaAcceso(m, nome.constData(), testo);
    const std::vector<ErroreCasella> e = m.errori();
    QCOMPARE(e.size(), std::size_t{1});
    QCOMPARE(e[0].casella, i);
    QCOMPARE(int(e[0].motivo), motivo);
    QCOMPARE(e[0].testo, testo.trimmed());
    QCOMPARE(e[0].comeDecimale, decimale);
    QCOMPARE(e[0].comeMigliaia, migliaia);
    QVERIFY(!m.datiVerifica());
    const RichiestaVerifica r = m.verifica();
    QCOMPARE(r.passo, RichiestaVerifica::Passo::nonNumeri);
    QVERIFY(!QFile::exists("verifica.dat"));
}

// A value the file holds comes back in its box as a text that reads as that value again,
// never as an ambiguous one, and is written back as it was.
void TestModelloVerifica::numeroDelFileSiRilegge() {
    mettiDati();
    QByteArray file = fileEsempio;
    file.replace("adesione=300\r\n", "adesione=300.125\r\n");
    file.replace("HQk=1500\r\n", "HQk=1.5\r\n");
    QVERIFY(scriviFile("verifica.dat", file));
    ModelloVerifica m;
    m.carica();
    QVERIFY(!m.problemaFile());
    QCOMPARE(m.testo(casella("adesione")), QStringLiteral("300.1250"));
    QCOMPARE(m.testo(casella("HQk")), QStringLiteral("1.5"));
    QVERIFY(m.errori().empty());
    QCOMPARE(m.datiVerifica()->adesione, 300.125);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QCOMPARE(contenuto("verifica.dat"), file);
}

// A file written before the moments, the water table and the short-term check reads as it
// did, with none of them; once typed and ticked they reach the arithmetic and the file.
void TestModelloVerifica::fileDiPrimaENuoveCaselle() {
    mettiDati();
    QVERIFY(scriviFile("verifica.dat", fileEsempio));
    ModelloVerifica m;
    m.carica();
    QVERIFY(!m.problemaFile());
    std::optional<DatiVerifica> v = m.datiVerifica();
    QVERIFY(v);
    QCOMPARE(v->azioni.G1k, 20000.0);
    for (double momento : {v->azioni.MG1Bk, v->azioni.MG2Bk, v->azioni.MQBk, v->azioni.MG1Lk,
                           v->azioni.MG2Lk, v->azioni.MQLk}) {
        QCOMPARE(momento, 0.0);
    }
    QVERIFY(!v->faldaPresente);
    QVERIFY(!v->nonDrenata);
    QVERIFY(!m.spuntata(casella("faldaPresente")));
    QVERIFY(!m.attiva(casella("zw")));
    QVERIFY(!m.attiva(casella("cu")));

    m.spunta(casella("faldaPresente"), true);
    m.spunta(casella("nonDrenata"), true);
    for (const auto& [nome, valore] : {std::pair{"MG1Bk", "100"},
                                       {"MG2Bk", "200"},
                                       {"MQBk", "300"},
                                       {"MG1Lk", "400"},
                                       {"MG2Lk", "500"},
                                       {"MQLk", "600"},
                                       {"zw", "0.8"},
                                       {"gammaSat", "1950"},
                                       {"cu", "2500"}}) {
        digita(m, nome, valore);
    }
    v = m.datiVerifica();
    QVERIFY(v);
    const AzioniCaratteristiche& a = v->azioni;
    QCOMPARE(QList<double>({a.MG1Bk, a.MG2Bk, a.MQBk, a.MG1Lk, a.MG2Lk, a.MQLk}),
             QList<double>({100, 200, 300, 400, 500, 600}));
    QVERIFY(v->faldaPresente);
    QCOMPARE(v->falda.zw, 0.8);
    QCOMPARE(v->falda.gammaSat, 1950.0);
    QVERIFY(v->nonDrenata);
    QCOMPARE(v->cu, 2500.0);
    const RichiestaVerifica r = m.verifica();
    QCOMPARE(r.passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(r.risultato.nonDrenateEseguite);
    QVERIFY(contenuto("verifica.dat")
                .endsWith("zw=0.8\r\ngammaSat=1950\r\ncu=2500\r\n"
                          "VE=no\r\nHE=0\r\nMEB=0\r\nMEL=0\r\nkhk=0\r\npsi2=0.3\r\nsAmm="
                          "vuoto\r\nstrati=0\r\n"));

    // Turned off, the water table and the short-term check are not checked, whatever is typed.
    m.spunta(casella("faldaPresente"), false);
    m.spunta(casella("nonDrenata"), false);
    v = m.datiVerifica();
    QVERIFY(v);
    QVERIFY(!v->faldaPresente);
    QVERIFY(!v->nonDrenata);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(contenuto("verifica.dat")
                .endsWith("zw=assente\r\ngammaSat=1950\r\ncu=no\r\n"
                          "VE=no\r\nHE=0\r\nMEB=0\r\nMEL=0\r\nkhk=0\r\npsi2=0.3\r\nsAmm="
                          "vuoto\r\nstrati=0\r\n"));
}

// A file of the version before the seismic combination reads silently with it off, psi2 of
// a dwelling and khk 0; ticked and typed, the seismic boxes reach the arithmetic and the file
// and come back from it; turned off, nothing seismic is checked and the static checks are the
// same figures.
void TestModelloVerifica::sismicaDalFileEDalleCaselle() {
    mettiDati();
    const QByteArray diPrima = fileEsempio +
                               "MG1Bk=0\r\nMG2Bk=0\r\nMQBk=0\r\nMG1Lk=0\r\nMG2Lk=0\r\nMQLk=0\r\n"
                               "zw=assente\r\ngammaSat=2000\r\ncu=no\r\n";
    QVERIFY(scriviFile("verifica.dat", diPrima));
    ModelloVerifica m;
    m.carica();
    QVERIFY(!m.problemaFile());
    QVERIFY(!m.spuntata(casella("sismica")));
    for (const char* spenta : {"VE", "HE", "MEB", "MEL", "khk"}) {
        QVERIFY2(!m.attiva(casella(spenta)), spenta);
    }
    QVERIFY(m.attiva(casella("psi2")));
    QCOMPARE(m.testo(casella("psi2")), QStringLiteral("0.3"));
    QCOMPARE(m.testo(casella("khk")), QStringLiteral("0"));
    std::optional<DatiVerifica> v = m.datiVerifica();
    QVERIFY(v);
    QVERIFY(!v->sismica);
    QCOMPARE(v->psi2, 0.3);
    QCOMPARE(v->khk, 0.0);

    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    const RisultatoVerifica statica = m.verificata()->risultato;
    QVERIFY(!statica.sismicheEseguite);
    m.spunta(casella("sismica"), true);
    for (const auto& [nome, valore] : {std::pair{"VE", "5000"},
                                       {"HE", "2000"},
                                       {"MEB", "300"},
                                       {"MEL", "400"},
                                       {"khk", "0,1"},
                                       {"psi2", "0.6"}}) {
        digita(m, nome, valore);
    }
    v = m.datiVerifica();
    QVERIFY(v);
    QVERIFY(v->sismica);
    QCOMPARE(QList<double>({v->sisma.VE, v->sisma.HE, v->sisma.MEB, v->sisma.MEL}),
             QList<double>({5000, 2000, 300, 400}));
    QCOMPARE(v->khk, 0.1);
    QCOMPARE(v->psi2, 0.6);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(m.verificata()->risultato.sismicheEseguite);
    QVERIFY(contenuto("verifica.dat")
                .endsWith("cu=no\r\nVE=5000\r\nHE=2000\r\nMEB=300\r\nMEL=400\r\nkhk=0.1\r\n"
                          "psi2=0.6\r\nsAmm=vuoto\r\nstrati=0\r\n"));
    // psi2 is the seismic combination's only: the static checks stay as they were.
    for (std::size_t k = 0; k < numeroCombinazioni; ++k) {
        QCOMPARE(m.verificata()->risultato.combinazioni[k].Rd, statica.combinazioni[k].Rd);
        QCOMPARE(m.verificata()->risultato.combinazioni[k].rapporto,
                 statica.combinazioni[k].rapporto);
    }

    ModelloVerifica letto;
    letto.carica();
    QVERIFY(!letto.problemaFile());
    QVERIFY(letto.spuntata(casella("sismica")));
    QCOMPARE(letto.testo(casella("VE")), QStringLiteral("5000"));
    QCOMPARE(letto.testo(casella("khk")), QStringLiteral("0.1"));
    QCOMPARE(letto.datiVerifica()->sisma.MEL, 400.0);

    m.spunta(casella("sismica"), false);
    v = m.datiVerifica();
    QVERIFY(v);
    QVERIFY(!v->sismica);
    QCOMPARE(v->sisma.VE, 0.0);
    QCOMPARE(v->khk, 0.0);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(!m.verificata()->risultato.sismicheEseguite);
    QVERIFY(contenuto("verifica.dat")
                .endsWith("cu=no\r\nVE=no\r\nHE=2000\r\nMEB=300\r\nMEL=400\r\nkhk=0.1\r\n"
                          "psi2=0.6\r\nsAmm=vuoto\r\nstrati=0\r\n"));
}

QTEST_GUILESS_MAIN(TestModelloVerifica)
#include "test_modelloverifica.moc"
