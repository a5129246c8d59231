#include "numeri.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>

using namespace zolbrena;

class TestNumeri : public QObject {
    Q_OBJECT

private slots:
    void legginum_data();
    void legginum();
    void legginumFuoriIntervallo();
    void formatta_data();
    void formatta();
    void testonumInteri_data();
    void testonumInteri();
    void testonumCasiDifficili_data();
    void testonumCasiDifficili();
    void testonumPotenzeDiDue();
    void testonumRiletturaCasuale();
    void testonumSingolaPrecisione();
    void localeItaliano();
};

void TestNumeri::legginum_data() {
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<double>("valore");
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("one blank") << QByteArray(" ") << 0.0;
    QTest::newRow("blanks, tab, line feed") << QByteArray(" \t\n ") << 0.0;
    QTest::newRow("12 and letters") << QByteArray("12abc") << 12.0;
    QTest::newRow("blanks inside") << QByteArray(" 1 000 ") << 1000.0;
    QTest::newRow("tab and line feed inside") << QByteArray("1\t2\n3") << 123.0;
    QTest::newRow("minus period 5") << QByteArray("-.5") << -0.5;
    QTest::newRow("plus sign") << QByteArray("+2.25") << 2.25;
    QTest::newRow("2E3") << QByteArray("2E3") << 2000.0;
    QTest::newRow("lower-case exponent, negative") << QByteArray("25e-1") << 2.5;
    QTest::newRow("exponent with plus") << QByteArray("1.5e+2") << 150.0;
    QTest::newRow("exponent without digits") << QByteArray("7e") << 7.0;
    QTest::newRow("exponent sign without digits") << QByteArray("7e-x") << 7.0;
    QTest::newRow("comma stops") << QByteArray("1,5") << 1.0;
    QTest::newRow("second period stops") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("2.5m") << QByteArray("2.5m") << 2.5;
    QTest::newRow("letters first") << QByteArray("abc12") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("period alone") << QByteArray(".") << 0.0;
    QTest::newRow("two signs") << QByteArray("--3") << 0.0;
    QTest::newRow("sign after digits stops") << QByteArray("3-2") << 3.0;
    QTest::newRow("leading zeros") << QByteArray("007.50") << 7.5;
    QTest::newRow("carriage return stops") << QByteArray("4\r5") << 4.0;
    QTest::newRow("0.1 exactly as a double") << QByteArray("0.1") << 0.1;
    QTest::newRow("many digits rounded correctly")
        << QByteArray("3.14159265358979323846264338327950288") << 3.141592653589793;
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    QTest::newRow("largest mantissa exact as a double")
        << QByteArray("9007199254740992") << 9007199254740992.0;
    QTest::newRow("one past it, a tie to even")
        << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("19 digits") << QByteArray("1234567890123456789") << 1234567890123456789.0;
    QTest::newRow("20 digits") << QByteArray("12345678901234567890") << 12345678901234567890.0;
    QTest::newRow("two to the 65, whose digits wrap a 64-bit integer round to 0")
        << QByteArray("36893488147419103232") << 36893488147419103232.0;
    QTest::newRow("the same with a fraction")
        << QByteArray("-36893488147419103232.00") << -36893488147419103232.0;
    QTest::newRow("ten to the 22, exact") << QByteArray("1e22") << 1e22;
    QTest::newRow("ten to the 23, not exact") << QByteArray("1e23") << 1e23;
    QTest::newRow("digits over ten to the 22") << QByteArray("3.1e-21") << 3.1e-21;
    QTest::newRow("digits over ten to the 23")
        << QByteArray("0.000000000000000000000031") << 3.1e-23;
    QTest::newRow("short digits times a large power") << QByteArray("17e300") << 17e300;
    QTest::newRow("long fraction of zeros")
        << QByteArray("0.000000000000000000000000000000000000000000000000000000000000000000000"
                      "000000000000000000000000000000000000000000000000000000000000000000001e138")
        << 1.0;
}

void TestNumeri::legginum() {
    QFETCH(QByteArray, testo);
    QFETCH(double, valore);
    const double letto = zolbrena::legginum(
        std::string_view(testo.constData(), static_cast<std::size_t>(testo.size())));
    QCOMPARE(letto, valore);
    QCOMPARE(std::signbit(letto), std::signbit(valore));
}

void TestNumeri::legginumFuoriIntervallo() {
    QCOMPARE(zolbrena::legginum("1e999"), std::numeric_limits<double>::infinity());
    QCOMPARE(zolbrena::legginum("-1e999"), -std::numeric_limits<double>::infinity());
    QCOMPARE(zolbrena::legginum("1e-999"), 0.0);
    QCOMPARE(zolbrena::legginum("1e99999999999999999999"), std::numeric_limits<double>::infinity());
    QCOMPARE(zolbrena::legginum(std::string(400, '9')), std::numeric_limits<double>::infinity());
    QCOMPARE(zolbrena::legginum("1.7976931348623157e308"), std::numeric_limits<double>::max());
    QCOMPARE(zolbrena::legginum("4.9406564584124654e-324"),
             std::numeric_limits<double>::denorm_min());
}

void TestNumeri::formatta_data() {
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("testo");
    QTest::newRow("no trailing zero added") << 12.3 << "######.##"
                                            << "12.3";
    QTest::newRow("1.26 to one decimal") << 1.26 << "########.#"
                                         << "1.3";
    QTest::newRow("more integer digits than #") << 123456.789 << "##.###"
                                                << "123456.789";
    QTest::newRow("whole number keeps separator") << 3.0 << "########.##"
                                                  << "3.";
    QTest::newRow("5 keeps separator") << 5.0 << "########.##"
                                       << "5.";
    QTest::newRow("no leading zero") << 0.5 << "########.##"
                                     << ".5";
    QTest::newRow("0.04") << 0.04 << "##.###"
                          << ".04";
    QTest::newRow("zero is the separator alone") << 0.0 << "##.###"
                                                 << ".";
    QTest::newRow("negative") << -2.5 << "########.#"
                              << "-2.5";
    QTest::newRow("rounds to zero, no sign") << -0.001 << "######.##"
                                             << ".";
    QTest::newRow("negative zero") << -0.0 << "#####.##"
                                   << ".";
    QTest::newRow("carry into integer part") << 9.996 << "######.##"
                                             << "10.";
    QTest::newRow("carry adds a digit") << 999.96 << "########.#"
                                        << "1000.";
    QTest::newRow("tie away from zero, exact binary") << 0.125 << "######.##"
                                                      << ".13";
    QTest::newRow("negative tie away from zero") << -0.125 << "######.##"
                                                 << "-.13";
    QTest::newRow("tie at one decimal") << 22.25 << "########.#"
                                        << "22.3";
    QTest::newRow("tie at three decimals") << 0.0625 << "##.###"
                                           << ".063";
    QTest::newRow("negative tie at three decimals") << -1.1875 << "##.###"
                                                    << "-1.188";
    QTest::newRow("just above a tie") << std::nextafter(0.125, 1.0) << "######.##"
                                      << ".13";
    QTest::newRow("just below a tie") << std::nextafter(0.125, 0.0) << "######.##"
                                      << ".12";
    QTest::newRow("just below a decimal tie") << 2.675 << "######.##"
                                              << "2.67";
    QTest::newRow("0.15 is below the tie") << 0.15 << "########.#"
                                           << ".1";
    QTest::newRow("worked example limit load") << 80925.5131 << "######.##"
                                               << "80925.51";
    QTest::newRow("worked example pressure") << 2.6975172 << "##.###"
                                             << "2.698";
    QTest::newRow("huge") << 1e20 << "#####.##"
                          << "100000000000000000000.";
    QTest::newRow("tiny") << 1e-300 << "##.###"
                          << ".";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "########.#"
        << QString::fromLatin1(
               "17976931348623157081452742373170435679807056752584499659891747680315726078002853"
               "87605895586327668781715404589535143824642343213268894641827684675467035375169860"
               "49910576551282076245490090389328944075868508455133942304583236903222948165808559"
               "332123348274797826204144723168738177180919299881250404026184124858368") +
               ".";
}

void TestNumeri::formatta() {
    QFETCH(double, valore);
    QFETCH(QString, pattern);
    QFETCH(QString, testo);
    const std::string p = pattern.toStdString();
    QCOMPARE(QString::fromStdString(zolbrena::formatta(valore, p, '.')), testo);
    QString conVirgola = testo;
    conVirgola.replace('.', ',');
    QCOMPARE(QString::fromStdString(zolbrena::formatta(valore, p, ',')), conVirgola);
}

void TestNumeri::testonumInteri_data() {
    QTest::addColumn<double>("valore");
    QTest::addColumn<QString>("testo");
    QTest::newRow("3") << 3.0 << "3";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("1800") << 1800.0 << "1800";
    QTest::newRow("million") << 1e6 << "1000000";
    QTest::newRow("negative") << -20000.0 << "-20000";
    QTest::newRow("1.5") << 1.5 << "1.5";
    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("0.1 + 0.2 needs more than 15 digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "1e999";
    QTest::newRow("largest double stays finite")
        << std::numeric_limits<double>::max() << "1.79769313486231e308";
}

void TestNumeri::testonumInteri() {
    QFETCH(double, valore);
    QFETCH(QString, testo);
    QCOMPARE(QString::fromStdString(testonum(valore)), testo);
}

// Where the shortest round trip and the digit cap meet: ties, 15 to 17 digits, powers
// of two, subnormals, the ends of the range. A single-precision row is a float widened.
void TestNumeri::testonumCasiDifficili_data() {
    QTest::addColumn<double>("valore");
    QTest::addColumn<bool>("singola");
    QTest::addColumn<QString>("testo");
    const double minimo = std::numeric_limits<double>::min();
    const float minimoSingolo = std::numeric_limits<float>::min();
    QTest::newRow("15 digits") << 999999999999999.0 << false << "999999999999999";
    QTest::newRow("16 digits, rounded down") << 1 / 3.0 << false << "0.333333333333333";
    QTest::newRow("16 digits, rounded up") << 2 / 3.0 << false << "0.666666666666667";
    QTest::newRow("16 digits, close to a short one") << 0.1 + 0.7 << false << "0.8";
    QTest::newRow("17 digits") << 1.0000000000000002 << false << "1";
    QTest::newRow("tie at the 16th digit, to even upwards")
        << 123456789012345.5 << false << "123456789012346";
    QTest::newRow("tie at the 16th digit, to even downwards")
        << 123456789012344.5 << false << "123456789012344";
    QTest::newRow("two to the 53") << 9007199254740992.0 << false << "9.00719925474099e15";
    QTest::newRow("ten to the 15") << 1e15 << false << "1e15";
    QTest::newRow("last plain fraction") << 0.00001 << false << "0.00001";
    QTest::newRow("first exponent below one") << 0.000001 << false << "1e-6";
    QTest::newRow("power of two, shortest text has 16 digits")
        << std::ldexp(1.0, -1017) << false << "7.12023634722304e-307";
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << false << "5e-324";
    QTest::newRow("three times the smallest subnormal")
        << 3 * std::numeric_limits<double>::denorm_min() << false << "1.5e-323";
    QTest::newRow("smallest normal") << minimo << false << "2.2250738585072e-308";
    QTest::newRow("largest subnormal")
        << std::nextafter(minimo, 0.0) << false << "2.2250738585072e-308";
    QTest::newRow("below the largest double")
        << std::nextafter(std::numeric_limits<double>::max(), 0.0) << false
        << "1.79769313486231e308";
    QTest::newRow("negative infinity")
        << -std::numeric_limits<double>::infinity() << false << "-1e999";
    QTest::newRow("float, 8 digits, tie to even downwards") << 1048576.5 << true << "1048576";
    QTest::newRow("float, 8 digits, tie to even upwards") << 1048577.5 << true << "1048578";
    QTest::newRow("float, a third") << double(1 / 3.0f) << true << "0.3333333";
    QTest::newRow("float, two to the 24") << 16777216.0 << true << "1.677722e7";
    QTest::newRow("float, power of two, shortest text has 8 digits")
        << std::ldexp(1.0, 87) << true << "1.547425e26";
    QTest::newRow("float, smallest subnormal")
        << double(std::numeric_limits<float>::denorm_min()) << true << "1e-45";
    QTest::newRow("float, smallest normal") << double(minimoSingolo) << true << "1.175494e-38";
    QTest::newRow("float, largest subnormal")
        << double(std::nextafter(minimoSingolo, 0.0f)) << true << "1.175494e-38";
    QTest::newRow("float, negative zero") << -0.0 << true << "0";
    QTest::newRow("float, infinity") << std::numeric_limits<double>::infinity() << true << "1e999";
}

void TestNumeri::testonumCasiDifficili() {
    QFETCH(double, valore);
    QFETCH(bool, singola);
    QFETCH(QString, testo);
    const std::string scritto = singola ? testonum(static_cast<float>(valore)) : testonum(valore);
    QCOMPARE(QString::fromStdString(scritto), testo);
}

namespace {

// For every power of two whose shortest round trip has at most `cap` digits, that round
// trip is also the value rounded to as many digits; testonum relies on it. Gives the
// first power that breaks it, or 0.
template <typename T> T primaPotenzaDiversa(int cap) {
    for (int e = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
         e < std::numeric_limits<T>::max_exponent; ++e) {
        const T potenza = std::ldexp(T(1), e);
        std::array<char, 64> breve{};
        std::array<char, 64> arrotondato{};
        const auto fineBreve =
            std::to_chars(breve.begin(), breve.end(), potenza, std::chars_format::scientific).ptr;
        const auto cifre = std::count_if(breve.begin(), std::find(breve.begin(), fineBreve, 'e'),
                                         [](char c) { return c >= '0' && c <= '9'; });
        if (cifre > cap) {
            continue;
        }
        std::to_chars(arrotondato.begin(), arrotondato.end(), potenza,
                      std::chars_format::scientific, static_cast<int>(cifre) - 1);
        if (breve != arrotondato) {
            return potenza;
        }
    }
    return 0;
}

} // namespace

void TestNumeri::testonumPotenzeDiDue() {
    QCOMPARE(primaPotenzaDiversa<double>(15), 0.0);
    QCOMPARE(primaPotenzaDiversa<float>(7), 0.0f);
    // With one digit more, some do differ: the cap is what keeps them apart.
    QVERIFY(primaPotenzaDiversa<double>(16) != 0.0);
    QVERIFY(primaPotenzaDiversa<float>(8) != 0.0f);
}

// Values read from texts of up to 15 (7) significant digits come back exactly.
void TestNumeri::testonumRiletturaCasuale() {
    std::mt19937_64 caso(20261220);
    std::uniform_int_distribution<int> cifre(1, 15);
    std::uniform_int_distribution<int> esponente(-30, 30);
    std::uniform_int_distribution<int> cifra(0, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string testo = caso() % 2 ? "-" : "";
        const int n = cifre(caso);
        testo += char('1' + cifra(caso) % 9);
        testo += '.';
        for (int k = 1; k < n; ++k) {
            testo += char('0' + cifra(caso));
        }
        testo += 'e' + std::to_string(esponente(caso));
        const double valore = zolbrena::legginum(testo);
        const std::string scritto = testonum(valore);
        QVERIFY2(zolbrena::legginum(scritto) == valore, (testo + " -> " + scritto).c_str());
        QVERIFY2(scritto.find(',') == std::string::npos, scritto.c_str());
        if (valore == std::trunc(valore) && std::fabs(valore) < 1e15) {
            QVERIFY2(scritto.find('.') == std::string::npos, scritto.c_str());
        }
    }
    std::uniform_int_distribution<int> cifreSingole(1, 7);
    std::uniform_int_distribution<int> esponenteSingolo(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        std::string testo = caso() % 2 ? "-" : "";
        const int n = cifreSingole(caso);
        testo += char('1' + cifra(caso) % 9);
        testo += '.';
        for (int k = 1; k < n; ++k) {
            testo += char('0' + cifra(caso));
        }
        testo += 'e' + std::to_string(esponenteSingolo(caso));
        const float valore = inSingolaPrecisione(zolbrena::legginum(testo));
        const std::string scritto = testonum(valore);
        QVERIFY2(inSingolaPrecisione(zolbrena::legginum(scritto)) == valore,
                 (testo + " -> " + scritto).c_str());
    }
}

void TestNumeri::testonumSingolaPrecisione() {
    // The text of the float itself, not of its double widening 0.100000001490116...
    QCOMPARE(QString::fromStdString(testonum(0.1f)), QString("0.1"));
    QCOMPARE(inSingolaPrecisione(zolbrena::legginum(testonum(0.1f))), 0.1f);
    QCOMPARE(QString::fromStdString(testonum(0.05f)), QString("0.05"));
    QCOMPARE(QString::fromStdString(testonum(3.0f)), QString("3"));
    QCOMPARE(QString::fromStdString(testonum(std::numeric_limits<float>::max())),
             QString("3.402823e38"));
    QCOMPARE(
        QString::fromStdString(testonum(std::nextafter(std::numeric_limits<float>::max(), 0.0f))),
        QString("3.402823e38"));
    QCOMPARE(inSingolaPrecisione(1e300), std::numeric_limits<float>::infinity());
    QCOMPARE(inSingolaPrecisione(-1e300), -std::numeric_limits<float>::infinity());
    QCOMPARE(inSingolaPrecisione(3.4028235e38), std::numeric_limits<float>::max());
}

// Qt calls setlocale(LC_ALL, "") at start-up; an Italian desktop must not change parsing.
void TestNumeri::localeItaliano() {
    // Windows names its locales by language and country.
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8") && !std::setlocale(LC_ALL, "Italian_Italy.1252")) {
        QSKIP("the it_IT.UTF-8 locale is not installed (scripts/install-deps generates it)");
    }
    QCOMPARE(*std::localeconv()->decimal_point, ',');
    QCOMPARE(zolbrena::legginum("1.5"), 1.5);
    QCOMPARE(zolbrena::legginum("1,5"), 1.0);
    QCOMPARE(QString::fromStdString(testonum(0.5)), QString("0.5"));
    QCOMPARE(QString::fromStdString(testonum(0.5f)), QString("0.5"));
    QCOMPARE(QString::fromStdString(zolbrena::formatta(1.25, "########.##", ',')), QString("1,25"));
    std::setlocale(LC_ALL, "C");
}

QTEST_APPLESS_MAIN(TestNumeri)
#include "test_numeri.moc"
