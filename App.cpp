/*
 * Launches the program and attaches its failure and suspend handlers. OnLaunched builds the root
 * frame once, registers the page types through provider(), navigates to MainPage while the frame
 * is empty, then activates the window. A later launch reuses the frame it finds as the window's
 * content.
 */
#include "App.h"

#include "Views/MainPage.h"
#include "Views/PageTypes.h"

#include <QGuiApplication>
#include <QMainWindow>

#include <stdexcept>

App::App() {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tradeloom"));
    Suspending.Subscribe(
        [this](Platform::Application* sender, Platform::SuspendingEventArgs& e) { OnSuspending(sender, e); });
}

Platform::TypeRegistry& App::provider() {
    if (!_provider) {
        _provider = &Platform::TypeRegistry::Default();
        Views::RegisterPageTypes(*_provider);
    }
    return *_provider;
}

void App::OnLaunched(const Platform::LaunchActivatedEventArgs& e) {
    Platform::Window& window = Window();
    // Null both for an empty window and for content that is not a Frame; either way a new frame
    // takes its place.
    auto* rootFrame = dynamic_cast<Platform::Frame*>(window.Content());
    if (!rootFrame) {
        rootFrame = new Platform::Frame;
        // Subscribed before the first Navigate, so that a failure of that navigation reaches the
        // handler.
        rootFrame->NavigationFailed.Subscribe(&App::OnNavigationFailed);
        // Nothing is kept from an earlier run, so the previous execution state changes nothing.
        (void)e.PreviousExecutionState;
        QMainWindow* widget = window.Widget();
        widget->setWindowTitle(QStringLiteral("Tradeloom"));
        widget->setMinimumSize(720, 480);
        widget->resize(1100, 720);
        window.SetContent(rootFrame);
    }
    // A prelaunch leaves an empty frame and an inactive window; the next ordinary launch finds
    // that frame and navigates.
    if (e.PrelaunchActivated)
        return;
    if (!rootFrame->Content()) {
        (void)provider();
        rootFrame->Navigate<Views::MainPage>(e.Arguments);
        // The shell's own frame fails the same way.
        if (Views::MainPage::MainPageFrame)
            Views::MainPage::MainPageFrame->NavigationFailed.Subscribe(&App::OnNavigationFailed);
    }
    window.Activate();
}

void App::OnNavigationFailed(Platform::Frame*, const Platform::NavigationFailedEventArgs& e) {
    throw std::runtime_error("Failed to load Page " + e.SourcePageType);
}

void App::OnSuspending(Platform::Application*, Platform::SuspendingEventArgs& e) {
    Platform::SuspendingDeferral deferral = e.GetDeferral();
    // Nothing is saved here, so the deferral completes at once.
    deferral.Complete();
}
