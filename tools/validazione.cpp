#include "validazione.h"

#include "frasecalcolo.h"
#include "numeri.h"
#include "stamfile.h"
#include "validazione_sito.h"
#include "validazione_verifica.h"

#include <QString>
#include <QStringList>
#include <array>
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

// In the calculation's order of refusals.
constexpr CasoRifiutato rifiuti[] = {
    {"Un dato negativo: dimensioni, affondamento, peso specifico, angolo di attrito, coesione, "
     "eccentricità e carichi non possono esserlo; il programma indica il primo, nell'ordine "
     "della finestra.",
     1, 5, "-500"},
    {"Un lato nullo: B e L devono essere maggiori di zero.", 1, 0, "0"},
    {"Angolo di attrito di 90° o più (qui 100, battuto al posto di 10): tan φ cambia segno o "
     "non è definita e i fattori perdono senso.",
     0, 4, "100"},
    {"Inclinazione negativa del piano di fondazione (o del piano campagna, con la frase "
     "corrispondente): i fattori B e G sono definiti per inclinazioni da zero in su.",
     0, 10, "-0.1"},
    {"Inclinazione di π/2 o più del piano di fondazione (o del piano campagna): di solito gradi "
     "battuti al posto dei radianti (qui 10).",
     0, 10, "10"},
    {"Larghezza efficace non positiva: l'eccentricità lato B è metà del lato minore o più "
     "(B − 2·eB ≤ 0).",
     1, 6, "1"},
    {"Lunghezza efficace non positiva: l'eccentricità lato L è metà del lato maggiore o più "
     "(L − 2·eL ≤ 0).",
     1, 7, "1.5"},
    {"Larghezza efficace maggiore della lunghezza efficace: i fattori di forma e di profondità "
     "vogliono B′ ≤ L′ (qui B = 3.5 con L = 3).",
     0, 0, "3.5"},
    {"Angolo di attrito nullo: un terreno puramente coesivo (calcolo in tensioni totali) non "
     "rientra nel metodo.",
     1, 4, "0"},
    {"Carico orizzontale senza carico verticale: l'inclinazione del carico non è definita.", 0, 8,
     "5000"},
    {"Carico troppo inclinato per l'angolo di attrito: il rapporto Qh/Qv supera tan φ.", 1, 8,
     "20000"},
    {"Risultato non finito: un dato così grande (qui c = 1e308) che il carico limite esce dai "
     "numeri rappresentabili.",
     1, 5, "1e308"},
    {"Fattore di forma Sq negativo: angolo di attrito troppo piccolo (qui 0.1°).", 0, 4, "0.1"},
    {"Fattore di forma Sγ negativo: angolo di attrito troppo grande per la forma della "
     "fondazione (qui 50° con B/L = 2/3).",
     0, 4, "50"},
    {"Fattori del piano campagna negativi: tan ω supera 2 (qui ω = 1.2).", 1, 11, "1.2"},
};

// USACE EM 1110-1-1905, edition of 31 July 2025, Appendix B, and a public spreadsheet of
// Hansen's method.
constexpr DatiPubblicati esempioB1 = {"quadrata 7 × 7 ft, argilla non drenata", 7, 7, 0, 0, 0, 500};
constexpr DatiPubblicati esempioB3 = {"quadrata 7 × 7 ft, Df = 2 ft", 7, 7, 2, 135, 34, 0};
constexpr DatiPubblicati esempioB7 = {"quadrata 8 × 8 ft, Df = 2.5 ft", 8, 8, 2.5, 125, 32, 0};
constexpr DatiPubblicati esempioHansen = {
    "rettangolare 3 × 4.16 ft, D = 2 ft", 3, 4.16, 2, 123, 31, 0};

constexpr FattorePubblicato fattoriB3Fhwa[] = {
    {"Nq", &StatoCalcolo::Nq, 29.46}, {"Nγ", &StatoCalcolo::Ngamma, 41.09},
    {"Sq", &StatoCalcolo::Sq, 1.67},  {"Sγ", &StatoCalcolo::Sgamma, 0.60},
    {"Dq", &StatoCalcolo::Dq, 1.07},
};
constexpr FattorePubblicato fattoriHansen[] = {
    {"Nγ", &StatoCalcolo::Ngamma, 17.69},
    {"Sq", &StatoCalcolo::Sq, 1.37},
    {"Sγ", &StatoCalcolo::Sgamma, 0.71},
};

constexpr std::string_view fonteUsace =
    "USACE EM 1110-1-1905, *Bearing Capacity of Soils*, edizione del 31 luglio 2025, "
    "appendice B";
constexpr std::string_view fonteHansen =
    "\"Hansen Method, Example 4-2\", foglio di calcolo pubblico della capacità portante "
    "(riproduzione secondaria)";
constexpr std::string_view varianteForma =
    "stessi fattori N di tipo Vesic; il metodo FHWA usa fattori di forma propri, più forti sul "
    "termine in q e più deboli su quello in γ, e fattori di profondità simili: una variante dei "
    "fattori di forma, non un errore";
constexpr std::string_view varianteMeyerhof =
    "i fattori di Meyerhof (Nγ, forma e profondità) danno più di quelli di Zolbrena: una "
    "variante del metodo, non un errore; qui Zolbrena resta dalla parte della sicurezza";

constexpr ConfrontoPubblicato pubblicati[] = {
    {fonteUsace, &esempioB3, "esempio B-3, metodo FHWA (fattori di tipo Vesic)", 25.86,
     fattoriB3Fhwa, varianteForma, false},
    {fonteUsace,
     &esempioB3,
     "esempio B-3, metodo USACE (fattori di Meyerhof)",
     32.15,
     {},
     varianteMeyerhof,
     false},
    {fonteUsace, &esempioB7, "esempio B-7, metodo FHWA", 21.6, {}, varianteForma, false},
    {fonteUsace, &esempioB7, "esempio B-7, metodo USACE", 25.5, {}, varianteMeyerhof, false},
    {fonteUsace,
     &esempioB1,
     "esempio B-1, metodo USACE (φ = 0, su = 500 psf)",
     3.51,
     {},
     "un calcolo in tensioni totali con φ = 0 è fuori dal metodo di Zolbrena, che lo rifiuta",
     true},
    {fonteHansen, &esempioHansen, "metodo di Hansen (1970)", 10.594, fattoriHansen,
     "Hansen 1970 usa Nγ = 1.5·(Nq − 1)·tan φ dove Zolbrena usa quello di Vesic, e fattori di "
     "forma propri: una variante del metodo, non un errore",
     false},
    {fonteHansen,
     &esempioHansen,
     "metodo di Meyerhof",
     11.642,
     {},
     "i fattori di Meyerhof danno quasi lo stesso valore",
     false},
};

// To four decimals, as a converted value is typed in a box.
double arrotonda(double valore) {
    return std::round(valore * 1e4) / 1e4;
}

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

// The calculation's refusal as the calculation window says it.
std::string rifiuto(const RisultatoCalcolo& r) {
    return fraseRifiutoCalcolo(r.rifiuto, '.').toStdString();
}

std::string sezioneEsempio(std::size_t indice, const Esempio& esempio, std::string& errore) {
    StatoCalcolo s;
    const RisultatoCalcolo r = calcolo(esempio.testi, s, '.');
    const std::string nome = "esempio " + std::to_string(indice + 1);
    if (!r.riuscito()) {
        errore = nome + " (" + testoDi(esempio.titolo) + "): " + rifiuto(r);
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
             " | " + rifiuto(r) + " |\n";
    }
    return t;
}

std::string testoRisultato(const RisultatoCalcolo& r) {
    return r.riuscito() ? r.caricoLimite : rifiuto(r);
}

bool riesce(TestiCalcolo testi, std::size_t casella, double valore) {
    const std::string testo = testonum(valore);
    testi[casella] = testo;
    StatoCalcolo s;
    return calcolo(testi, s, '.').riuscito();
}

// Where the calculation of `testi` stops computing as phi goes from `calcola` towards
// `rifiuta`, by halving: the last angle that computes.
double bordoAttrito(const TestiCalcolo& testi, double calcola, double rifiuta,
                    std::string& errore) {
    if (!riesce(testi, 4, calcola) || riesce(testi, 4, rifiuta)) {
        errore = "campo di φ: il calcolo non riesce a " + fisso(calcola, 2) + "° o riesce a " +
                 fisso(rifiuta, 2) + "°";
        return 0;
    }
    for (int i = 0; i < 60; ++i) {
        const double mezzo = (calcola + rifiuta) / 2;
        (riesce(testi, 4, mezzo) ? calcola : rifiuta) = mezzo;
    }
    return calcola;
}

std::string sezioneCampo(const DatiPagina& d, std::string& errore) {
    std::string t = R"(## Dove il metodo vale

Ogni fattore della formula deve restare un numero non negativo: un fattore negativo darebbe un
carico limite senza significato fisico, anche quando il totale è positivo. Il programma rifiuta
quindi, oltre ai dati fuori dal loro campo (0 < φ < 90°, 0 ≤ α < π/2, 0 ≤ ω < π/2, B′ ≤ L′, Qh
solo con Qv), ogni calcolo in cui un fattore esce sotto zero. I bordi che ne seguono:

- Sq (forma, termine in q) è negativo per angoli di attrito di uno o due gradi e meno: il suo
  denominatore Nq − 1 tende a zero;
- Sγ (forma, termine in γ) è negativo quando (0.2 + tan⁶φ)·B′/L′ supera 2: oltre circa 48° su
  una fondazione quadrata, più in alto su una allungata;
- Gγ = Gq = Gc (piano campagna) è negativo quando tan ω supera 2, cioè
  ω oltre )" + fisso(std::atan(2.0), 3) +
                    R"( radianti ()" + fisso(std::atan(2.0) * 180 / (4 * std::atan(1.0)), 1) +
                    R"(°);
- Ic (inclinazione del carico) nelle prove resta positivo fino a Qh/Qv = tan φ, oltre il quale
  il carico è già rifiutato; i fattori N, D, B e Sc non scendono sotto zero nel campo dei dati,
  salvo Nc per angoli di attrito piccolissimi, dove Nq − 1 si perde negli arrotondamenti del
  calcolo. Il programma li controlla tutti comunque.

Gli angoli di attrito entro cui il primo esempio (B = 2 m, D = 1 m, sabbia senza coesione,
carico verticale) si calcola, trovati con il calcolo stesso per dimezzamenti successivi:

| B′/L′ | φ minimo | φ massimo |
|---:|---:|---:|
)";
    for (const char* lunghezza : {"2", "4", "10"}) {
        TestiCalcolo testi = d.esempi[0].testi;
        testi[1] = lunghezza;
        const double minimo = bordoAttrito(testi, 25, 0.001, errore);
        const double massimo = bordoAttrito(testi, 30, 89.99, errore);
        if (!errore.empty()) {
            return {};
        }
        t += "| 2/" + testoDi(lunghezza) + " | " + fisso(minimo, 2) + "° | " + fisso(massimo, 2) +
             "° |\n";
    }
    return t + "\n";
}

std::string sezioneQlim(const DatiPagina& d, std::string& errore) {
    StatoCalcolo s;
    if (const RisultatoCalcolo r = calcolo(d.esempi[1].testi, s, '.'); !r.riuscito()) {
        errore = "Qlim: esempio 2: " + rifiuto(r);
        return {};
    }
    const double area = s.B * s.L;
    return R"(## Che cosa sono Qlim e Qamm

Qlim è una pressione lorda, in Kg/mq, sull'area efficace B′·L′ = (B − 2·eB)·(L − 2·eL): il
carico verticale che porta la fondazione a rottura è Qlim·B′·L′. Va confrontata con la
pressione del carico sulla stessa area, Qv/(B′·L′), con Qv comprensivo del peso della
fondazione e del terreno che le sta sopra; non con Qv/(B·L).

Nell'esempio 2: B′·L′ = )" +
           fisso(s.B, 3) + " × " + fisso(s.L, 3) + " = " + fisso(area, 3) +
           " mq; Qlim·B′·L′ = " + fisso(s.Qlim * area, 0) +
           " Kg; Qv/(B′·L′) = " + fisso(s.Qv / area, 2) +
           " Kg/mq, contro Qamm = " + fisso(static_cast<double>(s.Qamm), 2) + R"( Kg/mq.

Qamm = Qlim / 3 è la pressione ammissibile alla maniera delle tensioni ammissibili: il 3 è un
coefficiente di sicurezza globale sulla pressione lorda di rottura, e la verifica è
Qv/(B′·L′) ≤ Qamm. Il valore della casella Fs è riportato nella relazione ma non entra nel
calcolo. Non è il coefficiente parziale γR = 2,3 delle NTC 2018 (tabella 6.4.I, approccio 2),
che si applica a un carico limite calcolato con azioni e parametri di progetto.

)";
}

std::string testoDati(const DatiPubblicati& p) {
    return "B = " + testonum(arrotonda(p.Bft * metriPerPiede)) +
           " m, L = " + testonum(arrotonda(p.Lft * metriPerPiede)) +
           " m, D = " + testonum(arrotonda(p.Dft * metriPerPiede)) +
           " m, γ = " + testonum(arrotonda(p.gammaPcf * kgfm3PerPcf)) +
           " Kg/mc, φ = " + testonum(p.phi) +
           "°, c = " + testonum(arrotonda(p.cPsf / 1000 * kgfm2PerKsf)) + " Kg/mq";
}

TestiCalcolo testiPubblicati(const DatiPubblicati& p, std::array<std::string, 6>& scritti) {
    scritti = {testonum(arrotonda(p.Bft * metriPerPiede)),
               testonum(arrotonda(p.Lft * metriPerPiede)),
               testonum(arrotonda(p.Dft * metriPerPiede)),
               testonum(arrotonda(p.gammaPcf * kgfm3PerPcf)),
               testonum(p.phi),
               testonum(arrotonda(p.cPsf / 1000 * kgfm2PerKsf))};
    return {scritti[0], scritti[1], scritti[2], scritti[3], scritti[4], scritti[5], "0",
            "0",        "0",        "0",        "0",        "0",        "3"};
}

std::string sezionePubblicati(const DatiPagina& d, std::string& errore) {
    std::string t = R"(## Confronto con esempi pubblicati

I dati sono convertiti nelle unità del programma con
1 ft = )" + testonum(metriPerPiede) +
                    " m, 1 pcf = " + testonum(kgfm3PerPcf) +
                    " Kg/mc, 1 ksf = " + testonum(kgfm2PerKsf) + R"( Kg/mq,
arrotondati a quattro decimali come si inseriscono nelle finestre; carico centrato e verticale,
piani orizzontali. Il rapporto è Zolbrena / pubblicato. Una variante diversa dei fattori di
forma o di profondità non è un errore: ogni metodo pubblicato ha i suoi, e il confronto mostra
quale fattore spiega la differenza.

| Fonte | Esempio | Dati per Zolbrena | Pubblicato | Zolbrena | Rapporto | Che cosa spiega la differenza |
|---|---|---|---:|---:|---:|---|
)";
    for (const ConfrontoPubblicato& c : d.pubblicati) {
        std::array<std::string, 6> scritti;
        StatoCalcolo s;
        const RisultatoCalcolo r = calcolo(testiPubblicati(*c.dati, scritti), s, '.');
        const bool rifiutato = c.fuoriMetodo;
        if (r.riuscito() == rifiutato) {
            errore = "esempio pubblicato \"" + testoDi(c.metodo) + "\": " +
                     (rifiutato ? "il calcolo riesce, ma il programma dovrebbe rifiutarlo"
                                : testoDi(testoRisultato(r)));
            return {};
        }
        t += "| " + testoDi(c.fonte) + " | " + testoDi(c.metodo) + ", " +
             testoDi(c.dati->descrizione) + " | " + testoDati(*c.dati) + " | " +
             testonum(c.pubblicatoKsf) + " ksf (" + fisso(c.pubblicatoKsf * kgfm2PerKsf, 0) +
             " Kg/mq) | ";
        if (rifiutato) {
            t += "rifiutato: " + rifiuto(r) + " | — | ";
        } else {
            const double ksf = s.Qlim / kgfm2PerKsf;
            t += fisso(ksf, 2) + " ksf (" + fisso(s.Qlim, 0) + " Kg/mq) | " +
                 fisso(ksf / c.pubblicatoKsf, 3) + " | ";
        }
        std::vector<std::string> fattori;
        for (const FattorePubblicato& f : c.fattori) {
            fattori.push_back(testoDi(f.nome) + " " + fisso(s.*f.campo, 2) + " contro " +
                              fisso(f.pubblicato, 2));
        }
        if (!fattori.empty()) {
            t += "Zolbrena contro la fonte: " + elenco(fattori) + "; ";
        }
        t += testoDi(c.spiegazione) + ". |\n";
    }
    return t + "\n";
}

constexpr std::string_view introduzione = R"(# Validazione del calcolo

> **English summary.** This page is written by the program `zolbrena_validazione` from
> Zolbrena's own calculation core, never by hand, and a test fails when it is out of date. It
> sets the bearing-capacity factors Nc, Nq and Nγ that Zolbrena computes for φ = 5° to 50°
> beside the published values of Vesic's classical table, with the difference in per cent:
> every value agrees within 0.2 %, or, where the published table's own rounding to two
> decimals is wider than that, within that rounding. It then gives the two worked examples
> (inputs, every factor, the limit load and the allowable pressure, as the program shows and
> prints them), what Qlim and the safety factor 3 mean, what the method covers, every input it
> refuses with the sentence it shows, the range in which every factor stays meaningful, and the
> program's limit load beside published worked examples, with the factor that explains each
> difference.
> The last three sections set the real site's functions, not yet used by any window, beside
> published or hand-worked figures: the undrained limit load of EN 1997-1 Annex D.3 against
> Smith's Example 8.3, with the difference named factor by factor (Annex D.3 has no depth
> factor); the water-table rules (effective and total overburden, the width term's unit
> weight, the uplift) on a case worked by hand; Steinbrenner's influence factors against
> Bowles's table and Holl's stress under the centre of a square against Newmark's chart, and
> both settlements of a one-layer case worked by hand. No published settlement example with
> complete inputs was found.

Questa pagina è scritta dal programma `zolbrena_validazione` con il nucleo di calcolo di
Zolbrena, lo stesso della finestra di calcolo; non è scritta a mano, e un test segnala quando
non corrisponde più al programma. Si rigenera con `cmake --build build --target validazione`.

## Fattori di capacità portante

Il programma calcola i fattori con queste espressioni, con e = 2.7182818:

- Nq = tan²(45° + φ/2) · e^(π · tan φ)
- Nc = (Nq − 1) / tan φ
- Nγ = 2 · (Nq + 1) · tan φ

Accanto, i valori pubblicati della tabella classica dei fattori di Vesic (Vesic 1973, come la
riportano i manuali di ingegneria delle fondazioni): è la tabella 4-4 di USACE EM 1110-1-1905,
*Bearing Capacity of Soils*, nell'edizione del 1992 (nell'edizione del 31 luglio 2025 la tabella
4-4 è un'altra). Gli stessi valori, cifra per cifra, sono nella tabella 1 di IS 6403:1981 (codice
indiano per la capacità portante delle fondazioni superficiali) e, da 10° a 45°, nella tabella
3.3 di Das, *Principles of Foundation Engineering*, come le riproducono fonti pubbliche
(riproduzioni secondarie). Lo scarto è (Zolbrena − Vesic) / Vesic, in per cento.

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
- un piano di posa e un piano campagna inclinati (α e ω in radianti, da 0 a meno di π/2).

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
    return {tabellaVesic, esempi, rifiuti, pubblicati};
}

FattoriPortanza fattoriInGradi(int gradi) {
    return fattoriPortanza(inRadianti(gradi));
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
        t += sezioneQlim(dati, errore);
    }
    if (errore.empty()) {
        t += testoDi(metodo) + tabellaRifiuti(dati, errore);
    }
    if (errore.empty()) {
        t += "\n" + sezioneCampo(dati, errore);
    }
    if (errore.empty()) {
        t += sezionePubblicati(dati, errore);
    }
    if (errore.empty()) {
        t += sezioneVerifica(errore);
    }
    if (errore.empty()) {
        t += sezioneSismica(casoSismico(), errore);
    }
    if (errore.empty()) {
        t += sezioneSito(datiSito(), errore);
    }
    if (errore.empty()) {
        pagina.testo = std::move(t);
    }
    return pagina;
}

} // namespace zolbrena
