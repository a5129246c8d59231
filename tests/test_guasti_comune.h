#pragma once

// What the fault tests share: the program started from its main window, the worked example
// typed into the three dialogs, and what the user and the disk show afterwards.
#include "prova_dialoghi.h"
#include "test_ui_comune.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <memory>

namespace zolbrena::prova {

// The worked example's results in Text14 and Text15.
inline const QString caricoLimiteEsempio = QStringLiteral("80925.51");
inline const QString pressioneEsempio = QStringLiteral("2.698");

// After "O K" while the calculation window is loaded: it still shows the earlier data.
inline const QString calcoloDaRiaprire =
    QStringLiteral("La finestra %1 mostra ancora i dati di prima: per calcolare con quelli appena "
                   "salvati, chiuderla con %2 e riaprirla con %3.")
        .arg(citazione("CALCOLO ZOLBRENA"), citazione("E  X  I  T"), citazione("Elaborazione"));

// "S T A M P A" that reached the print service.
inline const QString reportInviato =
    QStringLiteral("Report \"zolbren.lst\" inviato alla stampante.");

// A value shown as infinity or not-a-number: what no box and no message may ever hold.
inline bool nonNumero(const QString& testo) {
    static const QRegularExpression parola(QStringLiteral(R"(\b(inf(inity)?|nan)\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return parola.match(testo).hasMatch();
}

// Every file of the working directory with its bytes, hidden ones included: what a fault
// must leave as it was.
inline QMap<QString, QByteArray> istantanea() {
    QMap<QString, QByteArray> file;
    const QDir cartella(QDir::currentPath());
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        file.insert(nome, contenuto(cartella.filePath(nome)));
    }
    return file;
}

// The program as a user meets it: the main window, and the windows its menu opens.
class Programma {
public:
    Programma() : form1_(std::make_unique<Form1>()) { form1_->show(); }
    ~Programma() {
        form1_.reset();
        eseguiEliminazioni();
    }
    Programma(const Programma&) = delete;
    Programma& operator=(const Programma&) = delete;

    Form1& form1() { return *form1_; }

    // Chooses the dialog's menu item: the dialog, visible, or null.
    QWidget* apri(const Dialogo& d) {
        QWidget* f =
            scegli(form1_.get(), QString::fromUtf8(d.voce)) ? d.finestra(*form1_) : nullptr;
        return f && f->isVisible() ? f : nullptr;
    }

    // Types `testi` into the dialog's boxes and presses "O K": the dialog, or null when a
    // box or the button could not be used.
    QWidget* conferma(const Dialogo& d, const QStringList& testi) {
        QWidget* f = apri(d);
        for (qsizetype i = 0; f && i < d.caselle.size(); ++i) {
            if (!digita(f, d.caselle[i], testi[i])) {
                return nullptr;
            }
        }
        return f && premi(f, QStringLiteral("Command1")) ? f : nullptr;
    }

    // The worked example through the three dialogs: true when each was confirmed and hid.
    bool confermaEsempio() {
        for (const Dialogo* d : dialoghi) {
            const QWidget* f = conferma(*d, d->esempio);
            if (!f || f->isVisible()) {
                return false;
            }
        }
        return true;
    }

    // "Elaborazione": the calculation window, or null.
    Form23* elaborazione() {
        Form23* f = scegli(form1_.get(), QStringLiteral("mnucalcolo")) ? form1_->form23() : nullptr;
        return f && f->isVisible() ? f : nullptr;
    }

    // "E  X  I  T" of the calculation window: true when the window is gone.
    bool esci() {
        if (!premi(form1_->form23(), QStringLiteral("Command2"))) {
            return false;
        }
        eseguiEliminazioni();
        return !form1_->form23();
    }

private:
    std::unique_ptr<Form1> form1_;
};

} // namespace zolbrena::prova
