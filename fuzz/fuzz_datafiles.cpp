// The data-file reader on arbitrary file contents: it never fails, a complete reading
// names no missing file, shows no control characters and holds only finite values, and
// what it read survives being written and read again.
#include "datafiles.h"

#include <QFile>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace zolbrena;

namespace {

bool vicini(double a, double b, double relativa) {
    return a == b || std::fabs(a - b) <= std::fabs(a) * relativa;
}

void controlla(bool condizione) {
    if (!condizione) {
        std::abort();
    }
}

} // namespace

// Input: one control byte (bit k set: file k is absent), then the three contents,
// separated by the byte 0x00.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray tutto(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const QList<QByteArray> contenuti = tutto.split('\0');
    for (int k = 0; k < 3; ++k) {
        const QString nome = nomeFileDati(static_cast<FileDati>(k));
        QFile::remove(nome);
        if (!(data[0] & (1 << k))) {
            QFile file(nome);
            controlla(file.open(QIODevice::WriteOnly));
            file.write(k < contenuti.size() ? contenuti[k] : QByteArray());
        }
    }

    const LetturaDati letti = leggiDati();
    for (qsizetype i = 1; i < letti.problemi.size(); ++i) {
        controlla(letti.problemi[i - 1].file < letti.problemi[i].file); // in reading order
    }
    if (!letti.completa()) {
        return 0;
    }
    // Every box gets text it can show, and every value can be computed with.
    for (const QString& testo : letti.testi) {
        controlla(!testo.isNull());
        for (const QChar c : testo) {
            controlla(c == u'\t' || c.category() != QChar::Other_Control);
        }
    }
    for (const double v : {letti.fondazione.B, letti.fondazione.L, letti.fondazione.D,
                           letti.carichi.eB, letti.carichi.eL, letti.carichi.Qh, letti.carichi.Qv,
                           letti.carichi.alpha, static_cast<double>(letti.carichi.omega),
                           letti.terreno.gamma, letti.terreno.phi, letti.terreno.c}) {
        controlla(std::isfinite(v));
    }
    controlla(scriviFondazione(letti.fondazione).riuscita());
    controlla(scriviCarichi(letti.carichi).riuscita());
    controlla(scriviTerreno(letti.terreno).riuscita());
    const LetturaDati riletti = leggiDati();
    controlla(riletti.completa());

    // A file keeps 15 significant digits (7 for omega): values typed with more move by less.
    const auto& a = letti;
    const auto& b = riletti;
    for (auto [x, y] : {std::pair{a.fondazione.B, b.fondazione.B},
                        {a.fondazione.L, b.fondazione.L},
                        {a.fondazione.D, b.fondazione.D},
                        {a.carichi.eB, b.carichi.eB},
                        {a.carichi.eL, b.carichi.eL},
                        {a.carichi.Qh, b.carichi.Qh},
                        {a.carichi.Qv, b.carichi.Qv},
                        {a.carichi.alpha, b.carichi.alpha},
                        {a.terreno.gamma, b.terreno.gamma},
                        {a.terreno.phi, b.terreno.phi},
                        {a.terreno.c, b.terreno.c}}) {
        controlla(vicini(x, y, 1e-14));
    }
    controlla(vicini(a.carichi.omega, b.carichi.omega, 1e-6));
    return 0;
}
