#pragma once

#include "salvataggio.h"
#include "stato.h"

#include <QString>

namespace zolbrena {

// The report file, opened by bare name in the working directory.
inline constexpr char nomeReport[] = "zolbren.lst";

// Writes the whole calculation report from a completed calculation. The earlier report
// is replaced only once the new one is complete: a failed write leaves it as it was.
EsitoScrittura stamfile(const StatoCalcolo& stato, char separatore);

} // namespace zolbrena
