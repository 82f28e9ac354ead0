#include "App.h"
#include "bench/FirstPaint.h"

#include <memory>

// The program's own start, ended at the shell's first paint.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bench::FirstPaint firstPaint(app);
    return Platform::Application::Start(argc, argv, [] { return std::make_unique<App>(); });
}
