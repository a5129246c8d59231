#pragma once

#include "stato.h"

#include <cmath>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zolbrena::prova {

// Every field of the state, in order. The binding names each field once, so a field
// added to StatoCalcolo stops this from compiling until it is listed here too.
inline auto campi(const StatoCalcolo& s) {
    const auto& [B, eB, L, eL, D, gamma, phi, rad, pi, c, Qh, Qv, q, Fs, alpha, omega, Ngamma, Nq,
                 Nc, Dgamma, Dq, Dc, Sgamma, Sq, Sc, Igamma, Iq, Ic, Bgamma, Bq, Bc, Ggamma, Gq, Gc,
                 Qlim, Qamm, calcolato] = s;
    return std::tie(B, eB, L, eL, D, gamma, phi, rad, pi, c, Qh, Qv, q, Fs, alpha, omega, Ngamma,
                    Nq, Nc, Dgamma, Dq, Dc, Sgamma, Sq, Sc, Igamma, Iq, Ic, Bgamma, Bq, Bc, Ggamma,
                    Gq, Gc, Qlim, Qamm, calcolato);
}

// Equal values of the same sign; NaN, a field not set, equals NaN.
template <typename T> bool stessoValore(T x, T y) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isnan(x) ? std::isnan(y) : x == y && std::signbit(x) == std::signbit(y);
    } else {
        return x == y;
    }
}

template <typename Campi, std::size_t... i>
bool stessiCampi(const Campi& a, const Campi& b, std::index_sequence<i...>) {
    return (stessoValore(std::get<i>(a), std::get<i>(b)) && ...);
}

// Field by field, so that padding bytes do not count.
inline bool stessoStato(const StatoCalcolo& a, const StatoCalcolo& b) {
    using Campi = decltype(campi(a));
    return stessiCampi(campi(a), campi(b), std::make_index_sequence<std::tuple_size_v<Campi>>());
}

} // namespace zolbrena::prova
