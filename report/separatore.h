#pragma once

// The decimal separator of the user's regional settings, read once at the program's edge
// and handed explicitly to formatta, the calculation and the report.
namespace zolbrena {

char separatoreUtente();

} // namespace zolbrena
