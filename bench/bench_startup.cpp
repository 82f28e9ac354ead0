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
// "Please Specify", beside an empty QMainWindow program built the same way; for the client also the time
// until its store menu has loaded and opened the start page. Under scripts/with-keyring.sh the keyring
// holds the service password first. Goal: a first-paint ratio of at most 1.5.
namespace {

constexpr int runs = 51;

struct Times {
    double painted = 0;
    double complete = 0;
};

// From starting the program to each of its notices; its exit is not counted.
Times startup(const QString& program, const QProcessEnvironment& environment, bool waitForComplete) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    QElapsedTimer clock;
    clock.start();
    process.start();
    Times times;
    QByteArray said;
    while (times.painted == 0 || (waitForComplete && times.complete == 0)) {
        if (!process.waitForReadyRead(10000)) {
            std::fprintf(stderr, "%s: no paint\n", qPrintable(program));
            std::exit(1);
        }
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        said += process.readAllStandardOutput();
        if (times.painted == 0 && said.contains("painted"))
            times.painted = now;
        if (times.complete == 0 && said.contains("complete"))
            times.complete = now;
    }
    process.waitForFinished(10000);
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    StoredSettings::EnsureContainer();
    const bool keyring = qgetenv("TRADELOOM_KEYRING") == "1";
    if (keyring) {
        const auto failure = TestSupport::Await(StoredSettings::Write(
            StoredSettings::NotGiven, StoredSettings::NotGiven, std::string("bench-pw")));
        if (failure) {
            std::fprintf(stderr, "%s\n", failure->Message.c_str());
            return 1;
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains("QT_QPA_PLATFORM") && !environment.contains("DISPLAY"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    const QString empty = QCoreApplication::applicationDirPath() + QDir::separator() + "startup_empty";
    const QString shell = QCoreApplication::applicationDirPath() + QDir::separator() + "startup_shell";
    // One start each before measuring, so that both find their libraries in the page cache; then the two
    // take turns, so that a busy moment of the machine weighs on both alike.
    (void)startup(empty, environment, false);
    (void)startup(shell, environment, true);
    std::vector<double> emptyPainted, shellPainted, shellComplete;
    for (int i = 0; i < runs; ++i) {
        emptyPainted.push_back(startup(empty, environment, false).painted);
        const Times times = startup(shell, environment, true);
        shellPainted.push_back(times.painted);
        shellComplete.push_back(times.complete);
    }

    std::printf(
        "start to first paint, median (fastest) of %d runs, platform %s; settings \"Please Specify\", %s\n",
        runs, qPrintable(environment.value("QT_QPA_PLATFORM", "from DISPLAY")),
        keyring ? "service password stored in a real keyring" : "no keyring");
    const auto row = [](const char* what, const std::vector<double>& times) {
        std::printf("  %-40s %6.1f ms (%5.1f ms)\n", what, median(times), fastest(times));
    };
    row("empty QMainWindow program:", emptyPainted);
    row("Tradeloom shell, first paint:", shellPainted);
    row("Tradeloom shell, menu and start page in:", shellComplete);
    std::printf("fastest ratio: %.2f\n", fastest(shellPainted) / fastest(emptyPainted));
    std::printf("ratio: %.2f\n", median(shellPainted) / median(emptyPainted));
    return 0;
}
