#include "separatore.h"

#include <QLocale>

namespace zolbrena {

char separatoreUtente() {
    // Reports are 8-bit text: a separator other than the comma is written as a period.
    return QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.';
}

} // namespace zolbrena
