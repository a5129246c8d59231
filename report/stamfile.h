#pragma once

#include "salvataggio.h"
#include "stato.h"

#include <QByteArray>
#include <vector>

namespace zolbrena {

// The report file, opened by bare name in the working directory.
inline constexpr char nomeReport[] = "zolbren.lst";

// The report's bytes: Windows-1252 text with CR LF line ends.
QByteArray testoReport(const StatoCalcolo& stato, char separatore);

// The numbers of the report's lines that carry a value from column 45, with an inclined
// load (both loads non-zero) or without.
std::vector<int> righeConValore(bool conCarichi);

// Writes the whole calculation report from a completed calculation. The earlier report
// is replaced only once the new one is complete: a failed write leaves it as it was.
EsitoScrittura stamfile(const StatoCalcolo& stato, char separatore);

} // namespace zolbrena
