#include "frasi.h"

#include "form1.h"
#include "form2.h"
#include "form23.h"
#include "form3.h"
#include "form4.h"
#include "stamfile.h"

#include <QStringList>

namespace zolbrena {
namespace {

QString virgolette(const QString& testo) {
    return u'"' + testo + u'"';
}

// The menu item and the dialog that write a data file, so a message can say how to mend it.
struct Origine {
    const char* voce;
    const DisegnoDialogo& (*dialogo)();
};

Origine origine(FileDati file) {
    switch (file) {
    case FileDati::Fondazione:
        return {"mnugeometria", disegnoForm2};
    case FileDati::Carichi:
        return {"mnucarichiù", disegnoForm3};
    case FileDati::Terreno:
        return {"mnuterreno", disegnoForm4};
    }
    Q_UNREACHABLE();
}

QString voceMenu(FileDati file) {
    return virgolette(Form1::titoloVoce(origine(file).voce));
}

QString pulsanteOk(FileDati file) {
    return virgolette(testoControllo(origine(file).dialogo().finestra, "Command1"));
}

// Why a write failed, with the system's own words in brackets.
QString motivoScrittura(const EsitoScrittura& esito) {
    QString motivo;
    switch (esito.fase) {
    case FaseScrittura::creazione:
        motivo = QStringLiteral("non si può creare un file nella cartella di lavoro");
        break;
    case FaseScrittura::scrittura:
        motivo = QStringLiteral("la scrittura non è stata completata");
        break;
    case FaseScrittura::sostituzione:
        motivo = QStringLiteral("non si è potuto sostituire il file esistente");
        break;
    case FaseScrittura::completata:
        break;
    }
    return QStringLiteral("%1 (%2)").arg(motivo, esito.sistema);
}

QString stampaFallita(const QString& motivo) {
    return QStringLiteral("Stampa non riuscita: %1. Il report è salvato in %2.")
        .arg(motivo, virgolette(QString::fromLatin1(nomeReport)));
}

} // namespace

QString fraseSalvataggio(const EsitoScrittura& esito) {
    return QStringLiteral("Il file %1 non è stato salvato: %2. I dati salvati in precedenza "
                          "sono rimasti invariati.")
        .arg(virgolette(esito.file), motivoScrittura(esito));
}

QString fraseProblema(const ProblemaDati& problema) {
    const QString file = virgolette(nomeFileDati(problema.file));
    switch (problema.guasto) {
    case GuastoLettura::mancante:
        return QStringLiteral("Il file %1 non esiste: inserire i dati con %2 e confermarli con %3.")
            .arg(file, voceMenu(problema.file), pulsanteOk(problema.file));
    case GuastoLettura::illeggibile:
        return QStringLiteral("Il file %1 non si può leggere (%2).").arg(file, problema.sistema);
    case GuastoLettura::incompleto:
        return QStringLiteral("Il file %1 è incompleto (%2 %3 su %4): confermare di nuovo i dati "
                              "con %5.")
            .arg(file)
            .arg(problema.righe)
            .arg(problema.righe == 1 ? QStringLiteral("riga") : QStringLiteral("righe"))
            .arg(problema.attese)
            .arg(voceMenu(problema.file));
    }
    Q_UNREACHABLE();
}

QString fraseDatiMancanti(const LetturaDati& lettura) {
    QStringList problemi;
    for (const ProblemaDati& problema : lettura.problemi) {
        problemi.append(fraseProblema(problema));
    }
    return QStringLiteral("Mancano dati per il calcolo: la finestra mostra solo quelli letti; gli "
                          "altri si inseriscono dal menu %1.\n\n")
               .arg(virgolette(Form1::titoloVoce("mnudati"))) +
           problemi.join(u'\n');
}

QString fraseStampa(const RisultatoStampa& risultato) {
    const QString report = virgolette(QString::fromLatin1(nomeReport));
    switch (risultato.esito) {
    case EsitoStampa::nonCalcolato:
        return QStringLiteral("Il report si stampa dopo un calcolo riuscito: premere prima %1.")
            .arg(virgolette(testoControllo(disegnoForm23(), "Command1")));
    case EsitoStampa::reportNonScritto:
        return QStringLiteral("Impossibile scrivere il report %1: %2. Non è stato stampato nulla.")
            .arg(report, motivoScrittura(risultato.scrittura));
    case EsitoStampa::reportNonRiletto:
        return stampaFallita(
            QStringLiteral("impossibile rileggere %1 (%2)").arg(report, risultato.motivo));
    case EsitoStampa::stampaFallita:
        return stampaFallita(risultato.motivo);
    case EsitoStampa::stampato:
        return QStringLiteral("Report %1 inviato alla stampante.").arg(report);
    }
    Q_UNREACHABLE();
}

} // namespace zolbrena
