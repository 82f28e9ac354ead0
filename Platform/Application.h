#pragma once

#include "Platform/Event.h"
#include "Platform/ResourceDictionary.h"
#include "Platform/Window.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace Platform {

enum class ApplicationExecutionState { NotRunning, Running, Suspended, Terminated, ClosedByUser };

struct LaunchActivatedEventArgs {
    QString Arguments;
    ApplicationExecutionState PreviousExecutionState = ApplicationExecutionState::NotRunning;
    bool PrelaunchActivated = false;
};

// Held by a suspension handler that needs time; the suspension counts as done once every deferral taken
// has been completed.
class SuspendingDeferral {
public:
    void Complete();

private:
    friend class SuspendingEventArgs;
    struct State;
    explicit SuspendingDeferral(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
    std::shared_ptr<bool> completed_ = std::make_shared<bool>(false);
};

class SuspendingEventArgs {
public:
    [[nodiscard]] SuspendingDeferral GetDeferral();

private:
    friend class Application;
    SuspendingEventArgs();
    std::shared_ptr<SuspendingDeferral::State> state_;
};

// The application object: one per process, with the window, the application's resources and the
// suspension event. The program's own application derives from it and overrides OnLaunched.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the process: creates the Qt application (unless one exists), calls `create`, launches the
    // created object and runs the event loop until the last window closes; suspension is raised then.
    static int Start(int& argc, char** argv, const std::function<std::unique_ptr<Application>()>& create);

    [[nodiscard]] static Application* Current();

    [[nodiscard]] Platform::Window& Window() { return window_; }
    [[nodiscard]] ResourceDictionary& Resources() { return resources_; }

    Event<Application*, SuspendingEventArgs&> Suspending;

    virtual void OnLaunched(const LaunchActivatedEventArgs& args);

    // Raises Suspending; true when every deferral taken by the handlers has been completed on return.
    bool Suspend();

private:
    Platform::Window window_;
    ResourceDictionary resources_;
    std::unique_ptr<QObject> wheelRule_;
};

} // namespace Platform
