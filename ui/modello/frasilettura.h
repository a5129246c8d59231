#pragma once

#include <QString>

// How the verification's boxes and the layers' cells word a number that is not one they take:
// one wording for both, whatever quotes the caller puts around the text.
namespace zolbrena {

// Why a text gives no number.
enum class MotivoLettura {
    nonNumero,  // letters, two separators, "inf", "nan"
    spazio,     // a blank inside the number, "2 5"
    ambiguo,    // "20.000": a decimal or a thousands separator
    fuoriScala, // beyond the range of a double, "1e400"
};

// `citato` is the text as typed, already quoted; `comeDecimale` and `comeMigliaia` the two
// readings of an ambiguous one.
QString fraseLettura(MotivoLettura motivo, const QString& citato, double comeDecimale = 0,
                     double comeMigliaia = 0);

// A value above the largest taken, `massimo` followed by its unit, if any.
QString fraseOltreMassimo(const QString& citato, double massimo, const QString& unita);

// A value as the user would write it, with the comma: 20, 1,5, 1500.
QString comeDigitato(double valore);

} // namespace zolbrena
