#include "ViewModels/StoredSettings.h"

#include "tests/support/Await.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// Time from starting a program to its window's first paint: the client, with its settings still
// "Please Specify", beside an empty QMainWindow program built the same way. Under scripts/with-keyring.sh
// the keyring holds the service password first. Goal: a ratio of at most 1.5.
namespace {

constexpr int runs = 31;

// From starting the program to its notice of the first paint; its exit is not counted.
double startupMs(const QString& program, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    QElapsedTimer clock;
    clock.start();
    process.start();
    while (!process.readAllStandardOutput().contains("painted")) {
        if (!process.waitForReadyRead(10000)) {
            std::fprintf(stderr, "%s painted nothing\n", qPrintable(program));
            std::exit(1);
        }
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(10000);
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    StoredSettings::EnsureContainer();
    const bool keyring = qgetenv("TRADELOOM_KEYRING") == "1";
    if (keyring) {
        const auto failure = TestSupport::Await(
            StoredSettings::Write(StoredSettings::NotGiven, StoredSettings::NotGiven, std::string("bench-pw")));
        if (failure) {
            std::fprintf(stderr, "%s\n", failure->c_str());
            return 1;
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("QT_QPA_PLATFORM") && !environment.contains("DISPLAY"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString folder = QCoreApplication::applicationDirPath() + QDir::separator();
    // One start each before measuring, so that both find their libraries in the page cache; then the two
    // take turns, so that a busy moment of the machine weighs on both alike.
    (void)startupMs(folder + "startup_empty", environment);
    (void)startupMs(folder + "startup_shell", environment);
    std::vector<double> emptyRuns, shellRuns;
    for (int i = 0; i < runs; ++i) {
        emptyRuns.push_back(startupMs(folder + "startup_empty", environment));
        shellRuns.push_back(startupMs(folder + "startup_shell", environment));
    }
    const double empty = median(emptyRuns);
    const double shell = median(shellRuns);
    std::printf("start to first paint, median of %d runs, platform %s\n", runs,
                qPrintable(environment.value("QT_QPA_PLATFORM", "from DISPLAY")));
    std::printf("  empty QMainWindow program: %7.1f ms\n", empty);
    std::printf("  Tradeloom shell:           %7.1f ms  (settings \"Please Specify\", %s)\n", shell,
                keyring ? "password stored in a real keyring" : "no keyring");
    std::printf("ratio: %.2f\n", shell / empty);
    return 0;
}
