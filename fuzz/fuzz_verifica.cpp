// The verification on any footing, soil and actions, every set of checks switchable, values
// taken whole from the input (NaN, infinities and 1e300 included): whatever is refused is
// refused before anything is computed; a check with an Ed/Rd has a ratio of zero or more,
// positive effective sides and, for bearing, a finite limit load of zero or more; the seismic
// check box changes no static check; with VE = 0 the two seismic bearing checks agree; the
// governing check is one the soil cannot carry wherever there is one.
#include "verifica.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace zolbrena;

namespace {

class Lettore {
public:
    Lettore(const std::uint8_t* dati, std::size_t n) : dati_(dati), n_(n) {}

    double numero() {
        double v = 0;
        if (pos_ + sizeof v <= n_) {
            std::memcpy(&v, dati_ + pos_, sizeof v);
            pos_ += sizeof v;
        }
        return v;
    }
    bool scelta() { return pos_ < n_ && (dati_[pos_++] & 1) != 0; }

private:
    const std::uint8_t* dati_;
    std::size_t n_;
    std::size_t pos_ = 0;
};

void controlla(bool condizione) {
    if (!condizione) {
        std::abort();
    }
}

void controllaEsito(const EsitoCombinazione& e, bool portanza) {
    if (!e.calcolata()) {
        return;
    }
    controlla(e.rapporto >= 0);
    controlla(e.Bp > 0 && e.Lp > 0);
    if (portanza) {
        controlla(std::isfinite(e.Qlim) && e.Qlim >= 0);
    }
}

bool stessi(const EsitoCombinazione& a, const EsitoCombinazione& b) {
    const auto uguali = [](double x, double y) {
        return x == y || (std::isnan(x) && std::isnan(y));
    };
    return uguali(a.Vd, b.Vd) && uguali(a.Hd, b.Hd) && uguali(a.Rd, b.Rd) &&
           uguali(a.rapporto, b.rapporto) && a.causa == b.causa &&
           a.rifiutoCalcolo == b.rifiutoCalcolo;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Lettore l(data, size);
    StatoCalcolo s;
    s.B = l.numero();
    s.L = l.numero();
    s.D = l.numero();
    s.gamma = l.numero();
    s.phi = l.numero();
    s.c = l.numero();
    s.eB = l.numero();
    s.eL = l.numero();
    s.alpha = l.numero();
    s.omega = static_cast<float>(l.numero());
    s.Fs = 3;
    DatiVerifica d;
    AzioniCaratteristiche& a = d.azioni;
    for (double* v : {&a.G1k, &a.G2k, &a.Qk, &a.HG1k, &a.HG2k, &a.HQk, &a.MG1Bk, &a.MG2Bk, &a.MQBk,
                      &a.MG1Lk, &a.MG2Lk, &a.MQLk}) {
        *v = l.numero();
    }
    d.pesoDaGeometria = l.scelta();
    d.pesoUnitario = l.numero();
    d.pesoFondazione = l.numero();
    d.attritoBase = l.numero();
    d.adesione = l.numero();
    d.faldaPresente = l.scelta();
    d.falda = {.zw = l.numero(), .gammaSat = l.numero()};
    d.nonDrenata = l.scelta();
    d.cu = l.numero();
    d.psi2 = l.numero();
    d.sismica = l.scelta();
    d.sisma = {.VE = l.numero(), .HE = l.numero(), .MEB = l.numero(), .MEL = l.numero()};
    d.khk = l.numero();

    const RisultatoVerifica r = verifica(s, d);
    if (r.rifiuto != RifiutoVerifica::nessuno) {
        for (const InsiemeVerifiche& v : r.insiemi()) {
            for (const EsitoCombinazione& e : v.esiti) {
                controlla(!e.calcolata() || std::isnan(e.Rd));
            }
        }
        controlla(!r.calcolata() && !r.verificata());
        return 0;
    }
    bool nonSostenuta = false;
    for (const InsiemeVerifiche& v : r.insiemi()) {
        if (!v.eseguito) {
            continue;
        }
        for (std::size_t i = 0; i < numeroCombinazioni; ++i) {
            controllaEsito(v.esiti[i], i != 2);
            nonSostenuta = nonSostenuta || v.esiti[i].nonSostenuta();
        }
    }
    if (const EsitoCombinazione* g = r.esitoGovernante()) {
        controlla(g->nonSostenuta() == nonSostenuta);
    }
    controlla(!r.verificata() || !r.nonVerificata());

    DatiVerifica altra = d;
    altra.sismica = !d.sismica;
    const RisultatoVerifica q = verifica(s, altra);
    if (q.rifiuto == RifiutoVerifica::nessuno) {
        for (std::size_t i = 0; i < numeroCombinazioni; ++i) {
            controlla(stessi(q.combinazioni[i], r.combinazioni[i]));
            controlla(stessi(q.nonDrenate[i], r.nonDrenate[i]));
        }
    }
    if (r.sismicheEseguite && d.sisma.VE == 0) {
        controlla(stessi(r.sismiche[0], r.sismiche[1]));
    }
    return 0;
}
