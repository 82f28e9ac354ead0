#include "bench/FirstPaint.h"

#include <QMainWindow>

// The yardstick: an empty main window, started and painted once.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bench::FirstPaint firstPaint(app);
    QMainWindow window;
    window.resize(1100, 720);
    window.show();
    return QApplication::exec();
}
