#pragma once

#include <QString>

namespace Views::Tradeloom {

// The name of the store that the shell has chosen, which the filter and mapping pages work on; its id when
// there is no name.
[[nodiscard]] QString ChosenStoreName();

// Tells, after its page was left, that what the page saved for the store did not reach the service: its
// status line is gone, so the failure comes as a message.
void ShowLeftFailure(const QString& store, const QString& what, const QString& reason);

} // namespace Views::Tradeloom
