#pragma once

#include "Platform/Application.h"
#include "Platform/Frame.h"
#include "Platform/TypeRegistry.h"

// The application: starts into the shell page in the window's root frame.
class App final : public Platform::Application {
public:
    App();

    void OnLaunched(const Platform::LaunchActivatedEventArgs& e) override;

    // Ends the run: nothing catches what it throws.
    static void OnNavigationFailed(Platform::Frame* sender, const Platform::NavigationFailedEventArgs& e);
    void OnSuspending(Platform::Application* sender, Platform::SuspendingEventArgs& e);

private:
    // The registry that frames create the program's pages from, filled on first use.
    Platform::TypeRegistry& provider();

    Platform::TypeRegistry* _provider = nullptr;
};
