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

SchedulatoreCups::SchedulatoreCups(const QString& cartella) : cartella_(cartella) {}

SchedulatoreCups::~SchedulatoreCups() {
    ferma();
}

QString SchedulatoreCups::percorso(const QString& nome) const {
    return QDir(cartella_).filePath(nome);
}

bool SchedulatoreCups::scriviConfigurazione() {
    for (const char* sotto : {"etc", "spool", "cache", "state", "log", "tmp", "home"}) {
        if (!QDir().mkpath(percorso(QString::fromLatin1(sotto)))) {
            errore_ = QStringLiteral("cannot create %1").arg(percorso(QString::fromLatin1(sotto)));
            return false;
        }
    }
    // Job documents are kept (PreserveJobFiles) so the test can read what was printed;
    // file: device URIs need FileDevice.
    const QString cupsd = QStringLiteral("Listen %1\n"
                                         "LogLevel warn\n"
                                         "Browsing No\n"
                                         "WebInterface No\n"
                                         "DefaultAuthType None\n"
                                         "PreserveJobFiles Yes\n"
                                         "MaxJobs 0\n"
                                         "<Location />\n"
                                         "  Order allow,deny\n"
                                         "  Allow all\n"
                                         "</Location>\n"
                                         // Administration by the test's own user, root or not.
                                         "<Policy default>\n"
                                         "  <Limit All>\n"
                                         "    Order deny,allow\n"
                                         "  </Limit>\n"
                                         "</Policy>\n")
                              .arg(percorso("cups.sock"));
    const QString file = QStringLiteral("ServerRoot %1\n"
                                        "RequestRoot %2\n"
                                        "CacheDir %3\n"
                                        "StateDir %4\n"
                                        "TempDir %5\n"
                                        "AccessLog %6/access_log\n"
                                        "ErrorLog %6/error_log\n"
                                        "PageLog %6/page_log\n"
                                        "FileDevice Yes\n")
                             .arg(percorso("etc"), percorso("spool"), percorso("cache"),
                                  percorso("state"), percorso("tmp"), percorso("log"));
    if (!scrivi(percorso("etc/cupsd.conf"), cupsd) ||
        !scrivi(percorso("etc/cups-files.conf"), file)) {
        errore_ = QStringLiteral("cannot write the scheduler's configuration in %1").arg(cartella_);
        return false;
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
