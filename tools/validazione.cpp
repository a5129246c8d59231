#include "validazione.h"

#include "stamfile.h"
#include "validazione_verifica.h"

#include <QString>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <tuple>
#include <vector>

namespace zolbrena {
namespace {

struct Dato {
    std::string_view simbolo;
    std::string_view significato;
};

// The thirteen boxes of the calculation window, in their order.
constexpr Dato caselle[] = {
    {"B", "lato minore (m)"},
    {"L", "lato maggiore (m)"},
    {"D", "affondamento del piano di posa (m)"},
    {"γ", "peso specifico del terreno (Kg/mc)"},
    {"φ", "angolo di attrito interno (gradi)"},
    {"c", "coesione (Kg/mq)"},
    {"eB", "eccentricità del carico lato B (m)"},
    {"eL", "eccentricità del carico lato L (m)"},
    {"Qh", "carico orizzontale (Kg)"},
    {"Qv", "carico verticale (Kg)"},
    {"α", "inclinazione del piano di posa (radianti)"},
    {"ω", "inclinazione del piano campagna (radianti)"},
    {"Fs", "coefficiente di sicurezza"},
};
static_assert(std::size(caselle) == std::tuple_size_v<TestiCalcolo>);

constexpr Esempio esempi[] = {
    {"fondazione 2 × 3 m a 1 m di profondità, sabbia con φ = 30°, carico centrato e verticale",
     {"2", "3", "1", "1800", "30", "0", "0", "0", "0", "0", "0", "0", "3"}},
    {"lo stesso con coesione, carico eccentrico e inclinato",
     {"2", "3", "1", "1800", "30", "500", "0.1", "0.2", "2000", "20000", "0", "0", "3"}},
};

constexpr CasoRifiutato rifiuti[] = {
    {"Un dato negativo: dimensioni, affondamento, peso specifico, angolo di attrito, coesione, "
     "eccentricità e carichi non possono esserlo; il programma indica il primo, nell'ordine "
     "della finestra.",
     1, 5, "-500"},
    {"Un lato nullo: B e L devono essere maggiori di zero.", 1, 0, "0"},
    {"Larghezza efficace non positiva: l'eccentricità lato B è metà del lato minore o più "
     "(B − 2·eB ≤ 0).",
     1, 6, "1"},
    {"Lunghezza efficace non positiva: l'eccentricità lato L è metà del lato maggiore o più "
     "(L − 2·eL ≤ 0).",
     1, 7, "1.5"},
    {"Angolo di attrito nullo: un terreno puramente coesivo (calcolo in tensioni totali) non "
     "rientra nel metodo.",
     1, 4, "0"},
    {"Carico troppo inclinato per l'angolo di attrito: il rapporto Qh/Qv supera tan φ.", 1, 8,
     "20000"},
    {"Risultato non finito: con φ = 90° i fattori crescono oltre ogni limite.", 1, 4, "90"},
    {"Carico limite negativo: con un angolo di attrito prossimo a zero (qui 0.001°) il fattore "
     "di forma Sq diventa negativo, come Gq con un piano di campagna inclinato oltre circa 63°.",
     0, 4, "0.001"},
};

std::string fisso(double valore, int decimali) {
    char testo[400];
    const auto fine =
        std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, decimali);
    std::string risultato(testo, fine.ptr);
    // A difference that rounds to zero is shown without its sign.
    if (risultato.find_first_not_of("-0.") == std::string::npos && risultato[0] == '-') {
        risultato.erase(0, 1);
    }
    return risultato;
}

std::string scarto(double calcolato, double pubblicato) {
    const std::string testo = fisso(scartoPercentuale(calcolato, pubblicato), 3);
    const bool nullo = testo.find_first_not_of("0.") == std::string::npos;
    return (testo[0] == '-' || nullo ? "" : "+") + testo + " %";
}

std::string testoDi(std::string_view v) {
    return std::string(v);
}

std::string elenco(const std::vector<std::string>& voci) {
    std::string t;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        t += (i == 0 ? "" : i + 1 == voci.size() ? " e " : ", ") + voci[i];
    }
    return t;
}

std::string tabellaFattori(std::span<const RigaPubblicata> tabella, std::string& errore) {
    std::string t = "| φ | Nc Zolbrena | Nc Vesic | scarto | Nq Zolbrena | Nq Vesic | scarto | "
                    "Nγ Zolbrena | Nγ Vesic | scarto |\n"
                    "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    double massimo = -1;
    std::string doveMassimo;
    std::vector<std::string> oltreAmmesso;
    std::vector<std::string> cifraDiversa;
    for (const RigaPubblicata& r : tabella) {
        const FattoriPortanza n = fattoriInGradi(r.gradi);
        const std::string riga = "riga φ = " + std::to_string(r.gradi) + "°";
        if (!std::isfinite(n.Nq) || !std::isfinite(n.Nc) || !std::isfinite(n.Ngamma)) {
            errore = riga + ": il calcolo non dà fattori finiti (Nq = " + fisso(n.Nq, 3) +
                     ", Nc = " + fisso(n.Nc, 3) + ", Nγ = " + fisso(n.Ngamma, 3) + ")";
            return {};
        }
        t += "| " + std::to_string(r.gradi) + "°";
        const std::tuple<std::string_view, double, double> valori[] = {
            {"Nc", n.Nc, r.Nc}, {"Nq", n.Nq, r.Nq}, {"Nγ", n.Ngamma, r.Ngamma}};
        for (const auto& [nome, calcolato, pubblicato] : valori) {
            const std::string dove = testoDi(nome) + " a " + std::to_string(r.gradi) + "°";
            const double s = std::fabs(scartoPercentuale(calcolato, pubblicato));
            if (!concorda(calcolato, pubblicato)) {
                errore = riga + ": " + testoDi(nome) + " = " + fisso(calcolato, 3) +
                         " non concorda con il valore pubblicato " + fisso(pubblicato, 2) +
                         " (scarto " + scarto(calcolato, pubblicato) + ")";
                return {};
            }
            if (s > scartoAmmesso) {
                oltreAmmesso.push_back(dove);
            }
            if (fisso(calcolato, 2) != fisso(pubblicato, 2)) {
                cifraDiversa.push_back(dove);
            }
            if (s > massimo) {
                massimo = s;
                doveMassimo = dove;
            }
            t += " | " + fisso(calcolato, 3) + " | " + fisso(pubblicato, 2) + " | " +
                 scarto(calcolato, pubblicato);
        }
        t += " |\n";
    }
    t += "\nScarto massimo: " + fisso(massimo, 3) + " % (" + doveMassimo +
         "). Ogni valore calcolato concorda con quello pubblicato entro " +
         fisso(scartoAmmesso, 1) + " %";
    if (!oltreAmmesso.empty()) {
        t += ", tranne " + elenco(oltreAmmesso) +
             ", dove lo scarto resta entro l'arrotondamento della tabella pubblicata a due "
             "decimali (± " +
             fisso(arrotondamentoPubblicato, 3) +
             "), che per un valore vicino a 1 vale da solo "
             "fino a 0.4 %";
    }
    t += ".";
    if (!cifraDiversa.empty()) {
        t += " Arrotondati a due decimali, i valori calcolati coincidono con quelli pubblicati "
             "tranne " +
             elenco(cifraDiversa) +
             ", dove la tabella pubblicata arrotonda un proprio calcolo meno preciso.";
    }
    return t + "\n";
}

std::string tabellaDati(const TestiCalcolo& testi) {
    std::string t = "| Dato | Significato | Valore |\n|---|---|---:|\n";
    for (std::size_t i = 0; i < testi.size(); ++i) {
        t += "| " + testoDi(caselle[i].simbolo) + " | " + testoDi(caselle[i].significato) + " | " +
             testoDi(testi[i]) + " |\n";
    }
    return t;
}

std::string tabellaCorrezioni(const StatoCalcolo& s) {
    struct Riga {
        std::string_view nome;
        double gamma, q, c;
    };
    const Riga righe[] = {
        {"N, capacità portante", s.Ngamma, s.Nq, s.Nc},
        {"S, forma", s.Sgamma, s.Sq, s.Sc},
        {"D, profondità", s.Dgamma, s.Dq, s.Dc},
        {"I, inclinazione del carico", s.Igamma, s.Iq, s.Ic},
        {"B, inclinazione del piano di posa", s.Bgamma, s.Bq, s.Bc},
        {"G, inclinazione del piano campagna", s.Ggamma, s.Gq, s.Gc},
    };
    std::string t = "| Fattore | γ | q | c |\n|---|---:|---:|---:|\n";
    for (const Riga& r : righe) {
        t += "| " + testoDi(r.nome) + " | " + fisso(r.gamma, 6) + " | " + fisso(r.q, 6) + " | " +
             fisso(r.c, 6) + " |\n";
    }
    return t;
}

// The report from its data section on, as "S T A M P A" writes it, in UTF-8.
std::string estrattoReport(const StatoCalcolo& s) {
    QString report = QString::fromLatin1(testoReport(s, '.'));
    report.chop(2); // the last line's CR LF
    std::string t = "```text\n";
    bool dentro = false;
    for (const QString& riga : report.split(QStringLiteral("\r\n"))) {
        dentro = dentro || riga.contains(QStringLiteral("DATI DI CALCOLO"));
        if (dentro) {
            t += riga.toStdString() + "\n";
        }
    }
    return t + "```\n";
}

std::string sezioneEsempio(std::size_t indice, const Esempio& esempio, std::string& errore) {
    StatoCalcolo s;
    const RisultatoCalcolo r = calcolo(esempio.testi, s, '.');
    const std::string nome = "esempio " + std::to_string(indice + 1);
    if (!r.riuscito()) {
        errore = nome + " (" + testoDi(esempio.titolo) + "): " + testoDi(r.errore);
        return {};
    }
    std::string t =
        "### Esempio " + std::to_string(indice + 1) + ": " + testoDi(esempio.titolo) + "\n\n";
    t += "Dati, come si inseriscono nelle finestre del menu \"Dati\" (α e ω in radianti):\n\n";
    t += tabellaDati(esempio.testi);
    t += "\nDimensioni efficaci B − 2·eB = " + fisso(s.B, 3) + " m, L − 2·eL = " + fisso(s.L, 3) +
         " m; carico sul piano di posa q = D·γ = " + fisso(s.q, 2) + " Kg/mq.\n\n";
    t += "Fattori calcolati, per il termine in γ, in q e in c:\n\n" + tabellaCorrezioni(s);
    t += "\nRisultati: Qlim = " + fisso(s.Qlim, 2) +
         " Kg/mq, Qamm = Qlim / 3 = " + fisso(static_cast<double>(s.Qamm), 2) +
         " Kg/mq. La finestra di calcolo mostra \"Carico limite\" " + r.caricoLimite +
         " e \"Qamm\" " + r.pressioneAmmissibile + " (Kg/cmq).\n\n";
    t += "La relazione \"zolbren.lst\" che \"S T A M P A\" scrive e stampa, dai dati di calcolo "
         "in poi:\n\n" +
         estrattoReport(s) + "\n";
    return t;
}

std::string tabellaRifiuti(const DatiPagina& d, std::string& errore) {
    std::string t = "| Caso | Dati | Messaggio del programma |\n|---|---|---|\n";
    for (const CasoRifiutato& caso : d.rifiuti) {
        const std::string nome = "caso \"" + testoDi(caso.descrizione) + "\"";
        if (caso.esempio >= d.esempi.size() || caso.casella >= std::size(caselle)) {
            errore = nome + ": non c'è l'esempio o la casella da cambiare";
            return {};
        }
        TestiCalcolo testi = d.esempi[caso.esempio].testi;
        testi[caso.casella] = caso.testo;
        StatoCalcolo s;
        const RisultatoCalcolo r = calcolo(testi, s, '.');
        if (r.riuscito()) {
            errore = nome + ": il calcolo riesce, ma il programma dovrebbe rifiutarlo";
            return {};
        }
        t += "| " + testoDi(caso.descrizione) + " | esempio " + std::to_string(caso.esempio + 1) +
             " con " + testoDi(caselle[caso.casella].simbolo) + " = " + testoDi(caso.testo) +
             " | " + testoDi(r.errore) + " |\n";
    }
    return t;
}

constexpr std::string_view introduzione = R"(# Validazione del calcolo

> **English summary.** This page is written by the program `zolbrena_validazione` from
> Zolbrena's own calculation core, never by hand, and a test fails when it is out of date. It
> sets the bearing-capacity factors Nc, Nq and Nγ that Zolbrena computes for φ = 5° to 50°
> beside the published values of Vesic's classical table, with the difference in per cent:
> every value agrees within 0.2 %, or, where the published table's own rounding to two
> decimals is wider than that, within that rounding. It then gives the two worked examples
> (inputs, every factor, the limit load and the allowable pressure, as the program shows and
> prints them) and what the method covers, with the inputs it refuses and what it says then.

Questa pagina è scritta dal programma `zolbrena_validazione` con il nucleo di calcolo di
Zolbrena, lo stesso della finestra di calcolo; non è scritta a mano, e un test segnala quando
non corrisponde più al programma. Si rigenera con `cmake --build build --target validazione`.

## Fattori di capacità portante

Il programma calcola i fattori con queste espressioni, con e = 2.7182818:

- Nq = tan²(45° + φ/2) · e^(π · tan φ)
- Nc = (Nq − 1) / tan φ
- Nγ = 2 · (Nq + 1) · tan φ

Accanto, i valori pubblicati della tabella classica dei fattori di Vesic (Vesic 1973, come la
riportano i manuali di ingegneria delle fondazioni; la stessa tabella è in USACE EM 1110-1-1905,
tabella 4-4). Lo scarto è (Zolbrena − Vesic) / Vesic, in per cento.

)";

constexpr std::string_view metodo = R"(## Che cosa copre il metodo

Il programma calcola il carico limite di una fondazione superficiale rettangolare con la formula
di Brinch-Hansen, come somma dei tre termini in γ (peso del terreno sotto il piano di posa), in
q (terreno sopra il piano di posa, q = D·γ) e in c (coesione), ciascuno moltiplicato per i fattori
di capacità portante, di forma, di profondità, di inclinazione del carico, del piano di posa e del
piano campagna. Copre:

- terreni con attrito (φ > 0), con o senza coesione, con un solo peso specifico;
- un carico eccentrico, attraverso le dimensioni efficaci B − 2·eB e L − 2·eL;
- un carico inclinato (Qh e Qv entrambi diversi da zero), attraverso i fattori di inclinazione;
- un piano di posa e un piano campagna inclinati (α e ω in radianti).

La pressione ammissibile è sempre Qlim / 3: il coefficiente di sicurezza Fs inserito è riportato
nella relazione, ma non cambia il calcolo.

Non copre: terreni stratificati, la falda (non c'è riduzione del peso specifico), i cedimenti,
la rottura locale o per punzonamento, le azioni sismiche, un coefficiente di sicurezza diverso
da 3.

## Dati che il programma rifiuta

In questi casi il calcolo non ha un risultato: il programma lo dice con il messaggio riportato,
non mostra né carico limite né pressione ammissibile e non stampa la relazione.

)";

} // namespace

DatiPagina datiValidazione() {
    return {tabellaVesic, esempi, rifiuti};
}

FattoriPortanza fattoriInGradi(int gradi) {
    // The same degrees-to-radians step as the calculation's.
    const double rad = 4 * std::atan(1.0) / 180;
    return fattoriPortanza(rad * gradi);
}

double scartoPercentuale(double calcolato, double pubblicato) {
    return (calcolato - pubblicato) / pubblicato * 100;
}

bool concorda(double calcolato, double pubblicato) {
    return std::fabs(scartoPercentuale(calcolato, pubblicato)) <= scartoAmmesso ||
           std::fabs(calcolato - pubblicato) <= arrotondamentoPubblicato;
}

Pagina componiPagina(const DatiPagina& dati) {
    Pagina pagina;
    std::string& errore = pagina.errore;
    std::string t = testoDi(introduzione) + tabellaFattori(dati.tabella, errore);
    t += "\n## Esempi di calcolo\n\nQui i numeri hanno il punto come separatore decimale; "
         "sullo schermo e nella relazione il programma usa quello delle impostazioni "
         "internazionali dell'utente.\n\n";
    for (std::size_t i = 0; i < dati.esempi.size() && errore.empty(); ++i) {
        t += sezioneEsempio(i, dati.esempi[i], errore);
    }
    if (errore.empty()) {
        t += testoDi(metodo) + tabellaRifiuti(dati, errore);
    }
    if (errore.empty()) {
        t += sezioneVerifica(errore);
    }
    if (errore.empty()) {
        pagina.testo = std::move(t);
    }
    return pagina;
}

} // namespace zolbrena
