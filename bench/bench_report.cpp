#include "calcolo.h"
#include "frasi.h"
#include "prova_cartella.h"
#include "schedulatore.h"
#include "stamfile.h"
#include "stampaf.h"
#include "stampante.h"

#include <QApplication>
#include <QDir>
#include <benchmark/benchmark.h>

using namespace zolbrena;
using zolbrena::prova::CartellaDiLavoro;

namespace {

// The loaded worked example: 133 lines.
StatoCalcolo statoCalcolato() {
    StatoCalcolo stato;
    calcolo({"2", "3", "1", "1800", "30", "500", "0.1", "0.2", "2000", "20000", "0", "0", "3"},
            stato, '.');
    return stato;
}

// The first half of "S T A M P A": writing "zolbren.lst".
void BM_stamfile(benchmark::State& state) {
    CartellaDiLavoro lavoro(QDir::currentPath());
    const StatoCalcolo stato = statoCalcolato();
    for (auto _ : state) {
        const EsitoScrittura esito = stamfile(stato, '.');
        if (!esito.riuscita()) {
            state.SkipWithError(qPrintable(esito.sistema));
            break;
        }
    }
}
BENCHMARK(BM_stamfile)->Unit(benchmark::kMicrosecond);

// The whole press: the report written, read back, laid out on the default printer's pages
// and accepted as a job by a private CUPS scheduler.
// libcups keeps the first server it was pointed at, so one scheduler serves every run.
prova::SchedulatoreCups* cups = nullptr;

void BM_STAMPAF(benchmark::State& state) {
    if (!cups->attivo()) {
        state.SkipWithError(qPrintable(cups->errore()));
        return;
    }
    const qsizetype prima = cups->lavori().size();
    CartellaDiLavoro lavoro(QDir::currentPath());
    const StatoCalcolo stato = statoCalcolato();
    for (auto _ : state) {
        StampanteQt stampante;
        const RisultatoStampa esito = STAMPAF(stato, stampante, '.');
        if (esito.esito != EsitoStampa::stampato) {
            state.SkipWithError(qPrintable(fraseStampa(esito)));
            break;
        }
    }
    state.counters["lavori/press"] = static_cast<double>(cups->lavori().size() - prima) /
                                     static_cast<double>(state.iterations());
}
BENCHMARK(BM_STAMPAF)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    prova::SchedulatoreCups schedulatore;
    schedulatore.avvia();
    cups = &schedulatore;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
