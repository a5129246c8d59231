// The yardstick of the start-up benchmark: a minimal Qt Widgets program with one window
// and a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication programma(argc, argv);
    QMainWindow finestra;
    finestra.menuBar()->addMenu(QStringLiteral("Menu"))->addAction(QStringLiteral("Voce"));
    finestra.setCentralWidget(new QWidget);
    finestra.resize(471, 440);
    finestra.show();
    return programma.exec();
}
