#include "datigrafico.h"

namespace zolbrena {

DatiGrafico datiGrafico(const StatoCalcolo& dati, const DatiVerifica& d, LunghezzaL modo,
                        char separatore) {
    DatiGrafico g;
    g.calcolato = true;
    g.modo = modo;
    g.separatore = separatore;
    g.dimensionamento = dimensiona(dati, d, modo);
    g.intervallo = intervalloMargine(dati, g.dimensionamento);
    g.serie = serieMargine(dati, d, modo, g.intervallo, puntiMargine);
    g.larghezzaInserita = dati.B;
    g.sismica = d.sismica;
    const RisultatoVerifica inserita = verifica(dati, d);
    for (std::size_t k = 0; k < numeroLineeMargine; ++k) {
        g.rapportiInseriti[k] = inserita.rapportoDellaLinea(k);
    }
    return g;
}

} // namespace zolbrena
