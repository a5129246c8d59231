#include "intermediario.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace zolbrena::prova {

namespace {

// The IPP operations a print makes, by the names the standard gives them.
QString nomeOperazione(int operazione) {
    switch (operazione) {
    case 0x0002:
        return QStringLiteral("Print-Job");
    case 0x0009:
        return QStringLiteral("Get-Job-Attributes");
    case 0x000B:
        return QStringLiteral("Get-Printer-Attributes");
    case 0x4001:
        return QStringLiteral("CUPS-Get-Default");
    case 0x4002:
        return QStringLiteral("CUPS-Get-Printers");
    default:
        return QStringLiteral("IPP 0x%1").arg(operazione, 4, 16, QChar(u'0'));
    }
}

sockaddr_un indirizzo(const QString& percorso) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray nome = percorso.toLocal8Bit();
    std::memcpy(
        a.sun_path, nome.constData(),
        std::min<std::size_t>(static_cast<std::size_t>(nome.size()), sizeof(a.sun_path) - 1));
    return a;
}

bool inviaTutto(int fd, const char* dati, qsizetype quanti) {
    while (quanti > 0) {
        const ssize_t n = send(fd, dati, static_cast<std::size_t>(quanti), MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        dati += n;
        quanti -= n;
    }
    return true;
}

} // namespace

QString Richiesta::descrizione() const {
    return operazione < 0
               ? QStringLiteral("%1 %2").arg(metodo, percorso)
               : QStringLiteral("%1 %2 %3").arg(metodo, percorso, nomeOperazione(operazione));
}

struct Intermediario::Coppia {
    int cliente;
    int server;
    bool inAttesa = false; // a request's start is held until it can be told what it is
    QByteArray attesa;
};

Intermediario::Intermediario(const SchedulatoreCups& schedulatore)
    : presa_(schedulatore.percorso(QStringLiteral("intermediario.sock"))),
      schedulatore_(schedulatore.percorso(QStringLiteral("cups.sock"))) {
    avviato_ = apri() && pipe(sveglia_) == 0;
    if (avviato_) {
        filo_ = std::thread([this] { ciclo(); });
    }
}

bool Intermediario::apri() {
    const sockaddr_un a = indirizzo(presa_);
    unlink(a.sun_path);
    ascolto_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (ascolto_ >= 0 && bind(ascolto_, reinterpret_cast<const sockaddr*>(&a), sizeof(a)) == 0 &&
        listen(ascolto_, 16) == 0) {
        return true;
    }
    if (ascolto_ >= 0) {
        close(ascolto_);
    }
    ascolto_ = -1;
    return false;
}

Intermediario::~Intermediario() {
    if (filo_.joinable()) {
        const char fine = 'x';
        [[maybe_unused]] const ssize_t scritto = write(sveglia_[1], &fine, 1);
        filo_.join();
    }
    for (const int fd : {ascolto_, sveglia_[0], sveglia_[1]}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void Intermediario::ascolta(bool si) {
    std::unique_lock blocco(mutex_);
    comandoFatto_ = false;
    const char comando = si ? 'a' : 'c';
    [[maybe_unused]] const ssize_t scritto = write(sveglia_[1], &comando, 1);
    fatto_.wait(blocco, [this] { return comandoFatto_; });
}

void Intermediario::alla(Scelta scelta, std::function<void()> azione) {
    const std::lock_guard blocco(mutex_);
    scelta_ = std::move(scelta);
    azione_ = std::move(azione);
    eseguita_ = false;
}

bool Intermediario::eseguita() const {
    const std::lock_guard blocco(mutex_);
    return eseguita_;
}

QList<Richiesta> Intermediario::richieste() const {
    const std::lock_guard blocco(mutex_);
    return richieste_;
}

void Intermediario::azzera() {
    const std::lock_guard blocco(mutex_);
    richieste_.clear();
    scelta_ = nullptr;
    azione_ = nullptr;
    eseguita_ = false;
}

// A held request goes on once its headers and the first bytes of an IPP body are in: then
// it is counted, the chosen action runs, and it is passed on.
bool Intermediario::richiestaCompleta(Coppia& coppia) {
    static const QRegularExpression riga(QStringLiteral("^([A-Z]+) (\\S+) HTTP/1\\.[01]\r\n"));
    const QString testa = QString::fromLatin1(coppia.attesa.left(512));
    const auto trovata = riga.match(testa);
    const qsizetype fineTesta = coppia.attesa.indexOf("\r\n\r\n");
    if (fineTesta < 0) {
        return false;
    }
    Richiesta richiesta{trovata.captured(1), trovata.captured(2)};
    if (richiesta.metodo == QLatin1String("POST")) {
        QByteArray corpo = coppia.attesa.mid(fineTesta + 4);
        if (coppia.attesa.left(fineTesta).toLower().contains("transfer-encoding: chunked")) {
            const qsizetype a = corpo.indexOf("\r\n");
            if (a < 0) {
                return false;
            }
            corpo = corpo.mid(a + 2);
        }
        if (corpo.size() < 4) {
            return false;
        }
        richiesta.operazione =
            (static_cast<unsigned char>(corpo[2]) << 8) | static_cast<unsigned char>(corpo[3]);
    }
    std::function<void()> azione;
    {
        const std::lock_guard blocco(mutex_);
        richieste_.append(richiesta);
        if (azione_ && scelta_(static_cast<int>(richieste_.size()), richiesta)) {
            azione = std::exchange(azione_, nullptr);
            eseguita_ = true;
        }
    }
    if (azione) {
        azione();
    }
    return true;
}

void Intermediario::daCliente(Coppia& coppia, const QByteArray& dati) {
    static const QRegularExpression inizio(QStringLiteral("^[A-Z]+ \\S+ HTTP/1\\.[01]\r\n"));
    if (!coppia.inAttesa && inizio.match(QString::fromLatin1(dati.left(512))).hasMatch()) {
        coppia.inAttesa = true;
        coppia.attesa.clear();
    }
    if (!coppia.inAttesa) {
        inviaTutto(coppia.server, dati.constData(), dati.size());
        return;
    }
    coppia.attesa += dati;
    if (richiestaCompleta(coppia)) {
        coppia.inAttesa = false;
        inviaTutto(coppia.server, coppia.attesa.constData(), coppia.attesa.size());
        coppia.attesa.clear();
    }
}

void Intermediario::ciclo() {
    std::vector<std::unique_ptr<Coppia>> coppie;
    const sockaddr_un destinazione = indirizzo(schedulatore_);
    for (;;) {
        std::vector<pollfd> attese{{sveglia_[0], POLLIN, 0}, {ascolto_, POLLIN, 0}};
        for (const auto& c : coppie) {
            attese.push_back({c->cliente, POLLIN, 0});
            attese.push_back({c->server, POLLIN, 0});
        }
        if (poll(attese.data(), attese.size(), -1) < 0) {
            continue;
        }
        if (attese[0].revents) {
            char comando = 'x';
            if (read(sveglia_[0], &comando, 1) != 1 || comando == 'x') {
                break;
            }
            if (ascolto_ >= 0) {
                close(ascolto_);
                ascolto_ = -1;
                unlink(indirizzo(presa_).sun_path);
            }
            if (comando == 'a') {
                apri();
            }
            const std::lock_guard blocco(mutex_);
            comandoFatto_ = true;
            fatto_.notify_all();
            continue;
        }
        if (attese[1].revents & POLLIN) {
            const int cliente = accept4(ascolto_, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (cliente >= 0 && server >= 0 &&
                connect(server, reinterpret_cast<const sockaddr*>(&destinazione),
                        sizeof(destinazione)) == 0) {
                coppie.push_back(std::make_unique<Coppia>(Coppia{cliente, server, false, {}}));
            } else {
                for (const int fd : {cliente, server}) {
                    if (fd >= 0) {
                        close(fd);
                    }
                }
            }
        }
        std::vector<Coppia*> chiuse;
        for (std::size_t i = 2; i < attese.size(); i += 2) {
            Coppia& c = *coppie[(i - 2) / 2];
            char buffer[65536];
            if (attese[i].revents) {
                const ssize_t n = recv(c.cliente, buffer, sizeof(buffer), 0);
                if (n <= 0) {
                    chiuse.push_back(&c);
                    continue;
                }
                daCliente(c, QByteArray(buffer, n));
            }
            if (attese[i + 1].revents) {
                const ssize_t n = recv(c.server, buffer, sizeof(buffer), 0);
                if (n <= 0 || !inviaTutto(c.cliente, buffer, n)) {
                    chiuse.push_back(&c);
                }
            }
        }
        for (Coppia* c : chiuse) {
            close(c->cliente);
            close(c->server);
            std::erase_if(coppie, [c](const auto& p) { return p.get() == c; });
        }
    }
    for (const auto& c : coppie) {
        close(c->cliente);
        close(c->server);
    }
}

} // namespace zolbrena::prova
