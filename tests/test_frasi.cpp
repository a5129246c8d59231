#include "form2.h"
#include "frasi.h"
#include "test_ui_comune.h"

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

// Every reading problem at once, so every quoted caption appears.
LetturaDati nessunFile() {
    LetturaDati lettura;
    for (const FileDati file : {FileDati::Fondazione, FileDati::Carichi, FileDati::Terreno}) {
        lettura.problemi.append({file, GuastoLettura::mancante});
    }
    return lettura;
}

// The quoted parts of a message: captions, file names, typed texts.
QStringList citati(const QString& testo) {
    static const QRegularExpression virgolette(QStringLiteral("\"[^\"]*\"|«[^»]*»"));
    QStringList parti;
    for (auto m = virgolette.globalMatch(testo); m.hasNext();) {
        parti << m.next().captured();
    }
    return parti;
}

// The lines of `testo` as a word-wrapping label `larghezza` pixels wide lays them out.
QStringList righe(const QString& testo, const QFont& font, qreal larghezza) {
    QStringList risultato;
    for (const QString& paragrafo : testo.split(u'\n')) {
        QTextLayout layout(paragrafo, font);
        QTextOption opzione;
        opzione.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(opzione);
        layout.beginLayout();
        for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
            riga.setLineWidth(larghezza);
            risultato << paragrafo.mid(riga.textStart(), riga.textLength());
        }
        layout.endLayout();
    }
    return risultato;
}

// The quoted parts that a label of that width breaks over two lines.
QStringList spezzati(const QString& testo, const QFont& font, qreal larghezza) {
    const QStringList linee = righe(testo, font, larghezza);
    QStringList rotti;
    for (const QString& parte : citati(testo)) {
        const bool intero = std::any_of(linee.begin(), linee.end(),
                                        [&](const QString& l) { return l.contains(parte); });
        if (!intero) {
            rotti << parte;
        }
    }
    return rotti;
}

} // namespace

class TestFrasi : public QObject {
    Q_OBJECT

private slots:
    void citazioniSuUnaRiga_data();
    void citazioniSuUnaRiga();
    void nellaScatolaDelMessaggio();
};

void TestFrasi::citazioniSuUnaRiga_data() {
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("print before a calculation") << fraseStampa({EsitoStampa::nonCalcolato});
    QTest::newRow("window opened without data") << fraseDatiMancanti(nessunFile());
    QTest::newRow("C A L C O L O without data") << fraseCalcoloSenzaDati(nessunFile());
    QTest::newRow("boxes not whole numbers") << fraseTestiNonNumerici(
        disegnoForm2().finestra, {{"Text1", "2,5", 2}, {"Text3", "1 e 400", qInf()}});
}

// At every width a message box may take, no quoted caption is broken over two lines, while
// the same message with plain blanks would be.
void TestFrasi::citazioniSuUnaRiga() {
    QFETCH(QString, messaggio);
    const QFont font = QApplication::font("QMessageBox");
    QVERIFY(!citati(messaggio).isEmpty());
    QString conBlank = messaggio;
    conBlank.replace(QChar::Nbsp, u' ');
    bool siSpezzerebbero = false;
    for (int larghezza = 40; larghezza <= 800; larghezza += 3) {
        const QStringList rotti = spezzati(messaggio, font, larghezza);
        QVERIFY2(rotti.isEmpty(), qPrintable(QString::number(larghezza) + ": " + rotti.join('|')));
        siSpezzerebbero = siSpezzerebbero || !spezzati(conBlank, font, larghezza).isEmpty();
    }
    QVERIFY(siSpezzerebbero);
}

// The real message box shows the text as given, wrapping it, with the captions whole on
// the lines of its label.
void TestFrasi::nellaScatolaDelMessaggio() {
    const QString testo = fraseCalcoloSenzaDati(nessunFile());
    QString mostrato;
    QStringList rotti;
    bool aCapo = false;
    QTimer::singleShot(0, [&] {
        auto* scatola = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!scatola) {
            return;
        }
        const auto* etichetta = scatola->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (etichetta) {
            mostrato = etichetta->text();
            aCapo = etichetta->wordWrap();
            rotti = spezzati(mostrato, etichetta->font(), etichetta->contentsRect().width());
        }
        scatola->done(0);
    });
    messaggio(nullptr, testo);
    QCOMPARE(mostrato, testo);
    QVERIFY(aCapo);
    QCOMPARE(rotti, QStringList());
}

ZOLBRENA_TEST_MAIN(TestFrasi)
#include "test_frasi.moc"
