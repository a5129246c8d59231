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

// A write either replaced the file with the whole new content, or left it as it was.
struct EsitoScrittura {
    QString file; // bare name
    FaseScrittura fase = FaseScrittura::completata;
    QString sistema; // the system's own words for the failure

    bool riuscita() const { return fase == FaseScrittura::completata; }
};

// Replaces the file `nome` with `contenuto` only once all of it is on disk.
EsitoScrittura salvaIntero(const QString& nome, const QByteArray& contenuto);

} // namespace zolbrena
