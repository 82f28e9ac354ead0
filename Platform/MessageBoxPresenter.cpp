#include "Platform/MessageBoxPresenter.h"

#include "Platform/Window.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace Platform {

namespace {

// The main window while it shows, else the window the user works in.
QWidget* owner() {
    if (Window* window = Window::Current(); window && window->Widget() && window->Widget()->isVisible())
        return window->Widget();
    return QApplication::activeWindow();
}

} // namespace

void MessageBoxPresenter::Present(const QString& content, const std::optional<QString>& title,
                                  std::function<void()> closed) {
    auto* box = new QMessageBox(owner());
    box->setWindowTitle(title ? *title : QGuiApplication::applicationDisplayName());
    box->setText(content);
    QPushButton* close = box->addButton(QMessageBox::Close);
    box->setDefaultButton(close);
    box->setEscapeButton(close);
    // Closed by the user, or taken away with its parent window: either way the waiter goes on, once.
    auto pending = std::make_shared<std::function<void()>>(std::move(closed));
    const auto finish = [pending] {
        if (auto call = std::exchange(*pending, {}))
            call();
    };
    QObject::connect(box, &QDialog::finished, box, [box, finish] {
        // The keyboard goes back to the window behind it, which no window manager may do for it.
        if (QWidget* behind = box->parentWidget(); behind && behind->isVisible())
            behind->window()->activateWindow();
        box->deleteLater();
        finish();
    });
    QObject::connect(box, &QObject::destroyed, finish);
    // Window-modal, so that nothing behind it changes while it is read; nobody waits for it here.
    box->open();
    // Without a window manager nothing else gives the dialog the keyboard focus.
    box->raise();
    box->activateWindow();
}

} // namespace Platform
