#include "cedimenti.h"
#include "esercizio.h"
#include "nondrenato.h"
#include "verifica_esempio.h"

#include <array>
#include <benchmark/benchmark.h>

using namespace zolbrena;

namespace {

// Twenty layers, 1 to 2.9 m thick, 39 m in all: 390 slices of Holl's stress and 40
// Steinbrenner factors for one change of the inputs.
std::array<Strato, stratiMassimi> ventiStrati() {
    std::array<Strato, stratiMassimi> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double k = static_cast<double>(i);
        s[i].h = 1 + 0.1 * k;
        s[i].E = 80 + 20 * k;
        s[i].nu = 0.2 + 0.01 * k;
        s[i].Eed = 60 + 15 * k;
    }
    return s;
}

void cedimentiVentiStrati(benchmark::State& state) {
    const std::array<Strato, stratiMassimi> s = ventiStrati();
    const DatiCedimenti d{2.5, 4, 15000, s};
    for (auto _ : state) {
        RisultatoCedimenti r = cedimenti(d);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(cedimentiVentiStrati)->Unit(benchmark::kMicrosecond);

// The whole serviceability check on the twenty layers: both combinations, both methods, a
// water table over a footing of 2.5 x 4 x 1.5.
void esercizioVentiStrati(benchmark::State& state) {
    const std::array<Strato, stratiMassimi> s = ventiStrati();
    StatoCalcolo dati = prova::terrenoEsempio();
    dati.B = 2.5;
    dati.L = 4;
    dati.D = 1.5;
    DatiVerifica d;
    d.azioni.G1k = 120000;
    d.azioni.G2k = 20000;
    d.azioni.Qk = 40000;
    d.faldaPresente = true;
    d.falda = {.zw = 1, .gammaSat = 2000};
    const RisultatoVerifica v = verifica(dati, d);
    for (auto _ : state) {
        RisultatoEsercizio r = esercizio(dati, d, v, s, 25);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(esercizioVentiStrati)->Unit(benchmark::kMicrosecond);

void caricoNonDrenato(benchmark::State& state) {
    DatiNonDrenato d;
    d.cu = 2400;
    d.Bp = 2;
    d.Lp = 4;
    d.q = 2000;
    d.H = 9600;
    d.alpha = 0.1;
    for (auto _ : state) {
        RisultatoNonDrenato r = caricoLimiteNonDrenato(d);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(caricoNonDrenato);

} // namespace

BENCHMARK_MAIN();
