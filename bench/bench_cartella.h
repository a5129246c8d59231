#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace zolbrena::bench {

// A fresh folder under the working directory, made current while it lives, so the figures
// are those of the disk the user works on (the writes sync to disk before replacing a file).
class CartellaDiLavoro {
public:
    CartellaDiLavoro()
        : cartella_(QDir::current().filePath("bench-XXXXXX")), precedente_(QDir::currentPath()) {
        QDir::setCurrent(cartella_.path());
    }
    ~CartellaDiLavoro() { QDir::setCurrent(precedente_); }
    CartellaDiLavoro(const CartellaDiLavoro&) = delete;
    CartellaDiLavoro& operator=(const CartellaDiLavoro&) = delete;

private:
    QTemporaryDir cartella_;
    QString precedente_;
};

} // namespace zolbrena::bench
