// Any double or float, written by testonum and read by legginum, comes back exactly when
// its shortest text fits the digits testonum keeps, and to within them otherwise.
#include "numeri.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double valore;
        std::memcpy(&valore, data, sizeof valore);
        if (!std::isnan(valore)) {
            const std::string testo = zolbrena::testonum(valore);
            controllaTesto(testo);
            const double riletto = zolbrena::legginum(testo);
            const bool esatto = riletto == valore;
            if (std::isinf(valore) || cifreMinime(valore) <= 15
                    ? !esatto
                    : !esatto && !(std::fabs(riletto - valore) <= std::fabs(valore) * 1e-14)) {
                std::abort();
            }
        }
    }
    if (size >= sizeof(float)) {
        float valore;
        std::memcpy(&valore, data + size - sizeof valore, sizeof valore);
        if (!std::isnan(valore)) {
            const std::string testo = zolbrena::testonum(valore);
            controllaTesto(testo);
            const float riletto = zolbrena::inSingolaPrecisione(zolbrena::legginum(testo));
            const bool esatto = riletto == valore;
            if (std::isinf(valore) || cifreMinime(valore) <= 7
                    ? !esatto
                    : !esatto && !(std::fabs(riletto - valore) <= std::fabs(valore) * 1e-6f)) {
                std::abort();
            }
        }
    }
    return 0;
}
