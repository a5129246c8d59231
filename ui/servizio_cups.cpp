#include "servizio.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zolbrena {
namespace {

constexpr std::chrono::milliseconds attesaMassima{3000};

// The few functions of libcups's C interface used here, declared here so that building
// the program needs no CUPS headers.
using TestoCups = const char*();
using NumeroCups = int(); // ippPort()
struct OpzioneCups;
using StampaFileCups = int(const char* coda, const char* file, const char* titolo, int opzioni,
                           OpzioneCups* elenco);

// libcups is looked up at print time rather than linked: linking it would load it, with
// its own dependencies, at every start of the program. Its functions are found as the
// dynamic linker binds any call, so a definition the program exports comes first.
class Libcups {
public:
    Libcups() : libreria_(dlopen("libcups.so.2", RTLD_LAZY | RTLD_GLOBAL)) {}
    ~Libcups() {
        if (libreria_) {
            dlclose(libreria_);
        }
    }
    Libcups(const Libcups&) = delete;
    Libcups& operator=(const Libcups&) = delete;

    template <typename F> F* funzione(const char* nome) const {
        return libreria_ ? reinterpret_cast<F*>(dlsym(RTLD_DEFAULT, nome)) : nullptr;
    }

private:
    void* libreria_;
};

class Presa {
public:
    explicit Presa(int descrittore) : fd_(descrittore) {}
    ~Presa() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Presa(const Presa&) = delete;
    Presa& operator=(const Presa&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

using Orologio = std::chrono::steady_clock;

// Waits for `eventi` on the socket until `scadenza`; false on time-out.
bool attendi(int fd, short eventi, Orologio::time_point scadenza) {
    pollfd attesa{fd, eventi, 0};
    for (;;) {
        const auto resta =
            std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - Orologio::now());
        const int pronti = poll(&attesa, 1, static_cast<int>(std::max<long>(resta.count(), 0)));
        if (pronti >= 0 || errno != EINTR) {
            return pronti > 0;
        }
    }
}

// A connected, non-blocking socket to the scheduler, or -1 when it is not there.
int collega(const std::string& server, int porta, Orologio::time_point scadenza) {
    if (server.starts_with('/')) {
        sockaddr_un indirizzo{};
        indirizzo.sun_family = AF_UNIX;
        if (server.size() >= sizeof(indirizzo.sun_path)) {
            return -1;
        }
        std::memcpy(indirizzo.sun_path, server.c_str(), server.size() + 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd >= 0 &&
            connect(fd, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof(indirizzo)) == 0) {
            return fd;
        }
        if (fd >= 0) {
            close(fd);
        }
        return -1;
    }
    std::string host = server;
    std::string servizio = std::to_string(porta);
    if (const auto dueP = host.rfind(':'); dueP != std::string::npos && host.find(':') == dueP) {
        servizio = host.substr(dueP + 1);
        host.resize(dueP);
    }
    addrinfo richiesta{};
    richiesta.ai_socktype = SOCK_STREAM;
    addrinfo* indirizzi = nullptr;
    if (getaddrinfo(host.c_str(), servizio.c_str(), &richiesta, &indirizzi) != 0) {
        return -1;
    }
    int collegato = -1;
    for (const addrinfo* a = indirizzi; a && collegato < 0; a = a->ai_next) {
        const int fd =
            socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            continue;
        }
        int errore = 0;
        socklen_t lunghezza = sizeof(errore);
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0 ||
            (errno == EINPROGRESS && attendi(fd, POLLOUT, scadenza) &&
             getsockopt(fd, SOL_SOCKET, SO_ERROR, &errore, &lunghezza) == 0 && errore == 0)) {
            collegato = fd;
        } else {
            close(fd);
        }
    }
    freeaddrinfo(indirizzi);
    return collegato;
}

} // namespace

bool servizioRisponde() {
    const Libcups cups;
    const auto nomeServer = cups.funzione<TestoCups>("cupsServer");
    const auto portaIpp = cups.funzione<NumeroCups>("ippPort");
    if (!nomeServer || !portaIpp) {
        return true; // no CUPS here: Qt finds no printer
    }
    const auto scadenza = Orologio::now() + attesaMassima;
    const Presa presa(collega(nomeServer(), portaIpp(), scadenza));
    if (presa.fd() < 0) {
        return true; // not there: Qt says so at once
    }
    // A scheduler that is stopped still accepts the connection; only an answer tells.
    constexpr char domanda[] = "OPTIONS * HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    const ssize_t inviati = send(presa.fd(), domanda, sizeof(domanda) - 1, MSG_NOSIGNAL);
    if (inviati != static_cast<ssize_t>(sizeof(domanda) - 1) && errno != EAGAIN) {
        return true;
    }
    return attendi(presa.fd(), POLLIN, scadenza);
}

// CUPS is handed the finished file itself: Qt's PDF engine cannot abort a document, and
// would send half a report, and it does not say whether the queue took the job.
struct Consegna::Dati {
    QTemporaryFile documento;
    QString coda;
};

Consegna::Consegna(QPrinter& stampante) : dati_(std::make_unique<Dati>()) {
    dati_->coda = stampante.printerName();
    // Painting goes to this file instead of to the queue; a name without ".pdf" keeps
    // the printer's own engine and page layout.
    dati_->documento.setFileTemplate(QDir::temp().filePath(QStringLiteral("zolbrena-XXXXXX")));
    if (dati_->documento.open()) {
        dati_->documento.close();
        stampante.setOutputFileName(dati_->documento.fileName());
    }
}

Consegna::~Consegna() = default;

bool Consegna::pronta() const {
    return !dati_->documento.fileName().isEmpty();
}

QString Consegna::consegna(QPainter& pittore) {
    if (!pittore.end()) {
        return QStringLiteral("il documento non è stato completato");
    }
    const Libcups cups;
    const auto stampaFile = cups.funzione<StampaFileCups>("cupsPrintFile");
    const auto testoErrore = cups.funzione<TestoCups>("cupsLastErrorString");
    if (!stampaFile || !testoErrore) {
        return QStringLiteral("il servizio di stampa non è disponibile");
    }
    const QByteArray coda = dati_->coda.toLocal8Bit();
    const QByteArray file = QFile::encodeName(dati_->documento.fileName());
    if (stampaFile(coda.constData(), file.constData(), "zolbren.lst", 0, nullptr) <= 0) {
        return QStringLiteral("il servizio di stampa ha rifiutato il lavoro (%1)")
            .arg(QString::fromLocal8Bit(testoErrore()));
    }
    return {};
}

void Consegna::abbandona(QPainter& pittore) {
    pittore.end(); // the file is removed with this object, unsent
}

} // namespace zolbrena
