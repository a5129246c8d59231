#pragma once

// The decimal separator of the user's regional settings. The windows read it at each
// calculation and each print, and hand it explicitly to formatta, the calculation and the
// report, which never look at the settings themselves.
namespace zolbrena {

char separatoreUtente();

} // namespace zolbrena
