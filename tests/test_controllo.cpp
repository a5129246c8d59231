#include "numeri.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace zolbrena;

Q_DECLARE_METATYPE(FormaNumero)

class TestControllo : public QObject {
    Q_OBJECT

private slots:
    void forma_data();
    void forma();
    void formaComeLaGrammatica();
};

void TestControllo::forma_data() {
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<FormaNumero>("forma");
    QTest::addColumn<double>("valore"); // what legginum stores

    const auto vuota = FormaNumero::vuota;
    const auto numero = FormaNumero::numero;
    const auto parziale = FormaNumero::parziale;
    const auto nessuno = FormaNumero::nessuno;
    QTest::newRow("empty") << QByteArray("") << vuota << 0.0;
    QTest::newRow("blanks, tab, line feed") << QByteArray(" \t\n ") << vuota << 0.0;
    QTest::newRow("1.5") << QByteArray("1.5") << numero << 1.5;
    QTest::newRow("blanks inside and around") << QByteArray(" 1 000 ") << numero << 1000.0;
    QTest::newRow("tab and line feed inside") << QByteArray("1\t2\n3") << numero << 123.0;
    QTest::newRow("minus period 5") << QByteArray("-.5") << numero << -0.5;
    QTest::newRow("period last") << QByteArray("5.") << numero << 5.0;
    QTest::newRow("plus and exponent") << QByteArray("+2.5E-3") << numero << 0.0025;
    QTest::newRow("1e400: whole, infinite") << QByteArray("1e400") << numero << qInf();
    QTest::newRow("2,5") << QByteArray("2,5") << parziale << 2.0;
    QTest::newRow("2.5m") << QByteArray("2.5m") << parziale << 2.5;
    QTest::newRow("2abc") << QByteArray("2abc") << parziale << 2.0;
    QTest::newRow("1.5.5") << QByteArray("1.5.5") << parziale << 1.5;
    QTest::newRow("exponent without digits") << QByteArray("7e") << parziale << 7.0;
    QTest::newRow("exponent sign without digits") << QByteArray("7e-") << parziale << 7.0;
    QTest::newRow("second exponent") << QByteArray("1e2e3") << parziale << 100.0;
    QTest::newRow("carriage return is not skipped") << QByteArray("4\r") << parziale << 4.0;
    QTest::newRow("non-breaking space is not skipped")
        << QByteArray("1\xc2\xa0") << parziale << 1.0;
    QTest::newRow("abc") << QByteArray("abc") << nessuno << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << nessuno << 0.0;
    QTest::newRow("period alone") << QByteArray(" . ") << nessuno << 0.0;
    QTest::newRow("two signs") << QByteArray("--3") << nessuno << 0.0;
    QTest::newRow("exponent first") << QByteArray("e5") << nessuno << 0.0;
    QTest::newRow("comma first") << QByteArray(",5") << nessuno << 0.0;
    QTest::newRow("NUL") << QByteArray("\0"
                                       "1",
                                       2)
                         << nessuno << 0.0;
}

void TestControllo::forma() {
    QFETCH(QByteArray, testo);
    QFETCH(FormaNumero, forma);
    QFETCH(double, valore);
    const std::string_view vista(testo.constData(), static_cast<std::size_t>(testo.size()));
    QCOMPARE(formaNumero(vista), forma);
    QCOMPARE(legginum(vista), valore);
}

// On random texts of the characters that matter, "numero" is exactly the number grammar
// over the characters legginum does not skip.
void TestControllo::formaComeLaGrammatica() {
    const QRegularExpression grammatica(
        QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    const QByteArray alfabeto("0123456789+-.eE ,\t\nx");
    QRandomGenerator caso(14);
    int numeri = 0;
    for (int n = 0; n < 200000; ++n) {
        QByteArray testo;
        const int lunghezza = caso.bounded(1, 9);
        for (int i = 0; i < lunghezza; ++i) {
            testo.append(alfabeto[caso.bounded(static_cast<int>(alfabeto.size()))]);
        }
        QByteArray significativo = testo;
        significativo.replace(' ', "").replace('\t', "").replace('\n', "");
        const FormaNumero forma =
            formaNumero({testo.constData(), static_cast<std::size_t>(testo.size())});
        const bool numero = grammatica.match(QString::fromLatin1(significativo)).hasMatch();
        QVERIFY2((forma == FormaNumero::numero) == numero, testo.constData());
        QVERIFY2((forma == FormaNumero::vuota) == significativo.isEmpty(), testo.constData());
        numeri += numero ? 1 : 0;
    }
    QVERIFY(numeri > 1000); // the alphabet makes whole numbers often enough to mean something
}

QTEST_MAIN(TestControllo)
#include "test_controllo.moc"
