#pragma once

#include "Platform/MessageDialog.h"

namespace Platform {

// Shows each dialog as a window-modal message box over the main window (else the active one), with a Close
// button that Return and Escape press; it takes the keyboard focus.
class MessageBoxPresenter final : public IMessagePresenter {
public:
    void Present(const QString& content, const std::optional<QString>& title,
                 std::function<void()> closed) override;
};

} // namespace Platform
