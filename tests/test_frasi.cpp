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
    void salvataggioFallito_data();
    void salvataggioFallito();
};

void TestFrasi::citazioniSuUnaRiga_data() {
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("print before a calculation") << fraseStampa({EsitoStampa::nonCalcolato});
    QTest::newRow("window opened without data") << fraseDatiMancanti(nessunFile());
    QTest::newRow("C A L C O L O without data") << fraseCalcoloSenzaDati(nessunFile());
    QTest::newRow("boxes not whole numbers") << fraseTestiNonNumerici(
        disegnoForm2().finestra, {{"Text1", "2,5", "2"}, {"Text3", "1 e 400", std::nullopt}});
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

void TestFrasi::salvataggioFallito_data() {
    QTest::addColumn<CausaScrittura>("causa");
    QTest::addColumn<FaseScrittura>("fase");
    QTest::addColumn<Precedente>("precedente");
    QTest::addColumn<QString>("frase");
    const auto riga = [](const char* nome, CausaScrittura causa, FaseScrittura fase,
                         Precedente precedente, const char* frase) {
        QTest::newRow(nome) << causa << fase << precedente
                            << QStringLiteral("Il file \"fondaz.dat\" non è stato salvato: ") +
                                   QString::fromUtf8(frase);
    };
    using C = CausaScrittura;
    using F = FaseScrittura;
    using P = Precedente;
    riga("working folder gone", C::cartellaInesistente, F::creazione, P::assente,
         "la cartella di lavoro non esiste più: ricrearla con lo stesso nome e riprovare. Nella "
         "cartella di lavoro non c'è un file salvato in precedenza.");
    riga("folder with the name", C::cartellaOmonima, F::creazione, P::assente,
         "nella cartella di lavoro c'è una cartella con lo stesso nome. Nella cartella di lavoro "
         "non c'è un file salvato in precedenza.");
    riga("read-only", C::solaLettura, F::creazione, P::invariato,
         "la cartella di lavoro è in sola lettura. I dati salvati in precedenza sono rimasti "
         "invariati.");
    riga("full", C::discoPieno, F::scrittura, P::invariato,
         "il disco è pieno. I dati salvati in precedenza sono rimasti invariati.");
    riga("no permission", C::permessoNegato, F::creazione, P::nonVerificato,
         "mancano i permessi per scrivere nella cartella di lavoro. Non è stato possibile "
         "verificare che i dati salvati in precedenza siano rimasti invariati.");
    // Other causes: where the write stopped, then the system's own words.
    riga("other, creating", C::altra, F::creazione, P::invariato,
         "non si può creare un file nella cartella di lavoro (Input/output error). I dati "
         "salvati in precedenza sono rimasti invariati.");
    riga("other, writing", C::altra, F::scrittura, P::nonVerificato,
         "la scrittura non è stata completata (Input/output error). Non è stato possibile "
         "verificare che i dati salvati in precedenza siano rimasti invariati.");
    riga("other, replacing", C::altra, F::sostituzione, P::invariato,
         "non si è potuto sostituire il file esistente (Input/output error): se è aperto in un "
         "altro programma, chiuderlo e riprovare. I dati salvati in precedenza sono rimasti "
         "invariati.");
}

// Each cause in Italian; the system's words only where the cause is not known.
void TestFrasi::salvataggioFallito() {
    QFETCH(CausaScrittura, causa);
    QFETCH(FaseScrittura, fase);
    QFETCH(Precedente, precedente);
    QFETCH(QString, frase);
    EsitoScrittura esito{QStringLiteral("fondaz.dat"), fase, causa, precedente,
                         QStringLiteral("Input/output error")};
    QCOMPARE(fraseSalvataggio(esito), frase);
}

ZOLBRENA_TEST_MAIN(TestFrasi)
#include "test_frasi.moc"
