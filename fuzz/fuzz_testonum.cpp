// Any double or float, written by testonum and read by legginum, comes back exactly when
// its shortest text fits the digits testonum keeps, and to within them otherwise. Its
// digits are those of the value rounded to the fewest digits that read back, found by
// trying each count in turn.
#include "numeri.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>

namespace {

template <typename T> int cifreMinime(T valore) {
    char buf[64];
    auto fine = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::scientific).ptr;
    int cifre = 0;
    for (const char* p = buf; p < fine && *p != 'e'; ++p) {
        cifre += (*p >= '0' && *p <= '9') ? 1 : 0;
    }
    return cifre;
}

void controllaTesto(const std::string& testo) {
    if (testo.empty() || testo.size() > 24 || testo.find(',') != std::string::npos ||
        testo.find(' ') != std::string::npos) {
        std::abort();
    }
}

template <typename T> T rilettura(const std::string& testo) {
    return static_cast<T>(zolbrena::legginum(testo));
}
template <> float rilettura<float>(const std::string& testo) {
    return zolbrena::inSingolaPrecisione(zolbrena::legginum(testo));
}

template <typename T> std::string riferimento(T valore, int maxCifre) {
    char buf[64];
    for (int cifre = 1;; ++cifre) {
        auto fine =
            std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::scientific, cifre - 1)
                .ptr;
        std::string testo(buf, fine);
        if (cifre == maxCifre || rilettura<T>(testo) == valore) {
            return testo;
        }
    }
}

// Sign, significant digits without the zeros around them, and the power of ten of the
// first of them: what a number text says, whatever its notation.
std::tuple<bool, std::string, long> forma(std::string_view testo) {
    const bool negativo = !testo.empty() && testo[0] == '-';
    testo.remove_prefix(negativo ? 1 : 0);
    const auto posE = testo.find_first_of("eE");
    long esponente = 0;
    if (posE != std::string_view::npos) {
        const auto inizio = testo.data() + posE + (testo[posE + 1] == '+' ? 2 : 1);
        std::from_chars(inizio, testo.data() + testo.size(), esponente);
        testo = testo.substr(0, posE);
    }
    const auto punto = testo.find('.');
    const long intere = static_cast<long>(punto == std::string_view::npos ? testo.size() : punto);
    std::string cifre;
    for (char ch : testo) {
        if (ch != '.') {
            cifre += ch;
        }
    }
    const auto primo = cifre.find_first_not_of('0');
    if (primo == std::string::npos) {
        return {negativo, "", 0};
    }
    cifre.erase(cifre.find_last_not_of('0') + 1);
    cifre.erase(0, primo);
    return {negativo, cifre, intere - 1 - static_cast<long>(primo) + esponente};
}

template <typename T> void controlla(T valore, int maxCifre, T tolleranza) {
    if (std::isnan(valore)) {
        return;
    }
    const std::string testo = zolbrena::testonum(valore);
    controllaTesto(testo);
    const T riletto = rilettura<T>(testo);
    const bool esatto = riletto == valore;
    if (std::isinf(valore) || cifreMinime(valore) <= maxCifre
            ? !esatto
            : !esatto && !(std::fabs(riletto - valore) <= std::fabs(valore) * tolleranza)) {
        std::abort();
    }
    if (std::isfinite(valore) && valore != 0) {
        const std::string atteso = riferimento(valore, maxCifre);
        // Rounded past the largest finite value, the text takes the digit below instead.
        if (!std::isinf(rilettura<T>(atteso)) && forma(testo) != forma(atteso)) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double valore;
        std::memcpy(&valore, data, sizeof valore);
        controlla(valore, 15, 1e-14);
    }
    if (size >= sizeof(float)) {
        float valore;
        std::memcpy(&valore, data + size - sizeof valore, sizeof valore);
        controlla(valore, 7, 1e-6f);
    }
    return 0;
}
