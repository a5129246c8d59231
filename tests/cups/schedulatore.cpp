#include "schedulatore.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>

namespace zolbrena::prova {

namespace {

bool scrivi(const QString& percorso, const QString& testo) {
    QFile file(percorso);
    const QByteArray dati = testo.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

} // namespace

SchedulatoreCups::SchedulatoreCups() = default;

SchedulatoreCups::~SchedulatoreCups() {
    ferma();
}

QString SchedulatoreCups::percorso(const QString& nome) const {
    return cartella_.filePath(nome);
}

// The configuration is two files beside this source, with the scheduler's folder written
// @CARTELLA@; the Windows build's printing test writes its scheduler from them too.
bool SchedulatoreCups::scriviConfigurazione() {
    if (!cartella_.isValid()) {
        errore_ = QStringLiteral("no temporary folder: %1").arg(cartella_.errorString());
        return false;
    }
    for (const char* sotto : {"etc", "spool", "cache", "state", "log", "tmp", "home"}) {
        if (!QDir().mkpath(percorso(QString::fromLatin1(sotto)))) {
            errore_ = QStringLiteral("cannot create %1").arg(percorso(QString::fromLatin1(sotto)));
            return false;
        }
    }
    for (const char* nome : {"cupsd.conf", "cups-files.conf"}) {
        QFile modello(QStringLiteral(ZOLBRENA_CUPS_CONFIGURAZIONE "/%1").arg(nome));
        if (!modello.open(QIODevice::ReadOnly)) {
            errore_ = QStringLiteral("cannot read %1").arg(modello.fileName());
            return false;
        }
        const QString testo =
            QString::fromUtf8(modello.readAll())
                .replace(QStringLiteral("@CARTELLA@"), QDir::cleanPath(cartella_.path()));
        if (!scrivi(percorso(QStringLiteral("etc/%1").arg(nome)), testo)) {
            errore_ =
                QStringLiteral("cannot write the scheduler's %1 in %2").arg(nome, cartella_.path());
            return false;
        }
    }
    return true;
}

bool SchedulatoreCups::avvia() {
    if (attivo()) {
        return true;
    }
    if (!scriviConfigurazione()) {
        return false;
    }
    qputenv("CUPS_SERVER", percorso("cups.sock").toLocal8Bit());
    qputenv("CUPS_SERVERROOT", percorso("etc").toLocal8Bit());
    qputenv("HOME", percorso("home").toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    cupsd_.start(QStringLiteral("/usr/sbin/cupsd"),
                 {"-f", "-c", percorso("etc/cupsd.conf"), "-s", percorso("etc/cups-files.conf")});
    if (!cupsd_.waitForStarted()) {
        errore_ = QStringLiteral("cupsd does not start: %1").arg(cupsd_.errorString());
        return false;
    }
    if (!attendiRisposta()) {
        ferma();
        return false;
    }
    return comando(QStringLiteral("lpadmin"), {"-p", coda, "-E", "-v", "file:///dev/null"}) &&
           comando(QStringLiteral("lpadmin"), {"-d", coda});
}

bool SchedulatoreCups::attendiRisposta() {
    const QDeadlineTimer scadenza(10000);
    while (!scadenza.hasExpired()) {
        if (!attivo()) {
            errore_ =
                QStringLiteral("cupsd stopped: %1").arg(QString::fromLocal8Bit(cupsd_.readAll()));
            return false;
        }
        if (QFile::exists(percorso("cups.sock"))) {
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {"-r"});
            if (lpstat.waitForFinished() && lpstat.exitCode() == 0 &&
                lpstat.readAllStandardOutput().contains("is running")) {
                return true;
            }
        }
        QThread::msleep(20);
    }
    errore_ = QStringLiteral("cupsd does not answer on %1").arg(percorso("cups.sock"));
    return false;
}

bool SchedulatoreCups::sospendi() {
    return attivo() && kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP) == 0;
}

bool SchedulatoreCups::riprendi() {
    return attivo() && kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT) == 0;
}

void SchedulatoreCups::ferma() {
    if (!attivo()) {
        return;
    }
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(5000)) {
        cupsd_.kill();
        cupsd_.waitForFinished();
    }
}

bool SchedulatoreCups::comando(const QString& programma, const QStringList& argomenti) {
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programma, argomenti);
    if (processo.waitForFinished() && processo.exitStatus() == QProcess::NormalExit &&
        processo.exitCode() == 0) {
        return true;
    }
    errore_ = QStringLiteral("%1 %2 failed: %3 %4")
                  .arg(programma, argomenti.join(u' '), processo.errorString(),
                       QString::fromLocal8Bit(processo.readAll()));
    return false;
}

QStringList SchedulatoreCups::lavori() const {
    QStringList documenti;
    const QDir spool(percorso("spool"));
    for (const QString& nome : spool.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name)) {
        documenti.append(spool.filePath(nome));
    }
    return documenti;
}

QString SchedulatoreCups::testoPdf(const QString& pdf, QString* errore) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {"-layout", "-enc", "UTF-8", pdf, "-"});
    if (pdftotext.waitForFinished() && pdftotext.exitStatus() == QProcess::NormalExit &&
        pdftotext.exitCode() == 0) {
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    if (errore) {
        *errore = QStringLiteral("pdftotext %1: %2 %3")
                      .arg(pdf, pdftotext.errorString(),
                           QString::fromLocal8Bit(pdftotext.readAllStandardError()));
    }
    return {};
}

} // namespace zolbrena::prova
