#include "separatore.h"

namespace zolbrena {

char separatoreDi(const QLocale& impostazioni) {
    return impostazioni.decimalPoint() == QLatin1String(",") ? ',' : '.';
}

} // namespace zolbrena
