#pragma once

#include "schedulatore.h"

#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zolbrena::prova {

// One HTTP request on its way to the scheduler.
struct Richiesta {
    QString metodo;              // "POST", "GET" ...
    QString percorso;            // "/printers/zolbrena"
    int operazione = -1;         // the IPP operation's number, -1 for a request that is not IPP
    QString descrizione() const; // "POST /printers/zolbrena Print-Job"
};

// A go-between on a socket of its own in front of the private scheduler. It passes every
// byte both ways and counts the HTTP requests going by, so that a test can act (stop the
// scheduler) at the very moment a chosen request arrives, before the scheduler has any of
// it. Requests are recognised at the start of what a client writes, as libcups writes them.
class Intermediario {
public:
    using Scelta = std::function<bool(int numero, const Richiesta& richiesta)>;

    // Listens on a socket beside the scheduler's and passes everything to it.
    explicit Intermediario(const SchedulatoreCups& schedulatore);
    ~Intermediario();
    Intermediario(const Intermediario&) = delete;
    Intermediario& operator=(const Intermediario&) = delete;

    bool avviato() const { return avviato_; }
    QString presa() const { return presa_; }
    // Stops taking connections, as a scheduler that is not running (its socket gone), or
    // takes them again; returns once done.
    void ascolta(bool si);

    // Runs `azione`, in the go-between's own thread, once, just before the first request
    // that `scelta` picks (numbered from 1 since the last azzera()) is passed on.
    void alla(Scelta scelta, std::function<void()> azione);
    // True once the chosen request came and the action ran.
    bool eseguita() const;
    // The requests since the last azzera().
    QList<Richiesta> richieste() const;
    // Forgets the requests, the count and any action not yet run.
    void azzera();

private:
    struct Coppia;
    void ciclo();
    void daCliente(Coppia& coppia, const QByteArray& dati);
    bool richiestaCompleta(Coppia& coppia);
    bool apri();

    QString presa_;
    QString schedulatore_;
    int ascolto_ = -1;
    bool avviato_ = false;
    int sveglia_[2] = {-1, -1};
    mutable std::mutex mutex_;
    std::condition_variable fatto_;
    bool comandoFatto_ = false;
    QList<Richiesta> richieste_;
    Scelta scelta_;
    std::function<void()> azione_;
    bool eseguita_ = false;
    std::thread filo_;
};

} // namespace zolbrena::prova
