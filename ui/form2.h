#pragma once

#include "dialogodati.h"

namespace zolbrena {

// The foundation geometry: B, L, D into "fondaz.dat".
class Form2 : public DialogoDati {
    Q_OBJECT

public:
    Form2();
};

} // namespace zolbrena
