// Start-up: from starting the process to its first window shown and painted, and the
// process's peak resident memory, for zolbrena and for a minimal Qt Widgets program with
// one window and a menu bar. Both load the same measuring plugin (misura_avvio.cpp).
// Runs on the display in DISPLAY (e.g. under xvfb-run), or offscreen without one:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_avvio
//       --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Avvio {
    double secondi = 0;
    long piccoKiB = 0;
    std::string errore;
};

// The monotonic clock, which the measuring plugin reads too, in the started process.
long long adessoNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::vector<std::string> ambiente() {
    std::vector<std::string> variabili;
    for (char** v = environ; *v; ++v) {
        variabili.emplace_back(*v);
    }
    variabili.emplace_back("QT_QPA_GENERIC_PLUGINS=misuraavvio");
    variabili.emplace_back("QT_PLUGIN_PATH=" ZOLBRENA_PLUGIN_MISURA);
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        variabili.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    return variabili;
}

Avvio avvia(const char* programma) {
    static const std::vector<std::string> variabili = ambiente();
    std::vector<char*> env;
    for (const std::string& v : variabili) {
        env.push_back(const_cast<char*>(v.c_str()));
    }
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programma), nullptr};

    int tubo[2];
    if (pipe(tubo) != 0) {
        return {0, 0, "pipe"};
    }
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    // Qt's start-up notes would drown the table; a program that fails shows no window.
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t figlio = 0;
    const long long inizio = adessoNs();
    const int esito = posix_spawn(&figlio, programma, &azioni, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);
    if (esito != 0) {
        close(tubo[0]);
        return {0, 0, std::string("cannot start ") + programma};
    }
    std::string uscita;
    char blocco[64];
    for (ssize_t n; (n = read(tubo[0], blocco, sizeof blocco)) > 0;) {
        uscita.append(blocco, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    int stato = 0;
    rusage uso{};
    wait4(figlio, &stato, 0, &uso);
    if (uscita.empty() || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        return {0, 0, std::string(programma) + " showed no window"};
    }
    const long long mostrata = std::stoll(uscita);
    return {static_cast<double>(mostrata - inizio) / 1e9, uso.ru_maxrss, {}};
}

void avvio(benchmark::State& state, const char* programma) {
    double piccoKiB = 0;
    for (auto _ : state) {
        const Avvio a = avvia(programma);
        if (!a.errore.empty()) {
            state.SkipWithError(a.errore.c_str());
            break;
        }
        state.SetIterationTime(a.secondi);
        piccoKiB += static_cast<double>(a.piccoKiB);
    }
    state.counters["picco_RSS_KiB"] =
        benchmark::Counter(piccoKiB, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(avvio, zolbrena, ZOLBRENA_PROGRAMMA)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(avvio, qt_minimo, ZOLBRENA_MINIMO)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

BENCHMARK_MAIN();
