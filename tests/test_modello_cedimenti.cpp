#include "modelloverifica.h"
#include "prova_cartella.h"

#include <QCoreApplication>
#include <QTest>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// The worked example's files: B 2, L 3, D 1; gamma 1800, phi 30, c 0.
void mettiDati() {
    QVERIFY(scriviFile("fondaz.dat", "2\r\n3\r\n1\r\n"));
    QVERIFY(scriviFile("carichi.dat", "0\r\n0\r\n0\r\n20000\r\n0\r\n0\r\n"));
    QVERIFY(scriviFile("terreno.dat", "1800\r\n30\r\n0\r\n"));
}

// G1k 20000, G2k 5000, Qk 10000; the footing's weight from B L D at 2000 daN/m3, 12000.
void digitaAzioni(ModelloVerifica& m) {
    m.digita(casella("G1k"), QStringLiteral("20000"));
    m.digita(casella("G2k"), QStringLiteral("5000"));
    m.digita(casella("Qk"), QStringLiteral("10000"));
}

// Two layers, the second without E and nu; s_amm 25 mm.
void digitaStrati(ModelloStrati& s) {
    QVERIFY(s.aggiungi(0));
    QVERIFY(s.aggiungi(1));
    s.digita(0, CellaStrato::h, QStringLiteral("2,5"));
    s.digita(0, CellaStrato::E, QStringLiteral("150"));
    s.digita(0, CellaStrato::nu, QStringLiteral("0.3"));
    s.digita(0, CellaStrato::Eed, QStringLiteral("200"));
    s.digita(1, CellaStrato::h, QStringLiteral("4"));
    s.digita(1, CellaStrato::Eed, QStringLiteral("300"));
    s.digitaAmmissibile(QStringLiteral("25"));
}

} // namespace

// The layers as the verification's model keeps them: in "verifica.dat" after the boxes, in
// what "Verifica" refuses, and in the settlements of what was verified.
class TestModelloCedimenti : public QObject {
    Q_OBJECT

private slots:
    void init() {
        cartella_.emplace();
        QVERIFY(cartella_->valida());
        mettiDati();
    }
    void cleanup() { cartella_.reset(); }

    void stratiNelFile();
    void cellaGuastaNonSalvaNeVerifica();
    void cedimentiDelVerificato();
    void senzaStratiNessunCedimento();

private:
    std::optional<CartellaDiLavoro> cartella_;
};

void TestModelloCedimenti::stratiNelFile() {
    ModelloVerifica m;
    m.carica();
    digitaStrati(m.strati());
    QVERIFY(m.modificato());
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    const QByteArray file = contenuto("verifica.dat");
    // The layers' lines stop after the last layer.
    QVERIFY2(
        file.endsWith("sAmm=25\r\nstrati=2\r\nstrato1h=2.5\r\nstrato1E=150\r\nstrato1nu=0.3\r\n"
                      "strato1Eed=200\r\nstrato2h=4\r\nstrato2E=vuoto\r\nstrato2nu=vuoto\r\n"
                      "strato2Eed=300\r\n"),
        file.right(200).constData());
    QVERIFY(!m.modificato());

    ModelloVerifica letto;
    letto.carica();
    QVERIFY(!letto.problemaFile());
    // As the cells show a value read: with the point.
    QCOMPARE(letto.strati().numeroStrati(), std::size_t(2));
    QCOMPARE(letto.strati().testo(0, CellaStrato::h), QStringLiteral("2.5"));
    QCOMPARE(letto.strati().testo(1, CellaStrato::E), QString());
    QCOMPARE(letto.strati().testo(1, CellaStrato::Eed), QStringLiteral("300"));
    QCOMPARE(letto.strati().testoAmmissibile(), QStringLiteral("25"));
    QVERIFY(!letto.modificato());

    // One layer fewer: its lines go.
    QVERIFY(m.strati().rimuovi(1));
    QVERIFY(m.modificato());
    QVERIFY(!m.attuale());
    QVERIFY(m.salva().riuscita());
    QVERIFY(contenuto("verifica.dat")
                .endsWith("strati=1\r\nstrato1h=2.5\r\nstrato1E=150\r\n"
                          "strato1nu=0.3\r\nstrato1Eed=200\r\n"));
}

void TestModelloCedimenti::cellaGuastaNonSalvaNeVerifica() {
    ModelloVerifica m;
    m.carica();
    QVERIFY(m.salva().riuscita());
    const QByteArray prima = contenuto("verifica.dat");
    digitaStrati(m.strati());
    m.strati().digita(1, CellaStrato::Eed, QStringLiteral("20.000"));
    const RichiestaVerifica r = m.verifica();
    QCOMPARE(r.passo, RichiestaVerifica::Passo::nonNumeri);
    QVERIFY(r.errori.empty());
    QCOMPARE(r.erroriStrati.size(), std::size_t(1));
    QCOMPARE(r.erroriStrati[0].strato, std::size_t(1));
    QCOMPARE(r.erroriStrati[0].cella, CellaStrato::Eed);
    QCOMPARE(r.erroriStrati[0].motivo, MotivoStrato::ambiguo);
    QVERIFY(!m.verificata());
    QCOMPARE(contenuto("verifica.dat"), prima);
}

// q_net = (V - U)/(B L) - gamma D, no water: rara V = 20000 + 12000 + 5000 + 10000 = 47000,
// 47000/6 - 1800 = 6033.333...; quasi-permanent with psi2 0.3: V = 40000, 4866.666...
void TestModelloCedimenti::cedimentiDelVerificato() {
    ModelloVerifica m;
    m.carica();
    digitaAzioni(m);
    digitaStrati(m.strati());
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(m.attuale());
    const Verificata& v = *m.verificata();
    QCOMPARE(v.strati.size(), std::size_t(2));
    QCOMPARE(v.strati[1].h, 4.0);
    QVERIFY(!v.strati[1].E);
    QVERIFY(v.esercizio);
    const RisultatoEsercizio& e = *v.esercizio;
    QCOMPARE(e.rifiuto, RifiutoEsercizio::nessuno);
    QCOMPARE(e.sAmm, 25.0);
    QCOMPARE(e[CombinazioneEsercizio::rara].V, 47000.0);
    QCOMPARE(e[CombinazioneEsercizio::rara].qNetta, 47000 / 6.0 - 1800);
    QCOMPARE(e[CombinazioneEsercizio::quasiPermanente].V, 40000.0);
    QCOMPARE(e[CombinazioneEsercizio::quasiPermanente].qNetta, 40000 / 6.0 - 1800);
    // E is missing in the second layer: no elastic settlement; the oedometric one is there.
    QVERIFY(!e[CombinazioneEsercizio::rara].cedimenti.elastico.calcolato);
    QVERIFY(e[CombinazioneEsercizio::rara].cedimenti.edometrico.calcolato);

    // A layer changed after "Verifica": what was verified is no longer of the table.
    m.strati().digita(0, CellaStrato::h, QStringLiteral("3"));
    QVERIFY(!m.attuale());
}

void TestModelloCedimenti::senzaStratiNessunCedimento() {
    ModelloVerifica m;
    m.carica();
    digitaAzioni(m);
    QCOMPARE(m.verifica().passo, RichiestaVerifica::Passo::verificata);
    QVERIFY(m.verificata()->strati.empty());
    QVERIFY(!m.verificata()->esercizio);
    QVERIFY(contenuto("verifica.dat").endsWith("sAmm=vuoto\r\nstrati=0\r\n"));
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestModelloCedimenti t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_modello_cedimenti.moc"
