#include "numeri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace zolbrena {
namespace {

bool ignorato(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n';
}
bool cifra(char ch) {
    return ch >= '0' && ch <= '9';
}

// The significant digits of the number read, and the power of ten that scales them as
// an integer: enough to hand from_chars a short, correctly rounded text.
class Lettura {
public:
    void aggiungiCifra(char ch, bool frazione) {
        if (n_ == 0 && ch == '0') {
            esponente_ -= frazione ? 1 : 0;
            return;
        }
        if (n_ < cifre_.size()) {
            cifre_[n_++] = ch;
            esponente_ -= frazione ? 1 : 0;
        } else if (!frazione) {
            ++esponente_; // a digit too many of the integer part still counts as a power of ten
        }
    }
    void aggiungiEsponente(long esponente) { esponente_ += esponente; }

    double valore() const {
        if (n_ == 0) {
            return 0.0;
        }
        std::array<char, sizeof(cifre_) + 24> testo{};
        auto* p = std::copy(cifre_.begin(), cifre_.begin() + static_cast<long>(n_), testo.begin());
        *p++ = 'e';
        p = std::to_chars(p, testo.data() + testo.size(), esponente_).ptr;
        double valore = 0.0;
        if (std::from_chars(testo.data(), p, valore).ec == std::errc::result_out_of_range) {
            // The value is 0.D1D2...Dn times ten to this power: beyond the range, or below it.
            const long ordine = esponente_ + static_cast<long>(n_);
            return ordine > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return valore;
    }

private:
    std::array<char, 120> cifre_{}; // past 17 digits only a rounding tie could tell them apart
    std::size_t n_ = 0;
    long esponente_ = 0;
};

} // namespace

float inSingolaPrecisione(double valore) {
    // Beyond this a double rounds to infinity as a float; converting it is undefined in C++.
    constexpr double limite = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (std::fabs(valore) >= limite) {
        return std::copysign(std::numeric_limits<float>::infinity(), valore > 0 ? 1.0f : -1.0f);
    }
    if (std::fabs(valore) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::copysign(std::numeric_limits<float>::max(), valore > 0 ? 1.0f : -1.0f);
    }
    return static_cast<float>(valore);
}

double legginum(std::string_view testo) {
    enum class Parte { Segno, Mantissa, Frazione, SegnoEsponente, Esponente };
    Parte parte = Parte::Segno;
    Lettura lettura;
    bool negativo = false;
    bool cifreMantissa = false;
    long esponente = 0;
    bool esponenteNegativo = false;

    for (char ch : testo) {
        if (ignorato(ch)) {
            continue;
        }
        if (parte == Parte::Segno && (ch == '+' || ch == '-')) {
            negativo = ch == '-';
            parte = Parte::Mantissa;
        } else if (parte <= Parte::Frazione && cifra(ch)) {
            cifreMantissa = true;
            lettura.aggiungiCifra(ch, parte == Parte::Frazione);
            parte = std::max(parte, Parte::Mantissa);
        } else if (parte <= Parte::Mantissa && ch == '.') {
            parte = Parte::Frazione;
        } else if (parte <= Parte::Frazione && cifreMantissa && (ch == 'e' || ch == 'E')) {
            parte = Parte::SegnoEsponente;
        } else if (parte == Parte::SegnoEsponente && (ch == '+' || ch == '-')) {
            esponenteNegativo = ch == '-';
            parte = Parte::Esponente;
        } else if (parte >= Parte::SegnoEsponente && cifra(ch)) {
            // Saturate far beyond any double's range, so the long never overflows.
            esponente = std::min(esponente * 10 + (ch - '0'), 1000000L);
            parte = Parte::Esponente;
        } else {
            break;
        }
    }
    if (!cifreMantissa) {
        return 0.0;
    }
    lettura.aggiungiEsponente(esponenteNegativo ? -esponente : esponente);
    const double valore = lettura.valore();
    return negativo ? -valore : valore;
}

namespace {

// Shortest text of at most maxCifre significant digits that reads back as the value.
// At the cap of significant digits the text may end in zeros that add nothing.
std::string_view senzaZeriFinali(std::string_view testo) {
    if (testo.find('.') == std::string_view::npos) {
        return testo;
    }
    testo.remove_suffix(testo.size() - (testo.find_last_not_of('0') + 1));
    if (testo.back() == '.') {
        testo.remove_suffix(1);
    }
    return testo;
}

template <typename T> T rilettura(std::string_view testo);
template <> double rilettura<double>(std::string_view testo) {
    return legginum(testo);
}
template <> float rilettura<float>(std::string_view testo) {
    return inSingolaPrecisione(legginum(testo));
}

template <typename T> std::string testoBreve(T valore, int maxCifre) {
    if (std::isnan(valore)) {
        return "0";
    }
    if (std::isinf(valore)) {
        return valore < 0 ? "-1e999" : "1e999";
    }
    if (valore == 0) {
        return "0";
    }
    // The fewest significant digits that read back; at most maxCifre.
    std::array<char, 64> buf{};
    auto scientifico = [&](int cifre) {
        auto fine = std::to_chars(buf.data(), buf.data() + buf.size(), valore,
                                  std::chars_format::scientific, cifre - 1)
                        .ptr;
        return std::string_view(buf.data(), static_cast<std::size_t>(fine - buf.data()));
    };
    int cifre = 1;
    while (cifre < maxCifre && rilettura<T>(scientifico(cifre)) != valore) {
        ++cifre;
    }
    const std::string_view testo = scientifico(cifre);
    const auto posE = testo.find('e');
    int esponente = 0;
    std::from_chars(testo.data() + posE + (testo[posE + 1] == '+' ? 2 : 1),
                    testo.data() + testo.size(), esponente);
    // Plain notation while the integer part stays within the significant digits.
    if (esponente >= -5 && esponente < maxCifre) {
        std::array<char, 64> fisso{};
        auto fine = std::to_chars(fisso.data(), fisso.data() + fisso.size(), valore,
                                  std::chars_format::fixed, std::max(0, cifre - 1 - esponente))
                        .ptr;
        return std::string(
            senzaZeriFinali({fisso.data(), static_cast<std::size_t>(fine - fisso.data())}));
    }
    std::string mantissa(testo.substr(0, posE));
    const std::string suffisso = 'e' + std::to_string(esponente);
    if (std::isinf(rilettura<T>(mantissa + suffisso))) {
        // Rounded up past the largest finite value: round the last digit down instead.
        for (auto i = mantissa.size(); i-- > 0;) {
            if (mantissa[i] == '.') {
                continue;
            }
            if (mantissa[i] != '0') {
                --mantissa[i];
                break;
            }
            mantissa[i] = '9';
        }
    }
    return std::string(senzaZeriFinali(mantissa)) + suffisso;
}

} // namespace

std::string testonum(double valore) {
    return testoBreve(valore, 15);
}

std::string testonum(float valore) {
    return testoBreve(valore, 7);
}

std::string formatta(double valore, std::string_view pattern, char separatore) {
    if (!std::isfinite(valore)) {
        return {};
    }
    const auto punto = pattern.find('.');
    const int decimali =
        punto == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - punto - 1);

    // Enough extra digits that a value near a rounding tie is never mistaken for one:
    // a double's distance from a tie, when not zero, is far above 1e-25 of a unit.
    constexpr int cifreGuardia = 25;
    std::array<char, 400> buf{};
    auto fine = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(valore),
                              std::chars_format::fixed, decimali + cifreGuardia)
                    .ptr;
    std::string_view esatto(buf.data(), static_cast<std::size_t>(fine - buf.data()));
    const auto virgola = esatto.find('.');
    // Digits kept: the integer part and the pattern's decimals, as one digit string.
    std::string cifre;
    cifre.reserve(virgola + static_cast<std::size_t>(decimali) + 1);
    cifre.push_back('0'); // room for a carry
    cifre.append(esatto.substr(0, virgola));
    cifre.append(esatto.substr(virgola + 1, static_cast<std::size_t>(decimali)));
    if (esatto[virgola + 1 + static_cast<std::size_t>(decimali)] >= '5') {
        for (auto i = cifre.size(); i-- > 0;) {
            if (cifre[i] == '9') {
                cifre[i] = '0';
            } else {
                ++cifre[i];
                break;
            }
        }
    }
    const auto lunghezzaIntera = cifre.size() - static_cast<std::size_t>(decimali);
    auto intera = std::string_view(cifre).substr(0, lunghezzaIntera);
    auto frazione = std::string_view(cifre).substr(lunghezzaIntera);
    intera.remove_prefix(std::min(intera.find_first_not_of('0'), intera.size()));
    frazione.remove_suffix(frazione.size() - (frazione.find_last_not_of('0') + 1));

    std::string testo;
    testo.reserve(intera.size() + frazione.size() + 2);
    if (valore < 0 && !(intera.empty() && frazione.empty())) {
        testo.push_back('-');
    }
    testo.append(intera);
    testo.push_back(separatore);
    testo.append(frazione);
    return testo;
}

} // namespace zolbrena
