#include "stampante.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <dlfcn.h>

namespace zolbrena {

namespace {

// The report's columns line up only in a fixed-pitch font.
QFont carattereFisso() {
    QFont carattere = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(carattere).fixedPitch()) {
        carattere = QFont(QStringLiteral("Monospace"));
        carattere.setStyleHint(QFont::TypeWriter);
    }
    carattere.setPointSizeF(10);
    return carattere;
}

// Why CUPS refused the last request of this thread, or an empty text when it did not.
// libcups is looked up among the loaded libraries rather than linked: Qt's CUPS plugin
// has loaded it by the time a document is sent, and linking it would load it, with its
// own dependencies, at every start of the program.
QString rifiutoCups() {
    void* libreria = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!libreria) {
        return {}; // not printing through CUPS
    }
    const auto ultimoErrore =
        reinterpret_cast<decltype(&cupsLastError)>(dlsym(libreria, "cupsLastError"));
    const auto testoErrore =
        reinterpret_cast<decltype(&cupsLastErrorString)>(dlsym(libreria, "cupsLastErrorString"));
    QString rifiuto;
    if (ultimoErrore && testoErrore && ultimoErrore() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        rifiuto = QString::fromLocal8Bit(testoErrore());
    }
    dlclose(libreria);
    return rifiuto;
}

} // namespace

StampanteQt::StampanteQt() : carattere_(carattereFisso()) {}

StampanteQt::~StampanteQt() {
    if (pittore_.isActive()) {
        // A document left unfinished by a failure is not sent, where the printer can drop it.
        stampante_->abort();
        pittore_.end();
    }
}

bool StampanteQt::iniziaDocumento() {
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (predefinita.isNull()) {
        errore_ = QStringLiteral("nessuna stampante predefinita");
        return false;
    }
    stampante_ = std::make_unique<QPrinter>(predefinita, QPrinter::HighResolution);
    stampante_->setDocName(QStringLiteral("zolbren.lst"));
    if (!pittore_.begin(stampante_.get())) {
        errore_ = QStringLiteral("la stampante \"%1\" non accetta il documento")
                      .arg(predefinita.printerName());
        return false;
    }
    pittore_.setFont(carattere_);
    const QFontMetrics metriche = pittore_.fontMetrics();
    altezzaRiga_ = metriche.lineSpacing();
    ascesa_ = metriche.ascent();
    y_ = 0;
    return true;
}

bool StampanteQt::stampaRiga(const QString& riga) {
    if (y_ > 0 && y_ + altezzaRiga_ > stampante_->height()) {
        if (!stampante_->newPage()) {
            errore_ = QStringLiteral("impossibile iniziare una nuova pagina");
            return false;
        }
        y_ = 0;
    }
    pittore_.drawText(0, y_ + ascesa_, riga);
    y_ += altezzaRiga_;
    return true;
}

bool StampanteQt::chiudiDocumento() {
    if (!pittore_.end()) {
        errore_ = QStringLiteral("il documento non è stato completato");
        return false;
    }
    // Qt hands the finished document to CUPS without looking at the answer: a queue that
    // refuses the job shows only here.
    if (const QString rifiuto = rifiutoCups(); !rifiuto.isEmpty()) {
        errore_ = QStringLiteral("il servizio di stampa ha rifiutato il lavoro (%1)").arg(rifiuto);
        return false;
    }
    return true;
}

} // namespace zolbrena
