#include "form23.h"

#include "accessibilita.h"
#include "calcolo.h"
#include "cartella.h"
#include "datafiles.h"
#include "finestre.h"
#include "frasecalcolo.h"
#include "frasi.h"
#include "messaggio.h"
#include "separatore.h"
#include "stampaf.h"
#include "stampante.h"
#include "testi.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <string>
#include <utility>

namespace zolbrena {
namespace {

constexpr Rgb giallo{192, 192, 0};
constexpr Rgb rosso{192, 0, 0};
constexpr Rgb bianco{255, 255, 255};

constexpr Controllo controlli[] = {
    // Input column
    etichetta("Label1", 120, 240, 1932, 252, testo::latoMinore),
    casella("Text1", 2280, 240).soloLettura(),
    etichetta("Label2", 120, 720, 1932, 252, testo::latoMaggiore),
    casella("Text2", 2280, 720).soloLettura(),
    etichetta("Label3", 120, 1200, 1932, 252, testo::affondamento),
    casella("Text3", 2280, 1200).soloLettura(),
    etichetta("Label4", 120, 1680, 1932, 252, testo::pesoSpecifico),
    casella("Text4", 2280, 1680).soloLettura(),
    etichetta("Label5", 120, 2160, 1932, 252, testo::angoloAttrito),
    casella("Text5", 2280, 2160).soloLettura(),
    etichetta("Label6", 120, 2640, 1932, 252, testo::coesione),
    casella("Text6", 2280, 2640).soloLettura(),
    etichetta("Label7", 120, 3120, 2532, 372, testo::carichi).conCarattere(13.5, true, true),
    etichetta("Label9", 120, 3720, 1932, 252, testo::eccentricitaB),
    casella("Text7", 2280, 3720).soloLettura(),
    etichetta("Label10", 120, 4200, 1932, 252, testo::eccentricitaL),
    casella("Text8", 2280, 4200).soloLettura(),
    etichetta("Label11", 120, 4680, 1932, 252, testo::caricoOrizzontale),
    casella("Text9", 2280, 4680).soloLettura(),
    etichetta("Label12", 120, 5160, 1932, 252, testo::caricoVerticale),
    casella("Text10", 2280, 5160).soloLettura(),
    etichetta("Label14", 120, 5640, 1932, 252, testo::inclinazioneFondazione),
    casella("Text11", 2280, 5640).soloLettura(),
    etichetta("Label8", 120, 6120, 1932, 252, testo::inclinazioneCampagna),
    casella("Text12", 2280, 6120).soloLettura(),
    // Result column
    etichetta("Label15", 3240, 960, 1695, 255, "Carico limite  [daN/mq]").conSfondo(giallo),
    casella("Text14", 5160, 960).soloLettura().conSfondo(bianco),
    etichetta("Label13", 3240, 1440, 1695, 255, "Coeff. di sicurezza").conSfondo(giallo),
    casella("Text13", 5160, 1440).soloLettura().conSfondo(bianco),
    etichetta("Label16", 3240, 1920, 1692, 252, "Qamm  =    [daN/cmq]").conSfondo(rosso),
    casella("Text15", 5160, 1920).soloLettura().conSfondo(bianco),
    // Buttons
    pulsante("Command1", 3720, 3000, 1575, 495, testo::calcolo).conSfondo(rosso),
    pulsante("Command3", 3720, 3720, 1575, 495, testo::stampa),
    pulsante("Command2", 3720, 4320, 1575, 495, testo::esci),
};

constexpr DisegnoFinestra disegno{"Form23", testo::titoloForm23, 2040,     1785, 6165,
                                  6945,     {0, 128, 0},         controlli};

const QString blank = QStringLiteral(" ");

// The widest limit load calcolo writes with "######.##": six of the design font's widest
// digit, the separator, two more.
QString caricoPiuLargo(char separatore) {
    const QFontMetricsF metriche(carattere(Carattere{}));
    QChar cifra = u'0';
    for (char16_t c = u'1'; c <= u'9'; ++c) {
        if (metriche.horizontalAdvance(QChar(c)) > metriche.horizontalAdvance(cifra)) {
            cifra = QChar(c);
        }
    }
    return QString(6, cifra) + QLatin1Char(separatore) + QString(2, cifra);
}

} // namespace

Form23::Form23(QWidget* proprietario) : QWidget(proprietario, Qt::Window) {
    // The load-time message waits for the event loop, so that its box opens over the
    // window once the window is on screen.
    avviso_.setSingleShot(true);
    avviso_.setInterval(0);
    connect(&avviso_, &QTimer::timeout, this, &Form23::avvisa);
    costruisci(*this, *this, disegno);
    auto* calcolo = findChild<QPushButton*>(QStringLiteral("Command1"));
    // The window opens ready for Enter to calculate.
    calcolo->setFocus(Qt::OtherFocusReason);
    connect(calcolo, &QPushButton::clicked, this, &Form23::calcola);
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            &Form23::esci);
    connect(findChild<QPushButton*>(QStringLiteral("Command3")), &QPushButton::clicked, this,
            &Form23::stampa);
    carica();
}

QLineEdit* Form23::casella(int numero) const {
    return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(numero));
}

void Form23::carica() {
    // The window covers the screen from its top-left corner; the controls keep their places.
    const QSize schermo = dimensioniSchermo();
    resize(pixel(schermo.width()), pixel(schermo.height()));
    move(pixel(schermo.width()) - width(), pixel(schermo.height()) - height());

    stato_ = StatoCalcolo{};
    const bool cartella = rientraNellaCartella();
    const LetturaDati lettura = leggiDati();
    riempiStato(stato_, lettura);
    for (const FileDati file : tuttiIFileDati) {
        if (lettura.letto(file)) {
            for (const RigaDati& riga : righeDati(file)) {
                casella(riga.casella)->setText(lettura.testi[std::size_t(riga.casella - 1)]);
            }
        }
    }
    casella(13)->setText(QStringLiteral("3"));
    QStringList avvisi;
    if (!cartella) {
        // Entering the data again cannot help: the folder is what is missing.
        avvisi.append(fraseCartellaMancante(cartellaDiLavoro()));
        datiMancanti_ = avvisi.last();
    } else if (!lettura.completa()) {
        avvisi.append(fraseDatiMancanti(lettura));
        datiMancanti_ = fraseCalcoloSenzaDati(lettura);
    }
    // A hand-edited "2,5" is shown as written and computed as 2: the user learns it at once.
    if (!lettura.nonIntere.isEmpty()) {
        QList<TestoNonNumerico> righe;
        for (const RigaNonIntera& riga : lettura.nonIntere) {
            righe.append({QStringLiteral("Text%1").arg(riga.casella), riga.testo, riga.valore});
        }
        avvisi.append(fraseLettiNonNumerici(disegno, righe));
    }
    avvisoCarica_ = avvisi.join(QStringLiteral("\n\n"));
}

void Form23::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!avvisoCarica_.isEmpty()) {
        avviso_.start();
    }
}

void Form23::avvisa() {
    messaggio(this, std::exchange(avvisoCarica_, {}));
}

void Form23::calcola() {
    // Blank boxes would read as 0 and the calculation would blame a value nobody entered.
    if (!datiMancanti_.isEmpty()) {
        messaggio(this, datiMancanti_);
        return;
    }
    std::array<std::string, 13> testi;
    TestiCalcolo viste;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        testi[i] = casella(static_cast<int>(i) + 1)->text().toStdString();
        viste[i] = testi[i];
    }
    const char separatore = separatoreDi(QLocale::system());
    const RisultatoCalcolo risultato = calcolo(viste, stato_, separatore);
    if (!risultato.riuscito()) {
        casella(14)->setText(blank);
        casella(15)->setText(blank);
        ritiraAnnuncio(*this);
        messaggio(this, fraseRifiutoCalcolo(risultato.rifiuto, separatore));
        return;
    }
    const QString caricoLimite = QString::fromStdString(risultato.caricoLimite);
    allargaPer(*casella(14), caricoLimite, caricoPiuLargo(separatore), Carattere{});
    casella(14)->setText(caricoLimite);
    casella(15)->setText(QString::fromStdString(risultato.pressioneAmmissibile));
    // The results are many Tab stops away from the button that has the focus.
    annuncia(*this, QStringLiteral("Carico limite %1 %2, pressione ammissibile %3 %4")
                        .arg(casella(14)->text(), unitaCasella("Text14"), casella(15)->text(),
                             unitaCasella("Text15")));
}

void Form23::stampa() {
    rientraNellaCartella(); // while the folder is missing, the report's write says so
    StampanteQt stampante;
    const RisultatoStampa esito = STAMPAF(stato_, stampante, separatoreDi(QLocale::system()));
    const bool stampato = esito.esito == EsitoStampa::stampato;
    // A job taken by a paused queue is sent, but waits.
    const QString avviso = stampato ? stampante.avviso() : QString();
    messaggio(this, avviso.isEmpty() ? fraseStampa(esito) : fraseStampa(esito) + u' ' + avviso,
              stampato && avviso.isEmpty() ? Gravita::Informazione : Gravita::Avviso);
}

void Form23::esci() {
    scarica(*this);
}

void Form23::closeEvent(QCloseEvent* evento) {
    // Closing through the frame is "E  X  I  T".
    evento->accept();
    esci();
}

} // namespace zolbrena
