#include "tabellastrati.h"

#include "casella.h"
#include "tavolaverifica.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace zolbrena {
namespace {

// What a column's heading says on hovering.
QString spiegazione(CellaStrato c) {
    const DescrizioneCella& d = descrizione(c);
    QString testo = QString::fromUtf8(d.nome);
    if (*d.unita) {
        testo += QStringLiteral(", in ") + QString::fromUtf8(d.unita);
    }
    if (d.facoltativa) {
        testo += c == CellaStrato::Eed
                     ? QStringLiteral("; vuoto: il metodo edometrico non si calcola")
                     : QStringLiteral("; vuoto: il metodo elastico non si calcola");
    }
    return testo;
}

// Qt's table cells tell a screen reader their name and description, not their text: the
// description is what the cell holds.
void descrivi(QTableWidgetItem& item) {
    item.setData(Qt::AccessibleDescriptionRole,
                 item.text().trimmed().isEmpty() ? QStringLiteral("vuoto") : item.text());
}

// Tab goes from cell to cell and out of the table after its last cell (Shift+Tab before its
// first), never round again to the first: a keyboard trap otherwise.
class TabellaCelle : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    // At the edge the table moves the focus as a table without Tab between its cells does.
    bool focusNextPrevChild(bool avanti) override {
        if (!alBordo(avanti)) {
            return QTableWidget::focusNextPrevChild(avanti);
        }
        setTabKeyNavigation(false);
        const bool fatto = QTableWidget::focusNextPrevChild(avanti);
        setTabKeyNavigation(true);
        return fatto;
    }

    // Tab in a cell being typed.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool avanti = hint == QAbstractItemDelegate::EditNextItem;
        if ((avanti || hint == QAbstractItemDelegate::EditPreviousItem) && alBordo(avanti)) {
            QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
            focusNextPrevChild(avanti);
            return;
        }
        QTableWidget::closeEditor(editor, hint);
    }

private:
    bool alBordo(bool avanti) const {
        const QModelIndex i = currentIndex();
        if (!i.isValid()) {
            return true;
        }
        return avanti ? i.row() == rowCount() - 1 && i.column() == columnCount() - 1
                      : i.row() == 0 && i.column() == 0;
    }
};

} // namespace

TabellaStrati::TabellaStrati(ModelloStrati& modello, QWidget* genitore)
    : QWidget(genitore), modello_(modello),
      tabella_(new TabellaCelle(0, static_cast<int>(colonneStrati))),
      aggiungi_(new QPushButton(QStringLiteral("&Aggiungi strato"))),
      rimuovi_(new QPushButton(QStringLiteral("Ri&muovi strato"))), ammissibile_(new CasellaTesto) {
    setObjectName(QStringLiteral("tabellaStrati"));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    auto* titolo =
        new QLabel(QStringLiteral("&Strati sotto il piano di posa (al più %1)").arg(stratiMassimi));
    titolo->setBuddy(tabella_);
    colonna->addWidget(titolo);

    tabella_->setObjectName(QStringLiteral("strati"));
    tabella_->setAccessibleName(QStringLiteral("Strati sotto il piano di posa"));
    tabella_->setAccessibleDescription(
        QStringLiteral("Ins aggiunge uno strato sotto quello corrente, Ctrl+Canc lo toglie"));
    for (std::size_t j = 0; j < colonneStrati; ++j) {
        const auto c = static_cast<CellaStrato>(j);
        auto* intestazione = new QTableWidgetItem(intestazioneColonna(c));
        intestazione->setToolTip(spiegazione(c));
        tabella_->setHorizontalHeaderItem(static_cast<int>(j), intestazione);
    }
    tabella_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::DoubleClicked);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setTabKeyNavigation(true);
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    colonna->addWidget(tabella_, 1);

    aggiungi_->setObjectName(QStringLiteral("aggiungiStrato"));
    aggiungi_->setToolTip(QStringLiteral("uno strato vuoto sotto quello corrente (Ins)"));
    rimuovi_->setObjectName(QStringLiteral("rimuoviStrato"));
    rimuovi_->setToolTip(QStringLiteral("toglie lo strato corrente (Ctrl+Canc)"));
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(aggiungi_);
    pulsanti->addWidget(rimuovi_);
    pulsanti->addStretch();
    colonna->addLayout(pulsanti);

    const DescrizioneCella& s = descrizione(CellaStrato::sAmm);
    auto* riga = new QHBoxLayout;
    auto* etichetta = new QLabel(
        QStringLiteral("Cedime&nto ammissibile s_amm (%1)").arg(QString::fromUtf8(s.unita)));
    etichetta->setBuddy(ammissibile_);
    ammissibile_->setObjectName(QStringLiteral("sAmm"));
    ammissibile_->setAccessibleName(etichettaCon("Cedimento ammissibile s_amm", s.unita));
    ammissibile_->setToolTip(QStringLiteral("il cedimento che la struttura sopporta, in mm"));
    riga->addWidget(etichetta);
    riga->addWidget(ammissibile_);
    riga->addStretch();
    colonna->addLayout(riga);

    // In the table and in the cell being edited alike.
    auto* ins = new QShortcut(QKeySequence(Qt::Key_Insert), tabella_);
    ins->setContext(Qt::WidgetWithChildrenShortcut);
    auto* canc = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), tabella_);
    canc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ins, &QShortcut::activated, this, &TabellaStrati::aggiungi);
    connect(canc, &QShortcut::activated, this, &TabellaStrati::rimuovi);
    connect(aggiungi_, &QPushButton::clicked, this, &TabellaStrati::aggiungi);
    connect(rimuovi_, &QPushButton::clicked, this, &TabellaStrati::rimuovi);
    connect(tabella_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (riempiendo_) {
            return;
        }
        modello_.digita(static_cast<std::size_t>(item->row()),
                        static_cast<CellaStrato>(item->column()), item->text());
        riempiendo_ = true;
        descrivi(*item);
        riempiendo_ = false;
        emit modificata();
    });
    connect(ammissibile_, &QLineEdit::textEdited, this, [this](const QString& testo) {
        modello_.digitaAmmissibile(testo);
        emit modificata();
    });
    mostra();
}

void TabellaStrati::riempiRiga(int riga) {
    const auto i = static_cast<std::size_t>(riga);
    for (std::size_t j = 0; j < colonneStrati; ++j) {
        const auto c = static_cast<CellaStrato>(j);
        auto* item = new QTableWidgetItem(modello_.testo(i, c));
        item->setData(Qt::AccessibleTextRole, nomeCella(i, c));
        descrivi(*item);
        tabella_->setItem(riga, static_cast<int>(j), item);
    }
}

void TabellaStrati::mostra() {
    riempiendo_ = true;
    tabella_->setRowCount(static_cast<int>(modello_.numeroStrati()));
    for (int riga = 0; riga < tabella_->rowCount(); ++riga) {
        riempiRiga(riga);
    }
    riempiendo_ = false;
    ammissibile_->setText(modello_.testoAmmissibile());
    aggiornaPulsanti();
}

void TabellaStrati::aggiornaPulsanti() {
    aggiungi_->setEnabled(modello_.numeroStrati() < stratiMassimi);
    rimuovi_->setEnabled(modello_.numeroStrati() > 0);
}

// Under the current layer, or at the bottom with none; the keyboard goes to its thickness.
void TabellaStrati::aggiungi() {
    // Out of the cell being edited, which keeps what was typed in it.
    tabella_->setFocus(Qt::OtherFocusReason);
    const int corrente = tabella_->currentRow();
    const int nuova = corrente < 0 ? tabella_->rowCount() : corrente + 1;
    if (!modello_.aggiungi(static_cast<std::size_t>(nuova))) {
        return;
    }
    mostra();
    tabella_->setCurrentCell(nuova, static_cast<int>(CellaStrato::h));
    emit modificata();
}

// The current layer; the keyboard stays on the same column of the next one, or of the last.
void TabellaStrati::rimuovi() {
    tabella_->setFocus(Qt::OtherFocusReason);
    const int corrente = tabella_->currentRow();
    const int colonnaCorrente = std::max(tabella_->currentColumn(), 0);
    if (corrente < 0 || !modello_.rimuovi(static_cast<std::size_t>(corrente))) {
        return;
    }
    mostra();
    if (tabella_->rowCount() > 0) {
        tabella_->setCurrentCell(std::min(corrente, tabella_->rowCount() - 1), colonnaCorrente);
    }
    emit modificata();
}

} // namespace zolbrena
