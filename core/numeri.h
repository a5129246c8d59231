#pragma once

#include <string>
#include <string_view>

// The three conversions every value passes through on its way from a text box to a data
// file, to the calculation and to the report. None of them reads the process locale.
namespace zolbrena {

// Leading-number parse: blanks, tabs and line feeds are skipped anywhere, the period is
// the only decimal separator, reading stops at the first character that cannot continue
// the number. Never fails: no number gives 0, a number beyond the double range +/-inf.
double legginum(std::string_view testo);

// How legginum reads a text: whether it takes the whole text as its number, so a window can
// tell the user when a value was not stored as typed.
enum class FormaNumero {
    vuota,    // blanks, tabs and line feeds only: 0 by design
    numero,   // one number and nothing else
    parziale, // a number, then characters legginum does not read
    nessuno,  // no number at the start: legginum gives 0
};

FormaNumero formaNumero(std::string_view testo);

// Rounds to single precision as IEEE 754 does, infinities included, without the
// undefined behaviour of converting an out-of-range double.
float inSingolaPrecisione(double valore);

// Shortest period-separated text of at most 15 (float: 7) significant digits that
// denotes the value; legginum reads it back to the same value. Infinities are written
// as a number legginum reads back as infinity.
std::string testonum(double valore);
std::string testonum(float valore);

// Digit-pattern formatting ("######.##", "##.###", ...): rounded half away from zero to
// the pattern's decimals, no leading zeros, trailing fraction zeros dropped, the
// separator always written. A value that rounds to zero carries no minus sign.
std::string formatta(double valore, std::string_view pattern, char separatore);

} // namespace zolbrena
