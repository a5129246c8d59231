#include "applicazione.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication programma(argc, argv);
    zolbrena::impostaApplicazione();
    zolbrena::Form1 form1;
    form1.show();
    // A tool window is shown without being activated on Windows: the keyboard (Alt, F10)
    // would reach it only after a click.
    form1.raise();
    form1.activateWindow();
    return programma.exec();
}
