#pragma once

#include <QString>
#include <memory>

class QPainter;
class QPrinter;

// The platform's print service, asked directly where Qt does not ask it or does not say
// what it answered. One implementation per platform, chosen by the build.
namespace zolbrena {

// False when the print service is there but does not answer within a few seconds, where
// handing it a document would freeze the window. True when it answers, and when it is
// not there at all (Qt then finds no printer at once).
bool servizioRisponde();

// One document on its way to the print service: made before QPainter::begin() on the
// printer, then either handed over or dropped, never half of it.
class Consegna {
public:
    explicit Consegna(QPrinter& stampante);
    ~Consegna();
    Consegna(const Consegna&) = delete;
    Consegna& operator=(const Consegna&) = delete;

    // False when the document cannot be prepared: nothing may be painted then.
    bool pronta() const;
    // Ends the painting and hands the document to the service. Empty when the service
    // took it; otherwise why not, in Italian.
    QString consegna(QPainter& pittore);
    // Ends the painting and sends nothing.
    void abbandona(QPainter& pittore);

private:
    struct Dati;
    std::unique_ptr<Dati> dati_;
};

} // namespace zolbrena
