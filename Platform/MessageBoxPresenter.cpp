#include "Platform/MessageBoxPresenter.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace Platform {

void MessageBoxPresenter::Present(const QString& content, const std::optional<QString>& title,
                                  std::function<void()> closed) {
    auto* box = new QMessageBox(QApplication::activeWindow());
    box->setWindowTitle(title ? *title : QGuiApplication::applicationDisplayName());
    box->setText(content);
    box->setStandardButtons(QMessageBox::Close);
    box->setModal(false);
    // Closed by the user, or taken away with its parent window: either way the waiter goes on, once.
    auto pending = std::make_shared<std::function<void()>>(std::move(closed));
    const auto finish = [pending] {
        if (auto call = std::exchange(*pending, {}))
            call();
    };
    QObject::connect(box, &QDialog::finished, box, [box, finish] {
        box->deleteLater();
        finish();
    });
    QObject::connect(box, &QObject::destroyed, finish);
    box->show();
}

} // namespace Platform
