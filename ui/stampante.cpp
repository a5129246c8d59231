#include "stampante.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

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
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        errore_ = QStringLiteral("il servizio di stampa ha rifiutato il lavoro (%1)")
                      .arg(QString::fromLocal8Bit(cupsLastErrorString()));
        return false;
    }
    return true;
}

} // namespace zolbrena
