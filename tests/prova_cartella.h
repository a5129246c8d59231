#pragma once

// What every test that touches files shares: a fresh working directory per test, reading
// and writing whole files, and a small tmpfs that makes writes fail even for root, which
// permission bits do not stop.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace zolbrena::prova {

inline QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool scriviFile(const QString& percorso, const QByteArray& dati) {
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(dati) == dati.size();
}

// A fresh temporary directory made current for one test; the previous one comes back after.
class CartellaDiLavoro {
public:
    CartellaDiLavoro() : precedente_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~CartellaDiLavoro() { QDir::setCurrent(precedente_); }
    CartellaDiLavoro(const CartellaDiLavoro&) = delete;
    CartellaDiLavoro& operator=(const CartellaDiLavoro&) = delete;

    bool valida() const {
        return dir_.isValid() && QDir::currentPath() == QDir(dir_.path()).canonicalPath();
    }
    QString percorso(const QString& nome) const { return dir_.filePath(nome); }

private:
    QTemporaryDir dir_;
    QString precedente_;
};

// A tmpfs of the given size mounted on a folder for one test; it can be made read-only or
// filled up. Leave the folder before the tmpfs goes, or it cannot be unmounted.
class Tmpfs {
public:
    // Why no tmpfs can be mounted here, or an empty text when one can.
    static QString impossibile() {
#ifdef Q_OS_WIN
        return QStringLiteral("a read-only or full folder is a Linux tmpfs, which Windows lacks");
#else
        return geteuid() == 0 ? QString() : QStringLiteral("mounting a tmpfs needs root");
#endif
    }
    static bool possibile() {
        return impossibile().isEmpty();
    }

    Tmpfs(const QString& cartella, const QString& dimensione)
        : cartella_(cartella),
          montato_(QDir().mkpath(cartella) &&
                   QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + dimensione, "tmpfs",
                                               cartella}) == 0) {}
    ~Tmpfs() {
        if (montato_) {
            QProcess::execute("umount", {cartella_});
        }
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool montato() const {
        return montato_;
    }
    bool rendiSolaLettura() {
        return rimonta("remount,ro");
    }
    bool rendiScrivibile() {
        return rimonta("remount,rw");
    }

    // Fills the tmpfs with one file: true when no byte is left. Bounded, should the
    // mount have failed.
    bool riempi() const {
        QFile file(riempimento());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray blocco(4096, 'x');
        for (qint64 scritti = 0; scritti < 64 * 1024 * 1024 && file.write(blocco) == blocco.size();
             scritti += blocco.size()) {
        }
        file.close();
        return QStorageInfo(cartella_).bytesAvailable() == 0;
    }
    bool svuota() const {
        return QFile::remove(riempimento());
    }
    static QString nomeRiempimento() {
        return QStringLiteral("riempimento");
    }

private:
    bool rimonta(const char* opzioni) {
        return montato_ && QProcess::execute("mount", {"-o", opzioni, cartella_}) == 0;
    }
    QString riempimento() const {
        return QDir(cartella_).filePath(nomeRiempimento());
    }

    QString cartella_;
    bool montato_;
};

} // namespace zolbrena::prova
