#pragma once

#include "modellostrati.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

// The table of layers below the base and the admissible settlement's box: a view of a
// ModelloStrati, which it hands every text typed. By keys: Tab and the arrows between cells,
// typing edits a cell, Insert adds a layer under the current one, Ctrl+Delete removes it;
// Alt+S reaches the table, Alt+A and Alt+M add and remove, Alt+N the admissible settlement.
namespace zolbrena {

class TabellaStrati : public QWidget {
    Q_OBJECT

public:
    explicit TabellaStrati(ModelloStrati& modello, QWidget* genitore = nullptr);

    // Shows the model as it is now, e.g. once the file has been read into it.
    void mostra();

    QTableWidget* tabella() const { return tabella_; }

signals:
    // A cell or the box typed, a layer added or removed: the model has changed.
    void modificata();

private:
    void aggiungi();
    void rimuovi();
    void riempiRiga(int riga);
    void aggiornaPulsanti();

    ModelloStrati& modello_;
    QTableWidget* tabella_;
    QPushButton* aggiungi_;
    QPushButton* rimuovi_;
    QLineEdit* ammissibile_;
    bool riempiendo_ = false; // the model's own texts going in, not typed
};

} // namespace zolbrena
