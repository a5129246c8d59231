#include "salvataggio.h"

#include <QSaveFile>

namespace zolbrena {

QString salvaIntero(const QString& nome, const QByteArray& contenuto) {
    // Unbuffered, because a buffered QSaveFile (Qt 6.4) ignores a failed final flush, e.g.
    // on a full disk, and renames an empty file over the old one.
    QSaveFile salvataggio(nome);
    QString motivo;
    if (!salvataggio.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        motivo = QStringLiteral("non si può creare un file nella cartella di lavoro");
    } else if (salvataggio.write(contenuto) != contenuto.size() || !salvataggio.commit()) {
        motivo = salvataggio.error() == QFileDevice::RenameError
                     ? QStringLiteral("non si è potuto sostituire il file esistente")
                     : QStringLiteral("la scrittura non è stata completata");
    } else {
        return {};
    }
    return QStringLiteral("%1 (%2)").arg(motivo, salvataggio.errorString());
}

} // namespace zolbrena
