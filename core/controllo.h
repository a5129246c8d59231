#pragma once

#include <string_view>

namespace zolbrena {

// How legginum reads a text: whether it takes the whole text as its number, so a window can
// tell the user when a value was not stored as typed. Locale-free, like legginum.
enum class FormaNumero {
    vuota,    // blanks, tabs and line feeds only: 0 by design
    numero,   // one number and nothing else
    parziale, // a number, then characters legginum does not read
    nessuno,  // no number at the start: legginum gives 0
};

FormaNumero formaNumero(std::string_view testo);

} // namespace zolbrena
