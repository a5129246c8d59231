#pragma once

#include <QLocale>

// The decimal separator that formatta, the calculation and the report write. The windows
// read the user's regional settings at each calculation and each print and pass them here;
// nothing below the windows reads the settings itself.
namespace zolbrena {

// Reports are 8-bit text: a separator other than the comma is written as a period.
char separatoreDi(const QLocale& impostazioni);

} // namespace zolbrena
