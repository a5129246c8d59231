// The report's bytes, in memory, from arbitrary finite calculation states: either the
// state a calculation leaves from arbitrary box texts, or arbitrary field values. The
// report always has its 131 or 133 lines, each ended by CR LF, in 8-bit text, with every
// value from column 45.
#include "calcolo.h"
#include "numeri.h"
#include "stamfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

using namespace zolbrena;

namespace {

void controlla(bool condizione) {
    if (!condizione) {
        std::abort();
    }
}

// The checks below are not traced for coverage: they would cost more than the report
// itself, and tell the fuzzer nothing about the writer.

// The lines of a text in which every line ends with CR LF, without their line ends.
__attribute__((no_sanitize("coverage"))) std::vector<QByteArrayView>
righeCrLf(QByteArrayView testo) {
    std::vector<QByteArrayView> righe;
    righe.reserve(133);
    while (!testo.isEmpty()) {
        const qsizetype fine = testo.indexOf('\n');
        controlla(fine > 0 && testo[fine - 1] == '\r');
        righe.push_back(testo.first(fine - 1));
        testo = testo.sliced(fine + 1);
    }
    return righe;
}

// Printable ASCII and the degree sign only.
__attribute__((no_sanitize("coverage"))) bool testoA8Bit(QByteArrayView testo) {
    bool ammesso = true;
    for (char ch : testo) {
        const auto byte = static_cast<unsigned char>(ch);
        ammesso &= (byte >= 0x20 && byte < 0x7F) || byte == 0xF8;
    }
    return ammesso;
}

// Fields taken from the input's bytes; NaN and infinities become 0, pi and rad stay
// themselves since the report divides by them.
bool statoDaiByte(const std::uint8_t* data, std::size_t size, StatoCalcolo& s) {
    double* campi[] = {&s.B,      &s.eB,     &s.L,      &s.eL,  &s.D,      &s.gamma,  &s.phi,
                       &s.c,      &s.Qh,     &s.Qv,     &s.q,   &s.Fs,     &s.alpha,  &s.Ngamma,
                       &s.Nq,     &s.Nc,     &s.Dgamma, &s.Dq,  &s.Dc,     &s.Sgamma, &s.Sq,
                       &s.Sc,     &s.Igamma, &s.Iq,     &s.Ic,  &s.Bgamma, &s.Bq,     &s.Bc,
                       &s.Ggamma, &s.Gq,     &s.Gc,     &s.Qlim};
    std::size_t pos = 0;
    for (double* campo : campi) {
        double v = 0;
        if (pos + sizeof v <= size) {
            std::memcpy(&v, data + pos, sizeof v);
            pos += sizeof v;
        }
        *campo = std::isfinite(v) ? v : 0;
    }
    s.omega = static_cast<float>(s.Qlim > 0 ? 0.5 : -0.5);
    s.Qamm = inSingolaPrecisione(s.Qlim / 3);
    s.pi = 4 * std::atan(1.0);
    s.rad = s.pi / 180;
    s.calcolato = true;
    // The calculation only ever leaves states whose printed values are all numbers.
    for (double v : {s.B + 2 * s.eB, s.L + 2 * s.eL, 180 * s.phi / s.pi, s.alpha / s.rad,
                     static_cast<double>(s.Qamm)}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

bool statoDaiTesti(const std::uint8_t* data, std::size_t size, StatoCalcolo& s) {
    std::array<std::string_view, 13> testi{};
    std::string_view resto(reinterpret_cast<const char*>(data), size);
    for (auto& testo : testi) {
        const auto fine = resto.find('\0');
        testo = resto.substr(0, fine);
        resto = fine == std::string_view::npos ? std::string_view{} : resto.substr(fine + 1);
    }
    return calcolo(testi, s, '.').riuscito();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    StatoCalcolo stato;
    const bool daiTesti = data[0] & 1;
    const char separatore = data[0] & 2 ? ',' : '.';
    if (!(daiTesti ? statoDaiTesti(data + 1, size - 1, stato)
                   : statoDaiByte(data + 1, size - 1, stato))) {
        return 0;
    }
    const QByteArray testo = testoReport(stato, separatore);
    const std::vector<QByteArrayView> righe = righeCrLf(testo);
    const bool conCarichi = caricoInclinato(stato);
    controlla(righe.size() == (conCarichi ? 133u : 131u));
    for (QByteArrayView riga : righe) {
        controlla(testoA8Bit(riga));
    }
    for (int n : righeConValore(conCarichi)) {
        const QByteArrayView riga = righe[static_cast<std::size_t>(n - 1)];
        controlla(riga.size() >= 45 && riga[43] == ' ' && riga[44] != ' ' &&
                  riga.indexOf(separatore, 44) >= 0);
    }
    return 0;
}
