#include "App.h"
#include "bench/FirstPaint.h"

#include <memory>

// The program's own start, followed up to the start page that the loaded store menu opens.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bench::FirstPaint firstPaint(app, QStringLiteral("TradeloomStart"));
    return Platform::Application::Start(argc, argv, [] { return std::make_unique<App>(); });
}
