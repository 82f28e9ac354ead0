#pragma once

#include <memory>

class QMainWindow;
class QWidget;

namespace Platform {

// The application's one window; its content is the widget it shows, usually the root frame.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The window of the current application; nullptr when there is none.
    [[nodiscard]] static Window* Current();

    [[nodiscard]] QWidget* Content() const;
    // Takes the widget over; the content shown before is deleted once the event loop turns.
    void SetContent(QWidget* content);
    // Shows the window and brings it to the front.
    void Activate();

    // For what the platform leaves to the window itself: title, sizes, icon.
    [[nodiscard]] QMainWindow* Widget() const { return widget_.get(); }

private:
    std::unique_ptr<QMainWindow> widget_;
};

} // namespace Platform
