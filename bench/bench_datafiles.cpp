#include "datafiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zolbrena;

namespace {

// Runs in a fresh folder under the working directory, so the figures are those of the
// disk the user works on (QSaveFile syncs the data before replacing the file).
class CartellaDiLavoro {
public:
    CartellaDiLavoro()
        : cartella_(QDir::current().filePath("bench-datafiles-XXXXXX")),
          precedente_(QDir::currentPath()) {
        QDir::setCurrent(cartella_.path());
    }
    ~CartellaDiLavoro() { QDir::setCurrent(precedente_); }
    CartellaDiLavoro(const CartellaDiLavoro&) = delete;
    CartellaDiLavoro& operator=(const CartellaDiLavoro&) = delete;

private:
    QTemporaryDir cartella_;
    QString precedente_;
};

const DatiFondazione fondazione{2, 3, 1};
const DatiCarichi carichi{0.1, 0.2, 2000, 20000, 0.05, 0.02f};
const DatiTerreno terreno{1800, 30, 500};

// What "O K" in the loads dialog costs.
void BM_scriviCarichi(benchmark::State& state) {
    CartellaDiLavoro lavoro;
    for (auto _ : state) {
        const EsitoScrittura esito = scriviCarichi(carichi);
        if (!esito.riuscita()) {
            state.SkipWithError(qPrintable(esito.errore));
            break;
        }
    }
}
BENCHMARK(BM_scriviCarichi)->Unit(benchmark::kMicrosecond);

// What loading the calculation window costs in file reading.
void BM_leggiDati(benchmark::State& state) {
    CartellaDiLavoro lavoro;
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
