#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

namespace Bench {

// Once the first paint of a window has been done, says "painted" on stdout and ends the program. The
// whole window is painted in one pass, so the notice goes out when that pass is over.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QApplication& app) : QObject(&app) { app.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, qApp, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace Bench
