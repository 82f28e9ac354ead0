/*
 * Passes Start a factory, so App is not built before Start runs.
 */
#include "App.h"

#include <memory>

int main(int argc, char** argv) {
    return Platform::Application::Start(argc, argv, [] { return std::make_unique<App>(); });
}
