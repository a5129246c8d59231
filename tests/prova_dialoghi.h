#pragma once

// The three data-entry dialogs as the tests meet them through the main window's menu.
#include "form1.h"

#include <QByteArray>
#include <QStringList>

namespace zolbrena::prova {

// A data-entry dialog: its menu item and caption, its file, its boxes in line order and
// their design-time texts, the worked example's texts (B=2 L=3 D=1; all loads 0;
// gamma=1800 phi=30 c=0) and its file, and its window while it is loaded (or null).
struct Dialogo {
    const char* voce;
    const char* titolo;
    const char* file;
    QStringList caselle;
    QStringList iniziali;
    QStringList esempio;
    QByteArray fileEsempio;
    QWidget* (*finestra)(const Form1&);
};

inline const Dialogo geometria{
    "mnugeometria",    "Geometria fondazioni",
    "fondaz.dat",      {"Text1", "Text2", "Text3"},
    {" ", " ", " "},   {"2", "3", "1"},
    "2\r\n3\r\n1\r\n", [](const Form1& f) -> QWidget* { return f.form2(); }};
inline const Dialogo carichi{"mnucarichiù",
                             "Carichi agenti",
                             "carichi.dat",
                             {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12"},
                             {" ", " ", " ", " ", "0", "0"},
                             {"0", "0", "0", "0", "0", "0"},
                             QByteArray("0\r\n").repeated(6),
                             [](const Form1& f) -> QWidget* { return f.form3(); }};
inline const Dialogo terreno{
    "mnuterreno",          "Caratteristiche terreno",
    "terreno.dat",         {"Text4", "Text5", "Text6"},
    {" ", " ", " "},       {"1800", "30", "0"},
    "1800\r\n30\r\n0\r\n", [](const Form1& f) -> QWidget* { return f.form4(); }};
// In the order the calculation window reads their files.
inline const Dialogo* const dialoghi[] = {&geometria, &carichi, &terreno};

} // namespace zolbrena::prova
