#include "Platform/Application.h"

#include "Platform/Http.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

#include <optional>

namespace Platform {

struct SuspendingDeferral::State {
    int pending = 0;
};

void SuspendingDeferral::Complete() {
    if (*completed_)
        return;
    *completed_ = true;
    --state_->pending;
}

SuspendingEventArgs::SuspendingEventArgs() : state_(std::make_shared<SuspendingDeferral::State>()) {}

SuspendingDeferral SuspendingEventArgs::GetDeferral() {
    ++state_->pending;
    return SuspendingDeferral(state_);
}

namespace {

Application* current = nullptr;

// Combo boxes and spin boxes change their value by the wheel only while they have the keyboard focus, and
// the wheel does not give them the focus; otherwise it goes on to what holds them, so the page scrolls
// instead of a setting changing under the pointer.
class WheelRule final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel && event->type() != QEvent::Polish)
            return false;
        auto* box = qobject_cast<QWidget*>(watched);
        if (!box || !(qobject_cast<QComboBox*>(box) || qobject_cast<QAbstractSpinBox*>(box)))
            return false;
        if (event->type() == QEvent::Polish && box->focusPolicy() == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
        if (event->type() != QEvent::Wheel || box->hasFocus())
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        QPointF position = wheel->position();
        for (QWidget* holder = box; !holder->isWindow() && holder->parentWidget();) {
            position += holder->pos();
            holder = holder->parentWidget();
            QWheelEvent passed(position, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                               wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                               wheel->source(), wheel->pointingDevice());
            passed.ignore();
            if (QCoreApplication::sendEvent(holder, &passed) && passed.isAccepted())
                break;
        }
        event->accept();
        return true;
    }
};

} // namespace

Application::Application() {
    current = this;
    if (QCoreApplication* qt = QCoreApplication::instance()) {
        wheelRule_ = std::make_unique<WheelRule>();
        qt->installEventFilter(wheelRule_.get());
    }
}

Application::~Application() {
    if (current == this)
        current = nullptr;
}

Application* Application::Current() {
    return current;
}

void Application::OnLaunched(const LaunchActivatedEventArgs&) {}

bool Application::Suspend() {
    SuspendingEventArgs args;
    Suspending.Raise(this, args);
    return args.state_->pending == 0;
}

int Application::Start(int& argc, char** argv, const std::function<std::unique_ptr<Application>()>& create) {
    std::optional<QApplication> qtApp;
    if (!QCoreApplication::instance())
        qtApp.emplace(argc, argv);
    const std::unique_ptr<Application> app = create();
    // Nothing outlives the event loop to wait for, so a deferral still open at that point is not waited for.
    const QMetaObject::Connection suspend =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [&app] { (void)app->Suspend(); });
    app->OnLaunched(LaunchActivatedEventArgs{});
    const int code = QCoreApplication::exec();
    EndRunningExchanges();
    QObject::disconnect(suspend);
    return code;
}

} // namespace Platform
