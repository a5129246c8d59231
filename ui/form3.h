#pragma once

#include "dialogodati.h"

namespace zolbrena {

// The loads: eB, eL, Qh, Qv, alpha, omega into "carichi.dat".
class Form3 : public DialogoDati {
    Q_OBJECT

public:
    Form3();
};

} // namespace zolbrena
