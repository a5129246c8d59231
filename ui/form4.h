#pragma once

#include "dialogodati.h"

namespace zolbrena {

// The soil: gamma, phi in degrees, c into "terreno.dat".
class Form4 : public DialogoDati {
    Q_OBJECT

public:
    Form4();
};

} // namespace zolbrena
