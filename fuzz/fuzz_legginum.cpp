// legginum on arbitrary bytes: never fails, never gives NaN, and testonum writes what it
// read to within the 15 significant digits a data file keeps.
#include "numeri.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view testo(reinterpret_cast<const char*>(data), size);
    const double valore = zolbrena::legginum(testo);
    if (std::isnan(valore)) {
        std::abort();
    }
    const double riletto = zolbrena::legginum(zolbrena::testonum(valore));
    if (riletto != valore && !(std::fabs(riletto - valore) <= std::fabs(valore) * 1e-14)) {
        std::abort();
    }
    return 0;
}
