// The data-file reader on arbitrary file contents, in memory: it never fails, a file it
// cannot read is too short or names a line of its record, LF and CR LF line ends read
// alike, a complete reading shows no control characters and holds only finite values,
// and what it read survives being written and read again.
#include "datafiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <array>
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

constexpr std::array<FileDati, 3> fileDati{FileDati::Fondazione, FileDati::Carichi,
                                           FileDati::Terreno};
constexpr std::array<qsizetype, 3> righeRecord{3, 6, 3};

// What the bytes alone can make of a file: too few lines, or one line of the record that
// is not a usable number.
bool problemaDeiByte(const ProblemaDati& p, std::size_t k) {
    switch (p.guasto) {
    case GuastoLettura::incompleto:
        return p.attese == righeRecord[k] && p.righe >= 0 && p.righe < p.attese;
    case GuastoLettura::nonNumerico:
    case GuastoLettura::fuoriScala:
        return p.riga >= 1 && p.riga <= righeRecord[k];
    default:
        return false;
    }
}

// The three files read in order, stopping at the first that cannot be read.
LetturaDati leggiTutti(const std::array<QByteArrayView, 3>& contenuti) {
    LetturaDati lettura;
    for (std::size_t k = 0; k < fileDati.size(); ++k) {
        if (auto problema = leggiContenuto(fileDati[k], contenuti[k], lettura)) {
            controlla(problema->file == fileDati[k] && problemaDeiByte(*problema, k));
            lettura.problemi.append(*problema);
            break;
        }
    }
    return lettura;
}

// The twelve values, in the order of the texts.
std::array<double, 12> valori(const LetturaDati& l) {
    return {l.fondazione.B, l.fondazione.L, l.fondazione.D,  l.terreno.gamma,
            l.terreno.phi,  l.terreno.c,    l.carichi.eB,    l.carichi.eL,
            l.carichi.Qh,   l.carichi.Qv,   l.carichi.alpha, l.carichi.omega};
}

bool stessaLettura(const LetturaDati& a, const LetturaDati& b) {
    if (a.problemi.size() != b.problemi.size() || a.testi != b.testi || valori(a) != valori(b)) {
        return false;
    }
    for (qsizetype i = 0; i < a.problemi.size(); ++i) {
        const ProblemaDati& p = a.problemi[i];
        const ProblemaDati& q = b.problemi[i];
        if (p.file != q.file || p.guasto != q.guasto || p.righe != q.righe ||
            p.attese != q.attese || p.riga != q.riga) {
            return false;
        }
    }
    return true;
}

} // namespace

// Input: one control byte, then the three contents, separated by the byte 0x00. Bit k of
// the control byte: content k, when it has no CR of its own, is read again with CR LF for
// each LF, and must read the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    QByteArrayView resto(data + 1, static_cast<qsizetype>(size - 1));
    std::array<QByteArrayView, 3> contenuti;
    for (QByteArrayView& contenuto : contenuti) {
        const qsizetype fine = resto.indexOf('\0');
        contenuto = fine < 0 ? resto : resto.first(fine);
        resto = fine < 0 ? QByteArrayView() : resto.sliced(fine + 1);
    }
    const LetturaDati letti = leggiTutti(contenuti);

    std::array<QByteArray, 3> conCrLf;
    bool cambiati = false;
    for (std::size_t k = 0; k < contenuti.size(); ++k) {
        conCrLf[k] = contenuti[k].toByteArray();
        if ((data[0] & (1 << k)) && !contenuti[k].contains('\r') && contenuti[k].contains('\n')) {
            conCrLf[k].replace("\n", "\r\n");
            cambiati = true;
        }
    }
    if (cambiati) {
        controlla(stessaLettura(letti, leggiTutti({conCrLf[0], conCrLf[1], conCrLf[2]})));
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
    const auto a = valori(letti);
    for (const double v : a) {
        controlla(std::isfinite(v));
    }
    const LetturaDati riletti =
        leggiTutti({contenutoDati(letti.fondazione), contenutoDati(letti.carichi),
                    contenutoDati(letti.terreno)});
    controlla(riletti.completa());

    // A file keeps 15 significant digits (7 for omega): values typed with more move by less.
    const auto b = valori(riletti);
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        controlla(vicini(a[i], b[i], 1e-14));
    }
    controlla(vicini(a.back(), b.back(), 1e-6));
    return 0;
}
