// The five windows as built, against a golden file per window in tests/data/ui/tavole/:
// captions, positions and sizes in twips, texts with their blanks, fonts, colours,
// read-only boxes, the menu. The golden files were read once, line by line, against the
// windows' tables; ZOLBRENA_RIGENERA=1 writes them afresh from the program (then read the
// difference before committing it). Beside that, what no table says: every text whole in
// its box at any scale, and a font fitted only where the design font would cut it.
#include "form1.h"
#include "prova_finestre.h"
#include "test_ui_comune.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <map>
#include <optional>

using namespace zolbrena;
using namespace zolbrena::prova;

namespace {

QString twip(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x() * 15).arg(p.y() * 15);
}

QString twip(QSize s) {
    return QStringLiteral("%1x%2").arg(s.width() * 15).arg(s.height() * 15);
}

QString rgb(const QColor& c) {
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Quoted, each blank shown as a middle dot so that runs of blanks can be counted.
QString visibile(QString testo) {
    return u'"' + testo.replace(u' ', QChar(0x00B7)) + u'"';
}

QString testoDi(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        return l->text();
    }
    if (const auto* c = qobject_cast<const QLineEdit*>(w)) {
        return c->text();
    }
    if (const auto* p = qobject_cast<const QPushButton*>(w)) {
        return p->text();
    }
    return {};
}

// The font as built: its size and width stay the design's wherever the text fits at the
// design size (adattamento checks the rest).
QStringList carattereDi(const QFont& f) {
    QStringList campi = {"font=" + visibile(f.family()),
                         "punti=" + QString::number(f.pointSizeF())};
    if (f.stretch() != QFont::AnyStretch && f.stretch() != QFont::Unstretched) {
        campi.append("stretto=" + QString::number(f.stretch()));
    }
    if (f.bold()) {
        campi.append(QStringLiteral("grassetto"));
    }
    if (f.italic()) {
        campi.append(QStringLiteral("corsivo"));
    }
    return campi;
}

// A colour the control sets itself, not one it takes from the application's palette.
std::optional<QColor> coloreProprio(const QWidget* w, QPalette::ColorGroup gruppo,
                                    QPalette::ColorRole ruolo) {
    const QPalette::ResolveMask bit = QPalette::ResolveMask(1)
                                      << (int(ruolo) + int(gruppo) * int(QPalette::NColorRoles));
    if (!(w->palette().resolveMask() & bit)) {
        return std::nullopt;
    }
    return w->palette().color(gruppo, ruolo);
}

// A read-only box drawn as a disabled one: the active and inactive colours are the
// disabled ones.
bool comeDisabilitata(const QWidget* w) {
    const QPalette& p = w->palette();
    for (const QPalette::ColorRole ruolo :
         {QPalette::Text, QPalette::Base, QPalette::Window, QPalette::Button, QPalette::Light,
          QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
        const QColor disabilitato = p.color(QPalette::Disabled, ruolo);
        if (p.color(QPalette::Active, ruolo) != disabilitato ||
            p.color(QPalette::Inactive, ruolo) != disabilitato) {
            return false;
        }
    }
    return true;
}

// The colours that cover at least half a per cent of the drawing each, most used first.
QString coloriDelDisegno(QWidget* w) {
    const QImage immagine = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, qsizetype> conta;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            ++conta[immagine.pixel(x, y)];
        }
    }
    QList<std::pair<qsizetype, QRgb>> usati;
    for (const auto& [colore, volte] : conta) {
        if (volte * 200 >= qsizetype(immagine.width()) * immagine.height()) {
            usati.append({volte, colore});
        }
    }
    std::sort(usati.begin(), usati.end(), std::greater<>());
    QStringList parti;
    for (const auto& [volte, colore] : usati) {
        parti.append(rgb(QColor(colore)));
    }
    return QStringLiteral("disegno=") + parti.join(u' ');
}

// One line of a control: name, class, position and size in twips, text, then what the
// control makes of its font and colours.
QString rigaControllo(QWidget* c) {
    QStringList campi = {c->objectName(), QString::fromLatin1(c->metaObject()->className()),
                         twip(c->pos()), twip(c->size())};
    if (qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c)) {
        // The version Label2 of the main window states stands as "{versione}", so that a new
        // version does not rewrite the golden file.
        campi.append(visibile(
            testoDi(c).replace(QStringLiteral(ZOLBRENA_VERSIONE), QStringLiteral("{versione}"))));
        campi.append(carattereDi(c->font()));
    }
    if (qobject_cast<QLabel*>(c)) {
        campi.append(c->autoFillBackground() ? "opaca=" + rgb(c->palette().color(QPalette::Window))
                                             : QStringLiteral("trasparente"));
    } else if (const auto* casella = qobject_cast<QLineEdit*>(c)) {
        campi.append(casella->isReadOnly() ? QStringLiteral("sola-lettura")
                                           : QStringLiteral("modificabile"));
        if (comeDisabilitata(c)) {
            campi.append(QStringLiteral("aspetto-disabilitato"));
        }
        // Disabled too: a read-only box copies every disabled colour to the active ones.
        if (const auto sfondo = coloreProprio(c, QPalette::Disabled, QPalette::Base)) {
            campi.append("sfondo=" + rgb(*sfondo));
        }
        if (const auto scritta = coloreProprio(c, QPalette::Disabled, QPalette::Text)) {
            campi.append("testo-disabilitato=" + rgb(*scritta));
        }
    } else if (qobject_cast<QPushButton*>(c)) {
        if (const auto sfondo = coloreProprio(c, QPalette::Active, QPalette::Button)) {
            campi.append("sfondo=" + rgb(*sfondo));
        }
    } else {
        campi.append(coloriDelDisegno(c));
        campi.append(visibile(c->accessibleName()));
    }
    if (!c->isEnabled()) {
        campi.append(QStringLiteral("disabilitato"));
    }
    return campi.join(QStringLiteral("  "));
}

QString rigaVoce(const QAction* azione, const QString& padre) {
    QStringList campi = {azione->objectName().isEmpty() ? QStringLiteral("(senza nome)")
                                                        : azione->objectName(),
                         visibile(azione->text()), padre};
    const QKeySequence lettera = QKeySequence::mnemonic(azione->text());
    if (!lettera.isEmpty()) {
        campi.append("lettera=" + lettera.toString(QKeySequence::PortableText));
    }
    if (!azione->shortcut().isEmpty()) {
        campi.append("scorciatoia=" + azione->shortcut().toString(QKeySequence::PortableText));
    }
    return campi.join(QStringLiteral("  "));
}

QStringList righeMenu(const QMainWindow& principale) {
    QStringList righe;
    for (const QAction* azione : principale.menuBar()->actions()) {
        righe.append(QStringLiteral("voce  ") + rigaVoce(azione, QStringLiteral("barra")));
        if (const QMenu* tendina = azione->menu()) {
            for (const QAction* sotto : tendina->actions()) {
                righe.append(QStringLiteral("voce  ") + rigaVoce(sotto, tendina->objectName()));
            }
        }
    }
    for (const QAction* azione : principale.actions()) {
        righe.append(QStringLiteral("tasto  ") + rigaVoce(azione, QStringLiteral("finestra")));
    }
    return righe;
}

QString tipoFinestra(const QWidget& f) {
    switch (f.windowType()) {
    case Qt::Tool:
        return QStringLiteral("strumento"); // not listed in the task bar
    case Qt::Dialog:
        return QStringLiteral("dialogo");
    case Qt::Window:
        return QStringLiteral("finestra");
    default:
        return QString::number(f.windowType());
    }
}

// Whether the frame offers minimize and maximize: by default it does, unless the window
// customizes its frame.
QString pulsantiCornice(const QWidget& f) {
    const Qt::WindowFlags flag = f.windowFlags();
    if (!(flag & Qt::CustomizeWindowHint)) {
        return QStringLiteral("cornice-predefinita");
    }
    return QStringLiteral("riduci=%1  ingrandisci=%2")
        .arg(flag & Qt::WindowMinimizeButtonHint ? "si" : "no")
        .arg(flag & Qt::WindowMaximizeButtonHint ? "si" : "no");
}

// The window's own line, then a line per control in the order they take the focus, then
// the menu.
QStringList descrivi(QWidget& finestra) {
    auto* principale = qobject_cast<QMainWindow*>(&finestra);
    QWidget* area = principale ? principale->centralWidget() : &finestra;
    // Covering the screen, the frame fills the room the desktop leaves to windows.
    const bool intera =
        finestra.frameGeometry() == QGuiApplication::primaryScreen()->availableGeometry();
    QStringList campi = {QStringLiteral("finestra"), finestra.objectName(),
                         visibile(finestra.windowTitle())};
    if (intera) {
        campi.append(QStringLiteral("schermo-intero"));
    } else {
        campi.append({twip(finestra.pos()), twip(area->size())});
    }
    campi.append(area->autoFillBackground()
                     ? "sfondo=" + rgb(area->palette().color(QPalette::Window))
                     : QStringLiteral("sfondo-predefinito"));
    campi.append(finestra.minimumSize() == finestra.maximumSize()
                     ? QStringLiteral("fissa")
                     : QStringLiteral("ridimensionabile"));
    campi.append(tipoFinestra(finestra));
    campi.append(pulsantiCornice(finestra));
    QStringList righe = {campi.join(QStringLiteral("  "))};
    for (QWidget* c : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        righe.append(rigaControllo(c));
    }
    if (principale) {
        righe.append(righeMenu(*principale));
    }
    return righe;
}

QString fileDoro(const QString& finestra) {
    return QStringLiteral(ZOLBRENA_TEST_DATA "/ui/tavole/") + finestra.toLower() + ".txt";
}

QStringList leggiRighe(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    QStringList righe = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!righe.isEmpty() && righe.last().isEmpty()) {
        righe.removeLast();
    }
    return righe;
}

bool scriviRighe(const QString& percorso, const QStringList& righe) {
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write((righe.join(u'\n') + u'\n').toUtf8()) >= 0;
}

// The fitted size and width of a font are those of Linux at 100 %, where the golden files
// are written: under a scale factor, or with Windows's style and fonts, a text may need
// another fit, so there they are left out and adattamento checks them against the design.
QString senzaAdattamento(QString riga) {
    static const QRegularExpression adattabili(QStringLiteral("  (punti|stretto)=\\S+"));
    return riga.remove(adattabili);
}

bool adattamentoDiRiferimento() {
#ifdef Q_OS_WIN
    return false;
#else
    return QGuiApplication::primaryScreen()->devicePixelRatio() == 1;
#endif
}

// The design size of a control's font, as its window's golden file gives it.
std::optional<double> puntiDiProgetto(const QStringList& doro, const QString& controllo) {
    static const QRegularExpression punti(QStringLiteral("  punti=(\\S+)"));
    for (const QString& riga : doro) {
        if (riga.startsWith(controllo + "  ")) {
            const QRegularExpressionMatch trovato = punti.match(riga);
            if (trovato.hasMatch()) {
                return trovato.captured(1).toDouble();
            }
        }
    }
    return std::nullopt;
}

// The room the control leaves for one line of text, without its frame and margins.
double spazioDi(const QWidget* w) {
    if (const auto* c = qobject_cast<const QLineEdit*>(w)) {
        return spazioTesto(c);
    }
    return qobject_cast<const QLabel*>(w) ? w->width() : w->width() - 8;
}

} // namespace

class TestUiTavole : public ProvaFinestre {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tavole_data();
    void tavole();
    void adattamento_data();
    void adattamento();

private:
    QWidget* finestra(const QString& nome) const;

    std::unique_ptr<Form1> form1_;
};

void TestUiTavole::init() {
    ProvaFinestre::init();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    // Without data files: the calculation window shows its design texts, and 3.
    for (const char* voce : {"mnugeometria", "mnucarichiù", "mnuterreno", "mnucalcolo"}) {
        QVERIFY(scegli(form1_.get(), QString::fromUtf8(voce)));
    }
}

void TestUiTavole::cleanup() {
    form1_.reset();
    ProvaFinestre::cleanup();
}

QWidget* TestUiTavole::finestra(const QString& nome) const {
    if (nome == "Form1") {
        return form1_.get();
    }
    if (nome == "Form2") {
        return form1_->form2();
    }
    if (nome == "Form3") {
        return form1_->form3();
    }
    if (nome == "Form4") {
        return form1_->form4();
    }
    return form1_->form23();
}

void TestUiTavole::tavole_data() {
    QTest::addColumn<QString>("nome");
    for (const char* nome : {"Form1", "Form2", "Form3", "Form4", "Form23"}) {
        QTest::newRow(nome) << QString::fromLatin1(nome);
    }
}

void TestUiTavole::tavole() {
    QFETCH(QString, nome);
    QWidget* f = finestra(nome);
    QVERIFY(f);
    const QStringList attese = descrivi(*f);
    if (qEnvironmentVariable("ZOLBRENA_RIGENERA") == QLatin1String("1")) {
        QVERIFY(scriviRighe(fileDoro(nome), attese));
        QSKIP("golden file written afresh: read it against the table before committing it");
    }
    const QStringList doro = leggiRighe(fileDoro(nome));
    QVERIFY2(!doro.isEmpty(), qPrintable("no golden file " + fileDoro(nome)));
    for (qsizetype i = 0; i < std::max(doro.size(), attese.size()); ++i) {
        QString atteso = doro.value(i, QStringLiteral("(no line)"));
        QString costruito = attese.value(i, QStringLiteral("(no line)"));
        if (!adattamentoDiRiferimento()) {
            atteso = senzaAdattamento(atteso);
            costruito = senzaAdattamento(costruito);
        }
        QVERIFY2(costruito == atteso,
                 qPrintable(QStringLiteral("line %1 of %2\n   built: %3\n  golden: %4")
                                .arg(i + 1)
                                .arg(fileDoro(nome), costruito, atteso)));
    }
}

void TestUiTavole::adattamento_data() {
    tavole_data();
}

// Every control inside its window and every text whole; the font condensed or smaller
// than the golden file's design size only where the design font would cut the text.
void TestUiTavole::adattamento() {
    QFETCH(QString, nome);
    QWidget* f = finestra(nome);
    QVERIFY(f);
    const QStringList doro = leggiRighe(fileDoro(nome));
    auto* principale = qobject_cast<QMainWindow*>(f);
    QWidget* area = principale ? principale->centralWidget() : f;
    for (QWidget* c : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QByteArray chi = c->objectName().toUtf8();
        QVERIFY2(area->rect().contains(c->geometry()), chi + " cut by its window's edge");
        const QString testo = testoDi(c);
        if (testo.isNull()) {
            continue; // the picture box
        }
        const std::optional<double> punti = puntiDiProgetto(doro, c->objectName());
        QVERIFY2(punti, chi + " not in the golden file");
        const QFont font = c->font();
        QFont progetto = font;
        progetto.setPointSizeF(*punti);
        progetto.setStretch(QFont::AnyStretch);
        const bool adattato = font.pointSizeF() != *punti || (font.stretch() != QFont::AnyStretch &&
                                                              font.stretch() != QFont::Unstretched);
        QVERIFY2(font.pointSizeF() <= *punti, chi);
        QVERIFY2(!adattato || QFontMetricsF(progetto).horizontalAdvance(testo) > spazioDi(c) ||
                     QFontMetricsF(progetto).tightBoundingRect(testo).height() > c->height(),
                 chi + " fitted though the design font fits");
        QVERIFY2(QFontMetricsF(font).horizontalAdvance(testo) <= spazioDi(c), chi + " clipped");
    }
}

ZOLBRENA_TEST_MAIN(TestUiTavole)
#include "test_ui_tavole.moc"
