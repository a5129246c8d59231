#pragma once

#include "form23.h"

#include <QMainWindow>
#include <QPointer>

namespace zolbrena {

// The main window: its menu opens the data-entry dialogs and the calculation window, and
// ends the program. It owns the other windows while they are loaded.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    Form1();
    ~Form1() override;

    // The loaded calculation window, or null.
    Form23* form23() const { return form23_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    struct VoceMenu;
    static const VoceMenu vociMenu[];

    void mostraForm23(); // "Elaborazione"
    void fine();         // "Fine"

    QPointer<Form23> form23_;
};

} // namespace zolbrena
