#include "dimensionamento.h"
#include "verifica_esempio.h"

#include <benchmark/benchmark.h>

using namespace zolbrena;

namespace {

// What every change of the inputs pays: the smallest width and the chart's series.
void cercaETraccia(benchmark::State& state, const StatoCalcolo& s, const DatiVerifica& d,
                   LunghezzaL modo) {
    for (auto _ : state) {
        const RisultatoDimensionamento r = dimensiona(s, d, modo);
        auto serie = serieMargine(s, d, modo, intervalloMargine(s, r), puntiMargine);
        benchmark::DoNotOptimize(serie.data());
    }
}

// The worst case: no width passes, so all 2000 centimetres up to 20 m are tried.
void nessunaLarghezza(benchmark::State& state) {
    DatiVerifica d;
    d.azioni = {100000, 0, 0, 0, 0, 20000};
    d.pesoDaGeometria = false;
    d.attritoBase = 10;
    cercaETraccia(state, prova::terrenoEsempio(), d, LunghezzaL::inProporzione);
}
BENCHMARK(nessunaLarghezza)->Unit(benchmark::kMillisecond);

// An eccentric footing passing at 2.18 m, L in proportion.
void larghezzaTrovata(benchmark::State& state) {
    DatiVerifica d;
    d.azioni = {20000, 5000, 10000, 1000, 500, 1500};
    d.attritoBase = 25;
    d.adesione = 300;
    cercaETraccia(state, prova::terrenoEsempio(0.6, 0.2), d, LunghezzaL::inProporzione);
}
BENCHMARK(larghezzaTrovata)->Unit(benchmark::kMillisecond);

// The seismic combination on as well: twelve checks for each width.
DatiVerifica conSisma(DatiVerifica d) {
    d.sismica = true;
    d.sisma = {.VE = 3000, .HE = 2000, .MEB = 1000, .MEL = 500};
    d.khk = 0.1;
    return d;
}

// A real site, every static check on (moments, a water table above the base, the short-term
// check): six checks for each width tried and drawn; twelve with the seismic ones (range(0)).
void sitoReale(benchmark::State& state) {
    DatiVerifica d;
    d.azioni = {20000, 5000, 10000, 1000, 500, 1500, 2000, 500, 1000, 1500, 0, 800};
    d.attritoBase = 25;
    d.faldaPresente = true;
    d.falda = {.zw = 0.6, .gammaSat = 2000};
    d.nonDrenata = true;
    d.cu = 4000;
    cercaETraccia(state, prova::terrenoEsempio(0.1, 0.2), state.range(0) ? conSisma(d) : d,
                  LunghezzaL::inProporzione);
}
BENCHMARK(sitoReale)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst case of a real site: no width passes (the soil carries the load at none), all
// 2000 centimetres are tried with every static check on, and with the seismic ones.
void sitoRealeNessunaLarghezza(benchmark::State& state) {
    DatiVerifica d;
    d.azioni = {100000, 0, 0, 0, 0, 20000, 5000, 0, 0, 5000, 0, 0};
    d.pesoDaGeometria = false;
    d.attritoBase = 10;
    d.faldaPresente = true;
    d.falda = {.zw = 0.5, .gammaSat = 2000};
    d.nonDrenata = true;
    d.cu = 300;
    cercaETraccia(state, prova::terrenoEsempio(), state.range(0) ? conSisma(d) : d,
                  LunghezzaL::inProporzione);
}
BENCHMARK(sitoRealeNessunaLarghezza)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
