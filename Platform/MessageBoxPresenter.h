#pragma once

#include "Platform/MessageDialog.h"

namespace Platform {

// Shows each dialog as a non-modal message box over the active window, with a Close button.
class MessageBoxPresenter final : public IMessagePresenter {
public:
    void Present(const QString& content, const std::optional<QString>& title,
                 std::function<void()> closed) override;
};

} // namespace Platform
