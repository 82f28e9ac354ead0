#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace Bench {

// Runs the event loop until `done` holds; a run that takes more than ten seconds ends the benchmark.
inline void RunUntil(const std::function<bool()>& done) {
    QElapsedTimer limit;
    limit.start();
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        if (limit.elapsed() > 10000) {
            std::fprintf(stderr, "did not finish within ten seconds\n");
            std::fflush(stderr);
            std::exit(1);
        }
    }
}

} // namespace Bench
