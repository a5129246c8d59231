#pragma once

#include <QByteArray>
#include <QString>

namespace zolbrena {

// A write either replaced the file with the whole new content, or left it as it was.
struct EsitoScrittura {
    QString errore; // an Italian sentence naming the file and the reason; empty on success

    bool riuscita() const { return errore.isEmpty(); }
};

// Replaces the file `nome` with `contenuto` only once all of it is on disk. Returns why it
// could not, in Italian with the system's own words in brackets; empty on success.
QString salvaIntero(const QString& nome, const QByteArray& contenuto);

} // namespace zolbrena
