#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace zolbrena::prova {

// A private CUPS scheduler for printing tests: configuration, spool, logs and socket all
// inside a temporary folder of its own, with one queue that keeps each job's document (a PDF) in
// the spool and throws the printed output away. Starting it points this process at it (CUPS_SERVER,
// CUPS_SERVERROOT, HOME; PRINTER and LPDEST removed), so neither the user's printers nor
// their CUPS settings are ever reached. libcups keeps the first server a process was
// pointed at: use one scheduler per process (stopping and starting it again is fine).
class SchedulatoreCups {
public:
    static constexpr char coda[] = "zolbrena";

    SchedulatoreCups();
    ~SchedulatoreCups(); // stops the scheduler
    SchedulatoreCups(const SchedulatoreCups&) = delete;
    SchedulatoreCups& operator=(const SchedulatoreCups&) = delete;

    // Starts the scheduler, waits until it answers and makes the queue the default.
    bool avvia();
    void ferma();
    // Stops the scheduler's process without ending it (SIGSTOP), as a hung service; and
    // lets it go on (SIGCONT).
    bool sospendi();
    bool riprendi();
    bool attivo() const { return cupsd_.state() != QProcess::NotRunning; }
    // The scheduler's process, for a signal sent from another thread.
    qint64 pid() const { return cupsd_.processId(); }
    QString errore() const { return errore_; }
    // A file in the scheduler's folder; "cups.sock" is the socket it answers on.
    QString percorso(const QString& nome) const;

    // Runs a CUPS client program (lpadmin, cupsreject ...) against this scheduler.
    bool comando(const QString& programma, const QStringList& argomenti);

    // The documents of the jobs accepted so far, oldest first.
    QStringList lavori() const;

    // The text of a PDF laid out as on the page (pdftotext -layout); pages end with a
    // form feed. Empty, with `errore` set, when it cannot be read.
    static QString testoPdf(const QString& pdf, QString* errore = nullptr);

private:
    bool scriviConfigurazione();
    bool attendiRisposta();

    QTemporaryDir cartella_;
    QProcess cupsd_;
    QString errore_;
};

} // namespace zolbrena::prova
