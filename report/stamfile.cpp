#include "stamfile.h"

#include "calcolo.h"
#include "numeri.h"

#include <QByteArray>
#include <string_view>

namespace zolbrena {

namespace {

using Valore = double (*)(const StatoCalcolo&);
using S = StatoCalcolo;

template <double S::*membro> double campo(const S& s) {
    return s.*membro;
}

double larghezzaIntera(const S& s) {
    return s.B + 2 * s.eB;
}
double lunghezzaIntera(const S& s) {
    return s.L + 2 * s.eL;
}
double attritoGradi(const S& s) {
    return 180 * s.phi / s.pi;
}
double alphaGradi(const S& s) {
    return s.alpha / s.rad;
}
double omegaGradi(const S& s) {
    return static_cast<double>(s.omega) / s.rad;
}
double Qamm(const S& s) {
    return static_cast<double>(s.Qamm);
}
double QammCmq(const S& s) {
    return static_cast<double>(inSingolaPrecisione(static_cast<double>(s.Qamm) / 10000));
}

// With an inclined load (both loads non-zero), or not: the two conditions of the table.
enum class Quando { sempre, conCarichi, senzaCarichi };

struct Riga {
    int prima;  // line number; a run of empty lines gives its first and last
    int ultima; // line number
    std::string_view testo;
    Valore valore = nullptr; // written from column 45 with `pattern`
    std::string_view pattern = {};
    Quando quando = Quando::sempre;
};

constexpr std::string_view vuota;
constexpr std::size_t colonnaValore = 45;

// The report line by line. Quoted pieces are kept as adjacent literals so each line reads
// as its pieces; "\xF8" is the Windows-1252 byte of the sign after angles.
// clang-format off
constexpr Riga righe[] = {
    {1, 1, "         CALCOLO CAPACITA' PORTANTE "},
    {2, 2, vuota},
    {3, 3, "Il calcolo della capacita' portante, qui di seguito riportato, e'"},
    {4, 4, "stato eseguito utilizzando l'espressione di BRINCH-HANSEN."},
    {5, 5, "                                                                "},
    {6, 6, vuota},
    {7, 7, "  Q" "LIM" "=1/2X " "X B X NG X IG X BG GG+"},
    {8, 8, "       Qx Nq x Sq x Dq x Iq x Bq x Gq+   "},
    {9, 9, "       C x Nc x Sc x Dc x Ic x Bc x Gc  "},
    {10, 10, vuota},
    {11, 11, "Dove i fattori dei singoli addendi assumano le seguenti espressioni:"},
    {12, 13, vuota},
    {14, 14, "   -Fattori di capacita' portante"},
    {15, 16, vuota},
    {17, 17, "    Nq=e" " " " x tag(" ")" "  X TAG" "2" "(45+" "/2)"},
    {18, 18, "    Nc=(Nq-1) x cot(" ")"},
    {19, 19, "    N" "=2 x (Nq+1) x tag(" ")"},
    {20, 21, vuota},
    {22, 22, "   -Fattori di profondita'       "},
    {23, 24, vuota},
    {25, 25, "    Dc=1+0.35 /(B/D+0.6/(1+7xtag" "4" "(" "))"},
    {26, 26, "    Dq=dc-(dc-1)/(Ncx tag(" ") +1)"},
    {27, 27, "    D" "=1"},
    {28, 29, vuota},
    {30, 30, "   -Fattori di forma             "},
    {31, 32, vuota},
    {33, 33, "    S" "=1-0.5(0.2+tag" "6" "(" "))xB/L)"},
    {34, 34, "    Sq=Sc"},
    {35, 36, vuota},
    {37, 37, "   -Fattori di inclinazione del carico   "},
    {38, 39, vuota},
    {40, 40, "    Iq=(1+sen(" ") x sen(2" "-" ")) /(1+SEN(" ")) X e" "-(.5" "+" "-2" ") tag("
             "))"},
    {41, 41, vuota},
    {42, 42, "    dove l'angolo " "  si ricava dalla seguente espressione"},
    {43, 43, vuota},
    {44, 44, "     tag(" "-" "/2" ")= sqr(1-(tag" "cot" ")" "2" ")-tag" "/(1+tag" "/sen" ")"},
    {45, 45, vuota},
    {46, 46, "         dove " "  = 0: carico verticale, fattori di inclinazione pari a 1 ",
             nullptr, {}, Quando::senzaCarichi},
    {46, 46, "        dove " "= Qoriz./Qvert. ", nullptr, {}, Quando::conCarichi},
    {47, 47, vuota},
    {48, 48, "    Ic=Iq-(1-Iq)/(Nc tag(" "))"},
    {49, 49, "    I" "=Iq" "2"},
    {50, 51, vuota},
    {52, 52, "   -Fattori di inclinazione della base di fondazione"},
    {53, 54, vuota},
    {55, 55, "    B" "=e" "(-2.7x" "1x tag(" "))"},
    {56, 56, "    Bq=e" "(-2.0 x" "1x tag(" "))"},
    {57, 57, "    Bc=Bq"},
    {58, 59, vuota},
    {60, 60, "   -Fattori di inclinazione del piano di campagna"},
    {61, 62, vuota},
    {63, 63, "    G" "=(1-0.5 x tag(" "))" "5"},
    {64, 64, "    Gq=C"},
    {65, 65, "    Gc=Cq"},
    {66, 67, vuota},
    {68, 68, "                   DATI DI CALCOLO"},
    {69, 69, vuota},
    {70, 70, "     -Base della fondazione       B    m.",        larghezzaIntera,    "########.##"},
    {71, 71, "     -Lunghezza  fondazione       L    m.",        lunghezzaIntera,    "########.##"},
    {72, 72, "     -Eccentricita' lato B             m.",        campo<&S::eB>,      "########.##"},
    {73, 73, "     -Eccentricita' lato L             m.",        campo<&S::eL>,      "########.##"},
    {74, 74, "     -Affondamento piano di posa  D    m.",        campo<&S::D>,       "########.##"},
    {75, 75, "     -Peso specifico terreno      " "    Kg/mc",  campo<&S::gamma>,   "#####.##"},
    {76, 76, "     -Angolo di attrito interno   " "    \xF8 ",  attritoGradi,       "########.##"},
    {77, 77, "     -Coesione                    C   Kg/mq",      campo<&S::c>,       "######.##"},
    {78, 78, "     -Carico orizzontale          Qh  Kg   ",      campo<&S::Qh>,      "######.##",
             Quando::conCarichi},
    {79, 79, "     -Carico verticale            Qv  Kg   ",      campo<&S::Qv>,      "######.##",
             Quando::conCarichi},
    {80, 80, "     -Carico sul p.p. fondaz.     Q   Kg/mq",      campo<&S::q>,       "######.##"},
    {81, 81, "     -Coefficiente di sicurezza   Fs     ",        campo<&S::Fs>,      "########.##"},
    {82, 82, "     -Inclinazione p.p. fondaz.   " "     \xF8",   alphaGradi,         "########.##"},
    {83, 83, "     -Inclinazione p.di campagna  " "     \xF8",   omegaGradi,         "########.##"},
    {84, 86, vuota},
    {87, 87, "       CALCOLO FATTORI DI CAPACITA' PORTANTE"},
    {88, 89, vuota},
    {90, 90, "     -N" "                                 ",      campo<&S::Ngamma>,  "########.#"},
    {91, 91, "     -Nq                                 ",        campo<&S::Nq>,      "########.##"},
    {92, 92, "     -NC                                 ",        campo<&S::Nc>,      "########.##"},
    {93, 95, vuota},
    {96, 96, "     -D" "                                 ",      campo<&S::Dgamma>,  "########.##"},
    {97, 97, "     -Dq                                 ",        campo<&S::Dq>,      "########.##"},
    {98, 98, "     -DC                                 ",        campo<&S::Dc>,      "########.##"},
    {99, 101, vuota},
    {102, 102, "     -S" "                                 ",    campo<&S::Sgamma>,  "########.##"},
    {103, 103, "     -Sq                                 ",      campo<&S::Sq>,      "########.##"},
    {104, 104, "     -SC                                 ",      campo<&S::Sc>,      "########.##"},
    {105, 107, vuota},
    {108, 108, "     -I" "                                 ",    campo<&S::Igamma>,  "########.##"},
    {109, 109, "     -Iq                                 ",      campo<&S::Iq>,      "########.##"},
    {110, 110, "     -IC                                 ",      campo<&S::Ic>,      "########.##"},
    {111, 113, vuota},
    {114, 114, "     -B" "                                 ",    campo<&S::Bgamma>,  "########.##"},
    {115, 115, "     -Bq                                 ",      campo<&S::Bq>,      "########.##"},
    {116, 116, "     -BC                                 ",      campo<&S::Bc>,      "########.##"},
    {117, 119, vuota},
    {120, 120, "     -G" "                                 ",    campo<&S::Ggamma>,  "########.##"},
    {121, 121, "     -Gq                                 ",      campo<&S::Gq>,      "########.##"},
    {122, 122, "     -GC                                 ",      campo<&S::Gc>,      "########.##"},
    {123, 125, vuota},
    {126, 126, "              CAPACITA' PORTANTE"},
    {127, 127, vuota},
    {128, 128, "     Qlim=           Kg/mq               ",      campo<&S::Qlim>,    "########.##"},
    {129, 129, vuota},
    {130, 130, " Adottando un coefficiente di sicurezza  Fs pari a 3 si ha:"},
    {131, 131, vuota},
    {132, 132, "     Qamm=           Kg/mq               ",      Qamm,               "########.##"},
    {133, 133, "     Qamm=           Kg/cmq              ",      QammCmq,            "########.##"},
};
// clang-format on

// The table covers lines 1 to 133 in order, line 46 once per condition, and every text
// followed by a value (a line with a pattern) leaves column 44 blank. Function pointers
// are not compared here: under the sanitizers that is not a constant expression.
constexpr bool tabellaCompleta() {
    int attesa = 1;
    const Riga* precedente = nullptr;
    for (const Riga& r : righe) {
        const bool alternativa = precedente && precedente->prima == r.prima &&
                                 precedente->quando == Quando::senzaCarichi &&
                                 r.quando == Quando::conCarichi;
        if (!alternativa && (r.prima != attesa || r.ultima < r.prima)) {
            return false;
        }
        if (!r.pattern.empty() && r.testo.size() > colonnaValore - 2) {
            return false;
        }
        attesa = r.ultima + 1;
        precedente = &r;
    }
    return attesa == 134;
}
static_assert(tabellaCompleta());

bool scritta(const Riga& r, bool conCarichi) {
    return r.quando == Quando::sempre || (r.quando == Quando::conCarichi) == conCarichi;
}

} // namespace

std::vector<int> righeConValore(bool conCarichi) {
    std::vector<int> numeri;
    int numero = 0;
    for (const Riga& r : righe) {
        if (scritta(r, conCarichi)) {
            numero += r.ultima - r.prima + 1;
            if (r.valore) {
                numeri.push_back(numero);
            }
        }
    }
    return numeri;
}

QByteArray testoReport(const StatoCalcolo& stato, char separatore) {
    const bool conCarichi = caricoInclinato(stato);
    QByteArray testo;
    testo.reserve(8192);
    for (const Riga& r : righe) {
        if (!scritta(r, conCarichi)) {
            continue;
        }
        for (int n = r.prima; n <= r.ultima; ++n) {
            testo.append(r.testo.data(), static_cast<qsizetype>(r.testo.size()));
            if (r.valore) {
                testo.append(static_cast<qsizetype>(colonnaValore - 1 - r.testo.size()), ' ');
                const std::string valore = formatta(r.valore(stato), r.pattern, separatore);
                testo.append(valore.data(), static_cast<qsizetype>(valore.size()));
            }
            testo.append("\r\n");
        }
    }
    return testo;
}

EsitoScrittura stamfile(const StatoCalcolo& stato, char separatore) {
    return salvaIntero(QString::fromLatin1(nomeReport), testoReport(stato, separatore));
}

} // namespace zolbrena
