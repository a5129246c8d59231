#pragma once

#include "stato.h"

#include <QString>

namespace zolbrena {

// The report file, opened by bare name in the working directory.
inline constexpr char nomeReport[] = "zolbren.lst";

struct EsitoReport {
    QString errore; // Italian, names the file and the reason; empty on success

    bool riuscito() const { return errore.isEmpty(); }
};

// Writes the whole calculation report from a completed calculation. The earlier report
// is replaced only once the new one is complete: a failed write leaves it as it was.
EsitoReport stamfile(const StatoCalcolo& stato, char separatore);

} // namespace zolbrena
