#include "Platform/Application.h"

#include "Platform/Http.h"

#include <QApplication>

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
}

Application::Application() {
    current = this;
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
