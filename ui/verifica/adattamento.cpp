#include "adattamento.h"

#include "finestre.h"

#include <QWidget>

namespace zolbrena {

void adattaAlloSchermo(QWidget& finestra, const QWidget& contenuto) {
    finestra.resize(finestra.size().expandedTo(contenuto.sizeHint() + QSize(4, 4)));
    // Qt on Windows centres a window on its owner, the small main window at the corner:
    // part of this one would then lie off the screen.
    entroLoSchermo(finestra);
}

} // namespace zolbrena
