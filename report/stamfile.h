#pragma once

#include "salvataggio.h"
#include "stato.h"

#include <QByteArray>

namespace zolbrena {

// The report file, opened by bare name in the working directory.
inline constexpr char nomeReport[] = "zolbren.lst";

// The report's bytes: Windows-1252 text with CR LF line ends.
QByteArray testoReport(const StatoCalcolo& stato, char separatore);

// Writes the whole calculation report from a completed calculation. The earlier report
// is replaced only once the new one is complete: a failed write leaves it as it was.
EsitoScrittura stamfile(const StatoCalcolo& stato, char separatore);

} // namespace zolbrena
