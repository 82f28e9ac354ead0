#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace Platform {

// Shows message dialogs. The default one is a non-modal message box; tests put in one that records.
class IMessagePresenter {
public:
    virtual ~IMessagePresenter() = default;
    // Shows the dialog and calls `closed` (when given) once, when it has been closed; at once is allowed.
    virtual void Present(const QString& content, const std::optional<QString>& title,
                         std::function<void()> closed) = 0;
};

class MessageDialog {
public:
    explicit MessageDialog(QString content, std::optional<QString> title = std::nullopt)
        : content_(std::move(content)), title_(std::move(title)) {}

    [[nodiscard]] const QString& Content() const { return content_; }
    [[nodiscard]] const std::optional<QString>& Title() const { return title_; }

    // Shows the dialog without waiting for it.
    void Show() const;
    // Shows the dialog; the task completes when it has been closed. The dialog object may go at once.
    [[nodiscard]] QCoro::Task<> ShowAsync() const;

    // nullptr puts the default back. Returns the presenter in place before; the caller keeps ownership.
    static IMessagePresenter* SetPresenter(IMessagePresenter* presenter);
    [[nodiscard]] static IMessagePresenter& Presenter();

private:
    QString content_;
    std::optional<QString> title_;
};

} // namespace Platform
