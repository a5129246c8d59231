// formatta on any finite value with each pattern: one separator, no leading zero, no
// trailing fraction zero, at most the pattern's decimals, and the text reads back as the
// value rounded to those decimals.
#include "numeri.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Pattern {
    std::string_view testo;
    int decimali;
};
constexpr std::array<Pattern, 5> patterns{
    {{"######.##", 2}, {"##.###", 3}, {"########.##", 2}, {"#####.##", 2}, {"########.#", 1}}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double) + 1) {
        return 0;
    }
    double valore;
    std::memcpy(&valore, data, sizeof valore);
    if (!std::isfinite(valore)) {
        return 0;
    }
    const Pattern& pattern = patterns[data[sizeof valore] % patterns.size()];
    const char separatore = data[sizeof valore] & 0x80 ? ',' : '.';
    std::string testo = zolbrena::formatta(valore, pattern.testo, separatore);

    const auto pos = testo.find(separatore);
    if (pos == std::string::npos || testo.find(separatore, pos + 1) != std::string::npos) {
        std::abort();
    }
    const std::string_view intera =
        std::string_view(testo).substr(testo[0] == '-' ? 1 : 0, pos - (testo[0] == '-'));
    const std::string_view frazione = std::string_view(testo).substr(pos + 1);
    if ((!intera.empty() && intera[0] == '0') || (!frazione.empty() && frazione.back() == '0') ||
        frazione.size() > static_cast<std::size_t>(pattern.decimali) ||
        (testo[0] == '-' && intera.empty() && frazione.empty())) {
        std::abort();
    }
    testo[pos] = '.';
    const double riletto = zolbrena::legginum(testo);
    const double mezzaUnita = 0.5 * std::pow(10.0, -pattern.decimali);
    // The read-back text is itself rounded to a double: allow for that relative error.
    if (!(std::fabs(riletto - valore) <= mezzaUnita * (1 + 1e-9) + std::fabs(valore) * 1e-15)) {
        std::abort();
    }
    if (valore != 0 && riletto != 0 && std::signbit(riletto) != std::signbit(valore)) {
        std::abort();
    }
    return 0;
}
