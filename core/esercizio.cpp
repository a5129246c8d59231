#include "esercizio.h"

#include "falda.h"

#include <cmath>

namespace zolbrena {
namespace {

bool confrontato(const ConfrontoCedimento& c) {
    return c.esito == EsitoConfronto::verificato || c.esito == EsitoConfronto::nonVerificato;
}

} // namespace

bool RisultatoEsercizio::calcolato() const {
    return rifiuto == RifiutoEsercizio::nessuno && !combinazioni[0].cedimenti.errore.presente();
}

bool RisultatoEsercizio::verificato() const {
    if (!calcolato() || nonVerificato()) {
        return false;
    }
    for (const EsitoEsercizio& e : combinazioni) {
        if (confrontato(e.elastico) || confrontato(e.edometrico)) {
            return true;
        }
    }
    return false;
}

bool RisultatoEsercizio::nonVerificato() const {
    for (const EsitoEsercizio& e : combinazioni) {
        for (const ConfrontoCedimento& c : {e.elastico, e.edometrico}) {
            if (c.esito == EsitoConfronto::nonVerificato) {
                return true;
            }
        }
    }
    return false;
}

RisultatoEsercizio esercizio(const StatoCalcolo& dati, const DatiVerifica& d,
                             const RisultatoVerifica& verificata, std::span<const Strato> strati,
                             double sAmm) {
    RisultatoEsercizio r;
    r.psi2 = d.psi2;
    r.sAmm = sAmm;
    // The ultimate checks refuse psi2 outside 0 to 1 as they refuse every other input.
    if (verificata.rifiuto != RifiutoVerifica::nessuno) {
        r.rifiuto = verificata.rifiuto == RifiutoVerifica::psi2FuoriCampo
                        ? RifiutoEsercizio::psi2NonValido
                        : RifiutoEsercizio::verifica;
        return r;
    }
    if (!(std::isfinite(sAmm) && sAmm > 0)) {
        r.rifiuto = RifiutoEsercizio::ammissibileNonValido;
        return r;
    }
    r.peso = verificata.peso;
    r.U = sottospintaSullaBase(dati, d);
    r.q = sovraccaricoAllaBase(dati.gamma, dati.D, d.faldaPresente ? &d.falda : nullptr);
    const AzioniCaratteristiche& a = d.azioni;
    const std::array<double, numeroCombinazioniEsercizio> quotaQ{1.0, d.psi2};
    for (std::size_t i = 0; i < numeroCombinazioniEsercizio; ++i) {
        EsitoEsercizio& e = r.combinazioni[i];
        e.V = a.G1k + r.peso + a.G2k + quotaQ[i] * a.Qk;
        e.qNetta = (e.V - r.U) / (dati.B * dati.L) - r.q;
        e.cedimenti = cedimenti({dati.B, dati.L, e.qNetta, strati});
        if (e.cedimenti.errore.presente()) {
            continue;
        }
        if (e.cedimenti.elastico.calcolato) {
            e.elastico = confrontaCedimento(e.cedimenti.elastico.totale, sAmm);
        }
        if (e.cedimenti.edometrico.calcolato) {
            e.edometrico = confrontaCedimento(e.cedimenti.edometrico.totale, sAmm);
        }
    }
    return r;
}

} // namespace zolbrena
