#include "controllo.h"

#include <cstddef>

namespace zolbrena {
namespace {

// The characters legginum reads, from the left: blanks, tabs and line feeds are skipped
// wherever they occur.
class Caratteri {
public:
    explicit Caratteri(std::string_view testo) : testo_(testo) { salta(); }

    bool finiti() const { return pos_ == testo_.size(); }

    // Takes the next character if it is one of `ammessi`.
    bool prendi(std::string_view ammessi) {
        if (finiti() || ammessi.find(testo_[pos_]) == std::string_view::npos) {
            return false;
        }
        ++pos_;
        salta();
        return true;
    }

    std::size_t prendiCifre() {
        std::size_t cifre = 0;
        while (prendi("0123456789")) {
            ++cifre;
        }
        return cifre;
    }

private:
    void salta() {
        while (!finiti() && (testo_[pos_] == ' ' || testo_[pos_] == '\t' || testo_[pos_] == '\n')) {
            ++pos_;
        }
    }

    std::string_view testo_;
    std::size_t pos_ = 0;
};

} // namespace

FormaNumero formaNumero(std::string_view testo) {
    Caratteri c(testo);
    if (c.finiti()) {
        return FormaNumero::vuota;
    }
    c.prendi("+-");
    std::size_t cifre = c.prendiCifre();
    if (c.prendi(".")) {
        cifre += c.prendiCifre();
    }
    if (cifre == 0) {
        return FormaNumero::nessuno;
    }
    // An exponent without digits is not part of the number: legginum's value ends before it.
    if (c.prendi("eE")) {
        c.prendi("+-");
        if (c.prendiCifre() == 0) {
            return FormaNumero::parziale;
        }
    }
    return c.finiti() ? FormaNumero::numero : FormaNumero::parziale;
}

} // namespace zolbrena
