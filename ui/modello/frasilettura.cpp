#include "frasilettura.h"

#include "digitato.h"
#include "numeri.h"

namespace zolbrena {
namespace {

// The decimal reading of an ambiguous text written so that it can only be read so: 20 as
// "20,0", 1.5 as "1,5", 1.234 as "1,2340".
QString soloDecimale(double valore) {
    const QString testo = QString::fromStdString(scriviDigitato(valore, ','));
    return testo.contains(u',') ? testo : testo + QStringLiteral(",0");
}

} // namespace

QString comeDigitato(double valore) {
    return QString::fromStdString(testonum(valore)).replace(u'.', u',');
}

QString fraseLettura(MotivoLettura motivo, const QString& citato, double comeDecimale,
                     double comeMigliaia) {
    switch (motivo) {
    case MotivoLettura::nonNumero:
        return QStringLiteral("%1 non è un numero").arg(citato);
    case MotivoLettura::spazio:
        return QStringLiteral("%1 ha uno spazio tra le cifre: scrivere il numero senza spazi")
            .arg(citato);
    case MotivoLettura::ambiguo:
        return QStringLiteral("%1 si può leggere %2 o %3: scrivere %3 oppure %4")
            .arg(citato, comeDigitato(comeDecimale), comeDigitato(comeMigliaia),
                 soloDecimale(comeDecimale));
    case MotivoLettura::fuoriScala:
        return QStringLiteral("%1 è un numero troppo grande (o troppo vicino a zero) per il "
                              "calcolo")
            .arg(citato);
    }
    return {};
}

QString fraseOltreMassimo(const QString& citato, double massimo, const QString& unita) {
    // A pure number, khk or nu, has no unit to follow it.
    return QStringLiteral("%1 supera il massimo accettato, %2")
        .arg(citato,
             unita.isEmpty() ? comeDigitato(massimo) : comeDigitato(massimo) + u' ' + unita);
}

} // namespace zolbrena
