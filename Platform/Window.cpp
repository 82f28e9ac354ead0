/*
 * Wraps a QMainWindow, which holds the content as its central widget.
 */
#include "Platform/Window.h"

#include "Platform/Application.h"

#include <QMainWindow>

namespace Platform {

Window::Window() : widget_(std::make_unique<QMainWindow>()) {}

// Defined here because unique_ptr needs the complete QMainWindow to delete it, and the header only
// declares that class.
Window::~Window() = default;

Window* Window::Current() {
    Application* app = Application::Current();
    return app ? &app->Window() : nullptr;
}

QWidget* Window::Content() const {
    return widget_->centralWidget();
}

void Window::SetContent(QWidget* content) {
    widget_->setCentralWidget(content);
}

void Window::Activate() {
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

} // namespace Platform
