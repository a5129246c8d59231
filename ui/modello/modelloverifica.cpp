#include "modelloverifica.h"

#include "digitato.h"
#include "numeri.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zolbrena {
namespace {

// What the arithmetic makes of the rows.
constexpr std::size_t azioni[] = {casella("G1k"),  casella("G2k"),  casella("Qk"),
                                  casella("HG1k"), casella("HG2k"), casella("HQk")};
constexpr std::size_t pesoUnitario = casella("pesoUnitario");
constexpr std::size_t pesoFondazione = casella("pesoFondazione");
constexpr std::size_t attritoBase = casella("attritoBase");
constexpr std::size_t adesione = casella("adesione");
constexpr std::size_t momenti[] = {casella("MG1Bk"), casella("MG2Bk"), casella("MQBk"),
                                   casella("MG1Lk"), casella("MG2Lk"), casella("MQLk")};
constexpr std::size_t zw = casella("zw");
constexpr std::size_t gammaSat = casella("gammaSat");
constexpr std::size_t cu = casella("cu");
constexpr std::size_t sisma[] = {casella("VE"), casella("HE"), casella("MEB"), casella("MEL")};
constexpr std::size_t khk = casella("khk");
constexpr std::size_t psi2 = casella("psi2");
constexpr std::size_t intestazione[] = {casella("progetto"), casella("sito"),
                                        casella("committente"), casella("progettista")};

// A value as a box shows it: the point, and never a text that reads as ambiguous.
QString numeroInCasella(double valore) {
    return QString::fromStdString(scriviDigitato(valore, '.'));
}

// The value of a box already known to read as one.
double numero(std::size_t i, const QString& testo) {
    return *leggiCasella(i, testo, false).valore;
}

} // namespace

void ModelloVerifica::carica() {
    rileggiDati();
    const LetturaVerifica letta = leggiVerifica(vociVerifica);
    problemaFile_ = letta.problema;
    fileUguale_ = !letta.problema;
    metti(letta.voci);
    segnaFuoriLimiti(letta.voci);
    strati_.metti(std::span(letta.voci).subspan(numeroVoci));
    salvate_ = righe();
    stratiSalvati_ = strati_;
}

void ModelloVerifica::rileggiDati() {
    lettura_ = leggiDati();
    dati_ = StatoCalcolo();
    riempiStato(dati_, lettura_);
    dati_.Fs = 3;
}

// A line read takes its box; one the file lacks, the initial value. A bad line's box shows
// what the line holds, turned on, so "Verifica" names it and saves no value over it.
// A line that holds its word turns its box off, and leaves the typed text empty.
void ModelloVerifica::metti(const std::vector<VoceLetta>& voci) {
    for (std::size_t j = 0; j < numeroVoci; ++j) {
        const std::size_t i = casellaDellaRiga[j];
        const Casella& c = caselle[i];
        const VoceLetta& letta = voci[j];
        const ValoreVoce v =
            letta.stato == VoceLetta::Stato::assente ? ValoreVoce{{}, c.iniziale} : letta.valore;
        const bool guasta = letta.stato == VoceLetta::Stato::guasta;
        if (guasta || c.tipo == TipoCasella::testo) {
            testi_[i] = guasta ? letta.testo : v.testo;
        } else {
            testi_[i] = v.numero ? numeroInCasella(*v.numero) : QString();
        }
        if (c.tipo == TipoCasella::numeroOParola) {
            spunte_[casella(c.attiva.scelta)] =
                v.numero || guasta ? c.attiva.spuntata : !c.attiva.spuntata;
        }
    }
}

// A number read whose box does not take it is a bad line too, as the boxes bound it.
void ModelloVerifica::segnaFuoriLimiti(const std::vector<VoceLetta>& voci) {
    std::vector<RigaGuasta> fuori;
    for (const ErroreCasella& e : errori()) {
        const Casella& c = caselle[e.casella];
        const VoceLetta& letta = voci[static_cast<std::size_t>(c.riga - 1)];
        if (e.motivo == MotivoCasella::fuoriLimiti && letta.stato == VoceLetta::Stato::letta) {
            fuori.push_back(
                {GuastoRiga::fuoriLimiti, letta.riga, QString::fromLatin1(c.chiave), letta.testo});
        }
    }
    if (fuori.empty()) {
        return;
    }
    if (!problemaFile_) {
        problemaFile_ = ProblemaVerifica{GuastoVerifica::righe};
    }
    std::vector<RigaGuasta>& righe = problemaFile_->righe;
    righe.insert(righe.end(), fuori.begin(), fuori.end());
    // In the file's order, the names on no line last.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaGuasta& a, const RigaGuasta& b) {
        return (a.riga == 0 ? std::numeric_limits<qsizetype>::max() : a.riga) <
               (b.riga == 0 ? std::numeric_limits<qsizetype>::max() : b.riga);
    });
}

void ModelloVerifica::digita(std::size_t i, const QString& testo) {
    testi_[i] = testo;
}

// A box turned on with nothing typed in it starts from the value its word stood for.
void ModelloVerifica::spunta(std::size_t i, bool spuntata) {
    spunte_[i] = spuntata;
    for (std::size_t k = 0; k < numeroCaselle; ++k) {
        const Casella& c = caselle[k];
        if (c.attiva.scelta && casella(c.attiva.scelta) == i &&
            c.tipo == TipoCasella::numeroOParola && attiva(k) && testi_[k].isEmpty()) {
            const std::optional<double> valore = valoreDellaParola(k);
            testi_[k] = valore ? numeroInCasella(*valore) : QString();
        }
    }
}

bool ModelloVerifica::attiva(std::size_t i) const {
    const Condizione& a = caselle[i].attiva;
    return !a.scelta || spunte_[casella(a.scelta)] == a.spuntata;
}

QString ModelloVerifica::mostrato(std::size_t i) const {
    if (caselle[i].tipo != TipoCasella::numeroOParola || attiva(i)) {
        return testi_[i];
    }
    const std::optional<double> valore = valoreDellaParola(i);
    return valore ? numeroInCasella(*valore) : QString();
}

// The weight from the geometry, never a 0 that reads as no weight; the soil's friction.
std::optional<double> ModelloVerifica::valoreDellaParola(std::size_t i) const {
    double valore = StatoCalcolo::nonImpostato;
    if (i == pesoFondazione) {
        if (const LetturaDigitato l = leggiDigitato(testi_[pesoUnitario].toStdString());
            l.letto()) {
            valore = pesoDallaGeometria(dati_, l.valore);
        }
    } else if (i == attritoBase) {
        valore = dati_.phi;
    }
    return std::isfinite(valore) ? std::optional(valore) : std::nullopt;
}

LetturaCasella leggiCasella(std::size_t i, const QString& testo, bool limitata) {
    LetturaDigitato l = leggiDigitato(testo.toStdString());
    const auto errore = [&](MotivoCasella motivo) {
        return ErroreCasella{i, motivo, testo.trimmed(), l.comeDecimale, l.comeMigliaia};
    };
    switch (l.causa) {
    case CausaDigitato::vuoto:
        // Blanks are 0, which a row that must be above zero does not take either.
        l.valore = 0;
        break;
    case CausaDigitato::nonNumero:
        return {std::nullopt, errore(MotivoCasella::nonNumero)};
    case CausaDigitato::spazio:
        return {std::nullopt, errore(MotivoCasella::spazio)};
    case CausaDigitato::ambiguo:
        return {std::nullopt, errore(MotivoCasella::ambiguo)};
    case CausaDigitato::fuoriScala:
        return {std::nullopt, errore(MotivoCasella::fuoriScala)};
    case CausaDigitato::nessuna:
        break;
    }
    const Casella& c = caselle[i];
    if (limitata && l.valore > c.massimo) {
        return {std::nullopt, errore(MotivoCasella::oltreMassimo)};
    }
    if (limitata && !c.limiti.contiene(l.valore)) {
        return {l.valore, errore(MotivoCasella::fuoriLimiti)};
    }
    return {l.valore, std::nullopt};
}

bool bloccante(const ErroreCasella& errore) {
    return errore.motivo != MotivoCasella::fuoriLimiti;
}

std::vector<ErroreCasella> ModelloVerifica::errori() const {
    std::vector<ErroreCasella> trovati;
    for (std::size_t i = 0; i < numeroCaselle; ++i) {
        const Casella& c = caselle[i];
        const bool letta =
            c.tipo == TipoCasella::numero || (c.tipo == TipoCasella::numeroOParola && attiva(i));
        if (!letta) {
            continue;
        }
        if (const LetturaCasella l = leggiCasella(i, testi_[i], attiva(i)); l.errore) {
            trovati.push_back(*l.errore);
        }
    }
    return trovati;
}

namespace {

std::vector<ErroreCasella> bloccanti(std::vector<ErroreCasella> errori) {
    std::erase_if(errori, [](const ErroreCasella& e) { return !bloccante(e); });
    return errori;
}

} // namespace

std::optional<DatiVerifica> ModelloVerifica::datiVerifica() const {
    if (!bloccanti(errori()).empty()) {
        return std::nullopt;
    }
    const auto n = [this](std::size_t i) { return numero(i, testi_[i]); };
    DatiVerifica d;
    d.azioni = {n(azioni[0]), n(azioni[1]), n(azioni[2]), n(azioni[3]), n(azioni[4]), n(azioni[5])};
    d.pesoDaGeometria = !attiva(pesoFondazione);
    d.pesoUnitario = n(pesoUnitario);
    d.pesoFondazione = d.pesoDaGeometria ? 0 : n(pesoFondazione);
    d.attritoBase = attiva(attritoBase) ? n(attritoBase) : dati_.phi;
    d.adesione = n(adesione);
    d.azioni.MG1Bk = n(momenti[0]);
    d.azioni.MG2Bk = n(momenti[1]);
    d.azioni.MQBk = n(momenti[2]);
    d.azioni.MG1Lk = n(momenti[3]);
    d.azioni.MG2Lk = n(momenti[4]);
    d.azioni.MQLk = n(momenti[5]);
    d.faldaPresente = attiva(zw);
    if (d.faldaPresente) {
        d.falda = {.zw = n(zw), .gammaSat = n(gammaSat)};
    }
    d.nonDrenata = attiva(cu);
    d.cu = d.nonDrenata ? n(cu) : 0;
    d.psi2 = n(psi2);
    d.sismica = attiva(sisma[0]);
    if (d.sismica) {
        d.sisma = {n(sisma[0]), n(sisma[1]), n(sisma[2]), n(sisma[3])};
        d.khk = n(khk);
    }
    return d;
}

DatiProgetto ModelloVerifica::progetto() const {
    return {testi_[intestazione[0]], testi_[intestazione[1]], testi_[intestazione[2]],
            testi_[intestazione[3]]};
}

std::optional<std::vector<ValoreVoce>> ModelloVerifica::valoriFile() const {
    const std::optional<std::vector<ValoreVoce>> strati = strati_.valoriFile();
    if (!strati) {
        return std::nullopt;
    }
    std::vector<ValoreVoce> valori(numeroVoci);
    for (std::size_t j = 0; j < numeroVoci; ++j) {
        const std::size_t i = casellaDellaRiga[j];
        if (caselle[i].tipo == TipoCasella::testo) {
            valori[j].testo = testi_[i];
        } else if (attiva(i) || caselle[i].tipo == TipoCasella::numero) {
            valori[j].numero = numero(i, testi_[i]);
        }
    }
    // The layers' lines stop after the last layer: a file without layers has two lines more.
    const std::size_t righeStrati = 2 + strati_.numeroStrati() * colonneStrati;
    valori.insert(valori.end(), strati->begin(), strati->begin() + std::ptrdiff_t(righeStrati));
    return valori;
}

RigheVerifica ModelloVerifica::righe() const {
    RigheVerifica r;
    for (std::size_t j = 0; j < numeroVoci; ++j) {
        const std::size_t i = casellaDellaRiga[j];
        if (caselle[i].tipo != TipoCasella::numeroOParola || attiva(i)) {
            r[j] = testi_[i];
        }
    }
    return r;
}

RichiestaSalvataggio ModelloVerifica::salva() {
    RichiestaSalvataggio s;
    s.errori = bloccanti(errori());
    s.erroriStrati = strati_.errori();
    if (s.bloccata() || (fileUguale_ && !modificato())) {
        return s;
    }
    const std::vector<ValoreVoce> valori = *valoriFile();
    s.scrittura = scriviVerifica(std::span(vociVerifica).first(valori.size()), valori);
    if (s.scrittura.riuscita()) {
        salvate_ = righe();
        stratiSalvati_ = strati_;
        fileUguale_ = true;
    }
    return s;
}

RichiestaVerifica ModelloVerifica::verifica() {
    RichiestaVerifica r;
    // Whatever happens below, what was verified before is not of these inputs.
    verificata_.reset();
    rileggiDati();
    if (!datiCompleti()) {
        return r;
    }
    const RichiestaSalvataggio salvataggio = salva();
    if (salvataggio.bloccata()) {
        r.passo = RichiestaVerifica::Passo::nonNumeri;
        r.errori = salvataggio.errori;
        r.erroriStrati = salvataggio.erroriStrati;
        return r;
    }
    r.passo = RichiestaVerifica::Passo::verificata;
    r.scrittura = salvataggio.scrittura;
    const DatiVerifica d = *datiVerifica();
    r.risultato = zolbrena::verifica(dati_, d);
    if (r.risultato.rifiuto == RifiutoVerifica::nessuno) {
        // Without layers there are no settlements to compute.
        std::vector<Strato> strati = strati_.strati().value_or(std::vector<Strato>{});
        std::optional<RisultatoEsercizio> sle;
        if (!strati.empty()) {
            sle = esercizio(dati_, d, r.risultato, strati, *strati_.ammissibile());
        }
        verificata_ = Verificata{
            d,       !attiva(attritoBase), progetto(), r.risultato, dati_, lettura_.testi, righe(),
            strati_, std::move(strati),    sle};
    }
    return r;
}

bool ModelloVerifica::attuale() const {
    return verificata_ && datiCompleti() && verificata_->righe == righe() &&
           verificata_->testiStrati == strati_ && verificata_->testiDati == lettura_.testi;
}

std::optional<DatiGrafico> ModelloVerifica::grafico(char separatore) const {
    const std::optional<DatiVerifica> d = datiVerifica();
    if (!datiCompleti() || !d) {
        return std::nullopt;
    }
    return datiGrafico(dati_, *d, modo_, separatore);
}

DatiGrafico ModelloVerifica::graficoVerificato(char separatore) const {
    return datiGrafico(verificata_->stato, verificata_->dati, modo_, separatore);
}

QList<QStringList> ModelloVerifica::pagine(const QDate& data, const QString& versione,
                                           char separatore) const {
    const Verificata& v = *verificata_;
    return pagineVerifica({v.progetto, data, versione},
                          {v.stato, v.dati, v.attritoDelTerreno, v.risultato, modo_, v.strati,
                           v.esercizio ? &*v.esercizio : nullptr},
                          separatore);
}

} // namespace zolbrena
