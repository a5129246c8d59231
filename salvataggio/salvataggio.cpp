#include "salvataggio.h"

#include <QSaveFile>

namespace zolbrena {

EsitoScrittura salvaIntero(const QString& nome, const QByteArray& contenuto) {
    // Unbuffered, because a buffered QSaveFile (Qt 6.4) ignores a failed final flush, e.g.
    // on a full disk, and renames an empty file over the old one.
    QSaveFile salvataggio(nome);
    EsitoScrittura esito;
    esito.file = nome;
    if (!salvataggio.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        esito.fase = FaseScrittura::creazione;
    } else if (salvataggio.write(contenuto) != contenuto.size() || !salvataggio.commit()) {
        esito.fase = salvataggio.error() == QFileDevice::RenameError ? FaseScrittura::sostituzione
                                                                     : FaseScrittura::scrittura;
    } else {
        return esito;
    }
    esito.sistema = salvataggio.errorString();
    return esito;
}

} // namespace zolbrena
