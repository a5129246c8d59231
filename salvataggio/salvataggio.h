#pragma once

#include <QByteArray>
#include <QString>

namespace zolbrena {

// Where a whole-file write stopped.
enum class FaseScrittura {
    completata,   // the file holds the whole new content
    creazione,    // no new file could be made in the working directory
    scrittura,    // the new content could not all be written
    sostituzione, // the new file could not take the old one's place
};

// Why a write failed, as found by looking at the disk afterwards.
enum class CausaScrittura {
    nessuna,             // the write succeeded
    cartellaInesistente, // the working directory no longer exists
    cartellaOmonima,     // a folder has the file's name
    fileSpeciale,        // a pipe, a device or a socket has the file's name: never replaced
    solaLettura,         // the working directory is on a read-only volume
    discoPieno,          // no room left for the new content
    permessoNegato,      // the working directory may not be written by this user
    fileSolaLettura,     // the file itself may not be written by this user
    altra,               // none of these: only the system's words say why
};

// What became of the file that was there before a failed write.
enum class Precedente {
    assente,       // there was no such file
    invariato,     // read again after the failure: the same bytes as before
    nonVerificato, // it could not be read before or after, or it changed
};

// A write either replaced the file with the whole new content, or left it as it was.
struct EsitoScrittura {
    QString file; // bare name
    FaseScrittura fase = FaseScrittura::completata;
    CausaScrittura causa = CausaScrittura::nessuna;
    Precedente precedente = Precedente::assente; // after a failure
    QString sistema;                             // the system's own words for the failure

    bool riuscita() const { return fase == FaseScrittura::completata; }
};

// Replaces the file `nome` with `contenuto` only once all of it is on disk.
EsitoScrittura salvaIntero(const QString& nome, const QByteArray& contenuto);

} // namespace zolbrena
