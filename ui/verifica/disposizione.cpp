#include "disposizione.h"

#include "graficomargine.h"
#include "risultativerifica.h"

#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace zolbrena {
namespace {

// A tab opened by its mnemonic hands the keyboard to its content, where a screen reader says
// the tab and what it shows; the arrows on the focused tabs only turn them.
class AperturaScheda : public QObject {
public:
    AperturaScheda(QTabWidget& schede, const RisultatiVerifica& risultati)
        : QObject(&schede), schede_(schede), tabella_(risultati.tabella),
          documento_(risultati.documento) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::Shortcut) {
            return QObject::eventFilter(oggetto, evento);
        }
        // The tab bar opens the tab the key names, then its content takes the keyboard.
        oggetto->event(evento);
        QWidget* contenuto = tabella_;
        if (schede_.currentWidget() == documento_) {
            contenuto = documento_;
        }
        contenuto->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

private:
    QTabWidget& schede_;
    QWidget* tabella_;
    QWidget* documento_;
};

// The widest word of the column's cells and heading, with the room a cell leaves around its
// text: the narrowest the column can be without cutting a word.
int parolaPiuLarga(const QTableWidget& tabella, int colonna) {
    const int margine =
        2 * (tabella.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tabella) + 1) +
        (tabella.showGrid() ? 1 : 0);
    int larga = tabella.horizontalHeader()->sectionSizeHint(colonna);
    for (int riga = 0; riga < tabella.rowCount(); ++riga) {
        const QTableWidgetItem* cella = tabella.item(riga, colonna);
        if (!cella) {
            continue;
        }
        const QFontMetrics metriche(cella->font());
        for (const QString& parola : cella->text().split(u' ', Qt::SkipEmptyParts)) {
            larga = std::max(larga, metriche.horizontalAdvance(parola) + margine);
        }
    }
    return larga;
}

// The Esito column within the table's present width, the rows as high as their text, and the
// table's least size: the other columns whole, Esito as narrow as its widest word.
void stringiEsito(QTableWidget& tabella) {
    QHeaderView* colonne = tabella.horizontalHeader();
    QHeaderView* righe = tabella.verticalHeader();
    const int esito = tabella.columnCount() - 1;
    tabella.resizeColumnToContents(esito);
    const int voluta = colonne->sectionSize(esito);
    const int minima = parolaPiuLarga(tabella, esito);
    const int altre = colonne->length() - voluta;
    const int cornice = 2 * tabella.frameWidth();
    const int resta = tabella.width() - cornice - altre;
    colonne->resizeSection(esito, std::max(minima, std::min(voluta, resta)));
    // A row of one line keeps the height it has always had.
    for (int riga = 0; riga < tabella.rowCount(); ++riga) {
        tabella.resizeRowToContents(riga);
        righe->resizeSection(riga, std::max(righe->defaultSectionSize(), righe->sectionSize(riga)));
    }
    tabella.setMinimumSize(altre + minima + cornice, colonne->height() + righe->length() + cornice);
}

const char nomeAdattaEsito[] = "adattaEsito";

// Each width the layout gives the table refits its Esito column and its rows; so does the
// event loop's next turn after new results, through the timer named nomeAdattaEsito.
class LarghezzaTabella : public QObject {
public:
    explicit LarghezzaTabella(QTableWidget& tabella) : QObject(&tabella), tabella_(tabella) {
        auto* poi = new QTimer(&tabella);
        poi->setObjectName(QString::fromLatin1(nomeAdattaEsito));
        poi->setSingleShot(true);
        poi->setInterval(0);
        connect(poi, &QTimer::timeout, this, [this] { stringiEsito(tabella_); });
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Resize &&
            tabella_.horizontalHeader()->sectionResizeMode(tabella_.columnCount() - 1) ==
                QHeaderView::Fixed) {
            stringiEsito(tabella_);
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QTableWidget& tabella_;
};

// Scrolls up and down only: at least as wide as its content, so that the window makes room
// for it beside the inputs, and as large as its content where the screen has the room.
class ScorreInAltezza : public QScrollArea {
public:
    QSize sizeHint() const override { return widget()->sizeHint().grownBy(contentsMargins()); }
    QSize minimumSizeHint() const override {
        const QSize dentro = widget()->minimumSizeHint();
        return {dentro.width() + verticalScrollBar()->sizeHint().width() +
                    contentsMargins().left() + contentsMargins().right(),
                QScrollArea::minimumSizeHint().height()};
    }
};

// Holds the results page as the tab held it, at all the room it is given: a layout's height
// for a width would have the scroll area give the page its whole wish, its chart's too, and
// scroll where the page fits. Its least height is the page's at its present width, the chart
// at its least: the labels wrapped there and the chart legible.
class ReggiPagina : public QWidget {
public:
    ReggiPagina(QWidget* pagina, const QWidget* elastico) : pagina_(pagina), elastico_(elastico) {
        pagina->setParent(this);
        pagina->installEventFilter(this);
    }
    QSize sizeHint() const override { return pagina_->sizeHint(); }
    QSize minimumSizeHint() const override {
        QSize minima = pagina_->minimumSizeHint().expandedTo(pagina_->minimumSize());
        if (const QLayout* colonna = pagina_->layout(); colonna && colonna->hasHeightForWidth()) {
            const int margine =
                elastico_->sizeHint().height() -
                elastico_->minimumSizeHint().expandedTo(elastico_->minimumSize()).height();
            minima.setHeight(std::max(
                minima.height(), colonna->totalHeightForWidth(std::max(width(), minima.width())) -
                                     std::max(0, margine)));
        }
        return minima;
    }

protected:
    void resizeEvent(QResizeEvent* evento) override {
        QWidget::resizeEvent(evento);
        pagina_->setGeometry(rect());
        // The wrapped labels' height follows the width.
        if (evento->size().width() != evento->oldSize().width()) {
            updateGeometry();
        }
    }
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == pagina_ && evento->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return QWidget::eventFilter(oggetto, evento);
    }
    bool event(QEvent* evento) override {
        if (evento->type() == QEvent::LayoutRequest) {
            updateGeometry();
        }
        return QWidget::event(evento);
    }

private:
    QWidget* pagina_;
    const QWidget* elastico_;
};

} // namespace

void adattaTabella(QTableWidget& tabella) {
    const int esito = tabella.columnCount() - 1;
    tabella.horizontalHeader()->setSectionResizeMode(esito, QHeaderView::Fixed);
    stringiEsito(tabella);
    // Esito whole again, so that the table asks the window for all its width; the width the
    // window then gets from the screen is what Esito wraps in.
    tabella.resizeColumnToContents(esito);
    // When the table keeps its width, no resize tells it to wrap again.
    if (auto* poi = tabella.findChild<QTimer*>(QString::fromLatin1(nomeAdattaEsito),
                                               Qt::FindDirectChildrenOnly)) {
        poi->start();
    }
}

QWidget* disponi(QWidget& finestra, QWidget* caselle, QLayout* pulsanti,
                 const RisultatiVerifica& risultati) {
    // The inputs scroll up and down on a low screen; the buttons stay in view below them.
    auto* scorreDati = new QScrollArea;
    scorreDati->setObjectName(QStringLiteral("dati"));
    scorreDati->setWidget(caselle);
    scorreDati->setWidgetResizable(true);
    scorreDati->setFrameShape(QFrame::NoFrame);
    // A frame around the boxes, not a stop of Tab that a screen reader has nothing to say of.
    scorreDati->setFocusPolicy(Qt::NoFocus);
    scorreDati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorreDati->setMinimumWidth(caselle->sizeHint().width() +
                                scorreDati->verticalScrollBar()->sizeHint().width());
    auto* sinistra = new QWidget;
    auto* colonnaSinistra = new QVBoxLayout(sinistra);
    colonnaSinistra->addWidget(scorreDati, 1);
    colonnaSinistra->addLayout(pulsanti);

    // Results and report side by side with the inputs would not fit a 1280 px screen.
    auto* schede = new QTabWidget;
    schede->setObjectName(QStringLiteral("schede"));
    // The results scroll on a low screen rather than push the buttons below it.
    auto* scorreRisultati = new ScorreInAltezza;
    scorreRisultati->setObjectName(QStringLiteral("risultati"));
    scorreRisultati->setWidget(new ReggiPagina(risultati.pagina, risultati.grafico));
    // The tab's own background shows through, as under the page alone.
    scorreRisultati->widget()->setAutoFillBackground(false);
    scorreRisultati->viewport()->setAutoFillBackground(false);
    scorreRisultati->setWidgetResizable(true);
    scorreRisultati->setFrameShape(QFrame::NoFrame);
    scorreRisultati->setFocusPolicy(Qt::NoFocus);
    scorreRisultati->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    schede->addTab(scorreRisultati, QStringLiteral("Ris&ultati"));
    schede->addTab(risultati.documento, QStringLiteral("R&elazione"));
    schede->tabBar()->installEventFilter(new AperturaScheda(*schede, risultati));
    risultati.tabella->installEventFilter(new LarghezzaTabella(*risultati.tabella));
    auto* divisione = new QSplitter;
    divisione->setObjectName(QStringLiteral("divisione"));
    divisione->setChildrenCollapsible(false);
    divisione->addWidget(sinistra);
    divisione->addWidget(schede);
    divisione->setStretchFactor(1, 1);

    // Large text makes the window larger than the screen: then it scrolls.
    auto* scorrimento = new QScrollArea;
    scorrimento->setObjectName(QStringLiteral("scorrimento"));
    scorrimento->setWidget(divisione);
    scorrimento->setWidgetResizable(true);
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setFocusPolicy(Qt::NoFocus);
    auto* colonna = new QVBoxLayout(&finestra);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(scorrimento);
    // The window opens on the first box the user types into: the files' values come before it.
    const QList<QLineEdit*> scatole = caselle->findChildren<QLineEdit*>();
    if (const auto primo = std::find_if(scatole.begin(), scatole.end(),
                                        [](const QLineEdit* c) { return !c->isReadOnly(); });
        primo != scatole.end()) {
        (*primo)->setFocus(Qt::OtherFocusReason);
    }
    return divisione;
}

} // namespace zolbrena
