#pragma once

#include "form2.h"
#include "form23.h"
#include "form3.h"
#include "form4.h"
#include "formverifica.h"

#include <QMainWindow>
#include <QPointer>

namespace zolbrena {

// The main window: its menu opens the data-entry dialogs and the calculation window, and
// ends the program. It owns the other windows while they are loaded (Qt deletes them with
// it).
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    Form1();

    // The loaded windows, or null.
    Form2* form2() const { return form2_; }
    Form3* form3() const { return form3_; }
    Form4* form4() const { return form4_; }
    Form23* form23() const { return form23_; }
    FormVerifica* formVerifica() const { return formVerifica_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    struct Azione;
    static const Azione azioni[];

    void mostraForm2();    // "Geometria fondazioni"
    void mostraForm3();    // "Carichi agenti"
    void mostraForm4();    // "Caratteristiche terreno"
    void mostraForm23();   // "Elaborazione"
    void mostraVerifica(); // "Verifiche"
    void fine();           // "Fine"
    bool finisci();        // "Fine", unless the user keeps the verification window open
    // Show for a data-entry dialog, which tells this window of its saves.
    template <typename D> void mostraDialogo(QPointer<D>& dialogo);
    // After a dialog's "O K": what the other windows need the user to know.
    void avvisiDopoIlSalvataggio(QStringList& avvisi);

    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
    QPointer<Form4> form4_;
    QPointer<Form23> form23_;
    QPointer<FormVerifica> formVerifica_;
};

} // namespace zolbrena
