#pragma once

#include <QTest>
#include <QWidget>

namespace TestSupport {

// Shows the widget as the active window, so that focus changes and key events reach it as on a desktop.
[[nodiscard]] inline bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace TestSupport
