#include "numeri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace zolbrena {
namespace {

bool ignorato(char ch) {
    // One comparison lets every character above the blank through.
    return static_cast<unsigned char>(ch) <= ' ' && (ch == ' ' || ch == '\t' || ch == '\n');
}
bool cifra(char ch) {
    return ch >= '0' && ch <= '9';
}

// The text from the left, with blanks, tabs and line feeds skipped wherever they are.
class Cursore {
public:
    explicit Cursore(std::string_view testo)
        : p_(testo.data()), fine_(testo.data() + testo.size()) {}

    // The character that counts next; NUL at the end, as NUL never continues a number.
    char corrente() {
        for (; p_ != fine_; ++p_) {
            if (!ignorato(*p_)) {
                return *p_;
            }
        }
        return '\0';
    }
    char prossimo() {
        ++p_;
        return corrente();
    }
    const char* posizione() const { return p_; }

private:
    const char* p_;
    const char* fine_;
};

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

// The same digits as a 64-bit integer and its power of ten, for the numbers where both
// are exact doubles: one multiplication or division then rounds correctly (Clinger's
// fast path), with no text to build.
class LetturaBreve {
public:
    void aggiungiCifra(char ch, bool frazione) {
        mantissa_ = mantissa_ * 10 + static_cast<std::uint64_t>(ch - '0');
        // Zeros before the first significant digit leave the mantissa 0 and do not count.
        // Past 19 digits the mantissa wraps, to 0 too (2^65 does): n_ alone counts on then.
        n_ += (n_ | mantissa_) != 0 ? 1 : 0;
        esponente_ -= frazione ? 1 : 0;
    }
    void aggiungiEsponente(long esponente) { esponente_ += esponente; }

    // Nothing when the digits or the power of ten are too many to be exact.
    std::optional<double> valore() const {
        static constexpr std::array<double, 23> potenze{
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        constexpr std::size_t cifreIntere = 19; // as many as a 64-bit integer holds
        constexpr std::uint64_t mantissaEsatta = std::uint64_t{1} << 53;
        constexpr long potenzaMassima = potenze.size() - 1;
        if (n_ == 0) {
            return 0.0;
        }
        if (n_ > cifreIntere || mantissa_ > mantissaEsatta || esponente_ > potenzaMassima ||
            esponente_ < -potenzaMassima) {
            return std::nullopt;
        }
        const auto m = static_cast<double>(mantissa_);
        const auto indice = static_cast<std::size_t>(esponente_ < 0 ? -esponente_ : esponente_);
        return esponente_ < 0 ? m / potenze[indice] : m * potenze[indice];
    }

private:
    std::size_t n_ = 0;
    long esponente_ = 0;
    std::uint64_t mantissa_ = 0; // wraps past 19 digits, when it is no longer used
};

struct Numero {
    bool negativo = false;
    bool cifre = false;         // any digit before the exponent
    const char* fine = nullptr; // just past the number's last character
};

// The leading number of the text, its digits and exponent handed to `lettura`.
template <typename L> Numero leggiNumero(std::string_view testo, L& lettura) {
    Numero numero;
    Cursore cursore(testo);
    char ch = cursore.corrente();
    numero.negativo = ch == '-';
    if (ch == '+' || ch == '-') {
        ch = cursore.prossimo();
    }
    auto leggiCifre = [&](bool frazione) {
        for (; cifra(ch); ch = cursore.prossimo()) {
            lettura.aggiungiCifra(ch, frazione);
            numero.cifre = true;
        }
    };
    leggiCifre(false);
    if (ch == '.') {
        ch = cursore.prossimo();
        leggiCifre(true);
    }
    numero.fine = cursore.posizione();
    if (numero.cifre && (ch == 'e' || ch == 'E')) {
        ch = cursore.prossimo();
        const bool esponenteNegativo = ch == '-';
        if (ch == '+' || ch == '-') {
            ch = cursore.prossimo();
        }
        long esponente = 0;
        for (; cifra(ch); ch = cursore.prossimo()) {
            // Saturate far beyond any double's range, so the long never overflows.
            esponente = std::min(esponente * 10 + (ch - '0'), 1000000L);
            numero.fine = cursore.posizione() + 1; // an exponent without digits is not read
        }
        lettura.aggiungiEsponente(esponenteNegativo ? -esponente : esponente);
    }
    return numero;
}

// Reads the grammar only, for where the number ends.
struct SenzaValore {
    void aggiungiCifra(char, bool) {}
    void aggiungiEsponente(long) {}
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
    LetturaBreve breve;
    const Numero numero = leggiNumero(testo, breve);
    if (!numero.cifre) {
        return 0.0;
    }
    std::optional<double> valore = breve.valore();
    if (!valore) {
        // Too many digits, or a power of ten past 22: read again, keeping the digits.
        Lettura lettura;
        leggiNumero(testo, lettura);
        valore = lettura.valore();
    }
    return numero.negativo ? -*valore : *valore;
}

FormaNumero formaNumero(std::string_view testo) {
    const auto soloIgnorati = [](std::string_view resto) {
        return std::all_of(resto.begin(), resto.end(), ignorato);
    };
    if (soloIgnorati(testo)) {
        return FormaNumero::vuota;
    }
    SenzaValore grammatica;
    const Numero numero = leggiNumero(testo, grammatica);
    if (!numero.cifre) {
        return FormaNumero::nessuno;
    }
    const auto letti = static_cast<std::size_t>(numero.fine - testo.data());
    return soloIgnorati(testo.substr(letti)) ? FormaNumero::numero : FormaNumero::parziale;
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

// The digits before the exponent of a scientific text.
int cifreSignificative(std::string_view scientifico) {
    const auto mantissa = scientifico.substr(0, scientifico.find('e'));
    return static_cast<int>(std::count_if(mantissa.begin(), mantissa.end(), cifra));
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
    auto scientifico = [&](std::optional<int> cifre) {
        auto fine = cifre ? std::to_chars(buf.data(), buf.data() + buf.size(), valore,
                                          std::chars_format::scientific, *cifre - 1)
                          : std::to_chars(buf.data(), buf.data() + buf.size(), valore,
                                          std::chars_format::scientific);
        return std::string_view(buf.data(), static_cast<std::size_t>(fine.ptr - buf.data()));
    };
    // No text of fewer digits than the shortest round trip reads back, and with as many
    // the value rounded to them is that round trip: only a power of two, whose lower
    // neighbour is the nearer, could differ, and none does within 15 (float: 7) digits.
    std::string_view testo = scientifico(std::nullopt);
    int cifre = cifreSignificative(testo);
    if (cifre > maxCifre) {
        cifre = maxCifre;
        testo = scientifico(cifre);
    }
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

    // to_chars rounds correctly but breaks a tie to even, and here a tie goes away from
    // zero. A tie, the magnitude times 2^(decimals + 1) being an odd integer, is exact with
    // one decimal more: written so and rounded up below.
    const double modulo = std::fabs(valore);
    const double scalato = std::ldexp(modulo, decimali + 1);
    const bool pareggio = scalato == std::floor(scalato) && std::fmod(scalato, 2.0) == 1.0;
    std::array<char, 400> buf;
    auto fine = std::to_chars(buf.data(), buf.data() + buf.size(), modulo, std::chars_format::fixed,
                              decimali + (pareggio ? 1 : 0))
                    .ptr;
    std::string_view esatto(buf.data(), static_cast<std::size_t>(fine - buf.data()));
    const auto virgola = std::min(esatto.find('.'), esatto.size());
    // Digits kept: the integer part and the pattern's decimals, as one digit string.
    std::string cifre;
    cifre.reserve(virgola + static_cast<std::size_t>(decimali) + 1);
    cifre.push_back('0'); // room for a carry
    cifre.append(esatto.substr(0, virgola));
    cifre.append(
        esatto.substr(std::min(virgola + 1, esatto.size()), static_cast<std::size_t>(decimali)));
    if (pareggio) {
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
