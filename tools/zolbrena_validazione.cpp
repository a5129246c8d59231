// Writes the validation page to FILE, or to standard output without one.
#include "salvataggio.h"
#include "validazione.h"

#include <QByteArray>
#include <QString>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc > 2) {
        std::cerr << "uso: zolbrena_validazione [FILE]\n";
        return 2;
    }
    const zolbrena::Pagina pagina = zolbrena::componiPagina(zolbrena::datiValidazione());
    if (!pagina.errore.empty()) {
        std::cerr << "zolbrena_validazione: pagina non scritta, " << pagina.errore << '\n';
        return 1;
    }
    if (argc == 1) {
        std::cout << pagina.testo << std::flush;
        return std::cout ? 0 : 1;
    }
    const zolbrena::EsitoScrittura esito = zolbrena::salvaIntero(
        QString::fromLocal8Bit(argv[1]), QByteArray::fromStdString(pagina.testo));
    if (!esito.riuscita()) {
        std::cerr << "zolbrena_validazione: " << argv[1] << ": " << esito.sistema.toStdString()
                  << '\n';
        return 1;
    }
    return 0;
}
