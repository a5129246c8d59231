#include "datafiles.h"
#include "prova_cartella.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace zolbrena;
using zolbrena::prova::CartellaDiLavoro;

namespace {

const DatiFondazione fondazione{2, 3, 1};
const DatiCarichi carichi{0.1, 0.2, 2000, 20000, 0.05, 0.02f};
const DatiTerreno terreno{1800, 30, 500};

// What "O K" in the loads dialog costs.
void BM_scriviCarichi(benchmark::State& state) {
    CartellaDiLavoro lavoro(QDir::currentPath());
    for (auto _ : state) {
        const EsitoScrittura esito = scriviCarichi(carichi);
        if (!esito.riuscita()) {
            state.SkipWithError(qPrintable(esito.sistema));
            break;
        }
    }
}
BENCHMARK(BM_scriviCarichi)->Unit(benchmark::kMicrosecond);

// What loading the calculation window costs in file reading.
void BM_leggiDati(benchmark::State& state) {
    CartellaDiLavoro lavoro(QDir::currentPath());
    if (!scriviFondazione(fondazione).riuscita() || !scriviCarichi(carichi).riuscita() ||
        !scriviTerreno(terreno).riuscita()) {
        state.SkipWithError("cannot write the data files");
        return;
    }
    for (auto _ : state) {
        LetturaDati letti = leggiDati();
        benchmark::DoNotOptimize(letti);
    }
}
BENCHMARK(BM_leggiDati)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
