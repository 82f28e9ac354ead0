#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdio>

namespace Bench {

// Says "painted" on stdout once the first paint of a window is over. Given the object name of a widget,
// it then waits for that widget to be painted as well and says "complete". Then it ends the program. A
// window is painted in one pass, so each notice goes out when its pass is over.
class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QApplication& app, QString completeWith = {})
        : QObject(&app), completeWith_(std::move(completeWith)) {
        app.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || done_)
            return false;
        if (!completeWith_.isEmpty() && watched->objectName() == completeWith_)
            sawTarget_ = true;
        if (!checking_) {
            checking_ = true;
            QTimer::singleShot(0, this, [this] { passOver(); });
        }
        return false;
    }

private:
    static void say(const char* notice) {
        std::puts(notice);
        std::fflush(stdout);
    }

    void passOver() {
        checking_ = false;
        if (!saidPainted_) {
            saidPainted_ = true;
            say("painted");
        }
        if (completeWith_.isEmpty() || sawTarget_) {
            if (sawTarget_)
                say("complete");
            done_ = true;
            QCoreApplication::exit(0);
        }
    }

    QString completeWith_;
    bool checking_ = false;
    bool saidPainted_ = false;
    bool sawTarget_ = false;
    bool done_ = false;
};

} // namespace Bench
