#pragma once

// What the report tests share: the two worked examples, the golden files, a fresh working
// directory per test and a small tmpfs for write failures.
#include "calcolo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace zolbrena::prova {

// Text1..Text13 of the worked examples: B, L, D, gamma, phi, c, eB, eL, Qh, Qv, alpha,
// omega, Fs.
inline StatoCalcolo statoEsempio(bool conCarichi) {
    const TestiCalcolo senza = {"2", "3", "1", "1800", "30", "0", "0",
                                "0", "0", "0", "0",    "0",  "3"};
    const TestiCalcolo con = {"2",   "3",    "1",     "1800", "30", "500", "0.1",
                              "0.2", "2000", "20000", "0",    "0",  "3"};
    StatoCalcolo stato;
    calcolo(conCarichi ? con : senza, stato, '.');
    return stato;
}

inline QByteArray contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray reportDoro(bool conCarichi) {
    return contenuto(QStringLiteral(ZOLBRENA_TEST_DATA "/report/") +
                     (conCarichi ? "esempio-carichi.lst" : "esempio.lst"));
}

// The lines of a report without their CR LF.
inline QList<QByteArray> righeDi(const QByteArray& testo) {
    QList<QByteArray> righe = testo.split('\n');
    if (!righe.isEmpty() && righe.last().isEmpty()) {
        righe.removeLast(); // after the last line's end
    }
    for (QByteArray& riga : righe) {
        if (riga.endsWith('\r')) {
            riga.chop(1);
        }
    }
    return righe;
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

// A tmpfs mounted on a folder for one test: read-only or tiny, to make writes fail even
// for root, which permission bits do not stop.
class Tmpfs {
public:
    static bool possibile() { return geteuid() == 0; }

    explicit Tmpfs(const QString& cartella, const QString& dimensione)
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

    bool montato() const { return montato_; }
    bool rendiSolaLettura() {
        return montato_ && QProcess::execute("mount", {"-o", "remount,ro", cartella_}) == 0;
    }

private:
    QString cartella_;
    bool montato_;
};

} // namespace zolbrena::prova
