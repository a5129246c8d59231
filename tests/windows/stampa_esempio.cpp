// Prints the worked example's report on the default printer through the program's own
// printer, and says how it went on one line: the printing test under Wine runs it against
// the private CUPS scheduler, which Wine's spooler lists as a Windows printer.
#include "calcolo.h"
#include "stampaf.h"
#include "stampante.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication programma(argc, argv);
    const zolbrena::TestiCalcolo testi = {"2", "3", "1", "1800", "30", "0", "0",
                                          "0", "0", "0", "0",    "0",  "3"};
    zolbrena::StatoCalcolo stato;
    zolbrena::calcolo(testi, stato, '.');
    zolbrena::StampanteQt stampante;
    const zolbrena::RisultatoStampa esito = zolbrena::STAMPAF(stato, stampante, '.');
    QTextStream(stdout) << (esito.esito == zolbrena::EsitoStampa::stampato ? "stampato"
                                                                           : "non stampato")
                        << ": " << esito.motivo << Qt::endl;
    return 0;
}
