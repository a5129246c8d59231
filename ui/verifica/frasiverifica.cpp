#include "frasiverifica.h"

#include "frasecalcolo.h"
#include "frasi.h"
#include "frasilettura.h"
#include "numeri.h"
#include "testi.h"

#include <QStringList>
#include <cmath>

namespace zolbrena {

QString fraseDatiMancantiVerifica(const LetturaDati& lettura) {
    QStringList frasi{QStringLiteral("Mancano dati per la verifica:")};
    for (const ProblemaDati& problema : lettura.problemi) {
        frasi.append(fraseProblema(problema));
    }
    frasi.append(QStringLiteral("Dopo aver confermato i dati dal menu \"%1\", chiudere questa "
                                "finestra con \"Chiudi\" e riaprirla con \"%2\".")
                     .arg(titoloVoce("mnudati"), titoloVoce("mnuverifiche")));
    return frasi.join(u'\n');
}

QString fraseRifiutoVerifica(RifiutoVerifica rifiuto) {
    switch (rifiuto) {
    case RifiutoVerifica::nessuno:
        return {};
    case RifiutoVerifica::azioneNegativa:
        return QStringLiteral("Un'azione caratteristica è negativa o non è un numero: inserire "
                              "zero o un valore positivo.");
    case RifiutoVerifica::pesoNegativo:
        return QStringLiteral("Il peso della fondazione, o il suo peso di volume, è negativo: "
                              "inserire zero o un valore positivo.");
    case RifiutoVerifica::attritoBaseFuoriCampo:
        return QStringLiteral("L'angolo di attrito alla base δ deve essere almeno 0° e minore di "
                              "90°.");
    case RifiutoVerifica::attritoBaseOltrePhi:
        return QStringLiteral("L'angolo di attrito alla base δ supera l'angolo di attrito del "
                              "terreno φ: la base non può resistere allo scorrimento più del "
                              "terreno sotto di essa; inserire δ non maggiore di φ.");
    case RifiutoVerifica::adesioneNegativa:
        return QStringLiteral("L'adesione alla base è negativa: inserire zero o un valore "
                              "positivo.");
    case RifiutoVerifica::momentoNegativo:
        return QStringLiteral("Un momento caratteristico è negativo o non è un numero: inserire "
                              "zero o un valore positivo.");
    case RifiutoVerifica::profonditaFaldaNonValida:
        return QStringLiteral("La profondità della falda zw è negativa o non è un numero: "
                              "inserire zero o un valore positivo.");
    case RifiutoVerifica::pesoSaturoNonValido:
        return QStringLiteral("Il peso di volume saturo γsat deve superare quello dell'acqua, "
                              "981 daN/m³.");
    case RifiutoVerifica::coesioneNonDrenataNonValida:
        return QStringLiteral("La coesione non drenata cu deve essere maggiore di zero.");
    case RifiutoVerifica::psi2FuoriCampo:
        return QStringLiteral("Il coefficiente di combinazione ψ2 deve essere compreso tra 0 e "
                              "1.");
    case RifiutoVerifica::azioneSismicaNegativa:
        return QStringLiteral("Un'azione sismica VE o HE è negativa o non è un numero: inserire "
                              "zero o un valore positivo (VE è presa con entrambi i segni).");
    case RifiutoVerifica::momentoSismicoNegativo:
        return QStringLiteral("Un momento sismico MEB o MEL è negativo o non è un numero: "
                              "inserire zero o un valore positivo.");
    case RifiutoVerifica::khkNegativo:
        return QStringLiteral("Il coefficiente sismico orizzontale khk è negativo o non è un "
                              "numero: inserire zero o un valore positivo.");
    case RifiutoVerifica::khkOltreTanPhi:
        // No limit of the box's own: the sentence names it.
        return QStringLiteral("«%1» deve essere minore di tan φ: con khk ≥ tan φ l'inerzia del "
                              "terreno basta da sola a rompere il terreno e i fattori di "
                              "Paolucci e Pecker non hanno valore.")
            .arg(etichettaCon(caselle[casella("khk")]));
    }
    Q_UNREACHABLE();
}

namespace {

// The box whose line has the name `voce`; none for a name the file does not have.
const Casella* casellaDellaVoce(const QString& voce) {
    for (const Casella& c : caselle) {
        if (c.chiave && voce == QLatin1String(c.chiave)) {
            return &c;
        }
    }
    return nullptr;
}

// A file's text as a sentence quotes it, a long one cut short.
QString citaTesto(const QString& testo) {
    constexpr qsizetype massimo = 30;
    return citazione(testo.size() > massimo ? testo.first(massimo) + u'…' : testo);
}

QString numeroDiLimite(double valore) {
    return QString::fromStdString(testonum(valore));
}

// What a value outside `limiti` is, e.g. "è negativo", "deve essere almeno 0 e minore di 90".
QString fuoriDa(const Intervallo& limiti) {
    if (limiti.da == 0 && limiti.daCompreso && std::isinf(limiti.a)) {
        return QStringLiteral("è negativo");
    }
    QStringList parti;
    if (std::isfinite(limiti.da)) {
        parti.append(
            (limiti.daCompreso ? QStringLiteral("almeno %1") : QStringLiteral("maggiore di %1"))
                .arg(numeroDiLimite(limiti.da)));
    }
    if (std::isfinite(limiti.a)) {
        parti.append(
            (limiti.aCompreso ? QStringLiteral("al più %1") : QStringLiteral("minore di %1"))
                .arg(numeroDiLimite(limiti.a)));
    }
    return QStringLiteral("è fuori dai limiti: deve essere %1")
        .arg(parti.join(QStringLiteral(" e ")));
}

// "riga 5 (G1k, «G1k permanenti strutturali, verticali [daN]»)"; "riga 15" for a name the
// file does not have.
QString dove(const RigaGuasta& r) {
    const Casella* c = casellaDellaVoce(r.voce);
    return c ? QStringLiteral("riga %1 (%2, «%3»)").arg(r.riga).arg(r.voce, etichettaCon(*c))
             : QStringLiteral("riga %1").arg(r.riga);
}

QString fraseRiga(const RigaGuasta& r) {
    switch (r.guasto) {
    case GuastoRiga::senzaNome:
        return QStringLiteral("%1: %2 non ha la forma nome=valore ed è ignorata")
            .arg(dove(r), citaTesto(r.testo));
    case GuastoRiga::sconosciuta:
        return QStringLiteral("%1: %2 non è un nome di questo file; la riga è ignorata, e "
                              "\"Verifica\" non la salva")
            .arg(dove(r), citaTesto(r.voce));
    case GuastoRiga::ripetuta:
        return QStringLiteral("%1: ripete il nome della riga %2; conta la prima, questa è ignorata")
            .arg(dove(r))
            .arg(r.primaRiga);
    case GuastoRiga::nonNumerico:
        return QStringLiteral("%1: %2 non è un numero scritto per intero")
            .arg(dove(r), citaTesto(r.testo));
    case GuastoRiga::fuoriScala:
        return QStringLiteral("%1: %2 è un numero troppo grande per il calcolo")
            .arg(dove(r), citaTesto(r.testo));
    case GuastoRiga::fuoriLimiti:
        return QStringLiteral("%1: %2 %3")
            .arg(dove(r), r.testo, fuoriDa(casellaDellaVoce(r.voce)->limiti));
    case GuastoRiga::assente:
        break;
    }
    Q_UNREACHABLE();
}

QString frasiRighe(const std::vector<RigaGuasta>& righe) {
    QStringList frasi{QStringLiteral("Il file \"%1\" è stato letto, ma non del tutto:")
                          .arg(QLatin1String(nomeFileVerifica))};
    QStringList assenti;
    bool valoriDaCorreggere = false;
    for (const RigaGuasta& r : righe) {
        if (r.guasto == GuastoRiga::assente) {
            const Casella* c = casellaDellaVoce(r.voce);
            assenti.append(QStringLiteral("«%1»").arg(c ? etichettaCon(*c) : r.voce));
            continue;
        }
        valoriDaCorreggere = valoriDaCorreggere || r.guasto == GuastoRiga::nonNumerico ||
                             r.guasto == GuastoRiga::fuoriScala ||
                             r.guasto == GuastoRiga::fuoriLimiti;
        frasi.append(fraseRiga(r));
    }
    if (!assenti.isEmpty()) {
        frasi.append(
            QStringLiteral("nessuna riga per %1: %2 il valore iniziale")
                .arg(assenti.join(QStringLiteral(", ")),
                     assenti.size() == 1 ? QStringLiteral("mostra") : QStringLiteral("mostrano")));
    }
    if (valoriDaCorreggere) {
        frasi.append(
            QStringLiteral("Le caselle dei valori non letti mostrano ciò che il file contiene: "
                           "correggerle prima di \"Verifica\", che salva il file. Il "
                           "separatore decimale è il punto, per esempio 2.5."));
    }
    return frasi.join(u'\n');
}

} // namespace

QString fraseProblemaVerifica(const ProblemaVerifica& problema) {
    const QString file = QStringLiteral("\"%1\"").arg(QLatin1String(nomeFileVerifica));
    switch (problema.guasto) {
    case GuastoVerifica::mancante:
        return {};
    case GuastoVerifica::cartella:
        return QStringLiteral("Il file %1 non si può leggere: nella cartella di lavoro c'è una "
                              "cartella con questo nome.")
            .arg(file);
    case GuastoVerifica::speciale:
        return QStringLiteral("Il file %1 non si può leggere: nella cartella di lavoro c'è un file "
                              "speciale (una pipe o un dispositivo) con questo nome. I valori "
                              "mostrati sono quelli iniziali, e \"Verifica\" non potrà salvarli "
                              "finché il file speciale non sarà tolto.")
            .arg(file);
    case GuastoVerifica::illeggibile:
        return QStringLiteral("Il file %1 non si può leggere (%2).").arg(file, problema.sistema);
    case GuastoVerifica::righe:
        return frasiRighe(problema.righe);
    }
    Q_UNREACHABLE();
}

QString frasePosizione(PosizioneRisultante posizione, const QString& lato) {
    switch (posizione) {
    case PosizioneRisultante::terzoMedio:
        return {};
    case PosizioneRisultante::fuoriTerzoMedio:
        return QStringLiteral("Attenzione: lungo il lato %1 la risultante è fuori dal terzo medio "
                              "(e > %1/6): parte della base non è compressa.")
            .arg(lato);
    case PosizioneRisultante::oltreUnTerzo:
        return QStringLiteral("ATTENZIONE: lungo il lato %1 la risultante è oltre un terzo del "
                              "lato (e > %1/3): meno di metà della base è compressa.")
            .arg(lato);
    }
    Q_UNREACHABLE();
}

QString fraseNocciolo(const RisultatoVerifica& risultato) {
    if (risultato.nelNocciolo || risultato.lungoB != PosizioneRisultante::terzoMedio ||
        risultato.lungoL != PosizioneRisultante::terzoMedio) {
        return {};
    }
    return QStringLiteral("Attenzione: con le due eccentricità insieme la risultante è fuori dal "
                          "nocciolo centrale (eB/B + eL/L > 1/6): parte della base non è "
                          "compressa.");
}

QString avvisiVerifica(const RisultatoVerifica& r) {
    QStringList avvisi;
    for (const auto& [posizione, lato] :
         {std::pair{r.lungoB, QStringLiteral("B")}, {r.lungoL, QStringLiteral("L")}}) {
        if (const QString frase = frasePosizione(posizione, lato); !frase.isEmpty()) {
            avvisi.append(frase);
        }
    }
    if (const QString frase = fraseNocciolo(r); !frase.isEmpty()) {
        avvisi.append(frase);
    }
    return avvisi.join(u'\n');
}

namespace {

// A typed text as the sentence quotes it; a pasted page is cut short.
QString scritto(const QString& testo) {
    constexpr qsizetype massimo = 30;
    return citazione(testo.size() > massimo ? testo.first(massimo) + u'…' : testo);
}

QString fraseCasella(const ErroreCasella& e) {
    const QString testo = scritto(e.testo);
    switch (e.motivo) {
    case MotivoCasella::nonNumero:
        return fraseLettura(MotivoLettura::nonNumero, testo);
    case MotivoCasella::spazio:
        return fraseLettura(MotivoLettura::spazio, testo);
    case MotivoCasella::ambiguo:
        return fraseLettura(MotivoLettura::ambiguo, testo, e.comeDecimale, e.comeMigliaia);
    case MotivoCasella::fuoriScala:
        return fraseLettura(MotivoLettura::fuoriScala, testo);
    case MotivoCasella::oltreMassimo:
        return fraseOltreMassimo(testo, caselle[e.casella].massimo,
                                 QString::fromUtf8(caselle[e.casella].unita));
    case MotivoCasella::fuoriLimiti:
        break;
    }
    Q_UNREACHABLE();
}

} // namespace

QString fraseFuoriLimiti(const std::vector<ErroreCasella>& errori) {
    QStringList righe;
    for (const ErroreCasella& e : errori) {
        if (e.motivo == MotivoCasella::fuoriLimiti) {
            righe.append(QStringLiteral("«%1»: %2 %3")
                             .arg(etichettaCon(caselle[e.casella]), e.testo,
                                  fuoriDa(caselle[e.casella].limiti)));
        }
    }
    return righe.join(u'\n');
}

QString fraseCaselle(const std::vector<ErroreCasella>& errori,
                     const std::vector<ErroreStrato>& strati) {
    QStringList righe;
    bool nonNumeri = false;
    for (const ErroreCasella& e : errori) {
        if (bloccante(e)) {
            righe.append(
                QStringLiteral("«%1»: %2").arg(etichettaCon(caselle[e.casella]), fraseCasella(e)));
            nonNumeri = nonNumeri || e.motivo == MotivoCasella::nonNumero;
        }
    }
    for (const ErroreStrato& e : strati) {
        righe.append(fraseStrato(e));
        nonNumeri = nonNumeri || e.motivo == MotivoStrato::nonNumero;
    }
    if (righe.isEmpty()) {
        return {};
    }
    if (nonNumeri) {
        righe.append(QStringLiteral("Un numero si scrive con le sole cifre, senza separatore "
                                    "delle migliaia, e per i decimali la virgola o il punto: per "
                                    "esempio 2500 (non 2.500); 2,5 oppure 2.5."));
    }
    return QStringLiteral("Nulla è stato salvato né verificato: correggere questi valori.\n") +
           righe.join(u'\n');
}

QString fraseEsito(const EsitoCombinazione& esito, char separatore) {
    if (!esito.calcolata()) {
        return (esito.nonSostenuta() ? QStringLiteral("NON VERIFICATA: ")
                                     : QStringLiteral("non calcolabile: ")) +
               fraseSenzaRapporto(esito, separatore);
    }
    return esito.verificata() ? QStringLiteral("VERIFICATA") : QStringLiteral("NON VERIFICATA");
}

QString nomeGovernante(const RisultatoVerifica& r) {
    QString numero = QString::number(r.combinazioneGovernante() + 1);
    switch (r.regimeGovernante()) {
    case Regime::drenato:
        return numero;
    case Regime::nonDrenato:
        return numero + QStringLiteral(" non drenata");
    case Regime::sismico:
        return QStringLiteral("S%1 sismica (SLV)").arg(numero);
    case Regime::sismicoNonDrenato:
        return QStringLiteral("S%1 sismica (SLV) non drenata").arg(numero);
    }
    Q_UNREACHABLE();
}

QString fraseEsitoComplessivo(const RisultatoVerifica& r) {
    if (r.rifiuto != RifiutoVerifica::nessuno) {
        return fraseRifiutoVerifica(r.rifiuto);
    }
    if (!r.nonVerificata() && !r.calcolata()) {
        return QStringLiteral("Esito non determinato: una combinazione non è calcolabile.");
    }
    QString frase = QStringLiteral("%1 (combinazione più gravosa: %2)")
                        .arg(r.nonVerificata() ? QStringLiteral("NON VERIFICATA")
                                               : QStringLiteral("VERIFICATA"),
                             nomeGovernante(r));
    if (!r.drenateEseguite) {
        frase += QStringLiteral(". φ = 0: verifica a lungo termine non eseguita.");
    }
    return frase;
}

} // namespace zolbrena
