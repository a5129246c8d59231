#include "applicazione.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication programma(argc, argv);
    zolbrena::impostaApplicazione();
    zolbrena::Form1 form1;
    form1.show();
    return programma.exec();
}
