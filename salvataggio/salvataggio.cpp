#include "salvataggio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zolbrena {
namespace {

// The file's bytes, or nothing when it cannot be read.
std::optional<QByteArray> bytesDi(const QString& nome) {
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// The system's words do not travel between platforms or languages, so the cause is read
// from the disk as it is after the failure.
CausaScrittura causaDi(const QString& nome, qint64 dimensione) {
    const QString cartella = QDir::currentPath();
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir()) {
        return CausaScrittura::cartellaInesistente;
    }
    const QFileInfo file(nome);
    if (file.isDir()) {
        return CausaScrittura::cartellaOmonima;
    }
    const QStorageInfo volume(cartella);
    if (volume.isValid() && volume.isReadOnly()) {
        return CausaScrittura::solaLettura;
    }
    // A file takes whole blocks: less room than the content and one block is a full disk.
    if (volume.isValid() && volume.bytesAvailable() < dimensione + volume.blockSize()) {
        return CausaScrittura::discoPieno;
    }
    if (!QFileInfo(cartella).isWritable()) {
        return CausaScrittura::permessoNegato;
    }
    if (file.exists() && !file.isWritable()) {
        return CausaScrittura::fileSolaLettura;
    }
    return CausaScrittura::altra;
}

// The new file takes the old one's place: it keeps its owner and group where this user may
// give them (QSaveFile keeps the permission bits itself). A hard link to the old file is
// left holding the old content: replacing a file whole cannot keep it.
void tieniProprietario(const QSaveFile& nuovo, const QFileInfo& vecchio) {
#ifdef Q_OS_UNIX
    if (!vecchio.isFile()) {
        return;
    }
    const int fd = nuovo.handle();
    if (fchown(fd, vecchio.ownerId(), vecchio.groupId()) != 0) {
        [[maybe_unused]] const int soloGruppo =
            fchown(fd, static_cast<uid_t>(-1), vecchio.groupId());
    }
#else
    Q_UNUSED(nuovo);
    Q_UNUSED(vecchio);
#endif
}

} // namespace

EsitoScrittura salvaIntero(const QString& nome, const QByteArray& contenuto) {
    // Read before writing, so that after a failure the program can tell whether the earlier
    // file is still there as it was.
    const QFileInfo info(nome);
    const bool esisteva = info.exists() && !info.isDir();
    const std::optional<QByteArray> prima = info.isFile() ? bytesDi(nome) : std::nullopt;

    // Unbuffered, because a buffered QSaveFile (Qt 6.4) ignores a failed final flush, e.g.
    // on a full disk, and renames an empty file over the old one.
    QSaveFile salvataggio(nome);
    EsitoScrittura esito;
    esito.file = nome;
    // What is not a regular file is left alone: a pipe or a device is nobody's saved data.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        esito.fase = FaseScrittura::creazione;
        esito.causa = CausaScrittura::fileSpeciale;
        return esito;
    }
    if (!salvataggio.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        esito.fase = FaseScrittura::creazione;
    } else {
        tieniProprietario(salvataggio, info);
        if (salvataggio.write(contenuto) == contenuto.size() && salvataggio.commit()) {
            return esito;
        }
        esito.fase = salvataggio.error() == QFileDevice::RenameError ? FaseScrittura::sostituzione
                                                                     : FaseScrittura::scrittura;
    }
    esito.sistema = salvataggio.errorString();
    esito.causa = causaDi(nome, contenuto.size());
    if (esisteva) {
        esito.precedente =
            prima && bytesDi(nome) == prima ? Precedente::invariato : Precedente::nonVerificato;
    }
    return esito;
}

} // namespace zolbrena
